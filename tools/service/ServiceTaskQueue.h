#pragma once

#include <httplib.h>

#include <atomic>
#include <condition_variable>
#include <cstddef>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace dh::service {

// The server's workers: a fixed number of threads, each serving one connection at a
// time, and a bounded list of accepted connections waiting for one. When the list is
// full, accepting waits, so further connections wait in the listen backlog instead of
// in memory; once `stopRequested` is set it waits no longer, so the server can stop.
class ServiceTaskQueue : public httplib::TaskQueue {
public:
    ServiceTaskQueue(std::size_t workers, std::size_t maxWaiting, const std::atomic<bool>& stopRequested);
    ~ServiceTaskQueue() override;
    ServiceTaskQueue(const ServiceTaskQueue&) = delete;
    ServiceTaskQueue& operator=(const ServiceTaskQueue&) = delete;

    void enqueue(std::function<void()> task) override;
    // Runs what is waiting, then ends the workers.
    void shutdown() override;

private:
    void Work();

    std::size_t maxWaiting;
    std::deque<std::function<void()>> waiting;
    std::vector<std::thread> threads;
    std::mutex mutex;
    std::condition_variable ready;  // a task waits or the queue shuts down
    std::condition_variable room;   // a place in the list came free
    const std::atomic<bool>& stopRequested;
    bool stopping = false;
};

}  // namespace dh::service

/*
 * Passes tasks from enqueue to the worker threads, first in, first out, through a deque guarded by
 * one mutex. shutdown raises a flag and joins the workers, which leave only once the deque is
 * empty. The destructor calls it too, after which a repeated call returns at once.
 */
#include "tools/service/ServiceTaskQueue.h"

namespace dh::service {

ServiceTaskQueue::ServiceTaskQueue(std::size_t workers, std::size_t maxWaitingTasks, const std::atomic<bool>& stop)
    : maxWaiting(maxWaitingTasks), stopRequested(stop) {
    threads.reserve(workers);
    for (std::size_t i = 0; i < workers; ++i) threads.emplace_back([this] { Work(); });
}

ServiceTaskQueue::~ServiceTaskQueue() { shutdown(); }

void ServiceTaskQueue::enqueue(std::function<void()> task) {
    std::unique_lock lock(mutex);
    // Setting stopRequested does not notify room, so the wait is cut into 100 ms turns to notice
    // it. A task that arrives while stopping is still queued, even past the limit.
    while (waiting.size() >= maxWaiting && !stopping && !stopRequested)
        room.wait_for(lock, std::chrono::milliseconds(100));
    waiting.push_back(std::move(task));
    ready.notify_one();
}

void ServiceTaskQueue::shutdown() {
    {
        std::lock_guard lock(mutex);
        if (stopping && threads.empty()) return;
        stopping = true;
    }
    ready.notify_all();
    room.notify_all();
    for (std::thread& thread : threads) thread.join();
    threads.clear();
}

void ServiceTaskQueue::Work() {
    for (;;) {
        std::function<void()> task;
        {
            std::unique_lock lock(mutex);
            ready.wait(lock, [this] { return !waiting.empty() || stopping; });
            if (waiting.empty()) return;
            task = std::move(waiting.front());
            waiting.pop_front();
        }
        room.notify_one();
        // Runs outside the lock, so a long task does not hold up the other workers or enqueue.
        task();
    }
}

}  // namespace dh::service

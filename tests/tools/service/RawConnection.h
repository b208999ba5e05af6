#pragma once

#include <chrono>
#include <string>

namespace dh::service {

// A plain TCP connection to the service on 127.0.0.1, for requests no HTTP client sends:
// cut short, trickled, oversized or several on one connection.
class RawConnection {
public:
    explicit RawConnection(int port);
    ~RawConnection();
    RawConnection(const RawConnection&) = delete;
    RawConnection& operator=(const RawConnection&) = delete;

    bool Connected() const { return fd >= 0; }
    bool Send(const std::string& bytes);
    // One whole answer (head and Content-Length body); "" when none came within the limit.
    std::string ReadAnswer(std::chrono::milliseconds limit = std::chrono::seconds(5));
    // True when the service closed the connection within the limit.
    bool ClosedWithin(std::chrono::milliseconds limit);

private:
    int fd = -1;
    std::string pending;
};

// The status of an answer read by RawConnection, or 0.
int StatusOf(const std::string& answer);

}  // namespace dh::service

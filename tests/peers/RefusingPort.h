// A loopback TCP port that refuses every connection for as long as the object lives: a socket bound to it
// without listening, so that no other program or test can take the port meanwhile (a port that was only
// closed can be bound again by anyone, and then answers).
#pragma once

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstdint>

class RefusingPort {
public:
    RefusingPort()
    {
        itsSocket = ::socket(AF_INET, SOCK_STREAM, 0);
        if (itsSocket < 0)
            return;
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        address.sin_port = 0;
        socklen_t length = sizeof(address);
        if (::bind(itsSocket, reinterpret_cast<sockaddr*>(&address), sizeof(address)) == 0
            && ::getsockname(itsSocket, reinterpret_cast<sockaddr*>(&address), &length) == 0)
            itsPort = ntohs(address.sin_port);
    }
    ~RefusingPort()
    {
        if (itsSocket >= 0)
            ::close(itsSocket);
    }
    RefusingPort(const RefusingPort&) = delete;
    RefusingPort& operator=(const RefusingPort&) = delete;

    // 0 when no port could be bound.
    std::uint16_t port() const { return itsPort; }

private:
    int itsSocket = -1;
    std::uint16_t itsPort = 0;
};

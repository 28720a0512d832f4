// GenericTarnLog: the stack's packet trace. It writes nothing and binds no port: bindLogPort succeeds.
// Thread rule: thread-safe (it keeps no changing state).
#pragma once

#include <cstdint>

namespace TarnStackImplementationPkg {

class TarnLlpPacket;

class GenericTarnLog {
public:
    GenericTarnLog() = default;
    GenericTarnLog(const GenericTarnLog&) = delete;
    GenericTarnLog& operator=(const GenericTarnLog&) = delete;
    virtual ~GenericTarnLog() = default;

    virtual void trace(uint16_t connectionNumber, uint8_t direction, const TarnLlpPacket* packet);
    // Returns its argument.
    virtual int passThrough(int value);
    // 0 on success.
    virtual int bindLogPort(int port);
};

} // namespace TarnStackImplementationPkg

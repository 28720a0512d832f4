#include "tarn/GenericTarnLog.h"

namespace TarnStackImplementationPkg {

void GenericTarnLog::trace(uint16_t, uint8_t, const TarnLlpPacket*) {}

int GenericTarnLog::passThrough(int value)
{
    return value;
}

int GenericTarnLog::bindLogPort(int)
{
    return 0;
}

} // namespace TarnStackImplementationPkg

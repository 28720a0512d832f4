#include "tarn/AlpRefHandlerUWBTracker.h"

#include <cstdio>

namespace AlpRefHandlerImplementationPkg {

void AlpRefHandlerUWBTracker::onChecksumUpdateFailed()
{
    std::printf("AlpRefHandlerUWBTracker::writeReference updateChecksum ... error when updating checksum ");
    std::fflush(stdout);
}

uint8_t AlpRefHandlerUWBTracker::rawReadReference(const OMString& name, OctetData& value, uint16_t offset,
                                                  int byteCount)
{
    const uint8_t status = doRawReadReference(name, value, offset, byteCount, trackerAddress);
    if (status != 0)
        report("AlpRefHandlerUWBTracker::rawReadReference ref %s , read status %d ", name.c_str(), status);
    return status;
}

uint8_t AlpRefHandlerUWBTracker::rawWriteReference(const OMString& name, OctetData& value, bool updateChecksum,
                                                   uint16_t offset, int byteCount)
{
    const uint8_t status = doRawWriteReference(name, value, offset, byteCount, trackerAddress);
    if (status != 0) {
        report("AlpRefHandlerUWBTracker::rawWriteReference ref %s , write status %d ", name.c_str(), status);
        return status;
    }
    if (updateChecksum && !this->updateChecksum(name)) {
        report("AlpRefHandlerUWBTracker::rawWriteReference error when updating checksum for ref %s ", name.c_str());
        return statusChecksumUpdateFailed;
    }
    return 0;
}

} // namespace AlpRefHandlerImplementationPkg

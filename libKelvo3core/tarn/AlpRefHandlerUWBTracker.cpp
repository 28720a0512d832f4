#include "tarn/AlpRefHandlerUWBTracker.h"

#include "tarn/ITarnSession.h"
#include "tarn/OctetData.h"
#include "utilities/IEventLog.h"

#include <cstdarg>
#include <cstdio>

namespace AlpRefHandlerImplementationPkg {

namespace {

void printTrackerChecksumFailure()
{
    std::printf("AlpRefHandlerUWBTracker::writeReference updateChecksum ... error when updating checksum ");
    std::fflush(stdout);
}

} // namespace

void AlpRefHandlerUWBTracker::report(const char* format, ...) const
{
    va_list args;
    va_start(args, format);
    logLineV("AlpRefHandlerUWBTracker", IEventLog::CATEGORY_DEVEL, 0, format, args);
    va_end(args);
}

void AlpRefHandlerUWBTracker::initHandler(TarnStackSpecificationPkg::ITarnSession* session, const OMString& fileName)
{
    doInitHandler(session, fileName);
}

void AlpRefHandlerUWBTracker::shutdown(bool deleteTable)
{
    AlpRefHandler::shutdown(deleteTable);
}

bool AlpRefHandlerUWBTracker::getNumberOfWord(const OMString& name, int& words)
{
    return AlpRefHandler::getNumberOfWord(name, words, true);
}

uint8_t AlpRefHandlerUWBTracker::readReference(const OMString& name, OctetData& value)
{
    const uint8_t status = doReadReference(name, value, trackerAddress);
    if (status != 0)
        report("AlpRefHandlerUWBTracker::readReference ref %s , read status %d ", name.c_str(), status);
    return status;
}

uint8_t AlpRefHandlerUWBTracker::writeReference(const OMString& name, OctetData& value, bool updateChecksum)
{
    const uint8_t status = doWriteReference(name, value, trackerAddress);
    if (status != 0) {
        report("AlpRefHandlerUWBTracker::writeReference ref = %s , write status = %d ", name.c_str(), status);
        return status;
    }
    if (updateChecksum && !this->updateChecksum(name)) {
        printTrackerChecksumFailure();
        report("AlpRefHandlerUWBTracker::writeReference error when updating checksum for ref = %s ", name.c_str());
        return statusChecksumUpdateFailed;
    }
    return 0;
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

uint8_t AlpRefHandlerUWBTracker::clearReference(const OMString& name, bool updateChecksum)
{
    // The zero write goes to address 0; the checksum request that follows to the tracker's address.
    const uint8_t status = doClearReference(name);
    if (status != 0)
        return status;
    if (updateChecksum && !this->updateChecksum(name)) {
        printTrackerChecksumFailure();
        report("AlpRefHandlerUWBTracker::clearReference error when updating checksum for ref = %s ", name.c_str());
        return statusChecksumUpdateFailed;
    }
    return 0;
}

void AlpRefHandlerUWBTracker::getDescriptor()
{
    std::printf("AlpRefHandlerUWBTracker::getDescriptor() SHOULD NOT BE CALLED IN KELVO3 VELU !");
    std::fflush(stdout);
}

bool AlpRefHandlerUWBTracker::updateChecksum(const OMString& name)
{
    const int group = getChecksumGroup(name);
    if (group < 1 || group > 254)
        return true;
    TarnStackSpecificationPkg::ITarnSession* session = getSession();
    if (session == nullptr)
        return false;
    return session->updateChecksum(static_cast<uint8_t>(group - 1), trackerAddress) == 0;
}

} // namespace AlpRefHandlerImplementationPkg

#include "tarn/AlpRefHandlerScanner.h"

#include "tarn/ITarnSession.h"
#include "tarn/OctetData.h"
#include "utilities/IEventLog.h"

#include <cstdarg>
#include <cstdio>

namespace AlpRefHandlerImplementationPkg {

namespace {

constexpr uint8_t scannerAddress = 0;

} // namespace

void AlpRefHandlerScanner::report(const char* format, ...) const
{
    va_list args;
    va_start(args, format);
    logLineV("AlpRefHandlerScanner", IEventLog::CATEGORY_DEVEL, 0, format, args);
    va_end(args);
}

void AlpRefHandlerScanner::initHandler(TarnStackSpecificationPkg::ITarnSession* session, const OMString& fileName)
{
    doInitHandler(session, fileName);
}

void AlpRefHandlerScanner::shutdown(bool deleteTable)
{
    AlpRefHandler::shutdown(deleteTable);
}

bool AlpRefHandlerScanner::getNumberOfWord(const OMString& name, int& words)
{
    return AlpRefHandler::getNumberOfWord(name, words, true);
}

uint8_t AlpRefHandlerScanner::readReference(const OMString& name, OctetData& value)
{
    const uint8_t status = doReadReference(name, value, scannerAddress);
    if (status != 0)
        report("AlpRefHandlerScanner::readReference ref %s , read status %d ", name.c_str(), status);
    return status;
}

uint8_t AlpRefHandlerScanner::writeReference(const OMString& name, OctetData& value, bool updateChecksum)
{
    const uint8_t status = doWriteReference(name, value, scannerAddress);
    if (status != 0) {
        report("AlpRefHandlerScanner::writeReference ref = %s , write status = %d ", name.c_str(), status);
        return status;
    }
    if (updateChecksum && !this->updateChecksum(name)) {
        report("AlpRefHandlerScanner::writeReference error when updating checksum for ref = %s ", name.c_str());
        return statusChecksumUpdateFailed;
    }
    return 0;
}

uint8_t AlpRefHandlerScanner::clearReference(const OMString& name, bool updateChecksum)
{
    const uint8_t status = doClearReference(name);
    if (status != 0)
        return status;
    if (updateChecksum && !this->updateChecksum(name)) {
        report("AlpRefHandlerScanner::clearReference error when updating checksum for ref = %s ", name.c_str());
        return statusChecksumUpdateFailed;
    }
    return 0;
}

void AlpRefHandlerScanner::getDescriptor()
{
    std::printf("AlpRefHandlerScanner::getDescriptor() SHOULD NOT BE CALLED IN KELVO3 VELU !");
    std::fflush(stdout);
}

bool AlpRefHandlerScanner::updateChecksum(const OMString& name)
{
    const int group = getChecksumGroup(name);
    if (group < 1 || group > 254)
        return true;
    TarnStackSpecificationPkg::ITarnSession* session = getSession();
    if (session == nullptr)
        return false;
    return session->updateChecksum(static_cast<uint8_t>(group), scannerAddress) == 0;
}

} // namespace AlpRefHandlerImplementationPkg

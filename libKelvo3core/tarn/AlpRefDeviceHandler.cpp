#include "tarn/AlpRefDeviceHandler.h"

#include "tarn/IAlpRefHandlerScanner.h"
#include "tarn/IAlpRefHandlerUWBTracker.h"
#include "tarn/ITarnSession.h"
#include "tarn/OctetData.h"
#include "utilities/IEventLog.h"

#include <cstdarg>
#include <cstdio>

namespace AlpRefHandlerImplementationPkg {

template <typename Service>
void AlpRefDeviceHandler<Service>::report(const char* format, ...) const
{
    va_list args;
    va_start(args, format);
    logLineV(itsKindName, IEventLog::CATEGORY_DEVEL, 0, format, args);
    va_end(args);
}

template <typename Service>
void AlpRefDeviceHandler<Service>::initHandler(TarnStackSpecificationPkg::ITarnSession* session,
                                               const OMString& fileName)
{
    doInitHandler(session, fileName);
}

template <typename Service>
void AlpRefDeviceHandler<Service>::shutdown(bool deleteTable)
{
    AlpRefHandler::shutdown(deleteTable);
}

template <typename Service>
bool AlpRefDeviceHandler<Service>::getNumberOfWord(const OMString& name, int& words)
{
    return AlpRefHandler::getNumberOfWord(name, words, true);
}

template <typename Service>
uint8_t AlpRefDeviceHandler<Service>::readReference(const OMString& name, OctetData& value)
{
    const uint8_t status = doReadReference(name, value, itsAddress);
    if (status != 0)
        report("%s::readReference ref %s , read status %d ", itsKindName, name.c_str(), status);
    return status;
}

template <typename Service>
uint8_t AlpRefDeviceHandler<Service>::writeReference(const OMString& name, OctetData& value, bool updateChecksum)
{
    const uint8_t status = doWriteReference(name, value, itsAddress);
    if (status != 0) {
        report("%s::writeReference ref = %s , write status = %d ", itsKindName, name.c_str(), status);
        return status;
    }
    return updateChecksumAfter("writeReference", name, updateChecksum);
}

template <typename Service>
uint8_t AlpRefDeviceHandler<Service>::clearReference(const OMString& name, bool updateChecksum)
{
    const uint8_t status = doClearReference(name);
    if (status != 0)
        return status;
    return updateChecksumAfter("clearReference", name, updateChecksum);
}

template <typename Service>
uint8_t AlpRefDeviceHandler<Service>::updateChecksumAfter(const char* method, const OMString& name, bool updateChecksum)
{
    if (!updateChecksum || this->updateChecksum(name))
        return 0;
    onChecksumUpdateFailed();
    report("%s::%s error when updating checksum for ref = %s ", itsKindName, method, name.c_str());
    return Service::statusChecksumUpdateFailed;
}

template <typename Service>
void AlpRefDeviceHandler<Service>::getDescriptor()
{
    std::printf("%s::getDescriptor() SHOULD NOT BE CALLED IN KELVO3 VELU !", itsKindName);
    std::fflush(stdout);
}

template <typename Service>
bool AlpRefDeviceHandler<Service>::updateChecksum(const OMString& name)
{
    const int group = getChecksumGroup(name);
    if (group < 1 || group > 254)
        return true;
    TarnStackSpecificationPkg::ITarnSession* session = getSession();
    if (session == nullptr)
        return false;
    return session->updateChecksum(static_cast<uint8_t>(group - 1 + itsFirstGroupIndex), itsAddress) == 0;
}

template class AlpRefDeviceHandler<AlpRefHandlerSpecificationPkg::IAlpRefHandlerScanner>;
template class AlpRefDeviceHandler<AlpRefHandlerSpecificationPkg::IAlpRefHandlerUWBTracker>;

} // namespace AlpRefHandlerImplementationPkg

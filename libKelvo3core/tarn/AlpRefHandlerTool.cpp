#include "tarn/AlpRefHandlerTool.h"

#include "tarn/ITarnSession.h"
#include "tarn/OctetData.h"
#include "tarn/evStartChecksumUpdate.h"
#include "tarn/evTerminateAlpRefHandlerTool.h"
#include "utilities/IEventLog.h"

#include <cstdarg>

namespace AlpRefHandlerImplementationPkg {

namespace {

constexpr uint8_t toolAddress = 0;
constexpr uint32_t severityDefault = 0;

} // namespace

AlpRefHandlerTool::AlpRefHandlerTool(IEventLog* log, int pollPeriod, int /*unused*/)
    : OMThread("AlpRefHandlerTool", 0, 0, 100), OMReactive(), AlpRefHandler(log), pollPeriodMs(pollPeriod)
{
    setThread(this, true);
}

AlpRefHandlerTool::~AlpRefHandlerTool()
{
    cancelTimeout(&itsTimeout);
}

void AlpRefHandlerTool::report(uint32_t severity, const char* format, ...) const
{
    va_list args;
    va_start(args, format);
    logLineV("AlpRefHandlerTool", IEventLog::CATEGORY_DEVEL, severity, format, args);
    va_end(args);
}

void AlpRefHandlerTool::initHandler(TarnStackSpecificationPkg::ITarnSession* session, const OMString& fileName)
{
    OMWaitingCallers::Use use(itsCallers);
    doInitHandler(session, fileName);
    if (itsStarted)
        return;
    itsStarted = true;
    OMReactive::startBehavior();
    start();
}

void AlpRefHandlerTool::shutdown(bool deleteTable)
{
    if (!itsStarted) {
        // Never started: no thread to end it.
        AlpRefHandler::shutdown(deleteTable);
        delete this;
        return;
    }
    // The table stays until the handler's thread has let every caller go: a poll or a caller may still read it.
    send(new evTerminateAlpRefHandlerTool());
}

bool AlpRefHandlerTool::getNumberOfWord(const OMString& name, int& words)
{
    OMWaitingCallers::Use use(itsCallers);
    return AlpRefHandler::getNumberOfWord(name, words, false);
}

uint8_t AlpRefHandlerTool::readReference(const OMString& name, OctetData& value)
{
    OMWaitingCallers::Use use(itsCallers);
    const uint8_t status = doReadReference(name, value, toolAddress);
    if (status != 0)
        report(severityDefault, "AlpRefHandlerTool::readReference ref %s , read status %d ", name.c_str(), status);
    return status;
}

uint8_t AlpRefHandlerTool::writeReference(const OMString& name, OctetData& value, bool updateChecksum)
{
    OMWaitingCallers::Use use(itsCallers);
    uint8_t status = doWriteReference(name, value, toolAddress);
    // Retried at once: the value is already padded to the item's size.
    for (int retry = 1; status != 0 && retry <= maxWriteRetries; ++retry) {
        status = doWriteReference(name, value, toolAddress);
        report(IEventLog::SEVERITY_WARNING,
               "retry nb %d for AlpRefHandlerTool::writeReference ref = %s , write status = %d ", retry, name.c_str(),
               status);
    }
    if (status != 0) {
        report(severityDefault, "AlpRefHandlerTool::writeReference ref = %s , write status = %d ", name.c_str(),
               status);
        return status;
    }
    if (updateChecksum && !this->updateChecksum(name)) {
        report(severityDefault, "AlpRefHandlerTool::writeReference error when updating checksum for ref = %s ",
               name.c_str());
        return statusChecksumUpdateFailed;
    }
    return 0;
}

uint8_t AlpRefHandlerTool::rawReadReference(const OMString& name, OctetData& value, uint16_t offset, int byteCount)
{
    OMWaitingCallers::Use use(itsCallers);
    const uint8_t status = doRawReadReference(name, value, offset, byteCount, toolAddress);
    if (status != 0)
        report(severityDefault, "AlpRefHandlerTool::rawReadReference ref %s , read status %d ", name.c_str(), status);
    return status;
}

uint8_t AlpRefHandlerTool::rawWriteReference(const OMString& name, OctetData& value, bool updateChecksum,
                                             uint16_t offset, int byteCount)
{
    OMWaitingCallers::Use use(itsCallers);
    const uint8_t status = doRawWriteReference(name, value, offset, byteCount, toolAddress);
    if (status != 0) {
        report(severityDefault, "AlpRefHandlerTool::rawWriteReference ref %s , write status %d ", name.c_str(), status);
        return status;
    }
    if (updateChecksum && !this->updateChecksum(name)) {
        report(severityDefault, "AlpRefHandlerTool::rawWriteReference error when updating checksum for ref %s ",
               name.c_str());
        return statusChecksumUpdateFailed;
    }
    return 0;
}

uint8_t AlpRefHandlerTool::clearReference(const OMString& name, bool updateChecksum)
{
    OMWaitingCallers::Use use(itsCallers);
    const uint8_t status = doClearReference(name);
    if (status != 0)
        return status;
    if (updateChecksum && !this->updateChecksum(name)) {
        report(severityDefault, "AlpRefHandlerTool::clearReference error when updating checksum for ref = %s ",
               name.c_str());
        return statusChecksumUpdateFailed;
    }
    return 0;
}

void AlpRefHandlerTool::writeMotorTune(OctetData& value)
{
    OMWaitingCallers::Use use(itsCallers);
    doWriteReference("MotorTune", value, toolAddress);
}

bool AlpRefHandlerTool::updateChecksum(const OMString& name)
{
    OMWaitingCallers::Use use(itsCallers);
    TarnStackSpecificationPkg::ITarnSession* session = getSession();
    if (session == nullptr) {
        report(severityDefault, "AlpRefHandlerTool::updateChecksum ItsITarnSession is NULL ! ");
        return false;
    }
    int group = getChecksumGroup(name);
    if (group < 1 || group > 254)
        return true;
    const bool zeroBased = session->getDeviceType() == deviceTypeZeroBasedGroups;
    if (zeroBased)
        group -= 1;
    if (session->updateChecksum(static_cast<uint8_t>(group), toolAddress) != 0)
        return false;
    if (zeroBased && group == 5)
        return true;
    itsPolledName = name;
    itsCallers.expect();
    send(new evStartChecksumUpdate());
    return itsCallers.wait();
}

bool AlpRefHandlerTool::checkChecksum()
{
    OctetData scratch;
    const uint8_t status = readReference(itsPolledName, scratch);
    if (status == 0)
        return true;
    report(severityDefault, "AlpRefHandlerTool::checkChecksum ref %s , read status %d ", itsPolledName.c_str(), status);
    return false;
}

void AlpRefHandlerTool::armTimeout()
{
    itsTimeout = scheduleTimeout(static_cast<uint32_t>(pollPeriodMs), "Polling");
}

IOxfReactive::TakeEventStatus AlpRefHandlerTool::processEvent()
{
    IOxfEvent* event = getCurrentEvent();
    if (event == nullptr || itsState == Terminated)
        return NotConsumed;
    const IOxfEvent::ID id = event->getId();
    if (id == evTerminateAlpRefHandlerTool::Id) {
        cancelTimeout(&itsTimeout);
        itsState = Terminated;
        // A caller waiting for the polls gets the failure of an update, and no caller is left inside.
        itsCallers.end();
        // The statechart has ended: the thread ends and deletes the handler.
        destroy();
        return Consumed;
    }
    if (itsState == Idle && id == evStartChecksumUpdate::Id) {
        pollCount = 0;
        lastPollResult = false;
        itsState = Polling;
        armTimeout();
        return Consumed;
    }
    if (itsState == Polling && id == OMTimeoutEventId && event == itsTimeout) {
        itsTimeout = nullptr; // delivered: the framework frees it
        lastPollResult = checkChecksum();
        ++pollCount;
        if (lastPollResult || pollCount > maxPolls) {
            itsState = Idle;
            itsCallers.answer(lastPollResult);
        } else {
            armTimeout();
        }
        return Consumed;
    }
    return NotConsumed;
}

} // namespace AlpRefHandlerImplementationPkg

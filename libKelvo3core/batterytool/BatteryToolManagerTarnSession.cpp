/*
 * Runs the session with one battery tool: it hands many operations to part objects, and itself
 * keeps the shared flags, the frame adapter, the time measures, the log records and the watch for
 * results. readAPIVersion gives a version number, instanciateBatteryToolAPIAdapter makes the
 * adapter for one, and writeBuiltFrame fails as long as there is no adapter. LED requests,
 * termination and result polling arrive as events and run in processEvent on the session's own
 * thread. Separate locks guard the adapter, the pressed remote trigger and event handling;
 * leaveStackSession uses the last to wait for a running event.
 */
#include "batterytool/BatteryToolManagerTarnSession.h"

#include "batterytool/BTSessionBytes.h"
#include "base/BaseClassesPkg.h"
#include "batterytool/BatteryToolSessionTimings.h"
#include "batterytool/evActivateLed.h"
#include "batterytool/evReqError.h"
#include "batterytool/evTerminate.h"
#include "batterytool/getTimeMeasurementMgr.h"
#include "batterytool/msgStartWaitingForAResult.h"
#include "batterytool/msgStopWaitingForAResult.h"
#include "framework/IOxfTimeout.h"
#include "tarn/IAlpRefHandlerTool.h"
#include "tarn/ITarnSession.h"
#include "tarn/TarnSession.h"
#include "toolframes/BatteryToolAPIAdapter.h"
#include "toolparams/ITimeMeasurementMgr.h"
#include "toolparams/MaintenanceAlarm.h"
#include "toolparams/TimeMeasure.h"
#include "toolparams/ToolTriggerConfiguration.h"

#include <algorithm>
#include <cstdio>
#include <string>
#include <utility>

namespace BatteryToolTarnDeviceManagerImplementationPkg {

// ---- Construction, attributes, interface version and frame adapter --------------------------------------------------

// (named: the file is compiled together with others)
namespace sessioncore {

// Texts of the measures, in the order of MeasureIndex.
const char* const measureTexts[BatteryToolManagerTarnSession::measureCount] = {
    "], set AP proc ",
    "], set PSet proc ",
    "], delete AP proc ",
    "], delete PSet proc ",
    "], flush all result proc ",
    "], get tool lock proc ",
    "], get tool mutex proc ",
    "], set tool lock proc ",
    "], set tool mutex proc ",
    "], read curve proc ",
    "], set curve ack proc ",
    "], read result proc ",
    "], set result ack proc ",
    "], set startAcknowledge proc ",
    "], read All Tool Parameter proc ",
    "], synchro time between BT / Kelvo3 proc ",
};

// Names of the spindle states (the flags of bArraySpindleStatus); index 25 has none.
const char* const spindleStateNames[] = {
    "Enum_SPINDLE_STATE_UNDEFINED",
    "Enum_SPINDLE_STATE_INIT",
    "Enum_SPINDLE_STATE_RUNNING",
    "Enum_SPINDLE_STATE_PRG_LOADED",
    "Enum_SPINDLE_STATE_PRG_CORRUPTED",
    "Enum_SPINDLE_STATE_READY",
    "Enum_SPINDLE_STATE_TIGHT_PRG_START",
    "Enum_SPINDLE_STATE_TIGHT_CYCLE_START_TORQUE_REACHED",
    "Enum_SPINDLE_STATE_TIGHT_STEP_DONE",
    "Enum_SPINDLE_STATE_TIGHT_PRG_DONE",
    "Enum_SPINDLE_STATE_TIGHT_PRG_ABORT",
    "Enum_SPINDLE_STATE_TIGHT_PRG_NO_RESULT",
    "Enum_SPINDLE_STATE_TIGHT_PRG_END",
    "Enum_SPINDLE_STATE_OSKA_DEFAULT",
    "Enum_SPINDLE_STATE_VELU_DEFAULT",
    "Enum_SPINDLE_STATE_RUNREVERSE_START",
    "Enum_SPINDLE_STATE_RUNREVERSE_DONE",
    "Enum_SPINDLE_STATE_RUNREVERSE_ABORT",
    "Enum_SPINDLE_STATE_RUNREVERSE_NO_RESULT",
    "Enum_SPINDLE_STATE_TOOL_UNREADY",
    "Enum_SPINDLE_STATE_TIGHT_CYCLE_OVERALL_TIME_REACHED",
    "Enum_SPINDLE_STATE_REINDEX_START",
    "Enum_SPINDLE_STATE_REINDEX_DONE",
    "Enum_SPINDLE_STATE_REINDEX_ABORT",
    "Enum_SPINDLE_STATE_REINDEX_NO_RESULT",
};

// Names of the bits of tCheckToolVsPset, bit 0 first.
const char* const checkFindingNames[] = {
    "Enum_ERROR_WARNING_TORQUE",      "Enum_ERROR_WARNING_ANGLE",       "Enum_ERROR_WARNING_SPEED",
    "Enum_ERROR_WARNING_TIME",        "Enum_ERROR_WARNING_CURRENT",     "Enum_ERROR_CRITICAL",
    "Enum_ERROR_CRITICAL_NO_ACTION",  "Enum_ERROR_CRITICAL_MAX_ACTION", "Enum_ERROR_CRITICAL_TORQUE",
    "Enum_ERROR_CRITICAL_ANGLE",      "Enum_ERROR_CRITICAL_CURRENT",    "Enum_ERROR_CRITICAL_SPEED",
    "Enum_ERROR_CRITICAL_TIME",       "Enum_ERROR_CRITICAL_TOOL",       "Enum_ERROR_CRITICAL_PARSING_ERROR",
    "Enum_ERROR_CRITICAL_ENDIANNESS", "Enum_ERROR_CRITICAL_JUMP",
};

// The references whose words stay in host order.
const char* const hostWordReferences[] = {
    "DeviceStatus",
    "ToolMaxTorque",
    "ToolMinTorque",
    "Releases",
    "OffsetCMT",
    "PulsesPerRevolution",
    "TemperatureLimits",
    "Standby delay",
    "ToolNominalTorque",
    "ToolMaxSpeed",
    "Tool Max Acceleration",
    "OffsetReference",
    "SpanReference",
    "MotorType",
    "HWVersion",
    "MotorTune",
    "ConsumedLifeTime",
    "TorqueAmplification",
    "Torque Filter frequency",
    "StartOffThreshold",
    "LastShuntCalibration",
    "ToolMutex",
    "ResultCount",
    "SupervisorStatus",
    "SupervisorExtendedStatus",
    "StartAcknowledge",
    "TorqueTransducerConfig",
    "AccessoriesConfiguration",
    "HTR_Driver.Get()",
    "Debug",
    "HTR_Driver.Set()",
    "LEDpattern",
    "BatchAction",
    "ApplicationVersion",
    "FlashTool",
    "BootSW",
    "EEPROMRevision",
    "ToolbusConfiguration",
    "PulsePrevailingThreshold",
};

} // namespace sessioncore

// ---- Construction and teardown -------------------------------------------------------------------------------

BatteryToolManagerTarnSession::BatteryToolManagerTarnSession()
    : OMThread(sourceName, 0, 0, 100, true),
      OMReactive(),
      ToolManagerTarnSession(nullptr, nullptr, static_cast<int>(BatteryToolSessionTimings::checksumPollPeriodMs()))
{
    // The object is both the thread and the reactive part. This call ties the two together, so
    // events passed to send() are handled by processEvent on the session's own thread and not on
    // the sender's.
    setThread(this, true);
    initAttributes();
}

BatteryToolManagerTarnSession::BatteryToolManagerTarnSession(
    IEventLog* eventLog, IBatteryToolTarnDeviceManagerLogger* pIBatteryToolTarnDeviceManagerLogger,
    IBatteryToolManagerCallBack* pIBatteryToolManagerCallBack, TarnStackSpecificationPkg::ITarnSession* session,
    int pollPeriod, const OMString& alpRefPath, void* /*unused*/)
    : OMThread(sourceName, 0, 0, 100, true), OMReactive(), ToolManagerTarnSession(eventLog, session, pollPeriod)
{
    setThread(this, true);
    // Has to run before the assignments below: it sets mSessionNumber to 0 and would wipe the
    // connection tag stored further down.
    initAttributes();
    // A missing callback is logged and construction goes on. The tool and tightening-unit numbers
    // are then not taken over, and both are used later: the first in the names of the time
    // measures, the second at the head of each log record.
    if (pIBatteryToolManagerCallBack != nullptr) {
        itsIBatteryToolManagerCallBack = pIBatteryToolManagerCallBack;
        mToolId = pIBatteryToolManagerCallBack->getToolId();
        mTUNumber = pIBatteryToolManagerCallBack->getTUNumber();
    } else {
        logError(sourceName, "pIBatteryToolManagerCallBack is NULL");
    }
    // Set before the first logToManager call, which drops its text without notice while there is
    // no logger.
    if (pIBatteryToolTarnDeviceManagerLogger != nullptr)
        itsIBatteryToolTarnDeviceManagerLogger = pIBatteryToolTarnDeviceManagerLogger;
    else
        logError(sourceName, "pIBatteryToolTarnDeviceManagerLogger is NULL");
    logToManager("constructor BatteryToolManagerTarnSession, this=" + BTSessionBytes::pointerText(this));
    mAlpRefPath = alpRefPath;
    mSessionNumber = session != nullptr ? static_cast<int32_t>(session->getConnectionTag()) : 0;
    // Comes last because the measure names are built from mToolId, set above, and from the device
    // id of the stack session.
    createTimeMeasures();
}

BatteryToolManagerTarnSession::~BatteryToolManagerTarnSession()
{
    // Must come before the logger pointer is cleared, or the text would be dropped.
    logToManager("destructor BatteryToolManagerTarnSession, this=" + BTSessionBytes::pointerText(this));
    itsBatteryToolAPIAdapter.reset();
    releaseTimeMeasures();
    itsIBatteryToolManagerCallBack = nullptr;
    // The local copy outlives the member, which is cleared on the next line. The end notice set at
    // the bottom captures this copy and the session's bare address; the address only tells which
    // session has gone and must not be used to reach the object.
    IBatteryToolTarnDeviceManagerLogger* logger = itsIBatteryToolTarnDeviceManagerLogger;
    itsIBatteryToolTarnDeviceManagerLogger = nullptr;
    // Without this a pending timeout of the result watch could still be delivered to an object
    // that no longer exists.
    cancelTimeout(&itsTimeout);
    // Last (after the stack-session part's end, which still reports to the event log): a manager that let this
    // session go may be deleted, and its owner's event log with it, as soon as it hears of it.
    if (logger != nullptr)
        setEndNotice([logger, gone = static_cast<const void*>(this)] { logger->sessionGone(gone); });
}

// Puts the session's own flags and those of three of its parts into their starting state; both
// constructors call it. Of the flags set directly here, bParametersToRead and bQuickStopState
// start as true and the others as false.
void BatteryToolManagerTarnSession::initAttributes()
{
    // Makes the first readAllParameters that does not ask for held values fetch them from the
    // tool.
    bParametersToRead = true;
    bRemoteTriggerPressed = false;
    itsCommands.initAttributes();
    bCheckToolVsPsetDone = false;
    bIsInvolved = false;
    bPrgFinished = false;
    bPrgReport = false;
    bQuickStopState = true;
    bRunning = false;
    bSendingPSet = false;
    bToolConnected = false;
    bDeviceStatusBit8 = false;
    bTubeNut = false;
    // Level 0 stands until readAPIVersion has read a level from the tool. convertAPIToEnum does
    // not accept it and would give 0 for it.
    mApplicationVersionLevel = 0;
    mSessionNumber = 0;
    bLiveResultMode = false;
    bLiveResultNotified = false;
    tCheckToolVsPset = 0;
    itsChannel.initAttributes();
    itsReads.initAttributes();
    for (bool& flag : bSpareFlags)
        flag = false;
    resetBArraySpindleStatus();
}

// Afterwards no spindle state is set, and dumpSpindleState prints its "No true value found" line.
void BatteryToolManagerTarnSession::resetBArraySpindleStatus()
{
    for (bool& flag : bArraySpindleStatus)
        flag = false;
}

void BatteryToolManagerTarnSession::init()
{
    ToolManagerTarnSession::init();
}

void BatteryToolManagerTarnSession::createTimeMeasures()
{
    // Without a manager no measure is made and the session still works, since startMeasure and
    // endMeasure test the entry for null before using it.
    ITimeMeasurementMgr* manager = getTimeMeasurementMgr();
    if (manager == nullptr) {
        logError(sourceName, "pITimeMeasurementMgr is NULL");
        return;
    }
    TarnStackSpecificationPkg::ITarnSession* session = getItsITarnSession();
    // Both steps are tested because the stack session, or the session object behind it, may be
    // absent. The device id is then 0 in the names.
    const uint16_t deviceId = session != nullptr && session->getTarnSession() != nullptr
                                  ? session->getTarnSession()->getDeviceId()
                                  : 0;
    // The loop index is also the MeasureIndex, so measureTexts must keep the order of that
    // enumeration. Each text begins with the bracket that closes the name: tool 7 without a stack
    // session gives "TarnDeviceManager[ToolId:7 ; deviceId:0], set AP proc " for index 0.
    for (int i = 0; i < measureCount; ++i) {
        const OMString name = "TarnDeviceManager[ToolId:" + BTSessionBytes::number(mToolId)
                              + " ; deviceId:" + BTSessionBytes::number(deviceId) + sessioncore::measureTexts[i];
        itsTimeMeasures[i] = manager->getTimeMeasure(name, 0);
    }
}

void BatteryToolManagerTarnSession::releaseTimeMeasures()
{
    // The manager keeps the measures it gave: releasing one is forgetting it.
    if (getTimeMeasurementMgr() == nullptr)
        logError("~BatteryToolManagerTarnSession", "pITimeMeasurementMgr is NULL !");
    // Null entries turn any later startMeasure or endMeasure into a call without effect.
    for (TimeMeasure*& measure : itsTimeMeasures)
        measure = nullptr;
}

// An index outside 0 to measureCount - 1 gives null like an entry without a measure, so callers
// need one test for both cases.
TimeMeasure* BatteryToolManagerTarnSession::getTimeMeasure(MeasureIndex index) const
{
    return index >= 0 && index < measureCount ? itsTimeMeasures[index] : nullptr;
}

void BatteryToolManagerTarnSession::startMeasure(MeasureIndex index) const
{
    if (TimeMeasure* measure = getTimeMeasure(index))
        measure->TopStart();
}

void BatteryToolManagerTarnSession::endMeasure(MeasureIndex index) const
{
    if (TimeMeasure* measure = getTimeMeasure(index))
        measure->TopEnd();
}

// ---- Interface version and frame adapter ---------------------------------------------------------------------

int BatteryToolManagerTarnSession::readAPIVersion(int& apiVersion, OMString& subVersion)
{
    // Reads the version words by address and not by a named reference. Besides the two outputs it
    // fills the application version of the tool identification and mApplicationVersionLevel. When
    // the session is missing or the read fails, all of these keep their values.
    TarnStackSpecificationPkg::ITarnSession* session = getItsITarnSession();
    if (session == nullptr) {
        logError("readAPIVersion", "getItsITarnSession() returned NULL");
        return statusFailed;
    }
    uint16_t words[applicationVersionWords] = {};
    if (session->read(applicationVersionAddress, 0, applicationVersionWords, words, 0) != 0)
        return statusFailed;
    char text[64];
    // Only the low four bits of the first word count. Words 0x0103, 2, 0x1A and 5 give "3.2.1A.5":
    // three parts in hexadecimal, the last in decimal.
    std::snprintf(text, sizeof text, "%X.%X.%X.%d", static_cast<unsigned>(words[0] & 0x0F),
                  static_cast<unsigned>(words[1]), static_cast<unsigned>(words[2]), static_cast<int>(words[3]));
    text[9] = '\0';
    getItsToolIdentification().setApplicationVersionFromText(OMString(text));
    // The fifth word carries two values: 0x4503 gives level 0x45 from the high byte and
    // sub-version "3" from the low byte.
    mApplicationVersionLevel = static_cast<uint8_t>(words[4] >> 8);
    // An unsupported level gives apiVersion 0, yet the method still returns statusOk. The caller
    // has to look at apiVersion as well as at the status.
    apiVersion = convertAPIToEnum(mApplicationVersionLevel);
    std::snprintf(text, sizeof text, "%X", static_cast<unsigned>(words[4] & 0xFF));
    subVersion = OMString(text);
    return statusOk;
}

// Reads the two hexadecimal digits of the level as decimal digits: 0x45 becomes 45, not 69.
// Accepted are 0x31 to 0x36, 0x40 to 0x49, 0x50 to 0x59 and 0x60 to 0x62. Anything else, such as
// 0x3A or 0x63, is logged and gives 0. A new version needs its range added here.
int BatteryToolManagerTarnSession::convertAPIToEnum(uint8_t level)
{
    const int high = level >> 4;
    const int low = level & 0x0F;
    const bool known = (high == 3 && low >= 1 && low <= 6) || ((high == 4 || high == 5) && low <= 9)
                       || (high == 6 && low <= 2);
    if (known)
        return high * 10 + low;
    // The level is logged as a signed number, so 0x99 appears as -103.
    logError("convertAPIToEnum", "Unsupported API " + BTSessionBytes::number(static_cast<int8_t>(level)));
    return 0;
}

void BatteryToolManagerTarnSession::instanciateBatteryToolAPIAdapter(int apiVersion)
{
    // The new adapter is built before the lock is taken, so the lock covers only the exchange of
    // two pointers and a thread asking for the adapter does not wait for the construction.
    std::shared_ptr<BatteryToolAPIAdapter> made = std::make_shared<BatteryToolAPIAdapter>(
        static_cast<Enum_BTAPIVersion>(apiVersion));
    // Declared outside the locked block so that the old adapter outlives the exchange. Its
    // destruction and the log records then happen with the lock free.
    std::shared_ptr<BatteryToolAPIAdapter> replaced;
    {
        std::lock_guard<std::mutex> hold(itsAdapterLock);
        replaced = std::exchange(itsBatteryToolAPIAdapter, std::move(made));
    }
    if (replaced != nullptr)
        logWarning("instanciateBatteryToolAPIAdapter",
                   "itsBatteryToolAPIAdapter was already instanciated, deletion...");
    // Deleted here, or by the check of the result watch that still decodes with it when that check ends.
    replaced.reset();
    logWarning("instanciateBatteryToolAPIAdapter", "Instanciate API " + BTSessionBytes::number(apiVersion));
}

// Returns a counted copy taken under the lock. A caller that keeps this copy during its work can
// go on using the adapter even if instanciateBatteryToolAPIAdapter replaces it in the meantime.
std::shared_ptr<BatteryToolAPIAdapter> BatteryToolManagerTarnSession::getItsBatteryToolAPIAdapter() const
{
    std::lock_guard<std::mutex> hold(itsAdapterLock);
    return itsBatteryToolAPIAdapter;
}

bool BatteryToolManagerTarnSession::getMinimumAPIForFunctions(int& tightCodeVersion, int& liveResultVersion,
                                                              int& tightCodeCount, int& gyroVersion)
{
    // The four outputs are written only when there is an adapter; on false they hold what the
    // caller put there.
    const std::shared_ptr<BatteryToolAPIAdapter> adapter = checkedAdapter("getMinimumAPIForFunctions");
    if (adapter == nullptr)
        return false;
    int32_t first = 0, second = 0, count = 0, fourth = 0;
    adapter->getMinimumAPIForFunctions(first, second, count, fourth);
    tightCodeVersion = first;
    liveResultVersion = second;
    tightCodeCount = count;
    gyroVersion = fourth;
    return true;
}

void BatteryToolManagerTarnSession::logToolInfo()
{
    // The three lines are logged as errors although they report no failure, so they also appear in
    // a log that lets only errors through.
    ToolIdentification& identification = getItsToolIdentification();
    logError("logToolInfo", " SerialNumber:" + identification.getSSerialNumber());
    logError("logToolInfo", " ApplicationVersion:" + getToolParameters().getSoftwareVersion());
    logError("logToolInfo", " FPGAVersion:" + BTSessionBytes::number(identification.getUsHWVersion()));
}

// ---- Named references and the read pattern, reference word order, the write channel and simple commands -------------

bool BatteryToolManagerTarnSession::readAlpReference(const OMString& name, OctetData& data, uint16_t byteOffset,
                                                     uint32_t byteCount)
{
    return itsChannel.readAlpReference(name, data, byteOffset, byteCount);
}

uint32_t BatteryToolManagerTarnSession::getReadPieceSize()
{
    return itsChannel.getReadPieceSize();
}

int BatteryToolManagerTarnSession::readStoredData(const char* operation, uint16_t kind, uint16_t index,
                                                  const OMString& name, OctetData& data, uint32_t byteCount)
{
    return itsChannel.readStoredData(operation, kind, index, name, data, byteCount);
}

// The buffer behind out is the caller's and needs room for count bytes; no size is passed with it
// that could be checked.
int BatteryToolManagerTarnSession::readBank(uint8_t address, uint8_t bank, uint32_t bankAddress, uint8_t count,
                                            uint8_t* out)
{
    return itsChannel.readBank(address, bank, bankAddress, count, out);
}

int BatteryToolManagerTarnSession::readCommInfo(uint8_t address, uint8_t type, uint8_t* out)
{
    return itsChannel.readCommInfo(address, type, out);
}

int BatteryToolManagerTarnSession::getCurrentGicLength(uint32_t& length)
{
    return itsChannel.getCurrentGicLength(length);
}

int BatteryToolManagerTarnSession::getMaxGicLength(uint32_t& length)
{
    return itsChannel.getMaxGicLength(length);
}

void BatteryToolManagerTarnSession::getTimeoutValues(uint32_t& timeout, uint32_t& second, uint32_t& third)
{
    itsChannel.getTimeoutValues(timeout, second, third);
}

void BatteryToolManagerTarnSession::convertReferenceByteOrder(const OMString& name, OctetData& data, bool toWrite) const
{
    itsChannel.convertReferenceByteOrder(name, data, toWrite);
}

// Both marks are set before the write and stay set when it fails. That matters because the channel
// writes in pieces, so a failed write may already have changed part of the reference in the tool.
// The data is taken by value and moved on, so the channel can convert it without touching the
// caller's copy.
uint8_t BatteryToolManagerTarnSession::writeAlpReference(const OMString& name, OctetData data, bool updateChecksum,
                                                         uint16_t offset, uint32_t length)
{
    // The next read of the parameters reads them from the tool.
    bParametersToRead = true;
    parametersChanged = true;
    return itsChannel.writeAlpReference(name, std::move(data), updateChecksum, offset, length);
}

uint8_t BatteryToolManagerTarnSession::sendCommand(uint16_t command)
{
    return itsChannel.sendCommand(command);
}

uint8_t BatteryToolManagerTarnSession::sendCommand(uint16_t command, uint16_t argument)
{
    return itsChannel.sendCommand(command, argument);
}

uint8_t BatteryToolManagerTarnSession::sendAccessStoredData(uint16_t kind, uint16_t index)
{
    return itsChannel.sendAccessStoredData(kind, index);
}

uint8_t BatteryToolManagerTarnSession::sendDeleteStoredData(uint8_t kind, uint8_t mode, uint16_t index)
{
    return itsChannel.sendDeleteStoredData(kind, mode, index);
}

int BatteryToolManagerTarnSession::setPlayMsg(uint16_t value)
{
    return itsChannel.setPlayMsg(value);
}

int BatteryToolManagerTarnSession::setPlaySound(uint16_t value)
{
    return itsChannel.setPlaySound(value);
}

int BatteryToolManagerTarnSession::setResetFactory(uint16_t value)
{
    return itsChannel.setResetFactory(value);
}

int BatteryToolManagerTarnSession::setClearTighteningCounter(uint16_t value)
{
    return itsChannel.setClearTighteningCounter(value);
}

int BatteryToolManagerTarnSession::setToolProtection()
{
    return itsChannel.setToolProtection();
}

int BatteryToolManagerTarnSession::setTorqueCalibration()
{
    return itsChannel.setTorqueCalibration();
}

int BatteryToolManagerTarnSession::setToolEepromErase(uint16_t value)
{
    return itsChannel.setToolEepromErase(value);
}

int BatteryToolManagerTarnSession::setToolReboot()
{
    return itsChannel.setToolReboot();
}

int BatteryToolManagerTarnSession::setCommSpeed(uint8_t address, uint32_t speed)
{
    return itsChannel.setCommSpeed(address, speed);
}

int BatteryToolManagerTarnSession::setMaxGicLength(uint16_t length)
{
    return itsChannel.setMaxGicLength(length);
}

void BatteryToolManagerTarnSession::setTimeoutSession(uint32_t timeout)
{
    itsChannel.setTimeoutSession(timeout);
}

// length is a single byte, so one call writes at most 255 bytes, and data must hold at least that
// many as length says.
int BatteryToolManagerTarnSession::writeBank(uint32_t bank, uint8_t length, const uint8_t* data)
{
    return itsChannel.writeBank(bank, length, data);
}

// Compares the name with each entry of the table for an exact match. "ToolMutex" is listed, so its
// words keep host order; "Command" is not, so on a little-endian host its bytes are swapped. A new
// reference whose words are used as plain host numbers must be added to the table, or its values
// come out with their bytes exchanged.
bool BatteryToolManagerTarnSession::isHostWordReference(const OMString& name)
{
    for (const char* listed : sessioncore::hostWordReferences)
        if (name == listed)
            return true;
    return false;
}

// Only posts an event: the LED is handled later, when processEvent passes the request to
// processLedActivation. The caller gets no status. Negative arguments wrap in the casts, so -1
// travels as 4294967295.
void BatteryToolManagerTarnSession::setLed(int led, int state, int frequency, int dutyCycle)
{
    send(evActivateLed::makeSetLed(static_cast<uint32_t>(led), static_cast<uint32_t>(state),
                                   static_cast<uint32_t>(frequency), static_cast<uint32_t>(dutyCycle)));
}

// Takes the same path as setLed but builds the other kind of request. The frequency stays a double
// here, while setLed sends a whole number.
void BatteryToolManagerTarnSession::flashTool(int led, double frequency, int count, int onTime, int offTime)
{
    send(evActivateLed::makeFlashTool(static_cast<uint32_t>(led), frequency, static_cast<uint32_t>(count),
                                      static_cast<uint32_t>(onTime), static_cast<uint32_t>(offTime)));
}

// The session does not end inside this call. The event waits its turn behind those already queued,
// and processEvent then stops the watch and marks the statechart as terminated.
void BatteryToolManagerTarnSession::requestTermination()
{
    send(new evTerminate());
}

void BatteryToolManagerTarnSession::leaveStackSession()
{
    // Set before waiting for the lock, so that an operation still running on the session's thread
    // can already see that the session is disconnecting.
    bDisconnecting.store(true);
    // On the session's own thread the call comes from inside processEvent, which already holds
    // itsOwnEventLock. That mutex is not recursive, so taking it again here would block the thread
    // for good. The flag alone is enough, because the next event is handled on this same thread.
    if (isMyThread()) {
        bStackSessionLeft = true;
        return;
    }
    // Waits until an event now being handled is done. Once this method returns to another thread,
    // later events find the flag set and no longer reach the stack session.
    std::lock_guard<std::mutex> hold(itsOwnEventLock);
    bStackSessionLeft = true;
}

void BatteryToolManagerTarnSession::logToManager(const OMString& text)
{
    if (itsIBatteryToolTarnDeviceManagerLogger == nullptr)
        return;
    // The logger is given a local copy, so whatever it does with the string leaves the caller's
    // text as it was.
    OMString copy = text;
    itsIBatteryToolTarnDeviceManagerLogger->logToDeviceManager(copy);
}

// Bits 0 to 3 stand for handle trigger, front trigger, push start and safety guard. Each is
// written whether set or not: 0x5 turns handle trigger and push start on and the other two off.
void BatteryToolManagerTarnSession::setTriggerFlags(uint16_t flags)
{
    ToolTriggerConfiguration& trigger = getToolParameters().getItsToolTriggerConfiguration();
    trigger.setIsToolEquippedOfAHandleTrigger((flags & 0x1) != 0);
    trigger.setIsToolEquippedOfAFrontTrigger((flags & 0x2) != 0);
    trigger.setIsToolEquippedOfAPushStart((flags & 0x4) != 0);
    trigger.setIsToolEquippedOfASafetyTriggerGuard((flags & 0x8) != 0);
}

// The reverse of setTriggerFlags, with the same bit positions; the two must be changed together.
// Higher bits are not kept: after setTriggerFlags(0x15) this gives 0x5.
uint16_t BatteryToolManagerTarnSession::getTriggerConfigurationWord()
{
    const ToolTriggerConfiguration& trigger = getToolParameters().getItsToolTriggerConfiguration();
    uint16_t word = 0;
    if (trigger.getIsToolEquippedOfAHandleTrigger())
        word |= 0x1;
    if (trigger.getIsToolEquippedOfAFrontTrigger())
        word |= 0x2;
    if (trigger.getIsToolEquippedOfAPushStart())
        word |= 0x4;
    if (trigger.getIsToolEquippedOfASafetyTriggerGuard())
        word |= 0x8;
    return word;
}

// ---- Small operations ----------------------------------------------------------------------------------------

uint32_t BatteryToolManagerTarnSession::getToolPartialCounter(uint32_t index)
{
    // The result 0 can mean three things: an index out of range, no alarm at that index, or a
    // counter that stands at 0.
    if (index >= maintenanceAlarmCount)
        return 0;
    const MaintenanceAlarm* alarm = getToolParameters().getItsMaintenanceAlarm(index);
    return alarm != nullptr ? alarm->getUiPartialCounter() : 0;
}

void BatteryToolManagerTarnSession::getBCDDate(const OctetData& data, uint32_t index, OMString& text) const
{
    // index counts fields of four bytes. The product is made in 64 bits because in 32 bits index
    // 0x40000000 would wrap to offset 0 and pass the length test. With 7 bytes of data, index 1
    // needs bytes 4 to 7, so 8 exceeds 7 and the text is cleared.
    const uint64_t at = 4 * static_cast<uint64_t>(index);
    if (data.getData() == nullptr || at + 4 > data.getLength()) {
        text.clear();
        return;
    }
    // Each BCD byte prints as its two digits when formatted in hexadecimal: 0x12, 0x05, 0x20, 0x24
    // give "12/05/2024". The digits are not checked, so a byte 0xAB would appear as AB.
    const uint8_t* bytes = data.getData() + at;
    text = OMString::format("%02X/%02X/%02X%02X", bytes[0], bytes[1], bytes[2], bytes[3]);
}

// Builds a readable dump of the session's flags, one per line, for diagnosis. It changes nothing;
// the values come partly from this class and partly from getters of its base.
OMString BatteryToolManagerTarnSession::dumpSpindleState() const
{
    auto flag = [](bool value) { return OMString(value ? "true" : "false"); };
    OMString text;
    text += "    mToolId              =" + OMString(std::to_string(static_cast<uint32_t>(mToolId))) + "\n";
    text += "    bQuickStopState       =" + flag(bQuickStopState) + "\n";
    text += "    bToolConnected        =" + flag(bToolConnected) + "\n";
    text += "    bSendingPSet   \t\t=" + flag(bSendingPSet) + "\n";
    text += "    bPSetGenerated  \t\t=" + flag(getBPSetGenerated()) + "\n";
    text += "    bCheckToolVsPsetDone=" + flag(bCheckToolVsPsetDone) + "\n";
    if (tCheckToolVsPset == 0) {
        text += "    tCheckToolVsPset    = Enum_ERROR_NO\n";
    } else {
        text += "    tCheckToolVsPset    = " + BTSessionBytes::number(static_cast<int32_t>(tCheckToolVsPset)) + " (";
        // Names each set bit: 0x21 lists Enum_ERROR_WARNING_TORQUE for bit 0 and
        // Enum_ERROR_CRITICAL for bit 5. The table ends at bit 16, so a higher bit shows only in
        // the number printed in front. Every name is followed by a comma, the last one too.
        for (std::size_t bit = 0;
             bit < sizeof sessioncore::checkFindingNames / sizeof sessioncore::checkFindingNames[0]; ++bit)
            if ((tCheckToolVsPset >> bit) & 1u)
                text += OMString(sessioncore::checkFindingNames[bit]) + ", ";
        text += ")\n";
    }
    text += "    bTubeNut                =" + flag(bTubeNut) + "\n";
    text += "    bRehitAdded             =" + flag(getBRehitAdded()) + "\n";
    text += "    bRunning                =" + flag(bRunning) + "\n";
    text += "    bAcceptedForActionOnNok =" + flag(getBAcceptedForActionOnNok()) + "\n";
    text += "    bIsInvolved             =" + flag(bIsInvolved) + "\n";
    text += "    bCurveStarted           =" + flag(getBCurveStarted()) + "\n";
    text += "    bPrgFinished            =" + flag(bPrgFinished) + "\n";
    text += "    bPrgReport              =" + flag(bPrgReport) + "\n";
    text += "    List of status with true value in bArraySpindleStatus :\n";
    bool found = false;
    for (int i = 0; i < spindleStatusCount; ++i) {
        if (!bArraySpindleStatus[i])
            continue;
        found = true;
        // A state beyond the name table is printed by its number, so a flag such as index 25 still
        // appears in the dump.
        if (i < static_cast<int>(sizeof sessioncore::spindleStateNames / sizeof sessioncore::spindleStateNames[0]))
            text += "      " + OMString(sessioncore::spindleStateNames[i]) + "\n";
        else
            text += "      Enum value " + BTSessionBytes::number(i) + "\n";
    }
    if (!found)
        text += "      No true value found\n";
    return text;
}

// Stops at the first byte that differs from value. For the bytes FF FF 00 and value 0xFF, count 3
// gives true and count 2 gives false. A null pointer or count 0 gives false, the same answer as a
// range where all bytes match; callers that must tell these apart have to test beforehand.
bool BatteryToolManagerTarnSession::isByteRangeDifferent(const uint8_t* bytes, uint8_t value, uint32_t count,
                                                         bool /*unused*/) const
{
    for (uint32_t i = 0; bytes != nullptr && i < count; ++i)
        if (bytes[i] != value)
            return true;
    return false;
}

// An index out of range reads as false, and setBArraySpindleStatus ignores one, so a state number
// received from elsewhere cannot touch memory beyond the array.
bool BatteryToolManagerTarnSession::getBArraySpindleStatus(int index) const
{
    return index >= 0 && index < spindleStatusCount && bArraySpindleStatus[index];
}

void BatteryToolManagerTarnSession::setBArraySpindleStatus(int index, bool value)
{
    if (index >= 0 && index < spindleStatusCount)
        bArraySpindleStatus[index] = value;
}

// ---- Log records ---------------------------------------------------------------------------------------------

OMString BatteryToolManagerTarnSession::getLogFileField() const
{
    // Takes the place of a file name in the log records. Sessions of several tightening units can
    // so be told apart: unit 3 logs under "[TU:3]" followed by the source name.
    return "[TU:" + BTSessionBytes::number(mTUNumber) + "]" + sourceName;
}

void BatteryToolManagerTarnSession::logError(const char* function, const OMString& message, int32_t line) const
{
    // The level is tested first, so the field text is not built for a record that would not be
    // written. The pointer from c_str() belongs to a temporary that lives until the log call ends,
    // and it may not be kept longer.
    if (Loggable::isLevelEnabled(Loggable::ERROR))
        log(Loggable::ERROR, getLogFileField().c_str(), line, true, function, message);
}

void BatteryToolManagerTarnSession::logWarning(const char* function, const OMString& message, int32_t line) const
{
    if (Loggable::isLevelEnabled(Loggable::WARNING))
        log(Loggable::WARNING, getLogFileField().c_str(), line, true, function, message);
}

// ---- Device and supervisor status, result count and result reads, curve reads and deletes, unreadable records -------

int BatteryToolManagerTarnSession::readDeviceStatus(uint16_t& status)
{
    return itsReads.readDeviceStatus(status);
}

bool BatteryToolManagerTarnSession::isTighteningRunning()
{
    return itsReads.isTighteningRunning();
}

bool BatteryToolManagerTarnSession::isToolReadyToRun()
{
    return itsReads.isToolReadyToRun();
}

int BatteryToolManagerTarnSession::readSupervisorStatus(uint32_t& value1, uint32_t& value2)
{
    return itsReads.readSupervisorStatus(value1, value2);
}

bool BatteryToolManagerTarnSession::isCalibrationRunning()
{
    return itsReads.isCalibrationRunning();
}

bool BatteryToolManagerTarnSession::isFormatNANDneeded()
{
    return itsReads.isFormatNANDneeded();
}

int BatteryToolManagerTarnSession::readSupervisorExtendedStatus(int index, uint32_t& value)
{
    return itsReads.readSupervisorExtendedStatus(index, value);
}

int BatteryToolManagerTarnSession::getBatteryLevel(uint32_t& level)
{
    return itsReads.getBatteryLevel(level);
}

void BatteryToolManagerTarnSession::getSupervisorStatus(const uint8_t* data, uint16_t wordCount)
{
    itsReads.getSupervisorStatus(data, wordCount);
}

int BatteryToolManagerTarnSession::readResult(Result& result, uint32_t& corrupted, uint32_t index)
{
    return itsReads.readResult(result, corrupted, index);
}

int BatteryToolManagerTarnSession::readNANDResult(Result& result, uint32_t& corrupted, uint32_t index)
{
    return itsReads.readNANDResult(result, corrupted, index);
}

bool BatteryToolManagerTarnSession::isThereALiveResult(Result& result)
{
    return itsReads.isThereALiveResult(result);
}

int BatteryToolManagerTarnSession::readLiveResult(Result& result)
{
    return itsReads.readLiveResult(result);
}

int BatteryToolManagerTarnSession::readResultCount(uint32_t& uiNbResult, uint32_t& uiNbCurveOK, uint32_t& uiNbCurveKO,
                                                   bool& bCurveByType, uint32_t& uiNbTotalResult)
{
    return itsReads.readResultCount(uiNbResult, uiNbCurveOK, uiNbCurveKO, bCurveByType, uiNbTotalResult);
}

void BatteryToolManagerTarnSession::getResultCount(const uint8_t* data, uint16_t wordCount)
{
    itsReads.getResultCount(data, wordCount);
}

void BatteryToolManagerTarnSession::getLiveResult(const uint8_t* data, uint16_t wordCount)
{
    itsReads.getLiveResult(data, wordCount);
}

// Called by the result watch through checkForResult, and then runs on the session's own thread
// with itsOwnEventLock held. Code reached from here must not take that lock again.
void BatteryToolManagerTarnSession::checkResultProduction()
{
    itsReads.checkResultProduction();
}

bool BatteryToolManagerTarnSession::hasAResultBeenProduced()
{
    return itsReads.hasAResultBeenProduced();
}

int BatteryToolManagerTarnSession::flushAllResult(uint16_t count)
{
    return itsReads.flushAllResult(count);
}

int BatteryToolManagerTarnSession::readCurve(bool kindFlag, Curve& curve, uint32_t unused)
{
    return itsReads.readCurve(kindFlag, curve, unused);
}

int BatteryToolManagerTarnSession::extractCurveAndNotify(const RhpBinary& record, Curve& curve)
{
    return itsReads.extractCurveAndNotify(record, curve);
}

int BatteryToolManagerTarnSession::flushAllCurve(uint16_t count)
{
    return itsReads.flushAllCurve(count);
}

int BatteryToolManagerTarnSession::deleteCurves(uint8_t subKind, bool kindFlag, uint16_t count)
{
    return itsReads.deleteCurves(subKind, kindFlag, count);
}

int BatteryToolManagerTarnSession::readResultCorrupted(uint32_t resultNumber)
{
    return itsReads.readResultCorrupted(resultNumber);
}

int BatteryToolManagerTarnSession::readCurveCorrupted(bool kindFlag, bool acknowledge)
{
    return itsReads.readCurveCorrupted(kindFlag, acknowledge);
}

int BatteryToolManagerTarnSession::remoteControlPressTrigger()
{
    return itsReads.remoteControlPressTrigger();
}

// Repeats the press only while the trigger still counts as pressed. The lock covers both the test
// and the press, so setBRemoteTriggerPressed(false) cannot slip in between and have a press follow
// the release. When the trigger is no longer pressed nothing is sent, and the result is still
// statusOk.
int BatteryToolManagerTarnSession::pressRemoteTriggerWhilePressed()
{
    std::lock_guard<std::mutex> hold(itsRemoteTriggerLock);
    if (!bRemoteTriggerPressed.load())
        return statusOk;
    return itsReads.remoteControlPressTrigger();
}

// Changes only the flag and sends nothing to the tool. It takes the lock although the flag is
// atomic, since it must wait for a press that is under way. After a call with false has returned,
// pressRemoteTriggerWhilePressed sends no press until the flag is set again.
void BatteryToolManagerTarnSession::setBRemoteTriggerPressed(bool value)
{
    std::lock_guard<std::mutex> hold(itsRemoteTriggerLock);
    bRemoteTriggerPressed.store(value);
}

// ---- Reading the tool's parameters, single parameter, signature, tightening-unit parameter and tool context ---------

int BatteryToolManagerTarnSession::readAllParametersFromBT()
{
    return itsParameterReader.readAllParametersFromBT();
}

int BatteryToolManagerTarnSession::readDynamicToolParameters(OMString& parameters)
{
    return itsParameterReader.readDynamicToolParameters(parameters);
}

int BatteryToolManagerTarnSession::loadToolParameters(const OMString& parameters)
{
    return itsParameterReader.loadToolParameters(parameters);
}

int BatteryToolManagerTarnSession::readToolParameter(Enum_DeviceParameterId id, OMString& value)
{
    return itsParameterReader.readToolParameter(id, value);
}

int BatteryToolManagerTarnSession::readParameter(int id, OMString& value)
{
    return itsParameterReader.readParameter(id, value);
}

int BatteryToolManagerTarnSession::readToolSignature(OMString& signature)
{
    return itsParameterReader.readToolSignature(signature);
}

int BatteryToolManagerTarnSession::readTUParameter(TUConfig& config)
{
    return itsParameterReader.readTUParameter(config);
}

int BatteryToolManagerTarnSession::readToolContext(ToolContextBT& context)
{
    return itsParameterReader.readToolContext(context);
}

int BatteryToolManagerTarnSession::readToolTighteningCounter(uint32_t& counter)
{
    return itsParameterReader.readToolTighteningCounter(counter);
}

// Gives the parameters as text, after refreshing the held set when needed. The tool is read only
// if useHeldValues is false and bParametersToRead is set; in the other cases the text comes from
// the values already held. bParametersToRead is not cleared in this method.
int BatteryToolManagerTarnSession::readAllParameters(OMString& parameters, bool useHeldValues)
{
    if (!useHeldValues && bParametersToRead) {
        if (readAllParametersFromBT() != 0) {
            // badData stays set until a later read through this method succeeds. The failure
            // returns before the text is made, so parameters is left as the caller passed it.
            badData = true;
            logError("readAllParameters", " error when reading parameters!");
            return 1;
        }
        badData = false;
    }
    // A set that cannot be written as markup (logged by the set) leaves the text and is no success.
    return getToolParameters().readToolParameters(parameters) == 0 ? 0 : 1;
}
// Reads from the tool whatever bParametersToRead says, and unlike the overload above it leaves
// badData alone and makes no text.
int BatteryToolManagerTarnSession::readAllParameters()
{
    return readAllParametersFromBT();
}

// ---- Whole and single tool-parameter writes, checksum groups, reference file and tool clock -------------------------

int BatteryToolManagerTarnSession::writeAllParameters(const OMString& parametersMarkup)
{
    // Sets no marks here, in contrast to writeToolParameter; the marks are set when the writer
    // comes back through this session's writeAlpReference.
    return itsParameterWriter.writeAllParameters(parametersMarkup);
}

// The marks are set before the writer is called and stay set if it fails, so after a write with an
// uncertain outcome the next readAllParameters without held values asks the tool again.
int BatteryToolManagerTarnSession::writeToolParameter(Enum_DeviceParameterId parameterId, const OMString& value)
{
    // The next read of the parameters reads them from the tool.
    bParametersToRead = true;
    parametersChanged = true;
    return itsParameterWriter.writeToolParameter(parameterId, value);
}

int BatteryToolManagerTarnSession::writeParameter(int id, const OMString& value)
{
    return itsParameterWriter.writeParameter(id, value);
}

int BatteryToolManagerTarnSession::updateChecksum()
{
    return itsParameterWriter.updateChecksum();
}

void BatteryToolManagerTarnSession::updateAlpRefXMLFile(int apiVersion)
{
    itsParameterWriter.updateAlpRefXMLFile(apiVersion);
}

int BatteryToolManagerTarnSession::updateTime()
{
    return itsParameterWriter.updateTime();
}

// ---- PSet and AP lists, selections, PSet load, stored-data reads, calibration-mode PSets, deletes, list GUIDs and
//      acknowledgements

int32_t BatteryToolManagerTarnSession::getPSetList(PSetListBT& list)
{
    return itsPrograms.getPSetList(list);
}

int32_t BatteryToolManagerTarnSession::getAPList(APListBT& list)
{
    return itsPrograms.getAPList(list);
}

int32_t BatteryToolManagerTarnSession::readSelectedPset(PSetSelectBT& selection)
{
    return itsPrograms.readSelectedPset(selection);
}

int32_t BatteryToolManagerTarnSession::readSelectedAP(APSelectBT& selection)
{
    return itsPrograms.readSelectedAP(selection);
}

int32_t BatteryToolManagerTarnSession::readAPStatus(uint16_t& value1, UniqueIdentifier& identifier, uint16_t& value2,
                                                    uint16_t& value3, uint16_t& value4, uint16_t& value5)
{
    return itsPrograms.readAPStatus(value1, identifier, value2, value3, value4, value5);
}

void BatteryToolManagerTarnSession::getSelectPSet(const uint8_t* data, uint16_t wordCount)
{
    itsPrograms.getSelectPSet(data, wordCount);
}

void BatteryToolManagerTarnSession::getSelectAP(const uint8_t* data, uint16_t wordCount)
{
    itsPrograms.getSelectAP(data, wordCount);
}

int32_t BatteryToolManagerTarnSession::loadPSet(RhpPositive psetNumber)
{
    return itsPrograms.loadPSet(psetNumber);
}

int32_t BatteryToolManagerTarnSession::getLoadedPSet(RhpPositive& psetNumber, bool keepCalibrationNumber)
{
    return itsPrograms.getLoadedPSet(psetNumber, keepCalibrationNumber);
}

int32_t BatteryToolManagerTarnSession::getAPListGUID(UniqueIdentifier& identifier)
{
    return itsPrograms.getAPListGUID(identifier);
}

int32_t BatteryToolManagerTarnSession::getPSetListGUID(UniqueIdentifier& identifier)
{
    return itsPrograms.getPSetListGUID(identifier);
}

int32_t BatteryToolManagerTarnSession::getRAListGUID(UniqueIdentifier& identifier)
{
    return itsPrograms.getRAListGUID(identifier);
}

int32_t BatteryToolManagerTarnSession::getLocalProgramListGUID(UniqueIdentifier& identifier)
{
    return itsPrograms.getLocalProgramListGUID(identifier);
}

int32_t BatteryToolManagerTarnSession::getPSetInfos(RhpPositive psetNumber, PSetBTInfos& infos)
{
    return itsPrograms.getPSetInfos(psetNumber, infos);
}

int32_t BatteryToolManagerTarnSession::getPSetFromLunetAdvanced(RhpPositive programNumber, Cycle*& program,
                                                                ToolParameters& tool, RunReverseParam*& runReverse)
{
    return itsPrograms.getPSetFromLunetAdvanced(programNumber, program, tool, runReverse);
}

int32_t BatteryToolManagerTarnSession::getPSetFromLunetAdvanced(RhpPositive programNumber, Cycle*& program)
{
    return itsPrograms.getPSetFromLunetAdvanced(programNumber, program);
}

int32_t BatteryToolManagerTarnSession::getPSetListForCalibration(PSetBTForCalibrationList& list)
{
    return itsPrograms.getPSetListForCalibration(list);
}

int32_t BatteryToolManagerTarnSession::LoadPsetInCalibrationMode(RhpPositive psetNumber)
{
    return itsPrograms.LoadPsetInCalibrationMode(psetNumber);
}

int32_t BatteryToolManagerTarnSession::deleteAP(RhpPositive apNumber)
{
    return itsPrograms.deleteAP(apNumber);
}

int32_t BatteryToolManagerTarnSession::deletePSet(RhpPositive psetNumber)
{
    return itsPrograms.deletePSet(psetNumber);
}

int32_t BatteryToolManagerTarnSession::deleteLocalProgram(RhpPositive programNumber)
{
    return itsPrograms.deleteLocalProgram(programNumber);
}

int32_t BatteryToolManagerTarnSession::deleteRemovableAccessory(RhpPositive accessoryNumber)
{
    return itsPrograms.deleteRemovableAccessory(accessoryNumber);
}

int32_t BatteryToolManagerTarnSession::deleteTightCode(OMList<uint32_t>& tightCodes)
{
    return itsPrograms.deleteTightCode(tightCodes);
}

int32_t BatteryToolManagerTarnSession::deleteAllTightCode()
{
    return itsPrograms.deleteAllTightCode();
}

int32_t BatteryToolManagerTarnSession::setAPListGUID(UniqueIdentifier* identifier)
{
    return itsPrograms.setAPListGUID(identifier);
}

int32_t BatteryToolManagerTarnSession::setPSetListGUID(UniqueIdentifier* identifier)
{
    return itsPrograms.setPSetListGUID(identifier);
}

int32_t BatteryToolManagerTarnSession::setRAListGUID(UniqueIdentifier* identifier)
{
    return itsPrograms.setRAListGUID(identifier);
}

int32_t BatteryToolManagerTarnSession::setLocalProgramListGUID(UniqueIdentifier* identifier)
{
    return itsPrograms.setLocalProgramListGUID(identifier);
}

int32_t BatteryToolManagerTarnSession::setResultAck(UniqueIdentifier* identifier)
{
    return itsPrograms.setResultAck(identifier);
}

int32_t BatteryToolManagerTarnSession::setCurveAck(UniqueIdentifier* identifier)
{
    return itsPrograms.setCurveAck(identifier);
}

int32_t BatteryToolManagerTarnSession::setCurveAckByIndex(int32_t curveIndex)
{
    return itsPrograms.setCurveAckByIndex(curveIndex);
}

int32_t BatteryToolManagerTarnSession::setLastCurveAck(UniqueIdentifier* identifier, bool curveFlagSet)
{
    return itsPrograms.setLastCurveAck(identifier, curveFlagSet);
}

// ---- Command frames (selections, modes, tool controls), downloads, program conversion and analysis ------------------

int BatteryToolManagerTarnSession::selectAP(APSelectBT* selection)
{
    return itsCommands.selectAP(selection);
}

int BatteryToolManagerTarnSession::selectPSet(PSetSelectBT* selection)
{
    return itsCommands.selectPSet(selection);
}

int BatteryToolManagerTarnSession::selectRemoteControlMode(uint32_t mode)
{
    return itsCommands.selectRemoteControlMode(mode);
}

int BatteryToolManagerTarnSession::selectRemoteControlModeFixture(uint32_t mode)
{
    return itsCommands.selectRemoteControlModeFixture(mode);
}

int BatteryToolManagerTarnSession::selectScreenTestImage(uint32_t image)
{
    return itsCommands.selectScreenTestImage(image);
}

int BatteryToolManagerTarnSession::setLegacyMode(bool legacy)
{
    return itsCommands.setLegacyMode(legacy);
}

int BatteryToolManagerTarnSession::setWirelessMode(bool standalone)
{
    return itsCommands.setWirelessMode(standalone);
}

int BatteryToolManagerTarnSession::setMaintenanceMode(bool enter, const OMList<uint32_t>& services)
{
    return itsCommands.setMaintenanceMode(enter, services);
}

int BatteryToolManagerTarnSession::setTUParameter(TUConfig* config)
{
    return itsCommands.setTUParameter(config);
}

int BatteryToolManagerTarnSession::setToolEvent(const OMList<Enum_BTToolEvent>& first,
                                                const OMList<Enum_BTToolEvent>& second)
{
    return itsCommands.setToolEvent(first, second);
}

int BatteryToolManagerTarnSession::setToolOutputsControl(uint32_t outputs)
{
    return itsCommands.setToolOutputsControl(outputs);
}

int BatteryToolManagerTarnSession::setToolLock(ToolLocksBT* locks)
{
    return itsCommands.setToolLock(locks);
}

int BatteryToolManagerTarnSession::setFormatNAND(uint16_t value)
{
    return itsCommands.setFormatNAND(value);
}

int BatteryToolManagerTarnSession::setBatchAction(uint16_t action, uint16_t value)
{
    return itsCommands.setBatchAction(action, value);
}

int BatteryToolManagerTarnSession::setStartStopMotorTuning(bool start)
{
    return itsCommands.setStartStopMotorTuning(start);
}

int BatteryToolManagerTarnSession::startGyroCalibration()
{
    return itsCommands.startGyroCalibration();
}

int BatteryToolManagerTarnSession::setStartAcknowledge(uint16_t first, uint16_t second)
{
    return itsCommands.setStartAcknowledge(first, second);
}

int BatteryToolManagerTarnSession::setToolMutex(uint16_t value)
{
    return itsCommands.setToolMutex(value);
}

int BatteryToolManagerTarnSession::setPSet(Cycle* pset, RunReverseParam* runReverse, ToolParameters* toolParameters,
                                           RemovableAccessoryForBT* accessory)
{
    return itsCommands.setPSet(pset, runReverse, toolParameters, accessory);
}

int BatteryToolManagerTarnSession::setPSetForLunetAdvanced(Cycle* pset, RunReverseParam* runReverse,
                                                           ToolParameters* toolParameters,
                                                           RemovableAccessoryForBT* accessory, CheckReport* report)
{
    return itsCommands.setPSetForLunetAdvanced(pset, runReverse, toolParameters, accessory, report);
}

int BatteryToolManagerTarnSession::setAP(AssemblyProcess* process)
{
    return itsCommands.setAP(process);
}

int BatteryToolManagerTarnSession::setAPinRAM(AssemblyProcess* process)
{
    return itsCommands.setAPinRAM(process);
}

int BatteryToolManagerTarnSession::setNewTightCode(IdentifierInfo& info)
{
    return itsCommands.setNewTightCode(info);
}

int BatteryToolManagerTarnSession::sendRemovableAcccessoryParameters(RemovableAccessoryForBT* accessory)
{
    return itsCommands.sendRemovableAcccessoryParameters(accessory);
}

int BatteryToolManagerTarnSession::sendUsrInfo(UsrInfoBT* info)
{
    return itsCommands.sendUsrInfo(info);
}

int BatteryToolManagerTarnSession::sendCustomizedProtocol(uint16_t protocolWord, UniqueIdentifier* guid,
                                                          RhpBinary* content)
{
    return itsCommands.sendCustomizedProtocol(protocolWord, guid, content);
}

bool BatteryToolManagerTarnSession::convertPSet(Cycle* pset, ToolParameters* toolParameters,
                                                RemovableAccessoryForBT* accessory)
{
    return itsCommands.convertPSet(pset, toolParameters, accessory);
}

int BatteryToolManagerTarnSession::psetAnalysisLoop(Cycle* pset)
{
    return itsCommands.psetAnalysisLoop(pset);
}

int BatteryToolManagerTarnSession::psetAnalysisAddJog(Cycle* pset)
{
    return itsCommands.psetAnalysisAddJog(pset);
}

int BatteryToolManagerTarnSession::psetAnalysisCurrentMacStep(Cycle* pset)
{
    return itsCommands.psetAnalysisCurrentMacStep(pset);
}

bool BatteryToolManagerTarnSession::psetAnalysisIsLastStep(Cycle* pset)
{
    return itsCommands.psetAnalysisIsLastStep(pset);
}

std::shared_ptr<BatteryToolAPIAdapter> BatteryToolManagerTarnSession::checkedAdapter(const char* function) const
{
    // Working on this counted copy keeps the adapter alive for the caller's whole operation. A
    // missing adapter is logged under the name of the calling operation, so callers need only test
    // for null and leave.
    std::shared_ptr<BatteryToolAPIAdapter> adapter = getItsBatteryToolAPIAdapter();
    if (adapter == nullptr)
        logError(function, "itsBatteryToolAPIAdapter is NULL");
    return adapter;
}
// The common path of operations that send one frame: fetch the adapter, let build fill the frame,
// log the trace, write to the named reference. Each step that fails is logged with the texts given
// and ends the call with statusFailed, so an operation supplies only its texts and its build
// function.
int BatteryToolManagerTarnSession::writeBuiltFrame(const char* function, const char* reference, uint32_t length,
                                                   const char* trace, const char* buildFailure,
                                                   const char* writeFailure,
                                                   const std::function<bool(BatteryToolAPIAdapter&, RhpBinary&)>& build)
{
    const std::shared_ptr<BatteryToolAPIAdapter> adapter = checkedAdapter(function);
    if (adapter == nullptr)
        return statusFailed;
    RhpBinary frame;
    // When build returns false nothing has been sent, so the tool keeps what it had. The adapter
    // passed in is held by the pointer above until the write is over, even if another thread
    // replaces it.
    if (!build(*adapter, frame)) {
        logError(function, buildFailure);
        return statusFailed;
    }
    // The trace is optional. It goes out after a successful build and before the write, so its
    // presence in the log does not mean that the tool accepted the frame.
    if (trace != nullptr)
        logToManager(trace);
    // Goes through the session's own writeAlpReference and not straight to the channel, so sending
    // any frame also marks the held parameters to be read again. No checksum group is updated; the
    // offset is 0, and a length of 0 writes the whole frame.
    const uint8_t status = writeAlpReference(reference, BTSessionBytes::octetsOf(frame), false, 0, length);
    if (status != 0) {
        // The exact status, for example 21 for a refused write, appears only in this record; the
        // caller gets statusFailed for every one.
        logError(function, writeFailure + BTSessionBytes::number(status));
        return statusFailed;
    }
    return statusOk;
}

// ---- Tool events, locks, mutex, user information, protection, identifiers, start acknowledge and condition,
//      subscriptions and event dispatch, LED patterns and flashing, the statechart

int BatteryToolManagerTarnSession::readToolEvent(OMList<Enum_BTToolEvent>& first, OMList<Enum_BTToolEvent>& second,
                                                 uint32_t& counter1, uint32_t& counter2, uint32_t& counter3,
                                                 bool& hasThirdCounter)
{
    return itsEvents.readToolEvent(first, second, counter1, counter2, counter3, hasThirdCounter);
}

int BatteryToolManagerTarnSession::readToolLock(ToolLocksBT& locks)
{
    return itsEvents.readToolLock(locks);
}

int BatteryToolManagerTarnSession::readUsrInfo(UsrInfoBT& info)
{
    return itsEvents.readUsrInfo(info);
}

int BatteryToolManagerTarnSession::getToolMutex(uint32_t& mutex)
{
    return itsEvents.getToolMutex(mutex);
}

int BatteryToolManagerTarnSession::checkToolProtection()
{
    return itsEvents.checkToolProtection();
}

void BatteryToolManagerTarnSession::getToolLock(const uint8_t* data, uint16_t wordCount)
{
    itsEvents.getToolLock(data, wordCount);
}

void BatteryToolManagerTarnSession::getUsrInfo(const uint8_t* data, uint16_t wordCount)
{
    itsEvents.getUsrInfo(data, wordCount);
}

void BatteryToolManagerTarnSession::getToolEventCounters(const uint8_t* data, uint16_t wordCount)
{
    itsEvents.getToolEventCounters(data, wordCount);
}

void BatteryToolManagerTarnSession::getToolEvent(const uint8_t* data, uint16_t wordCount)
{
    itsEvents.getToolEvent(data, wordCount);
}

int BatteryToolManagerTarnSession::getIdentifier(OMString& identifier)
{
    return itsEvents.getIdentifier(identifier);
}

void BatteryToolManagerTarnSession::getReceivedIdentifier(const uint8_t* data, uint16_t wordCount)
{
    itsEvents.getReceivedIdentifier(data, wordCount);
}

void BatteryToolManagerTarnSession::getStartAcknowledge(const uint8_t* data, uint16_t wordCount)
{
    itsEvents.getStartAcknowledge(data, wordCount);
}

void BatteryToolManagerTarnSession::getStartCondition(const uint8_t* data, uint16_t wordCount)
{
    itsEvents.getStartCondition(data, wordCount);
}

int BatteryToolManagerTarnSession::startSubscription(TarnStackSpecificationPkg::ITarnSubscriptionCallback* callback)
{
    return itsEvents.startSubscription(callback);
}

int BatteryToolManagerTarnSession::stopSubscription()
{
    return itsEvents.stopSubscription();
}

// Live results use reference 166, which is in neither list of the subscription plan. They have
// their own start and stop for that reason, and the plan's withdrawal list does not end them.
int BatteryToolManagerTarnSession::startLiveResultSubscription(
    TarnStackSpecificationPkg::ITarnSubscriptionCallback* callback)
{
    return itsEvents.startLiveResultSubscription(callback);
}

int BatteryToolManagerTarnSession::stopLiveResultSubscription()
{
    return itsEvents.stopLiveResultSubscription();
}

void BatteryToolManagerTarnSession::subscriptionCallback(uint8_t reference, uint16_t* words, uint16_t count)
{
    itsEvents.subscriptionCallback(reference, words, count);
}

// processEvent calls this on the session's thread with itsOwnEventLock held, once it has made sure
// that the stack session has not been left. Code reached from here must not lock that mutex again.
void BatteryToolManagerTarnSession::processLedActivation(uint32_t kind, uint32_t led, uint64_t value, uint32_t first,
                                                         uint32_t second, uint32_t third)
{
    itsEvents.processLedActivation(kind, led, value, first, second, third);
}

void BatteryToolManagerTarnSession::process_setLed(uint32_t led, uint32_t mode, uint32_t percentage, uint32_t phase)
{
    itsEvents.process_setLed(led, mode, percentage, phase);
}

void BatteryToolManagerTarnSession::process_flashTool(uint32_t led, double frequency, uint32_t dutyCycle,
                                                      uint16_t repeat, uint16_t intensity)
{
    itsEvents.process_flashTool(led, frequency, dutyCycle, repeat, intensity);
}

void BatteryToolManagerTarnSession::forwardNotification(uint8_t reference, const uint8_t* data, uint16_t wordCount)
{
    itsEvents.forwardNotification(reference, data, wordCount);
}

int BatteryToolManagerTarnSession::announceToolEvents(const OMList<Enum_BTToolEvent>& first,
                                                      const OMList<Enum_BTToolEvent>& second)
{
    return itsEvents.announceToolEvents(first, second);
}

bool BatteryToolManagerTarnSession::startBehavior()
{
    // A second call returns false and does not start the thread again.
    if (isBehaviorStarted())
        return false;
    // The statechart is started before the thread. The thread's first event then finds an active
    // root state; processEvent would refuse it otherwise. If the statechart does not start, the
    // thread is not started either.
    const bool started = OMReactive::startBehavior();
    if (started)
        start();
    return started;
}
// Enters the idle state with no timeout armed. Polling begins only with msgStartWaitingForAResult.
void BatteryToolManagerTarnSession::enterDefaultState()
{
    rootState_active = 1;
    watchState = watchIdle;
}
// Arms a single timeout. It is called after each check, so the period counts from the end of one
// check to the start of the next, and a slow check delays the following one without a queue of
// timeouts building up.
void BatteryToolManagerTarnSession::armResultWatch()
{
    armTimeout(&itsTimeout, BatteryToolSessionTimings::resultPollPeriodMs(), "waitingForAResult");
}

// The framework reports here that it is destroying a timeout. If it is the pending one, the stored
// pointer has to be dropped, or a later cancelTimeout would act on a destroyed object. The base
// class is told in either case.
bool BatteryToolManagerTarnSession::onTimeoutDestroyed(IOxfTimeout* timeout)
{
    forgetTimeout(&itsTimeout, timeout);
    return OMReactive::onTimeoutDestroyed(timeout);
}

void BatteryToolManagerTarnSession::checkForResult()
{
    checkResultProduction();
}
// The statechart of the result watch, with the states idle and waiting. The order of the tests
// matters: termination comes first, then a stack session that was left, then LED requests, and
// last the events that depend on the watch state.
IOxfReactive::TakeEventStatus BatteryToolManagerTarnSession::processEvent()
{
    IOxfEvent* event = getCurrentEvent();
    // After termination rootState_active is 0, so events still in the queue are turned away here,
    // before the lock is taken.
    if (event == nullptr || rootState_active == 0)
        return NotConsumed;
    const IOxfEvent::ID id = event->getId();
    // Held until the event is fully handled, including the reads from the tool. This is what
    // leaveStackSession waits for on another thread.
    std::lock_guard<std::mutex> hold(itsOwnEventLock);
    // Tested before bStackSessionLeft, because a session that has left its stack session must
    // still be able to terminate.
    if (id == evTerminate::Id) {
        cancelTimeout(&itsTimeout);
        watchState = watchNone;
        rootState_active = 0;
        markTerminated(0);
        return Consumed;
    }
    // From now on every event except termination is consumed without effect, LED requests and new
    // start messages included.
    if (bStackSessionLeft) {
        // The stack session may be gone: nothing more reaches it, and the watch ends.
        forgetTimeout(&itsTimeout, event); // delivered: the framework frees it
        // Follows forgetTimeout so that a timeout being delivered right now is no longer stored
        // and is not cancelled; only one still pending is.
        cancelTimeout(&itsTimeout);
        watchState = watchIdle;
        return Consumed;
    }
    // Handled ahead of the state tests, so LEDs can be set both while idle and while waiting for a
    // result, and the watch goes on undisturbed.
    if (id == evActivateLed::Id) {
        const evActivateLed* request = static_cast<const evActivateLed*>(event);
        // The third value is read as 64 bits starting at word 2, so the next one is word 4. These
        // positions must match the way evActivateLed lays out its requests.
        processLedActivation(request->getWord(0), request->getWord(1), request->getUInt64(2), request->getWord(4),
                             request->getWord(5), request->getWord(6));
        return Consumed;
    }
    // While idle only the start message counts. A stop message, an error event or a late timeout
    // is reported as not consumed and changes nothing.
    if (watchState == watchIdle) {
        if (id != msgStartWaitingForAResult::Id)
            return NotConsumed;
        // The first check is made at once and the timeout armed after it, so a result that is
        // already there is found without waiting a full period.
        watchState = watchWaiting;
        checkForResult();
        armResultWatch();
        return Consumed;
    }
    if (watchState != watchWaiting)
        return NotConsumed;
    if (id == OMTimeoutEventId) {
        // A timeout that is no longer the pending one is left alone; the pending one is delivered, and the
        // framework frees it.
        if (!forgetTimeout(&itsTimeout, event))
            return NotConsumed;
        // Check first, then arm again: this keeps the polling going until a stop, an error,
        // termination or leaving the stack session ends it.
        checkForResult();
        armResultWatch();
        return Consumed;
    }
    // A stop message and a request error end the watch in the same way. No last check is made; a
    // new start message begins the watch afresh with an immediate check.
    if (id == msgStopWaitingForAResult::Id || id == evReqError::Id) {
        cancelTimeout(&itsTimeout);
        watchState = watchIdle;
        return Consumed;
    }
    // Reached for example by a second start message while already waiting: the running timeout
    // keeps its time and no extra check is made.
    return NotConsumed;
}

// ---- Remote control, display buttons, wireless mode, customized protocol, removable accessories, diagnostics, battery
//      information, version report, transducer torque, ADC readings, traces and flushes

int BatteryToolManagerTarnSession::remoteControlUnpressTrigger()
{
    return itsDiagnostics.remoteControlUnpressTrigger();
}

int BatteryToolManagerTarnSession::remoteControlPressTriggerFixture()
{
    return itsDiagnostics.remoteControlPressTriggerFixture();
}

int BatteryToolManagerTarnSession::remoteControlUnpressTriggerFixture()
{
    return itsDiagnostics.remoteControlUnpressTriggerFixture();
}

int BatteryToolManagerTarnSession::readDisplayButtonsStatus(bool& button1, bool& button2, bool& button3, bool& button4,
                                                            bool& button5, bool& button6, bool& button7)
{
    return itsDiagnostics.readDisplayButtonsStatus(button1, button2, button3, button4, button5, button6, button7);
}

int BatteryToolManagerTarnSession::getWirelessMode(bool& standalone)
{
    return itsDiagnostics.getWirelessMode(standalone);
}

int BatteryToolManagerTarnSession::readCustomizedProtocol(UniqueIdentifier& identifier)
{
    return itsDiagnostics.readCustomizedProtocol(identifier);
}

int BatteryToolManagerTarnSession::readRemovableAcccessoryParameters(uint16_t number, RemovableAccessory& accessory)
{
    return itsDiagnostics.readRemovableAcccessoryParameters(number, accessory);
}

int BatteryToolManagerTarnSession::getStatusAfterMotorTuning(OMString& text)
{
    return itsDiagnostics.getStatusAfterMotorTuning(text);
}

int BatteryToolManagerTarnSession::getLogsAfterMotorTuning(RhpBoolean erase, OMString& text)
{
    return itsDiagnostics.getLogsAfterMotorTuning(erase, text);
}

// The buffer comes without a length, so the caller must make sure that it holds as many bytes as
// one entry takes to decode. errorEntry is an output passed by reference.
OMString BatteryToolManagerTarnSession::decodeTraceBuffer(const uint8_t* buffer, bool& errorEntry)
{
    return itsDiagnostics.decodeTraceBuffer(buffer, errorEntry);
}

int BatteryToolManagerTarnSession::getTuningStatus(RhpPositive& status, RhpPositive& progression)
{
    return itsDiagnostics.getTuningStatus(status, progression);
}

int BatteryToolManagerTarnSession::getGyroCalibrationStatus(RhpPositive& status, RhpPositive& progression)
{
    return itsDiagnostics.getGyroCalibrationStatus(status, progression);
}

int BatteryToolManagerTarnSession::getShuntCalibrationReport(int& first, int& second, int& third, int& fourth)
{
    return itsDiagnostics.getShuntCalibrationReport(first, second, third, fourth);
}

int BatteryToolManagerTarnSession::readBatteryInfos(RhpPositive& type, RhpPositive& version, RhpPositive& soc,
                                                    RhpPositive& soh)
{
    return itsDiagnostics.readBatteryInfos(type, version, soc, soh);
}

int BatteryToolManagerTarnSession::readBatterySerialNumber(OMString& serial)
{
    return itsDiagnostics.readBatterySerialNumber(serial);
}

int BatteryToolManagerTarnSession::getBatteryVoltage(RhpPositive& voltage)
{
    return itsDiagnostics.getBatteryVoltage(voltage);
}

int BatteryToolManagerTarnSession::appendToolVersionReport(OMString* text)
{
    return itsDiagnostics.appendToolVersionReport(text);
}

int BatteryToolManagerTarnSession::readTransducerTorque(RhpPositive& raw, RhpPositive& zeroPoint)
{
    return itsDiagnostics.readTransducerTorque(raw, zeroPoint);
}

int BatteryToolManagerTarnSession::readADCDriver3(ADCDriver3BT& readings)
{
    return itsDiagnostics.readADCDriver3(readings);
}

int BatteryToolManagerTarnSession::readTraces(OMString* text)
{
    return itsDiagnostics.readTraces(text);
}

int BatteryToolManagerTarnSession::flushAllTraceAndLog()
{
    return itsDiagnostics.flushAllTraceAndLog();
}

int BatteryToolManagerTarnSession::flushAllUsrInfo()
{
    return itsDiagnostics.flushAllUsrInfo();
}

} // namespace BatteryToolTarnDeviceManagerImplementationPkg

#include "batterytool/BatteryToolManagerTarnSession.h"

// ==== core includes
#include "base/BaseClassesPkg.h"
#include "batterytool/BatteryToolSessionTimings.h"
#include "batterytool/evActivateLed.h"
#include "batterytool/evTerminate.h"
#include "batterytool/getTimeMeasurementMgr.h"
#include "framework/IOxfTimeout.h"
#include "tarn/IAlpRefHandlerTool.h"
#include "tarn/ITarnSession.h"
#include "tarn/TarnSession.h"
#include "toolframes/BTCorruptedResultDump.h"
#include "toolframes/BatteryToolAPIAdapter.h"
#include "toolparams/ITimeMeasurementMgr.h"
#include "toolparams/MaintenanceAlarm.h"
#include "toolparams/TimeMeasure.h"
#include "toolparams/ToolTriggerConfiguration.h"

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <string>
#include <system_error>
#include <utility>
// ==== end core includes
// ==== reads includes
#include "batterytool/BTSessionRecordDump.h"
#include "batterytool/Enum_TighteningStatus.h"
#include "framework/OMEvent.h"
#include "results/Curve.h"
#include "results/Result.h"

#include <cstring>
// ==== end reads includes
// ==== paramread includes
#include "base/RhpBinary.h"
#include "toolframes/BatteryToolAPIAdapter.h"
#include "toolframes/ToolContextBT.h"
#include "toolconfig/TUConfig.h"
// ==== end paramread includes
// ==== paramwrite includes
#include "batterytool/BTSessionParameterRecords.h"
#include "batterytool/BTSessionParameterSet.h"
#include "tarn/IAlpRefHandlerTool.h"
#include "toolframes/BatteryToolAPIAdapter.h"

#include <cstring>
#include <ctime>
#include <vector>
// ==== end paramwrite includes
// ==== programs includes
#include "batterytool/BTSessionCalibrationNumbers.h"
#include "pset/Cycle.h"
#include "results/TightCode.h"
#include "serialization/UniqueIdentifier.h"
#include "toolconfig/RunReverseParam.h"
#include "toolframes/APListBT.h"
#include "toolframes/APSelectBT.h"
#include "toolframes/BatteryToolAPIAdapter.h"
#include "toolframes/PSetBTForCalibrationList.h"
#include "toolframes/PSetBTInfos.h"
#include "toolframes/PSetListBT.h"
#include "toolframes/PSetSelectBT.h"

#include <memory>
// ==== end programs includes
// ==== commands includes
#include "assembly/AssemblyProcess.h"
#include "conditions/CheckReport.h"
#include "identifiers/IdentifierInfo.h"
#include "pset/Cycle.h"
#include "toolconfig/RunReverseParam.h"
#include "toolconfig/TUConfig.h"
#include "toolframes/APSelectBT.h"
#include "toolframes/PSetSelectBT.h"
#include "toolframes/ToolLocksBT.h"
#include "toolframes/UsrInfoBT.h"
#include "toolparams/RemovableAccessoryForBT.h"
#include "serialization/UniqueIdentifier.h"
// ==== end commands includes
// ==== events includes
#include "base/RhpBinary.h"
#include "batterytool/BTSessionLedWords.h"
#include "batterytool/BTSessionSubscriptionPlan.h"
#include "batterytool/evReqError.h"
#include "batterytool/msgStartWaitingForAResult.h"
#include "batterytool/msgStopWaitingForAResult.h"
#include "tarn/ITarnSubscriptionCallback.h"
#include "toolframes/ToolLocksBT.h"
#include "toolframes/UsrInfoBT.h"

#include <cstring>
#include <vector>
// ==== end events includes
// ==== diag includes
#include "batterytool/BTSessionDiagnosticsText.h"
#include "batterytool/BatteryToolSessionTimings.h"
#include "toolframes/ADCDriver3BT.h"
#include "toolframes/APSelectBT.h"
#include "toolframes/BatteryToolAPIAdapter.h"
#include "toolframes/PSetSelectBT.h"
#include "toolparams/RemovableAccessory.h"
#include "toolparams/TorqueConfiguration.h"

#include <chrono>
#include <cstring>
#include <vector>

namespace sessiondiag {
// The two bytes written to "Mode" after the maintenance reads, and to "Traces_cmd" to erase the trace buffer.
const uint8_t modeClear[2] = {0x00, 0x00};
const uint8_t traceErase[2] = {0x08, 0x00};
// Function codes of the adapter: battery information, battery serial number.
const uint32_t batteryInfosFunction = 9;
const uint32_t batterySerialFunction = 10;

} // namespace sessiondiag
// ==== end diag includes

namespace BatteryToolTarnDeviceManagerImplementationPkg {

// ==== core: construction, attributes, interface version and frame adapter, named references and the read pattern, reference word order, the write channel and simple commands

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

OMString number(int64_t value)
{
    return OMString(std::to_string(value));
}

// A reference's bytes as the frame adapter takes them, and a built frame as the bytes of a reference write.
RhpBinary binaryOf(const OctetData& data)
{
    return RhpBinary(data.getData(), data.getLength());
}

OctetData octetsOf(const RhpBinary& frame)
{
    return OctetData(frame.getData(), frame.getLength());
}

// The big-endian word at a byte offset of a reference (0 when the reference is shorter), and the word of a
// reference whose words stay in host order (the caller checks the length).
uint16_t bigEndianWordAt(const OctetData& data, uint32_t byteOffset)
{
    if (data.getLength() < byteOffset + 2)
        return 0;
    const uint8_t* bytes = data.getData();
    return static_cast<uint16_t>((bytes[byteOffset] << 8) | bytes[byteOffset + 1]);
}

uint16_t hostWordAt(const OctetData& data, uint32_t wordIndex)
{
    uint16_t word = 0;
    std::memcpy(&word, data.getData() + 2 * wordIndex, sizeof(word));
    return word;
}

// The bytes of notified words as the frame adapter takes them (none without words).
RhpBinary notifiedRecord(const uint8_t* data, uint16_t wordCount)
{
    return RhpBinary(data, data != nullptr ? 2u * wordCount : 0u);
}

OMString pointerText(const void* object)
{
    return number(static_cast<int64_t>(reinterpret_cast<intptr_t>(object)));
}

void appendBigEndian(OctetData& data, uint16_t word)
{
    const uint8_t bytes[2] = {static_cast<uint8_t>(word >> 8), static_cast<uint8_t>(word & 0xFF)};
    data.append(bytes, 2);
}

bool markerFileExists(const char* name)
{
    const OMString folder = BTCorruptedResultDump::getFolder();
    if (folder.empty())
        return false;
    std::error_code ignored;
    return std::filesystem::exists(std::filesystem::path(folder.str()) / name, ignored);
}

} // namespace sessioncore

// The decimal text of a number and the byte conversions, for every section.
using sessioncore::bigEndianWordAt;
using sessioncore::binaryOf;
using sessioncore::hostWordAt;
using sessioncore::notifiedRecord;
using sessioncore::number;
using sessioncore::octetsOf;

// ---- Construction and teardown -------------------------------------------------------------------------------

BatteryToolManagerTarnSession::BatteryToolManagerTarnSession()
    : OMThread(sourceName, 0, 0, 100, true),
      OMReactive(),
      ToolManagerTarnSession(nullptr, nullptr, static_cast<int>(BatteryToolSessionTimings::checksumPollPeriodMs()))
{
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
    initAttributes();
    if (pIBatteryToolManagerCallBack != nullptr) {
        itsIBatteryToolManagerCallBack = pIBatteryToolManagerCallBack;
        mToolId = pIBatteryToolManagerCallBack->getToolId();
        mTUNumber = pIBatteryToolManagerCallBack->getTUNumber();
    } else {
        logError(sourceName, "pIBatteryToolManagerCallBack is NULL");
    }
    if (pIBatteryToolTarnDeviceManagerLogger != nullptr)
        itsIBatteryToolTarnDeviceManagerLogger = pIBatteryToolTarnDeviceManagerLogger;
    else
        logError(sourceName, "pIBatteryToolTarnDeviceManagerLogger is NULL");
    logToManager("constructor BatteryToolManagerTarnSession, this=" + sessioncore::pointerText(this));
    mAlpRefPath = alpRefPath;
    mSessionNumber = session != nullptr ? static_cast<int32_t>(session->getConnectionTag()) : 0;
    createTimeMeasures();
}

BatteryToolManagerTarnSession::~BatteryToolManagerTarnSession()
{
    logToManager("destructor BatteryToolManagerTarnSession, this=" + sessioncore::pointerText(this));
    delete itsBatteryToolAPIAdapter.exchange(nullptr);
    itsReplacedAdapters.clear();
    releaseTimeMeasures();
    itsIBatteryToolManagerCallBack = nullptr;
    itsIBatteryToolTarnDeviceManagerLogger = nullptr;
    itsCurrentMacStep = nullptr;
    itsSecondMacStep = nullptr;
    cancelTimeout(&itsTimeout);
}

void BatteryToolManagerTarnSession::initAttributes()
{
    bParametersToRead = true;
    bRemoteTriggerPressed = false;
    iLastResultCount = 0;
    bAcceptedForActionOnNok = false;
    bCheckToolVsPsetDone = false;
    bCurveStarted = false;
    iKeepOnlyLastCorruptedCurve = sessioncore::markerFileExists("store_all_corrupted_curves") ? 0 : 1;
    iKeepOnlyLastCorruptedResult = sessioncore::markerFileExists("store_all_corrupted_results") ? 0 : 1;
    bIsInvolved = false;
    bPSetGenerated = false;
    bPrgFinished = false;
    bPrgReport = false;
    bQuickStopState = true;
    bRehitAdded = false;
    bRunning = false;
    bSendingPSet = false;
    bToolConnected = false;
    bDeviceStatusBit8 = false;
    bTubeNut = false;
    mApplicationVersionLevel = 0;
    iCurrentStepIdent = 0;
    iMinStepIdent = 0;
    iMaxStepIdent = 0;
    mSessionNumber = 0;
    bLiveResultMode = false;
    bLiveResultNotified = false;
    tCheckToolVsPset = 0;
    tPsetAnalysisResult = 3;
    uiMaxReadSize = defaultMaxReadSize;
    uiCorruptedCurveCount = 0;
    uiSimulatedCurveCrcErrors = 0;
    uiCorruptedResultCount = 0;
    uiSimulatedResultCrcErrors = 0;
    iDumpTimeStamp = static_cast<int32_t>(std::time(nullptr));
    for (bool& flag : bSpareFlags)
        flag = false;
    resetBArraySpindleStatus();
    itsSpindlePrgForBT.resetToDefault();
}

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
    ITimeMeasurementMgr* manager = getTimeMeasurementMgr();
    if (manager == nullptr) {
        logError(sourceName, "pITimeMeasurementMgr is NULL");
        return;
    }
    TarnStackSpecificationPkg::ITarnSession* session = getItsITarnSession();
    const uint16_t deviceId = session != nullptr && session->getTarnSession() != nullptr
                                  ? session->getTarnSession()->getDeviceId()
                                  : 0;
    for (int i = 0; i < measureCount; ++i) {
        const OMString name = "TarnDeviceManager[ToolId:" + sessioncore::number(mToolId)
                              + " ; deviceId:" + sessioncore::number(deviceId) + sessioncore::measureTexts[i];
        itsTimeMeasures[i] = manager->getTimeMeasure(name, 0);
    }
}

void BatteryToolManagerTarnSession::releaseTimeMeasures()
{
    // The manager keeps the measures it gave: releasing one is forgetting it.
    if (getTimeMeasurementMgr() == nullptr)
        logError("~BatteryToolManagerTarnSession", "pITimeMeasurementMgr is NULL !");
    for (TimeMeasure*& measure : itsTimeMeasures)
        measure = nullptr;
}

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
    TarnStackSpecificationPkg::ITarnSession* session = getItsITarnSession();
    if (session == nullptr) {
        logError("readAPIVersion", "getItsITarnSession() returned NULL");
        return statusFailed;
    }
    uint16_t words[applicationVersionWords] = {};
    if (session->read(applicationVersionAddress, 0, applicationVersionWords, words, 0) != 0)
        return statusFailed;
    char text[64];
    std::snprintf(text, sizeof text, "%X.%X.%X.%d", static_cast<unsigned>(words[0] & 0x0F),
                  static_cast<unsigned>(words[1]), static_cast<unsigned>(words[2]), static_cast<int>(words[3]));
    text[9] = '\0';
    getItsToolIdentification().setApplicationVersionFromText(OMString(text));
    mApplicationVersionLevel = static_cast<uint8_t>(words[4] >> 8);
    apiVersion = convertAPIToEnum(mApplicationVersionLevel);
    std::snprintf(text, sizeof text, "%X", static_cast<unsigned>(words[4] & 0xFF));
    subVersion = OMString(text);
    return statusOk;
}

int BatteryToolManagerTarnSession::convertAPIToEnum(uint8_t level)
{
    const int high = level >> 4;
    const int low = level & 0x0F;
    const bool known = (high == 3 && low >= 1 && low <= 6) || ((high == 4 || high == 5) && low <= 9)
                       || (high == 6 && low <= 2);
    if (known)
        return high * 10 + low;
    logError("convertAPIToEnum", "Unsupported API " + sessioncore::number(static_cast<int8_t>(level)));
    return 0;
}

void BatteryToolManagerTarnSession::instanciateBatteryToolAPIAdapter(int apiVersion)
{
    BatteryToolAPIAdapter* replaced = itsBatteryToolAPIAdapter.exchange(
        new BatteryToolAPIAdapter(static_cast<Enum_BTAPIVersion>(apiVersion)));
    if (replaced != nullptr) {
        logWarning("instanciateBatteryToolAPIAdapter",
                   "itsBatteryToolAPIAdapter was already instanciated, deletion...");
        // Not deleted yet: a check of the result watch may still hold it.
        itsReplacedAdapters.emplace_back(replaced);
    }
    logWarning("instanciateBatteryToolAPIAdapter", "Instanciate API " + sessioncore::number(apiVersion));
}

bool BatteryToolManagerTarnSession::getMinimumAPIForFunctions(int& tightCodeVersion, int& liveResultVersion,
                                                              int& tightCodeCount, int& gyroVersion)
{
    BatteryToolAPIAdapter* adapter = getItsBatteryToolAPIAdapter();
    if (adapter == nullptr) {
        logError("getMinimumAPIForFunctions", "itsBatteryToolAPIAdapter is NULL");
        return false;
    }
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
    ToolIdentification& identification = getItsToolIdentification();
    logError("logToolInfo", " SerialNumber:" + identification.getSSerialNumber());
    logError("logToolInfo", " ApplicationVersion:" + getToolParameters().getSoftwareVersion());
    logError("logToolInfo", " FPGAVersion:" + sessioncore::number(identification.getUsHWVersion()));
}

// ---- Named references and the read pattern -------------------------------------------------------------------

uint32_t BatteryToolManagerTarnSession::getReadPieceSize()
{
    if (uiMaxReadSize != 0)
        // The handler reads whole words: an odd piece would lose its last byte.
        return uiMaxReadSize & ~1u;
    TarnStackSpecificationPkg::ITarnSession* session = getItsITarnSession();
    const int64_t derived = session != nullptr ? 2 * static_cast<int64_t>(session->getMaxGicWords()) - 8 : 0;
    return derived > 0 ? static_cast<uint32_t>(derived) : 0;
}

uint8_t BatteryToolManagerTarnSession::readAttempt(const OMString& name, OctetData& data, uint16_t firstWord,
                                                   uint32_t wanted, uint32_t piece)
{
    AlpRefHandlerSpecificationPkg::IAlpRefHandlerTool* handler = getItsIAlpRefHandlerTool();
    if (piece == 0 || wanted <= piece)
        return handler->rawReadReference(name, data, firstWord, static_cast<int>(wanted));
    uint32_t remaining = wanted;
    uint32_t word = firstWord;
    while (remaining != 0) {
        const uint32_t size = std::min(remaining, piece);
        OctetData scratch;
        const uint8_t status = handler->rawReadReference(name, scratch, static_cast<uint16_t>(word),
                                                         static_cast<int>(size));
        if (status != 0)
            return status;
        data.append(scratch.getData(), scratch.getLength());
        word += size / 2;
        remaining -= size;
    }
    return 0;
}

bool BatteryToolManagerTarnSession::readAlpReference(const OMString& name, OctetData& data, uint16_t byteOffset,
                                                     uint32_t byteCount)
{
    static const char* const function = "readAlpReference";
    AlpRefHandlerSpecificationPkg::IAlpRefHandlerTool* handler = getItsIAlpRefHandlerTool();
    if (handler == nullptr) {
        logError(function, "ERROR ! getItsIAlpRefHandlerTool() returned NULL");
        return false;
    }
    if (getItsITarnSession() == nullptr) {
        logError(function, "ERROR ! getItsITarnSession() returned NULL");
        return false;
    }
    if (byteOffset % 2 != 0) {
        logError(function, "ERROR ! offset value must be even : " + sessioncore::number(byteOffset));
        return false;
    }
    if (byteCount % 2 != 0) {
        logError(function, "ERROR ! forced size value must be even : " + sessioncore::number(byteCount));
        return false;
    }
    const uint32_t piece = getReadPieceSize();
    int words = 0;
    if (!handler->getNumberOfWord(name, words)) {
        logError(function, "ERROR ! failed to getNumberOfWord for ref=" + name);
        return false;
    }
    const int64_t size = 2 * static_cast<int64_t>(words);
    const int64_t wanted = byteCount != 0 ? static_cast<int64_t>(byteCount) : size;
    if (byteOffset + wanted > size) {
        logError(function, "ERROR ! size/offset to read (" + sessioncore::number(wanted) + "/"
                               + sessioncore::number(byteOffset) + ") > size=" + sessioncore::number(size)
                               + " for ref=" + name);
        return false;
    }
    bool succeeded = false;
    int failures = 0;
    while (!succeeded && failures < maxReferenceAttempts && !bDisconnecting.load()) {
        data.clear();
        const uint8_t status = readAttempt(name, data, static_cast<uint16_t>(byteOffset / 2),
                                           static_cast<uint32_t>(wanted), piece);
        if (status != 0) {
            logError(function, "ERROR ! failed to read ref=" + name + " status=" + sessioncore::number(status)
                                   + " nbRetries=" + sessioncore::number(failures));
            ++failures;
            BatteryToolSessionTimings::pause(BatteryToolSessionTimings::readRetryPauseMs());
            continue;
        }
        convertReferenceByteOrder(name, data, false);
        succeeded = true;
    }
    if (!succeeded) {
        const OMString message = "ERROR ! failed to read ref=" + name;
        logError(function, message);
        logToManager(message);
    }
    return succeeded;
}

int BatteryToolManagerTarnSession::readStoredData(const char* operation, uint16_t kind, uint16_t index,
                                                  const OMString& name, OctetData& data, uint32_t byteCount)
{
    const uint8_t access = sendAccessStoredData(kind, index);
    if (access != 0) {
        logError(operation, "sendAccessStoredData returned status=" + sessioncore::number(access));
    } else if (readAlpReference(name, data, 0, byteCount)) {
        return statusOk;
    } else {
        logError(operation, "Error when reading ref AccessStoredData error=" + sessioncore::number(access));
    }
    const uint8_t reset = sendAccessStoredData(kindReset, 0);
    if (reset != 0)
        logError(operation, "sendAccessStoredData returned status=" + sessioncore::number(reset));
    return statusFailed;
}

int BatteryToolManagerTarnSession::readBank(uint8_t address, uint8_t bank, uint32_t bankAddress, uint8_t count,
                                            uint8_t* out)
{
    TarnStackSpecificationPkg::ITarnSession* session = getItsITarnSession();
    if (session == nullptr) {
        logError("readBank", "getItsITarnSession() returned NULL");
        return statusFailed;
    }
    if (session->selectBank(bankAddress, bank, address) != 0) {
        logError("readBank", "selectBank error");
        return statusFailed;
    }
    if (session->readBank(count, out, address) != 0) {
        logError("readBank", "readBank error");
        return statusFailed;
    }
    return statusOk;
}

int BatteryToolManagerTarnSession::readCommInfo(uint8_t address, uint8_t type, uint8_t* out)
{
    TarnStackSpecificationPkg::ITarnSession* session = getItsITarnSession();
    if (session == nullptr) {
        logError("readCommInfo", "getItsITarnSession() returned NULL");
        return statusFailed;
    }
    if (session->getCommInfo(out, type, address) != 0) {
        logError("readCommInfo", "getCommInfo error");
        return statusFailed;
    }
    return statusOk;
}

int BatteryToolManagerTarnSession::getCurrentGicLength(uint32_t& length)
{
    TarnStackSpecificationPkg::ITarnSession* session = getItsITarnSession();
    if (session == nullptr) {
        logError("getCurrentGicLength", "ERROR ! getItsITarnSession() returned NULL");
        return statusFailed;
    }
    length = session->getMaxGicWords();
    return statusOk;
}

int BatteryToolManagerTarnSession::getMaxGicLength(uint32_t& length)
{
    TarnStackSpecificationPkg::ITarnSession* session = getItsITarnSession();
    if (session == nullptr) {
        logError("getMaxGicLength", "ERROR ! getItsITarnSession() returned NULL");
        return statusFailed;
    }
    uint16_t answer = 0;
    if (session->getMaxGicLength(answer) != 0)
        return statusFailed;
    length = answer;
    return statusOk;
}

void BatteryToolManagerTarnSession::getTimeoutValues(uint32_t& timeout, uint32_t& second, uint32_t& third)
{
    TarnStackSpecificationPkg::ITarnSession* session = getItsITarnSession();
    if (session == nullptr) {
        logError("getTimeoutValues", "ERROR ! getItsITarnSession() returned NULL");
        return;
    }
    session->getTimeouts(timeout, second, third);
}

// ---- Reference word order ------------------------------------------------------------------------------------

bool BatteryToolManagerTarnSession::isHostWordReference(const OMString& name)
{
    for (const char* listed : sessioncore::hostWordReferences)
        if (name == listed)
            return true;
    return false;
}

void BatteryToolManagerTarnSession::convertReferenceByteOrder(const OMString& name, OctetData& data,
                                                              bool /*toWrite*/) const
{
    if (BaseClassesPkg::isHostBigEndian() || isHostWordReference(name))
        return;
    uint8_t* bytes = data.getData();
    const uint32_t words = data.getLength() / 2;
    // (an empty buffer never reaches the swap, which needs at least one word)
    for (uint32_t i = 0; bytes != nullptr && i < words; ++i)
        std::swap(bytes[2 * i], bytes[2 * i + 1]);
}

// ---- The write channel and simple commands -------------------------------------------------------------------

uint8_t BatteryToolManagerTarnSession::writeAlpReference(const OMString& name, OctetData data, bool updateChecksum,
                                                         uint16_t offset, uint32_t length)
{
    static const char* const function = "writeAlpReference";
    bParametersToRead = true;
    parametersChanged = true;
    AlpRefHandlerSpecificationPkg::IAlpRefHandlerTool* handler = getItsIAlpRefHandlerTool();
    if (handler == nullptr) {
        logError(function, "ERROR ! getItsIAlpRefHandlerTool() returned NULL");
        return statusWriteRefused;
    }
    TarnStackSpecificationPkg::ITarnSession* session = getItsITarnSession();
    if (session == nullptr) {
        logError(function, "ERROR ! getItsITarnSession() returned NULL");
        return statusWriteRefused;
    }
    if (offset % 2 != 0) {
        logError(function, "ERROR ! offset value must be even : " + sessioncore::number(offset));
        return statusWriteRefused;
    }
    // Nothing is written while disconnecting: the caller must not take it for a write.
    if (bDisconnecting.load()) {
        logError(function, "ERROR ! disconnecting in progress, abort action");
        return statusWriteRefused;
    }
    const int64_t maxPiece = 2 * static_cast<int64_t>(session->getMaxGicWords()) - 6;
    int words = 0;
    if (!handler->getNumberOfWord(name, words)) {
        logError(function, "ERROR ! failed to getNumberOfWord for ref=" + name);
        return statusWriteRefused;
    }
    const uint16_t wordOffset = static_cast<uint16_t>(offset / 2);
    const int64_t referenceBytes = 2 * static_cast<int64_t>(words);
    int64_t writeLength = length != 0 ? static_cast<int64_t>(length) : static_cast<int64_t>(data.getLength());
    if (data.getLength() % 2 != 0) {
        const uint8_t zero = 0;
        data.append(&zero, 1);
        ++writeLength;
        if (length != 0)
            ++length;
    }
    if (writeLength + offset > referenceBytes) {
        logError(function, "ERROR ! size/offset to write (" + sessioncore::number(writeLength) + "/"
                               + sessioncore::number(offset) + ") > size=" + sessioncore::number(referenceBytes)
                               + " for ref=" + name);
        return statusWriteRefused;
    }
    convertReferenceByteOrder(name, data, true);
    const bool cut = maxPiece > 0 && writeLength > maxPiece;
    int64_t remaining = writeLength;
    uint32_t pieceOffset = wordOffset;
    // (disconnected before the first attempt: nothing was written, which is no success)
    uint8_t status = statusWriteRefused;
    for (int attempt = 0; attempt < maxReferenceAttempts && !bDisconnecting.load(); ++attempt) {
        if (cut) {
            status = 0;
            while (remaining != 0 && status == 0) {
                const int64_t size = std::min(remaining, maxPiece);
                OctetData piece(data.getData() + (writeLength - remaining), static_cast<uint32_t>(size));
                status = handler->rawWriteReference(name, piece, updateChecksum, static_cast<uint16_t>(pieceOffset),
                                                    static_cast<int>(size));
                if (status == 0) {
                    remaining -= size;
                    pieceOffset += static_cast<uint32_t>(size / 2);
                }
            }
        } else {
            status = handler->rawWriteReference(name, data, updateChecksum, wordOffset, static_cast<int>(length));
        }
        if (status == 0 || (name == "Command" && (status & 0x80) != 0))
            break;
        logError(function, "ERROR ! failed to write ref=" + name + " status=" + sessioncore::number(status)
                               + " nbRetries=" + sessioncore::number(attempt));
        BatteryToolSessionTimings::pause(BatteryToolSessionTimings::writeRetryPauseMs());
    }
    return status;
}

uint8_t BatteryToolManagerTarnSession::sendCommand(uint16_t command)
{
    OctetData data;
    sessioncore::appendBigEndian(data, command);
    return writeAlpReference("Command", data, false, 0, 0);
}

uint8_t BatteryToolManagerTarnSession::sendCommand(uint16_t command, uint16_t argument)
{
    OctetData data;
    sessioncore::appendBigEndian(data, command);
    sessioncore::appendBigEndian(data, argument);
    return writeAlpReference("Command", data, false, 0, 0);
}

uint8_t BatteryToolManagerTarnSession::sendAccessStoredData(uint16_t kind, uint16_t index)
{
    OctetData data;
    sessioncore::appendBigEndian(data, kind);
    sessioncore::appendBigEndian(data, index);
    return writeAlpReference("AccessStoredData", data, false, 0, 4);
}

uint8_t BatteryToolManagerTarnSession::sendDeleteStoredData(uint8_t kind, uint8_t mode, uint16_t index)
{
    OctetData data;
    const uint8_t head[2] = {kind, mode};
    data.append(head, 2);
    sessioncore::appendBigEndian(data, index);
    return writeAlpReference("DeleteStoredData", data, false, 0, 0);
}

int BatteryToolManagerTarnSession::commandResult(const char* function, uint8_t status) const
{
    if (status == 0)
        return statusOk;
    logError(function, "sendCommand returned status=" + sessioncore::number(status));
    return statusFailed;
}

int BatteryToolManagerTarnSession::setPlayMsg(uint16_t value)
{
    return commandResult("setPlayMsg", sendCommand(commandPlayMsg, value));
}

int BatteryToolManagerTarnSession::setPlaySound(uint16_t value)
{
    return commandResult("setPlaySound", sendCommand(commandPlaySound, value));
}

int BatteryToolManagerTarnSession::setResetFactory(uint16_t value)
{
    return commandResult("setResetFactory", sendCommand(commandResetFactory, value));
}

int BatteryToolManagerTarnSession::setClearTighteningCounter(uint16_t value)
{
    return commandResult("setClearTighteningCounter", sendCommand(commandClearTighteningCounter, value));
}

int BatteryToolManagerTarnSession::setToolProtection()
{
    return commandResult("setToolProtection", sendCommand(commandToolProtection, 0));
}

int BatteryToolManagerTarnSession::setTorqueCalibration()
{
    return commandResult("setTorqueCalibration", sendCommand(commandTorqueCalibration));
}

int BatteryToolManagerTarnSession::setToolEepromErase(uint16_t value)
{
    for (int i = 1; i <= 64; ++i) {
        if (sendDeleteStoredData(static_cast<uint8_t>(kindEepromErase), static_cast<uint8_t>(i), value) != 0) {
            logError("setToolEepromErase", "Error when erasing ToolEeprom index = " + sessioncore::number(i));
            return statusFailed;
        }
    }
    return statusOk;
}

int BatteryToolManagerTarnSession::setToolReboot()
{
    OctetData data;
    const uint16_t word = rebootWord;
    data.append(reinterpret_cast<const uint8_t*>(&word), 2);
    const uint8_t status = writeAlpReference("Debug", data, false, 0, 0);
    if (status == 0)
        return statusOk;
    logError("setToolReboot", "Error when writing ref Debug error = " + sessioncore::number(status));
    return statusFailed;
}

int BatteryToolManagerTarnSession::setCommSpeed(uint8_t address, uint32_t speed)
{
    TarnStackSpecificationPkg::ITarnSession* session = getItsITarnSession();
    if (session == nullptr) {
        logError("setCommSpeed", "getItsITarnSession() returned NULL");
        return statusFailed;
    }
    if (session->setCommSpeed(address, static_cast<uint8_t>(speed)) != 0) {
        logError("setCommSpeed", "setCommSpeed error");
        return statusFailed;
    }
    return statusOk;
}

int BatteryToolManagerTarnSession::setMaxGicLength(uint16_t length)
{
    TarnStackSpecificationPkg::ITarnSession* session = getItsITarnSession();
    if (session == nullptr) {
        logError("setMaxGicLength", "ERROR ! getItsITarnSession() returned NULL");
        return statusFailed;
    }
    // (the stack session logs its own refusal; the caller must not take it for a change)
    return session->setMaxGicLength(length) == 0 ? statusOk : statusFailed;
}

void BatteryToolManagerTarnSession::setTimeoutSession(uint32_t timeout)
{
    TarnStackSpecificationPkg::ITarnSession* session = getItsITarnSession();
    if (session == nullptr) {
        logError("setTimeoutSession", "ERROR ! getItsITarnSession() returned NULL");
        return;
    }
    // (the reply time-out of the stack session's later exchanges)
    if (TarnStackImplementationPkg::TarnSession* stackSession = session->getTarnSession())
        stackSession->setGicTimeout(timeout);
}

int BatteryToolManagerTarnSession::writeBank(uint32_t bank, uint8_t length, const uint8_t* data)
{
    TarnStackSpecificationPkg::ITarnSession* session = getItsITarnSession();
    if (session == nullptr) {
        logError("writeBank", "getItsITarnSession() returned NULL");
        return statusFailed;
    }
    if (session->selectBank(bank, 1, 0) != 0) {
        logError("writeBank", "writeBank : selectBank error");
        return statusFailed;
    }
    if (session->writeBank(length, data, 0) != 0) {
        logError("writeBank", "writeBank error");
        return statusFailed;
    }
    return statusOk;
}

void BatteryToolManagerTarnSession::setLed(int led, int state, int frequency, int dutyCycle)
{
    send(evActivateLed::makeSetLed(static_cast<uint32_t>(led), static_cast<uint32_t>(state),
                                   static_cast<uint32_t>(frequency), static_cast<uint32_t>(dutyCycle)));
}

void BatteryToolManagerTarnSession::flashTool(int led, double frequency, int count, int onTime, int offTime)
{
    send(evActivateLed::makeFlashTool(static_cast<uint32_t>(led), frequency, static_cast<uint32_t>(count),
                                      static_cast<uint32_t>(onTime), static_cast<uint32_t>(offTime)));
}

void BatteryToolManagerTarnSession::requestTermination()
{
    send(new evTerminate());
}

void BatteryToolManagerTarnSession::logToManager(const OMString& text)
{
    if (itsIBatteryToolTarnDeviceManagerLogger == nullptr)
        return;
    OMString copy = text;
    itsIBatteryToolTarnDeviceManagerLogger->logToDeviceManager(copy);
}

void BatteryToolManagerTarnSession::setTriggerFlags(uint16_t flags)
{
    ToolTriggerConfiguration& trigger = getToolParameters().getItsToolTriggerConfiguration();
    trigger.setIsToolEquippedOfAHandleTrigger((flags & 0x1) != 0);
    trigger.setIsToolEquippedOfAFrontTrigger((flags & 0x2) != 0);
    trigger.setIsToolEquippedOfAPushStart((flags & 0x4) != 0);
    trigger.setIsToolEquippedOfASafetyTriggerGuard((flags & 0x8) != 0);
}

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
    if (index >= maintenanceAlarmCount)
        return 0;
    const MaintenanceAlarm* alarm = getToolParameters().getItsMaintenanceAlarm(index);
    return alarm != nullptr ? alarm->getUiPartialCounter() : 0;
}

void BatteryToolManagerTarnSession::getBCDDate(const OctetData& data, uint32_t index, OMString& text) const
{
    const uint64_t at = 4 * static_cast<uint64_t>(index);
    if (data.getData() == nullptr || at + 4 > data.getLength()) {
        text.clear();
        return;
    }
    const uint8_t* bytes = data.getData() + at;
    text = OMString::format("%02X/%02X/%02X%02X", bytes[0], bytes[1], bytes[2], bytes[3]);
}

OMString BatteryToolManagerTarnSession::dumpSpindleState() const
{
    auto flag = [](bool value) { return OMString(value ? "true" : "false"); };
    OMString text;
    text += "    mToolId              =" + OMString(std::to_string(static_cast<uint32_t>(mToolId))) + "\n";
    text += "    bQuickStopState       =" + flag(bQuickStopState) + "\n";
    text += "    bToolConnected        =" + flag(bToolConnected) + "\n";
    text += "    bSendingPSet   \t\t=" + flag(bSendingPSet) + "\n";
    text += "    bPSetGenerated  \t\t=" + flag(bPSetGenerated) + "\n";
    text += "    bCheckToolVsPsetDone=" + flag(bCheckToolVsPsetDone) + "\n";
    if (tCheckToolVsPset == 0) {
        text += "    tCheckToolVsPset    = Enum_ERROR_NO\n";
    } else {
        text += "    tCheckToolVsPset    = " + sessioncore::number(static_cast<int32_t>(tCheckToolVsPset)) + " (";
        for (std::size_t bit = 0;
             bit < sizeof sessioncore::checkFindingNames / sizeof sessioncore::checkFindingNames[0]; ++bit)
            if ((tCheckToolVsPset >> bit) & 1u)
                text += OMString(sessioncore::checkFindingNames[bit]) + ", ";
        text += ")\n";
    }
    text += "    bTubeNut                =" + flag(bTubeNut) + "\n";
    text += "    bRehitAdded             =" + flag(bRehitAdded) + "\n";
    text += "    bRunning                =" + flag(bRunning) + "\n";
    text += "    bAcceptedForActionOnNok =" + flag(bAcceptedForActionOnNok) + "\n";
    text += "    bIsInvolved             =" + flag(bIsInvolved) + "\n";
    text += "    bCurveStarted           =" + flag(bCurveStarted) + "\n";
    text += "    bPrgFinished            =" + flag(bPrgFinished) + "\n";
    text += "    bPrgReport              =" + flag(bPrgReport) + "\n";
    text += "    List of status with true value in bArraySpindleStatus :\n";
    bool found = false;
    for (int i = 0; i < spindleStatusCount; ++i) {
        if (!bArraySpindleStatus[i])
            continue;
        found = true;
        if (i < static_cast<int>(sizeof sessioncore::spindleStateNames / sizeof sessioncore::spindleStateNames[0]))
            text += "      " + OMString(sessioncore::spindleStateNames[i]) + "\n";
        else
            text += "      Enum value " + sessioncore::number(i) + "\n";
    }
    if (!found)
        text += "      No true value found\n";
    return text;
}

bool BatteryToolManagerTarnSession::isByteRangeDifferent(const uint8_t* bytes, uint8_t value, uint32_t count,
                                                         bool /*unused*/) const
{
    for (uint32_t i = 0; bytes != nullptr && i < count; ++i)
        if (bytes[i] != value)
            return true;
    return false;
}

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
    return "[TU:" + sessioncore::number(mTUNumber) + "]" + sourceName;
}

void BatteryToolManagerTarnSession::logError(const char* function, const OMString& message, int32_t line) const
{
    if (Loggable::isLevelEnabled(Loggable::ERROR))
        log(Loggable::ERROR, getLogFileField().c_str(), line, true, function, message);
}

void BatteryToolManagerTarnSession::logWarning(const char* function, const OMString& message, int32_t line) const
{
    if (Loggable::isLevelEnabled(Loggable::WARNING))
        log(Loggable::WARNING, getLogFileField().c_str(), line, true, function, message);
}

// ==== end core

// ==== reads: device and supervisor status, result count and result reads, curve reads and deletes, unreadable records

namespace {

// Highest index of the extended supervisor status table, and the battery level's index in it.
constexpr int lastExtendedStatusIndex = 42;
constexpr int batteryLevelIndex = 22;
// Words of the supervisor status notification.
constexpr uint16_t supervisorNotificationWords = 6;
// The end of the tightening program, reported when the tool produced a result.
constexpr int32_t tighteningProgramEnd = 12;
// The live result's function code (the adapter answers whether the version handles it).
constexpr uint32_t liveResultFunction = 5;
// The remote trigger press: the mode request's argument.
constexpr uint16_t remotePressValue = 950;
// Events of the result watch that the session queues to itself.

uint16_t curveKindOf(bool kindFlag)
{
    return kindFlag ? BatteryToolManagerTarnSession::kindCurveFlagSet
                    : BatteryToolManagerTarnSession::kindCurveFlagClear;
}

} // namespace

// ---- Device and supervisor status -----------------------------------------------------------------------------

int BatteryToolManagerTarnSession::readDeviceStatus(uint16_t& status)
{
    OctetData data;
    if (readAlpReference("DeviceStatus", data, 0, 0) && data.getLength() >= 2) {
        status = hostWordAt(data, 0);
        return statusOk;
    }
    logError("readDeviceStatus", "Error when reading ref DeviceStatus");
    return statusFailed;
}

bool BatteryToolManagerTarnSession::deviceStatusBit(const char* function, const char* failure, uint16_t mask)
{
    uint16_t status = 0;
    if (readDeviceStatus(status) != statusOk) {
        logError(function, failure);
        return false;
    }
    return (status & mask) != 0;
}

bool BatteryToolManagerTarnSession::isTighteningRunning()
{
    return deviceStatusBit("isTighteningRunning", "readDeviceStatus failed!", 0x8000);
}

bool BatteryToolManagerTarnSession::isToolReadyToRun()
{
    return deviceStatusBit("isToolReadyToRun", " readDeviceStatus NOK!", 0x0800);
}

int BatteryToolManagerTarnSession::readSupervisorStatus(uint32_t& value1, uint32_t& value2)
{
    OctetData data;
    if (readAlpReference("SupervisorStatus", data, 0, 0) && data.getLength() >= 8) {
        value1 = hostWordAt(data, 0) + 65536u * hostWordAt(data, 1);
        value2 = hostWordAt(data, 2) & 0x1FFFu;
        return statusOk;
    }
    logError("readSupervisorStatus", "Error when reading ref SupervisorStatus");
    return statusFailed;
}

bool BatteryToolManagerTarnSession::supervisorStatusBit(const char* function, uint32_t mask)
{
    uint32_t value1 = 0;
    uint32_t value2 = 0;
    if (readSupervisorStatus(value1, value2) != statusOk) {
        logError(function, "Error when reading ref SupervisorStatus");
        return false;
    }
    return (value1 & mask) != 0;
}

bool BatteryToolManagerTarnSession::isCalibrationRunning()
{
    return supervisorStatusBit("isCalibrationRunning", 0x10u);
}

bool BatteryToolManagerTarnSession::isFormatNANDneeded()
{
    return supervisorStatusBit("isFormatNANDneeded", 0x80u);
}

int BatteryToolManagerTarnSession::readSupervisorExtendedStatus(int index, uint32_t& value)
{
    if (index < 0 || index > lastExtendedStatusIndex) {
        logError("readSupervisorExtendedStatus", "Param out of range when reading ref SupervisorExtendedStatus");
        return 5;
    }
    OctetData data;
    if (readAlpReference("SupervisorExtendedStatus", data, 0, 0) && data.getLength() >= 12
        && data.getLength() >= 2u * static_cast<uint32_t>(index) + 2) {
        value = hostWordAt(data, static_cast<uint32_t>(index));
        return statusOk;
    }
    logError("readSupervisorExtendedStatus", "Error when reading ref SupervisorExtendedStatus");
    return statusFailed;
}

int BatteryToolManagerTarnSession::getBatteryLevel(uint32_t& level)
{
    return readSupervisorExtendedStatus(batteryLevelIndex, level);
}

void BatteryToolManagerTarnSession::getSupervisorStatus(const uint8_t* data, uint16_t wordCount)
{
    IBatteryToolManagerCallBack* callback = getItsIBatteryToolManagerCallBack();
    if (callback == nullptr) {
        logError("getSupervisorStatus", "getItsIBatteryToolManagerCallBack() returned NULL");
        return;
    }
    if (wordCount != supervisorNotificationWords || data == nullptr) {
        logError("getSupervisorStatus", "Unexpected size=" + number(wordCount));
        return;
    }
    RhpBinary status(data, 2u * supervisorNotificationWords);
    logToManager("Callback supervisor status");
    callback->reportSupervisorStatus(status);
}

// ---- Stored-data access ---------------------------------------------------------------------------------------

bool BatteryToolManagerTarnSession::readStoredRecord(const char* function, uint16_t kind, uint16_t index,
                                                     const OMString& name, OctetData& data, bool isResult)
{
    const uint8_t access = sendAccessStoredData(kind, index);
    if (access != 0) {
        logError(function, "sendAccessStoredData returned status=" + number(access));
        if (isResult)
            logError(function, "sendAccessStoredData returned false");
        return false;
    }
    if (!readAlpReference(name, data, 0, 2)) {
        logError(function, "readAlpReference (size) returned false");
        return false;
    }
    const uint32_t size = bigEndianWordAt(data, 0);
    BatteryToolAPIAdapter* adapter = getItsBatteryToolAPIAdapter();
    if (!(isResult ? adapter->checkResultSize(size) : adapter->checkCurveSize(size))) {
        logError(function, "size error : " + number(size));
        return false;
    }
    const MeasureIndex measure = isResult ? measureReadResult : measureReadCurve;
    if (!isResult)
        startMeasure(measure);
    // The tool addresses its records in words: a record of odd length (a process information of odd size) is
    // read with the pad byte of its last word, which is then dropped.
    const uint32_t wordAligned = size + (size % 2);
    OctetData words;
    const bool read = readAlpReference(name, words, 0, wordAligned);
    // (a failed record read ends the measure too, so that no later start finds it running)
    endMeasure(measure);
    if (!read) {
        logError(function, "readAlpReference returned false");
        return false;
    }
    data = OctetData(words.getData(), std::min(size, words.getLength()));
    return true;
}

void BatteryToolManagerTarnSession::endStoredDataAccess(const char* function)
{
    const uint8_t reset = sendAccessStoredData(kindReset, 0);
    if (reset != 0)
        logError(function, "sendAccessStoredData returned status=" + number(reset));
}

int BatteryToolManagerTarnSession::sendDeleteRequest(const char* function, uint8_t kind, uint8_t subKind,
                                                     uint16_t count, const char* okText, const char* failedText)
{
    const uint8_t status = sendDeleteStoredData(kind, subKind, count);
    if (status == 0) {
        logToManager(okText);
        return statusOk;
    }
    logToManager(failedText);
    logError(function, "sendDeleteStoredData returned status=" + number(status));
    return statusFailed;
}

// ---- Results --------------------------------------------------------------------------------------------------

int BatteryToolManagerTarnSession::readResult(Result& result, uint32_t& corrupted, uint32_t index)
{
    if (getBLiveResultMode()) {
        logError("readResult", "readLiveResult...");
        return readLiveResult(result);
    }
    return readNANDResult(result, corrupted, index);
}

int BatteryToolManagerTarnSession::readNANDResult(Result& result, uint32_t& corrupted, uint32_t index)
{
    const char* function = "readNANDResult";
    if (getItsIBatteryToolManagerCallBack() == nullptr) {
        logError(function, "getItsIBatteryToolManagerCallBack() is NULL");
        return statusFailed;
    }
    BatteryToolAPIAdapter* adapter = getItsBatteryToolAPIAdapter();
    if (adapter == nullptr) {
        logError(function, "itsBatteryToolAPIAdapter is NULL");
        return statusFailed;
    }
    int status = statusFailed;
    startMeasure(measureReadResult);
    OctetData data;
    if (readStoredRecord(function, kindResult, static_cast<uint16_t>(index & 0xFFFF), "Result", data, true)) {
        const RhpBinary bytes = binaryOf(data);
        Result decoded;
        int32_t corruptedFlag = 0;
        status = adapter->extractFrameResult(decoded, bytes, getToolParameters(), getMTUNumber(), getMToolId(),
                                             corruptedFlag);
        corrupted = static_cast<uint32_t>(corruptedFlag);
        const uint32_t simulated = getUiSimulatedResultCrcErrors();
        if (simulated > 0) {
            status = 9;
            setUiSimulatedResultCrcErrors(simulated - 1);
        }
        if (status == statusOk) {
            decoded.updateResultFromToolParam(getMToolId(), getToolParameters());
            result = decoded;
        } else {
            logError(function, "extractFrameResult returned tReturn=" + number(status));
        }
    }
    endStoredDataAccess(function);
    endMeasure(measureReadResult);
    return status;
}

bool BatteryToolManagerTarnSession::isThereALiveResult(Result& result)
{
    const char* function = "isThereALiveResult";
    BatteryToolAPIAdapter* adapter = getItsBatteryToolAPIAdapter();
    if (adapter == nullptr) {
        logError(function, "itsBatteryToolAPIAdapter is NULL");
        return false;
    }
    if (!adapter->isFunctionHandled(liveResultFunction)) {
        logError(function, "LiveResult not supported by API");
        return false;
    }
    OctetData data;
    if (!readAlpReference("LiveResult", data, 0, 0)) {
        logError(function, "readAlpReference(LiveResult) (size) returned false");
        return false;
    }
    Result decoded;
    const int32_t code = adapter->extractFrameLiveResult(decoded, binaryOf(data), getToolParameters(), getMTUNumber(),
                                                         getMToolId());
    if (code != 0) {
        logError(function, "extractFrameLiveResult returned tReturn=" + number(code));
        return false;
    }
    if (decoded.getItsActionResult() == nullptr)
        return false;
    decoded.updateResultFromToolParam(getMToolId(), getToolParameters());
    result = decoded;
    return true;
}

int BatteryToolManagerTarnSession::readLiveResult(Result& result)
{
    const char* function = "readLiveResult";
    BatteryToolAPIAdapter* adapter = getItsBatteryToolAPIAdapter();
    if (adapter == nullptr) {
        logError(function, "itsBatteryToolAPIAdapter is NULL");
        return statusFailed;
    }
    if (!isThereALiveResult(result))
        return statusFailed;
    RhpBinary frame;
    if (!adapter->buildFrameEraseLiveResult(frame)) {
        logError(function, "Error while building erase live Result frame");
        return statusFailed;
    }
    const uint8_t written = writeAlpReference("LiveResult", octetsOf(frame), false, 0, 0);
    if (written != 0) {
        logError(function, "Error when erasing liveResult error = " + number(written));
        return statusFailed;
    }
    logWarning(function, "Live Result Deleted !");
    setBLiveResultNotified(false);
    return statusOk;
}

int BatteryToolManagerTarnSession::readResultCount(uint32_t& uiNbResult, uint32_t& uiNbCurveOK, uint32_t& uiNbCurveKO,
                                                   bool& bCurveByType, uint32_t& uiNbTotalResult)
{
    const char* function = "readResultCount";
    BatteryToolAPIAdapter* adapter = getItsBatteryToolAPIAdapter();
    if (adapter == nullptr) {
        logError(function, "itsBatteryToolAPIAdapter is NULL");
        return statusFailed;
    }
    OctetData data;
    if (!readAlpReference("ResultCount", data, 0, 0)) {
        logError(function, "readAlpReference returned false");
        return statusFailed;
    }
    const int32_t code = adapter->extractFrameResultCount(uiNbResult, uiNbCurveOK, uiNbCurveKO, bCurveByType,
                                                          uiNbTotalResult, binaryOf(data));
    if (code != 0)
        logError(function, "extractFrameResultCount Error=" + number(code));
    return code;
}

void BatteryToolManagerTarnSession::getResultCount(const uint8_t* data, uint16_t wordCount)
{
    const char* function = "getResultCount";
    IBatteryToolManagerCallBack* callback = getItsIBatteryToolManagerCallBack();
    if (callback == nullptr) {
        logError(function, "itsIBatteryToolManagerCallBack is NULL");
        return;
    }
    BatteryToolAPIAdapter* adapter = getItsBatteryToolAPIAdapter();
    if (adapter == nullptr) {
        logError(function, "itsBatteryToolAPIAdapter is NULL");
        return;
    }
    uint32_t results = 0;
    uint32_t okCurves = 0;
    uint32_t nokCurves = 0;
    bool byType = false;
    uint32_t total = 0;
    const int32_t code = adapter->extractFrameResultCount(results, okCurves, nokCurves, byType, total,
                                                          notifiedRecord(data, wordCount));
    if (code != 0) {
        logError(function, "extractFrameResultCount returned tReturn=" + number(code));
        return;
    }
    callback->reportToolEventCounters(results, okCurves, nokCurves, byType);
}

void BatteryToolManagerTarnSession::getLiveResult(const uint8_t* /*data*/, uint16_t /*wordCount*/)
{
    const char* function = "getLiveResult";
    IBatteryToolManagerCallBack* callback = getItsIBatteryToolManagerCallBack();
    if (callback == nullptr) {
        logError(function, "getItsIBatteryToolManagerCallBack() returned NULL");
        return;
    }
    if (getItsBatteryToolAPIAdapter() == nullptr) {
        logError(function, "itsBatteryToolAPIAdapter is NULL");
        return;
    }
    callback->reportToolEventCounters(1, 0, 0, false);
}

bool BatteryToolManagerTarnSession::hasAResultBeenProduced()
{
    bool produced = false;
    if (getBLiveResultMode()) {
        Result scratch;
        if (isThereALiveResult(scratch) && !getBLiveResultNotified()) {
            setBLiveResultNotified(true);
            produced = true;
        }
    } else {
        uint32_t results = 0;
        uint32_t okCurves = 0;
        uint32_t nokCurves = 0;
        bool byType = false;
        uint32_t total = 0;
        if (readResultCount(results, okCurves, nokCurves, byType, total) == statusOk
            && results > static_cast<uint32_t>(getILastResultCount())) {
            setILastResultCount(static_cast<int32_t>(results));
            produced = true;
        }
    }
    IBatteryToolManagerCallBack* callback = getItsIBatteryToolManagerCallBack();
    if (produced && callback != nullptr)
        callback->reportTighteningStatus(static_cast<Enum_TighteningStatus>(tighteningProgramEnd), true);
    return produced;
}

void BatteryToolManagerTarnSession::printResultWatch(const char* message)
{
    std::printf("void BatteryToolTarnDeviceManagerImplementationPkg::BatteryToolManagerTarnSession::"
                "checkResultProduction()%s\n",
                message);
    std::fflush(stdout);
}

void BatteryToolManagerTarnSession::checkResultProduction()
{
    printResultWatch("");
    if (!getBRemoteTriggerPressed()) {
        printResultWatch("check result production");
        hasAResultBeenProduced();
        return;
    }
    if (hasAResultBeenProduced()) {
        send(new msgStopWaitingForAResult());
        return;
    }
    printResultWatch("hasAResultBeenProduced returns 0");
    printResultWatch("remoteControlPressTrigger...");
    if (remoteControlPressTrigger() != statusOk) {
        send(new evReqError());
        logError("checkResultProduction", "evReqError --> return in state idle ");
    }
}

int BatteryToolManagerTarnSession::flushAllResult(uint16_t count)
{
    return sendDeleteRequest("flushAllResult", kindResult, 0, count, "Flush results OK", "Flush results NOK");
}

// ---- Curves ---------------------------------------------------------------------------------------------------

int BatteryToolManagerTarnSession::readCurve(bool kindFlag, Curve& curve, uint32_t /*unused*/)
{
    const char* function = "readCurve";
    if (getItsBatteryToolAPIAdapter() == nullptr) {
        logError(function, "itsBatteryToolAPIAdapter is NULL");
        return statusFailed;
    }
    int status = statusFailed;
    OctetData data;
    if (readStoredRecord(function, curveKindOf(kindFlag), 0, "Curve", data, false))
        status = extractCurveAndNotify(binaryOf(data), curve);
    endStoredDataAccess(function);
    return status;
}

int BatteryToolManagerTarnSession::extractCurveAndNotify(const RhpBinary& record, Curve& curve)
{
    const char* function = "extractCurveAndNotify";
    BatteryToolAPIAdapter* adapter = getItsBatteryToolAPIAdapter();
    if (adapter == nullptr) {
        logError(function, "itsBatteryToolAPIAdapter is NULL");
        return statusFailed;
    }
    IBatteryToolManagerCallBack* callback = getItsIBatteryToolManagerCallBack();
    if (callback == nullptr) {
        logError(function, "getItsIBatteryToolManagerCallBack() is NULL");
        return statusFailed;
    }
    const int32_t toolId = callback->getToolId();
    int status = adapter->extractFrameCurve(curve, record, getToolParameters(), getMTUNumber(), toolId);
    const uint32_t simulated = getUiSimulatedCurveCrcErrors();
    if (simulated > 0) {
        status = 9;
        setUiSimulatedCurveCrcErrors(simulated - 1);
    }
    if (status != statusOk) {
        logToManager("Retrieved  curve decoding error");
        logError(function, "extractFrameCurve returned tReturn=" + number(status));
    }
    return status;
}

int BatteryToolManagerTarnSession::flushAllCurve(uint16_t count)
{
    return sendDeleteRequest("flushAllCurve", kindCurveFlagSet, 0, count, "Flush curves OK", "Flush curves NOK");
}

int BatteryToolManagerTarnSession::deleteCurves(uint8_t subKind, bool kindFlag, uint16_t count)
{
    return sendDeleteRequest("deleteCurves", static_cast<uint8_t>(curveKindOf(kindFlag)), subKind, count,
                             "Flush curves OK", "Flush curves NOK");
}

// ---- Unreadable records ---------------------------------------------------------------------------------------

int BatteryToolManagerTarnSession::readResultCorrupted(uint32_t resultNumber)
{
    const char* function = "readResultCorrupted";
    if (getItsIBatteryToolManagerCallBack() == nullptr) {
        logError(function, "getItsIBatteryToolManagerCallBack() is NULL");
        return statusFailed;
    }
    BatteryToolAPIAdapter* adapter = getItsBatteryToolAPIAdapter();
    if (adapter == nullptr) {
        logError(function, "itsBatteryToolAPIAdapter is NULL");
        return statusFailed;
    }
    int status = statusFailed;
    startMeasure(measureReadResult);
    OctetData data;
    if (readStoredRecord(function, kindResult, 0, "Result", data, true)) {
        if (getIKeepOnlyLastCorruptedResult() != 0)
            BTSessionRecordDump::removeDumpsOf(BTSessionRecordDump::Kind::Result, getMTUNumber());
        setUiCorruptedResultCount(getUiCorruptedResultCount() + 1);
        BTSessionRecordDump::write(BTSessionRecordDump::Kind::Result, getIDumpTimeStamp(), getMTUNumber(),
                                   getUiCorruptedResultCount(), data);
        startMeasure(measureSetResultAck);
        RhpBinary frame;
        if (!adapter->buildFrameAckResult(frame, static_cast<int32_t>(resultNumber))) {
            logError(function, "Error while building Result ACK frame");
        } else {
            logToManager("Send Result ACK, nbResults=" + number(resultNumber));
            const uint8_t written = writeAlpReference("Result", octetsOf(frame), false, 0, 0);
            if (written == 0)
                status = statusOk;
            else
                logError(function, "Error when writing ref Result ACK error = " + number(written));
        }
        endMeasure(measureSetResultAck);
    }
    endStoredDataAccess(function);
    endMeasure(measureReadResult);
    return status;
}

int BatteryToolManagerTarnSession::readCurveCorrupted(bool kindFlag, bool acknowledge)
{
    const char* function = "readCurveCorrupted";
    if (getItsBatteryToolAPIAdapter() == nullptr) {
        logError(function, "itsBatteryToolAPIAdapter is NULL");
        return statusFailed;
    }
    int status = statusFailed;
    OctetData data;
    if (readStoredRecord(function, curveKindOf(kindFlag), 0, "Curve", data, false)) {
        if (getIKeepOnlyLastCorruptedCurve() != 0)
            BTSessionRecordDump::removeDumpsOf(BTSessionRecordDump::Kind::Curve, getMTUNumber());
        setUiCorruptedCurveCount(getUiCorruptedCurveCount() + 1);
        BTSessionRecordDump::write(BTSessionRecordDump::Kind::Curve, getIDumpTimeStamp(), getMTUNumber(),
                                   getUiCorruptedCurveCount(), data);
        for (int attempt = 0; acknowledge && attempt < 3 && status != statusOk; ++attempt) {
            uint32_t results = 0;
            uint32_t okCurves = 0;
            uint32_t nokCurves = 0;
            bool byType = false;
            uint32_t total = 0;
            if (readResultCount(results, okCurves, nokCurves, byType, total) != statusOk) {
                logError(function, "readResultCount error");
                continue;
            }
            const uint32_t curves = kindFlag ? okCurves : nokCurves;
            if (setCurveAckByIndex(static_cast<int32_t>(curves)) == statusOk)
                status = statusOk;
            else
                logError(function, "CurveAckByIndex error (nb curves=" + number(curves) + ")");
        }
    }
    endStoredDataAccess(function);
    return status;
}

// ---- Remote trigger -------------------------------------------------------------------------------------------

int BatteryToolManagerTarnSession::remoteControlPressTrigger()
{
    const char* function = "remoteControlPressTrigger";
    BatteryToolAPIAdapter* adapter = getItsBatteryToolAPIAdapter();
    if (adapter == nullptr) {
        logError(function, "itsBatteryToolAPIAdapter is NULL");
        return statusFailed;
    }
    RhpBinary frame;
    if (!adapter->buildFrameRemoteControlStart(frame, false, remotePressValue)) {
        logError(function, "Error while building RemoteControlStart frame");
        return statusFailed;
    }
    const uint8_t written = writeAlpReference("Mode", octetsOf(frame), false, 0, 4);
    if (written != 0) {
        logError(function, "Error when writing ref Mode error = " + number(written));
        return statusFailed;
    }
    return statusOk;
}

// ==== end reads

// ==== paramread: reading the tool's parameters, single parameter, signature, tightening-unit parameter and tool context

BTSessionParameterRows BatteryToolManagerTarnSession::makeParameterRows()
{
    return BTSessionParameterRows(
        getToolParameters(), getItsBatteryToolAPIAdapter(),
        [this](const OMString& name, OctetData& data, uint16_t byteOffset, uint32_t byteCount) {
            return readAlpReference(name, data, byteOffset, byteCount);
        },
        [this](uint16_t flags) { setTriggerFlags(flags); });
}

int BatteryToolManagerTarnSession::readAllParameters(OMString& parameters, bool useHeldValues)
{
    if (!useHeldValues && bParametersToRead) {
        if (readAllParametersFromBT() != 0) {
            badData = true;
            logError("readAllParameters", " error when reading parameters!");
            return 1;
        }
        badData = false;
    }
    // A set that cannot be written as markup (logged by the set) leaves the text and is no success.
    return getToolParameters().readToolParameters(parameters) == 0 ? 0 : 1;
}

int BatteryToolManagerTarnSession::readAllParameters()
{
    return readAllParametersFromBT();
}

int BatteryToolManagerTarnSession::readAllParametersFromBT()
{
    return readAllParametersBody();
}

int BatteryToolManagerTarnSession::readAllParametersBody()
{
    if (getItsIAlpRefHandlerTool() == nullptr)
        logError("readAllParametersFromBT", "itsIAlpRefHandlerTool set to NULL ! ");
    getToolParameters().clear();
    if (readStaticParametersFromBT() != 0) {
        logError("readAllParametersFromBT", "error with readStaticParametersFromBT");
        return 1;
    }
    if (readDynamicParametersFromBT() != 0) {
        logError("readAllParametersFromBT", "error with readDynamicParametersFromBT");
        return 1;
    }
    bParametersToRead = false;
    return 0;
}

int BatteryToolManagerTarnSession::readStaticParametersFromBT()
{
    if (itsBatteryToolAPIAdapter == nullptr) {
        logError("readStaticParametersFromBT", "itsBatteryToolAPIAdapter is NULL");
        return 1;
    }
    uint8_t level = mApplicationVersionLevel;
    const int result = makeParameterRows().readStatic(level);
    mApplicationVersionLevel = level;
    return result;
}

int BatteryToolManagerTarnSession::readDynamicParametersFromBT()
{
    if (itsBatteryToolAPIAdapter == nullptr) {
        logError("readDynamicParametersFromBT", "itsBatteryToolAPIAdapter is NULL");
        return 1;
    }
    return makeParameterRows().readDynamic();
}

int BatteryToolManagerTarnSession::readDynamicToolParameters(OMString& parameters)
{
    const int result = readDynamicParametersFromBT();
    getToolParameters().readToolParameters(parameters);
    return result;
}

int BatteryToolManagerTarnSession::loadToolParameters(const OMString& parameters)
{
    getToolParameters().clear();
    if (getToolParameters().writeToolParameters(parameters) != 0) {
        logError("loadToolParameters", " load error");
        return 1;
    }
    return 0;
}

int BatteryToolManagerTarnSession::readToolParameter(Enum_DeviceParameterId id, OMString& value)
{
    if (getItsIAlpRefHandlerTool() == nullptr)
        logError("readToolParameter", "itsIAlpRefHandlerTool set to NULL ! ");
    if (itsBatteryToolAPIAdapter == nullptr && BTSessionParameterRows::dependsOnVersion(static_cast<int32_t>(id))) {
        value.clear();
        logError("readToolParameter", "itsBatteryToolAPIAdapter is NULL");
        return 1;
    }
    return makeParameterRows().readParameter(static_cast<int32_t>(id), value);
}

int BatteryToolManagerTarnSession::readParameter(int id, OMString& value)
{
    return readToolParameter(static_cast<Enum_DeviceParameterId>(id), value);
}

int BatteryToolManagerTarnSession::readToolSignature(OMString& signature)
{
    OctetData data;
    if (!readAlpReference("EEPROMRevision", data, 0, 0))
        return 1;
    signature = data.dump();
    logError("readToolSignature", " Tool signature:" + signature);
    return 0;
}

int BatteryToolManagerTarnSession::readTUParameter(TUConfig& config)
{
    if (itsBatteryToolAPIAdapter == nullptr) {
        logError("readTUParameter", "itsBatteryToolAPIAdapter is NULL");
        return 1;
    }
    OctetData data;
    if (!readAlpReference("BTTUParameter", data, 0, 0)) {
        logError("readTUParameter", "readAlpReference returned false");
        return 1;
    }
    RhpBinary record;
    record.append(data.getData(), data.getLength());
    return getItsBatteryToolAPIAdapter()->extractFrameTUConfig(record, config);
}

int BatteryToolManagerTarnSession::readToolContext(ToolContextBT& context)
{
    if (itsBatteryToolAPIAdapter == nullptr) {
        logError("readToolContext", "itsBatteryToolAPIAdapter is NULL");
        return 1;
    }
    OctetData data;
    if (!readAlpReference("ToolContext", data, 0, 0)) {
        logError("readToolContext", "readAlpReference returned false");
        return 1;
    }
    RhpBinary record;
    record.append(data.getData(), data.getLength());
    const int result = getItsBatteryToolAPIAdapter()->extractFrameToolContext(context, record);
    if (result != 0)
        logError("readToolContext", OMString::format("extractFrameToolContext returned tReturn=%d", result));
    return result;
}

int BatteryToolManagerTarnSession::readToolTighteningCounter(uint32_t& counter)
{
    OctetData data;
    if (!readAlpReference("TighteningCounter", data, 0, 0))
        return 1;
    const uint8_t* d = data.getData();
    counter = data.getLength() < 4 ? 0
                                   : (static_cast<uint32_t>(d[0]) << 24) | (static_cast<uint32_t>(d[1]) << 16)
                                         | (static_cast<uint32_t>(d[2]) << 8) | d[3];
    return 0;
}
// ==== end paramread

// ==== paramwrite: whole and single tool-parameter writes, checksum groups, reference file and tool clock

// The file-local helpers of the parameter writes, named so that they never meet another section's.
namespace sessionparamwrite {

// Parameter numbers that the tool takes only within a whole parameter set.
bool isWrittenOnlyInASet(int id)
{
    switch (id) {
    case 9:
    case 10:
    case 11:
    case 12:
    case 22:
    case 24:
    case 26:
    case 28:
    case 32:
    case 37:
    case 38:
    case 76:
        return true;
    default:
        return false;
    }
}

constexpr int statusNotWrittenAlone = 3;
constexpr uint16_t toolClockImageSize = 8;
// The clock read back may lag behind the time set, or run ahead of it, by this much.
constexpr int32_t toolClockToleranceSeconds = 2;

} // namespace sessionparamwrite

int BatteryToolManagerTarnSession::writeAllParameters(const OMString& parametersMarkup)
{
    if (getItsIAlpRefHandlerTool() == nullptr) {
        logError("writeAllParameters", "itsIAlpRefHandlerTool set to NULL ! ");
        return statusFailed;
    }
    BatteryToolAPIAdapter* adapter = frameAdapterFor("writeAllParameters");
    if (adapter == nullptr)
        return statusFailed;
    // A markup that does not load is logged by the loader; the writes take what the parameters then hold.
    getToolParameters().writeToolParameters(parametersMarkup);
    std::vector<BTSessionParameterSet::Write> writes;
    int result = BTSessionParameterSet::wholeSet(getToolParameters(), *adapter, getTriggerConfigurationWord(), writes)
                     ? statusOk
                     : statusFailed;
    for (const BTSessionParameterSet::Write& write : writes) {
        if (writeAlpReference(write.name, write.data, false, write.offset, write.length) != 0)
            result = statusFailed;
    }
    if (updateChecksumGroups("writeAllParameters", true) != statusOk)
        result = statusFailed;
    return result;
}

int BatteryToolManagerTarnSession::writeParameter(int id, const OMString& value)
{
    return writeToolParameter(static_cast<Enum_DeviceParameterId>(id), value);
}

int BatteryToolManagerTarnSession::writeToolParameter(Enum_DeviceParameterId parameterId, const OMString& value)
{
    // The next read of the parameters reads them from the tool.
    setBParametersToRead(true);
    parametersChanged = true;
    // Without a handler the writes below are refused by the write channel.
    if (getItsIAlpRefHandlerTool() == nullptr)
        logError("writeToolParameter", "itsIAlpRefHandlerTool set to NULL ! ");
    const int id = static_cast<int>(parameterId);
    if (sessionparamwrite::isWrittenOnlyInASet(id))
        return sessionparamwrite::statusNotWrittenAlone;
    int result = statusFailed;
    if (writeIdentityParameter(id, value, result) || writeTorqueParameter(id, value, result)
        || writeMotorTuneParameter(id, value, result) || writeAccessoryParameter(id, value, result)
        || writeMaintenanceParameter(id, value, result))
        return result;
    return statusFailed;
}

bool BatteryToolManagerTarnSession::writeIdentityParameter(int id, const OMString& value, int& result)
{
    ToolIdentification& identity = getItsToolIdentification();
    ToolMaintenance& maintenance = getToolParameters().getItsToolMaintenance();
    // The model takes the value only after a good write.
    const auto writeThen = [&](const char* name, const OctetData& data, const std::function<void()>& then) {
        if (writeParameterData(name, data)) {
            then();
            result = statusOk;
        }
        return true;
    };
    const auto textTo = [&](const char* name, void (ToolIdentification::*set)(const OMString&)) {
        return writeThen(name, BTSessionParameterRecords::text(value), [&] { (identity.*set)(value); });
    };
    const TimeValue date = BTSessionParameterRecords::date(value);
    const uint32_t number = static_cast<uint32_t>(BTSessionParameterRecords::leadingInteger(value));
    switch (id) {
    case 0:
        return textTo("UserComment", &ToolIdentification::setSUserComment);
    case 7:
        return textTo("SerialNumber", &ToolIdentification::setSSerialNumber);
    case 8:
        return textTo("Model", &ToolIdentification::setSModel);
    case 77:
        return textTo("UserInformation1", &ToolIdentification::setSUserInformation1);
    case 78:
        return textTo("UserInformation2", &ToolIdentification::setSUserInformation2);
    case 79:
        return writeThen("Audio_Driver.Volume", BTSessionParameterRecords::text(value), [] {});
    case 6:
        return writeThen("ProductionDate", BTSessionParameterRecords::bcdDate(date),
                         [&] { identity.setProductionDate(date.getTime()); });
    case 27:
        return writeThen("WarrantyDate", BTSessionParameterRecords::bcdDate(date),
                         [&] { maintenance.getWarrantyDate() = date; });
    case 29:
        return writeThen("TighteningCounter", BTSessionParameterRecords::bigEndian32({number}),
                         [&] { maintenance.setUiNumberOfTights(number); });
    case 103:
        return writeThen("HMI Calib. password", BTSessionParameterRecords::bigEndian32({number}),
                         [&] { getToolParameters().getItsToolHMI().setUiCalibrationPassword(number); });
    case 80: {
        const int64_t family = BTSessionParameterRecords::leadingInteger(value);
        const bool written = rewriteReference("ToolType", [family](OctetData& data) {
            uint32_t word = 0;
            if (data.getLength() >= 4)
                word = (uint32_t(data.getData()[0]) << 24) | (uint32_t(data.getData()[1]) << 16)
                       | (uint32_t(data.getData()[2]) << 8) | data.getData()[3];
            data = BTSessionParameterRecords::bigEndian32(
                {BTSessionParameterRecords::toolTypeWithFamily(word, family)});
            return true;
        });
        if (written) {
            getItsToolCharacteristics().setTToolFamily(static_cast<int32_t>(family));
            result = statusOk;
        }
        return true;
    }
    default:
        return false;
    }
}

bool BatteryToolManagerTarnSession::writeTorqueParameter(int id, const OMString& value, int& result)
{
    ToolCharacteristics& characteristics = getItsToolCharacteristics();
    EmbeddedTorqueTransducer& transducer = *getToolParameters().getItsEmbeddedTorqueTransducer(0);
    const double real = BTSessionParameterRecords::leadingReal(value);
    const uint16_t word = static_cast<uint16_t>(BTSessionParameterRecords::leadingInteger(value));
    const auto done = [&result](bool written) {
        if (written)
            result = statusOk;
        return written;
    };
    switch (id) {
    case 2:
        if (done(writeParameterData("CalibrationValue", BTSessionParameterRecords::bigEndian32(
                                                            {BTSessionParameterRecords::low32(real * 65536.0)}))))
            transducer.setRCalibrationValue(real);
        return true;
    case 4:
        if (done(writeParameterData(
                "InitialCalibrationValue",
                BTSessionParameterRecords::bigEndian32({BTSessionParameterRecords::low32(real * 65536.0)}))))
            transducer.setRInitialCalibrationValue(real);
        return true;
    case 13: {
        BatteryToolAPIAdapter* adapter = frameAdapterFor("writeToolParameter");
        if (adapter == nullptr)
            return true;
        const bool hasMinimum = adapter->isFunctionHandled(BTSessionParameterSet::functionToolMinTorque);
        if (done(writeParameterData("ToolMaxTorque",
                                    BTSessionParameterRecords::words({BTSessionParameterRecords::tenths(real)})))) {
            characteristics.setRToolMaximumTorque(real);
            if (!hasMinimum)
                characteristics.setRToolMinimumTorque(real * 0.1);
        }
        return true;
    }
    case 84:
    case 89: {
        BatteryToolAPIAdapter* adapter = frameAdapterFor("writeToolParameter");
        if (adapter == nullptr)
            return true;
        const bool minimum = id == 84;
        if (!adapter->isFunctionHandled(minimum ? BTSessionParameterSet::functionToolMinTorque
                                                : BTSessionParameterSet::functionPulsePrevailingThreshold)) {
            result = statusNotHandled;
            return true;
        }
        if (done(writeParameterData(minimum ? "ToolMinTorque" : "PulsePrevailingThreshold",
                                    BTSessionParameterRecords::words({BTSessionParameterRecords::tenths(real)})))) {
            if (minimum)
                characteristics.setRToolMinimumTorque(real);
            else
                characteristics.setRPulsePrevailingThreshold(real);
        }
        return true;
    }
    case 62:
        if (done(writeParameterData("ToolNominalTorque",
                                    BTSessionParameterRecords::words({BTSessionParameterRecords::tenths(real)}))))
            characteristics.setRToolNominalTorque(real);
        return true;
    case 14:
    case 15:
        if (done(writeParameterData("OffsetCMT", BTSessionParameterRecords::words({word}), id == 14 ? 0 : 2))) {
            AngleTransducer& angle = getToolParameters().getItsAngleTransducer();
            if (id == 14)
                angle.setUsSineOffset(word);
            else
                angle.setUsCosineOffset(word);
        }
        return true;
    case 18:
    case 20:
        if (done(rewriteReference("SpanReference",
                                  [&](OctetData& data) { return setWord(data, id == 18 ? 0 : 1, word); }))) {
            if (id == 18)
                transducer.setUsSpanReference(word);
            else
                transducer.setUsSpanTolerance(word);
        }
        return true;
    case 33:
    case 35:
        done(writeParameterData(id == 33 ? "TorqueLastCalibrationDate" : "TorqueNextCalibrationDate",
                                BTSessionParameterRecords::bcdDate(BTSessionParameterRecords::date(value))));
        return true;
    case 55: {
        const float single = static_cast<float>(real);
        if (done(writeParameterData("TorqueCurrent", BTSessionParameterRecords::singleLittleEndian(single))))
            getItsTorqueConfiguration().setRTorqueCurrentFactor(single);
        return true;
    }
    case 56:
    case 57: {
        const float single = static_cast<float>(real);
        if (done(writeParameterData(
                "TemperatureLimits",
                BTSessionParameterRecords::words({BTSessionParameterRecords::temperatureCode4096(single)}),
                id == 56 ? 0 : 2))) {
            TemperatureSupervision& temperature = getToolParameters().getItsTemperatureSupervision();
            if (id == 56)
                temperature.setRHighMotorTempLimit(single);
            else
                temperature.setRTempAlarmReleaseLimit(single);
        }
        return true;
    }
    case 58: {
        const uint32_t tights = static_cast<uint32_t>(BTSessionParameterRecords::leadingInteger(value));
        if (done(writeParameterData("TightsAtCalibration", BTSessionParameterRecords::bigEndian32({tights}))))
            transducer.setUiTightsAtCalibration(tights);
        return true;
    }
    default:
        return false;
    }
}

bool BatteryToolManagerTarnSession::writeMotorTuneParameter(int id, const OMString& value, int& result)
{
    const int64_t number = BTSessionParameterRecords::leadingInteger(value);
    std::function<bool(OctetData&)> change;
    switch (id) {
    case 16:
        change = [number](OctetData& data) { return setWord(data, 2, static_cast<uint16_t>(number)); };
        break;
    case 17:
        change = [number](OctetData& data) { return setWord(data, 4, static_cast<uint16_t>(number / 2)); };
        break;
    case 30:
        change = [number](OctetData& data) { return setWord(data, 5, static_cast<uint16_t>(number)); };
        break;
    case 31: {
        uint16_t table[BTSessionParameterRecords::correctionTableWords] = {};
        if (!BTSessionParameterRecords::correctionTable(value, table)) {
            logError("writeToolParameter", "ERROR ! the correction table needs 128 hexadecimal digits");
            return true;
        }
        change = [table](OctetData& data) {
            for (uint32_t i = 0; i < BTSessionParameterRecords::correctionTableWords; ++i) {
                if (!setWord(data, BTSessionParameterRecords::correctionTableFirstWord + i, table[i]))
                    return false;
            }
            return true;
        };
        break;
    }
    default:
        return false;
    }
    if (rewriteReference("MotorTune", change))
        result = statusOk;
    return true;
}

bool BatteryToolManagerTarnSession::writeAccessoryParameter(int id, const OMString& value, int& result)
{
    ToolAccessoryConfiguration& accessories = getToolParameters().getItsToolAccessoryConfiguration();
    ToolTriggerConfiguration& trigger = getToolParameters().getItsToolTriggerConfiguration();
    const bool falseFlag = BTSessionParameterRecords::falseFlag(value);
    const bool trueFlag = BTSessionParameterRecords::trueFlag(value);
    const double real = BTSessionParameterRecords::leadingReal(value);
    const uint16_t word = static_cast<uint16_t>(BTSessionParameterRecords::leadingInteger(value));
    // The accessory and trigger flags are set before the write and stay set when it fails.
    const auto writeFlags = [&]() {
        result = writeParameterData("AccessoriesConfiguration", BTSessionParameterRecords::accessoryWords(accessories))
                     ? statusOk
                     : statusFailed;
    };
    const auto writeTrigger = [&]() {
        result = writeParameterData("AccessoriesConfiguration",
                                    BTSessionParameterRecords::words({getTriggerConfigurationWord()}), 4)
                     ? statusOk
                     : statusFailed;
    };
    const auto writeParameters = [&](const OctetData& data, uint16_t offset) {
        const bool written = writeParameterData("AccessoriesParameters", data, offset);
        result = written ? statusOk : statusFailed;
        return written;
    };
    switch (id) {
    case 39:
        if (writeParameters(BTSessionParameterRecords::bigEndian32({BTSessionParameterRecords::low32(real * 10000.0)}),
                            0))
            accessories.setRGearRatio(real);
        return true;
    case 40:
        if (writeParameters(BTSessionParameterRecords::bigEndian16(falseFlag ? 1 : 0), 4))
            accessories.setBInverterModule(falseFlag);
        return true;
    case 41:
        if (writeParameters(BTSessionParameterRecords::bigEndian16(BTSessionParameterRecords::low16(real * 10000.0)),
                            6))
            accessories.setREfficiencyCoeff(real);
        return true;
    case 42:
        if (writeParameters(BTSessionParameterRecords::bigEndian16(BTSessionParameterRecords::tenths(real)), 8))
            accessories.setRMaxTorque(real);
        return true;
    case 43:
        if (writeParameters(BTSessionParameterRecords::bigEndian16(word), 10))
            accessories.setUiIndexTorque(word);
        return true;
    case 44:
        if (writeParameters(BTSessionParameterRecords::bigEndian16(word), 12))
            accessories.setRIndexSpeed(word);
        return true;
    case 45:
        accessories.setIsToolEquippedOfAFrontLight(falseFlag);
        writeFlags();
        return true;
    case 46:
        accessories.setIsToolEquippedOfADisplayAndSelector(falseFlag);
        writeFlags();
        return true;
    case 47:
        accessories.setIsToolEquippedOfABarcodeReader(falseFlag);
        writeFlags();
        return true;
    case 48:
        accessories.setIsToolEquippedOfAIODevice(falseFlag);
        writeFlags();
        return true;
    case 49:
        accessories.setIsToolEquippedOfATorqueMultiplier(falseFlag);
        writeFlags();
        return true;
    case 50:
        accessories.setIsToolEquippedOfAExternalTorqueAndAngleTransducer(trueFlag);
        writeFlags();
        return true;
    case 51:
        accessories.setIsToolEquippedOfATubeNut(trueFlag);
        writeFlags();
        return true;
    case 75:
        accessories.setIsToolEquippedOfACrowfoot(trueFlag);
        writeFlags();
        return true;
    case 87:
        accessories.setIsToolEquippedOfAQRRFID(falseFlag);
        writeFlags();
        return true;
    case 10050:
        accessories.setIsToolEquippedOfAUWBTracker(trueFlag);
        writeFlags();
        return true;
    case 52:
        trigger.setIsToolEquippedOfAHandleTrigger(trueFlag);
        writeTrigger();
        return true;
    case 53:
        trigger.setIsToolEquippedOfAFrontTrigger(trueFlag);
        writeTrigger();
        return true;
    case 54:
        trigger.setIsToolEquippedOfAPushStart(trueFlag);
        writeTrigger();
        return true;
    default:
        return false;
    }
}

bool BatteryToolManagerTarnSession::writeMaintenanceParameter(int id, const OMString& value, int& result)
{
    ToolMaintenance& maintenance = getToolParameters().getItsToolMaintenance();
    const uint32_t number = static_cast<uint32_t>(BTSessionParameterRecords::leadingInteger(value));
    if (id == 60 || id == 61) {
        if (writeParameterData("TorqueMaxCounter", BTSessionParameterRecords::bigEndian32({number}),
                               id == 60 ? 0 : 4)) {
            if (id == 60)
                maintenance.setUiTorqueMaxCounter(number);
            else
                maintenance.setUiTorqueNominalCounter(number);
            result = statusOk;
        }
        return true;
    }
    if (id < 63 || id > 74)
        return false;
    const uint32_t alarmIndex = static_cast<uint32_t>(id - 63) % 3;
    MaintenanceAlarm& alarm = *maintenance.getItsMaintenanceAlarm(alarmIndex);
    const uint16_t slot = static_cast<uint16_t>(4 * alarmIndex);
    bool written = false;
    if (id <= 65) {
        // A text too short for a date gives a fresh time value.
        TimeValue date;
        if (value.length() >= 10)
            date = BTSessionParameterRecords::date(value);
        else
            date.refresh();
        written = writeParameterData("MaintenanceDate", BTSessionParameterRecords::bcdDate(date), slot);
        if (written)
            alarm.getDate() = date;
    } else if (id <= 68) {
        written = writeParameterData("MaintenanceAlarmText", BTSessionParameterRecords::alarmText(value),
                                     static_cast<uint16_t>(BTSessionParameterRecords::alarmTextSlot * alarmIndex));
        if (written)
            alarm.setSText(BTSessionParameterRecords::alarmTextAsSent(value));
    } else if (id <= 71) {
        written = writeParameterData("MaintenanceAlarmCounters", BTSessionParameterRecords::bigEndian32({number}),
                                     slot);
        if (written)
            alarm.setUiPartialCounter(number);
    } else {
        written = writeParameterData("MaintenanceAlarmThreshold", BTSessionParameterRecords::bigEndian32({number}),
                                     slot);
        if (written)
            alarm.setUiThreshold(number);
    }
    if (written)
        result = statusOk;
    return true;
}

bool BatteryToolManagerTarnSession::writeParameterData(const char* name, const OctetData& data, uint16_t offset)
{
    return writeAlpReference(name, data, true, offset, 0) == 0;
}

bool BatteryToolManagerTarnSession::rewriteReference(const char* name, const std::function<bool(OctetData&)>& change)
{
    OctetData data;
    if (!readAlpReference(name, data, 0, 0))
        return false;
    if (!change(data)) {
        logError("writeToolParameter", OMString("ERROR ! reference too short to change, ref=") + name);
        return false;
    }
    return writeParameterData(name, data);
}

bool BatteryToolManagerTarnSession::setWord(OctetData& data, uint32_t index, uint16_t value)
{
    if (data.getLength() < 2 * (index + 1))
        return false;
    std::memcpy(data.getData() + 2 * index, &value, sizeof value);
    return true;
}

BatteryToolAPIAdapter* BatteryToolManagerTarnSession::frameAdapterFor(const char* function) const
{
    BatteryToolAPIAdapter* adapter = getItsBatteryToolAPIAdapter();
    if (adapter == nullptr)
        logError(function, "itsBatteryToolAPIAdapter is NULL");
    return adapter;
}

int BatteryToolManagerTarnSession::updateChecksum()
{
    // Nothing updated is not reported as done.
    if (getItsIAlpRefHandlerTool() == nullptr) {
        logError("updateChecksum", "itsIAlpRefHandlerTool set to NULL ! ");
        return statusFailed;
    }
    return updateChecksumGroups("updateChecksum", false);
}

int BatteryToolManagerTarnSession::updateChecksumGroups(const char* function, bool numberedMessages)
{
    int result = statusOk;
    for (uint32_t group = 1; group <= BTSessionParameterSet::checksumGroupCount; ++group) {
        if (getItsIAlpRefHandlerTool()->updateChecksum(BTSessionParameterSet::checksumGroupReference(group)))
            continue;
        logError(function, numberedMessages ? OMString::format(" Error when updating CS%u !", group)
                                            : OMString(" Error when updating CS !"));
        result = statusFailed;
    }
    return result;
}

void BatteryToolManagerTarnSession::updateAlpRefXMLFile(int apiVersion)
{
    const OMString name = getMAlpRefPath() + OMString::format("BatteryToolAlpRef_V%d.xml", apiVersion);
    setAlpRefFile(name);
    logWarning("updateAlpRefXMLFile", "XMLFile=" + name);
}

int BatteryToolManagerTarnSession::updateTime()
{
    startMeasure(measureSynchroTime);
    logToManager("Update BT time");
    const int result = setToolClock();
    endMeasure(measureSynchroTime);
    return result;
}

int BatteryToolManagerTarnSession::setToolClock()
{
    const OctetData trigger = BTSessionParameterRecords::words({0});
    TimeValue toolTime;
    if (writeAlpReference("HTR_Driver.Get()", trigger, false, 0, 0) != 0 || !readToolClock(toolTime))
        return statusFailed;
    const TimeValue wanted(toolClockNow());
    uint8_t* bcd = nullptr;
    wanted.toBCD(bcd, true);
    const OctetData image(bcd, sessionparamwrite::toolClockImageSize);
    delete[] bcd;
    // Each write is checked: a clock left half set is not reported as set.
    if (writeAlpReference("HTR_Driver.M41T60", image, false, 0, 0) != 0
        || writeAlpReference("HTR_Driver.Set()", trigger, false, 0, 0) != 0
        || writeAlpReference("HTR_Driver.Get()", trigger, false, 0, 0) != 0)
        return statusFailed;
    TimeValue readBack;
    if (!readToolClock(readBack))
        return statusFailed;
    const int32_t later = toolClockNow();
    if (readBack.getTime() < wanted.getTime() - sessionparamwrite::toolClockToleranceSeconds
        || readBack.getTime() > later + sessionparamwrite::toolClockToleranceSeconds) {
        logError("updateTime", "ERROR ! the tool's clock does not show the time set");
        return statusFailed;
    }
    return statusOk;
}

bool BatteryToolManagerTarnSession::readToolClock(TimeValue& time)
{
    OctetData image;
    if (!readAlpReference("HTR_Driver.M41T60", image, 0, 0))
        return false;
    if (image.getLength() < sessionparamwrite::toolClockImageSize) {
        logError("updateTime", OMString::format("ERROR ! clock image of %u bytes", image.getLength()));
        return false;
    }
    time.setFromBCD(image.getData(), true);
    return true;
}

int32_t BatteryToolManagerTarnSession::toolClockNow() const
{
    return itsToolClockSource != nullptr ? itsToolClockSource() : static_cast<int32_t>(std::time(nullptr));
}

// ==== end paramwrite

// ==== programs: PSet and AP lists, selections, PSet load, stored-data reads, calibration-mode PSets, deletes, list GUIDs and acknowledgements

// Small conversions of the program operations (a named namespace: the file is built with its siblings in one unit).
namespace ProgramRecords {

const char* const adapterMissingText = "itsBatteryToolAPIAdapter is NULL";

OMString guidText(const UniqueIdentifier* identifier)
{
    return identifier != nullptr ? OMString(identifier->getUUIVString().c_str()) : OMString();
}

} // namespace ProgramRecords

// ---- Program and assembly-process lists, selections and the PSet load ------------------------------------------

int32_t BatteryToolManagerTarnSession::readAndDecode(const char* operation, const char* reference,
                                                     const char* extractName, const RecordDecoder& decode)
{
    BatteryToolAPIAdapter* adapter = commandsAdapter(operation);
    if (adapter == nullptr)
        return statusFailed;
    OctetData data;
    if (!readAlpReference(OMString(reference), data, 0, 0)) {
        logError(operation, "readAlpReference returned false");
        return statusFailed;
    }
    const int32_t status = decode(*adapter, binaryOf(data));
    if (status != statusOk)
        logError(operation, OMString(extractName) + " returned tReturn=" + number(status));
    return status;
}

int32_t BatteryToolManagerTarnSession::getPSetList(PSetListBT& list)
{
    const int32_t status = readAndDecode("getPSetList", "PSetList", "extractFramePSetList",
                                         [&list](BatteryToolAPIAdapter& adapter, const RhpBinary& record) {
                                             return adapter.extractFramePSetList(list, record);
                                         });
    if (status == statusOk)
        logToManager("Retrieved PSetList, NbPSets=" + number(list.getNbPSets()));
    return status;
}

int32_t BatteryToolManagerTarnSession::getAPList(APListBT& list)
{
    const int32_t status = readAndDecode("getAPList", "APList", "extractFrameAPList",
                                         [&list](BatteryToolAPIAdapter& adapter, const RhpBinary& record) {
                                             return adapter.extractFrameAPList(list, record);
                                         });
    if (status == statusOk)
        logToManager("Retrieved APList, NbAps=" + number(list.getNbAPs()));
    return status;
}

int32_t BatteryToolManagerTarnSession::readSelectedPset(PSetSelectBT& selection)
{
    return readAndDecode("readSelectedPset", "PSetSelect", "extractFramePSetSelect",
                         [&selection](BatteryToolAPIAdapter& adapter, const RhpBinary& record) {
                             return adapter.extractFramePSetSelect(selection, record);
                         });
}

int32_t BatteryToolManagerTarnSession::readSelectedAP(APSelectBT& selection)
{
    return readAndDecode("readSelectedAP", "APSelect", "extractFrameAPSelect",
                         [&selection](BatteryToolAPIAdapter& adapter, const RhpBinary& record) {
                             return adapter.extractFrameAPSelect(selection, record);
                         });
}

int32_t BatteryToolManagerTarnSession::readAPStatus(uint16_t& value1, UniqueIdentifier& identifier, uint16_t& value2,
                                                    uint16_t& value3, uint16_t& value4, uint16_t& value5)
{
    return readAndDecode("readAPStatus", "APStatus", "extractFrameAPStatus",
                         [&](BatteryToolAPIAdapter& adapter, const RhpBinary& record) {
                             return adapter.extractFrameAPStatus(value1, identifier, value2, value3, value4, value5,
                                                                 record);
                         });
}

bool BatteryToolManagerTarnSession::selectionChecks(const char* operation, IBatteryToolManagerCallBack*& callback,
                                                    BatteryToolAPIAdapter*& adapter) const
{
    callback = getItsIBatteryToolManagerCallBack();
    if (callback == nullptr) {
        logError(operation, "getItsIBatteryToolManagerCallBack() returned NULL");
        return false;
    }
    adapter = commandsAdapter(operation);
    return adapter != nullptr;
}

void BatteryToolManagerTarnSession::getSelectPSet(const uint8_t* data, uint16_t wordCount)
{
    static const char* const operation = "getSelectPSet";
    IBatteryToolManagerCallBack* callback = nullptr;
    BatteryToolAPIAdapter* adapter = nullptr;
    if (!selectionChecks(operation, callback, adapter))
        return;
    PSetSelectBT selection;
    const int32_t status = adapter->extractFramePSetSelect(selection, notifiedRecord(data, wordCount));
    if (status != statusOk) {
        logError(operation, "extractFramePSetSelect returned tReturn=" + number(status));
        return;
    }
    logToManager("Callback select PsetId=" + number(selection.getUiId()));
    callback->reportPSetSelect(selection);
}

void BatteryToolManagerTarnSession::getSelectAP(const uint8_t* data, uint16_t wordCount)
{
    static const char* const operation = "getSelectAP";
    IBatteryToolManagerCallBack* callback = nullptr;
    BatteryToolAPIAdapter* adapter = nullptr;
    if (!selectionChecks(operation, callback, adapter))
        return;
    APSelectBT selection;
    const int32_t status = adapter->extractFrameAPSelect(selection, notifiedRecord(data, wordCount));
    if (status != statusOk) {
        logError(operation, "extractFrameAPSelect returned tReturn=" + number(status));
        return;
    }
    logToManager("Callback select APId=" + number(selection.getUiId()));
    callback->reportAPSelect(selection);
}

int32_t BatteryToolManagerTarnSession::loadPSet(RhpPositive psetNumber)
{
    static const char* const operation = "loadPSet";
    BatteryToolAPIAdapter* adapter = commandsAdapter(operation);
    if (adapter == nullptr)
        return statusLoadFailed;
    RhpBinary frame;
    if (adapter->buildFrameRemoteControlPsetLoad(frame, psetNumber) != statusOk)
        return statusLoadFailed;
    const uint8_t status = writeAlpReference("Mode", octetsOf(frame), false, 0, psetLoadRequestSize);
    if (status != 0) {
        logError(operation, "Error when writing ref Mode error = " + number(status));
        return statusLoadFailed;
    }
    return statusOk;
}

int32_t BatteryToolManagerTarnSession::getLoadedPSet(RhpPositive& psetNumber, bool keepCalibrationNumber)
{
    static const char* const operation = "getLoadedPSet";
    BatteryToolAPIAdapter* adapter = commandsAdapter(operation);
    if (adapter == nullptr)
        return statusLoadFailed;
    RhpBinary frame;
    if (adapter->buildFrameRemoteControlPsetLoad(frame, psetNumber) != statusOk) {
        logError(operation, "Error while building RemoteControlPsetLoad frame");
        return statusLoadFailed;
    }
    const uint8_t status = writeAlpReference("Mode", octetsOf(frame), false, 0, psetLoadQuerySize);
    if (status != 0) {
        logError(operation, "Error when writing ref Mode error = " + number(status));
        return statusLoadFailed;
    }
    OctetData answer;
    if (!readAlpReference("Mode", answer, 0, psetLoadRequestSize))
        return statusLoadFailed;
    uint32_t loaded = psetNumber;
    const int32_t extracted = adapter->extractFrameRemoteControlPsetLoad(loaded, binaryOf(answer));
    if (extracted != statusOk) {
        logToManager("Retrieved RemoteControlPsetLoad decoding error");
        logError(operation, "extractFrameRemoteControlPsetLoad returned tReturn=" + number(extracted));
        return statusLoadFailed;
    }
    psetNumber = loaded;
    if (psetNumber != BTSessionCalibrationNumbers::unshiftedPSet) {
        const int32_t family = getEffectiveToolFamily();
        if (!keepCalibrationNumber)
            psetNumber = BTSessionCalibrationNumbers::plainNumber(psetNumber, family);
    }
    return statusOk;
}

int32_t BatteryToolManagerTarnSession::getEffectiveToolFamily()
{
    const int32_t family = getToolFamily();
    bool standalone = false;
    if (family == BTSessionCalibrationNumbers::familyLunetCom && getWirelessMode(standalone) != statusOk)
        standalone = false;
    return BTSessionCalibrationNumbers::effectiveFamily(family, standalone);
}

// ---- Stored-data access reads ----------------------------------------------------------------------------------

int32_t BatteryToolManagerTarnSession::readListGUID(const char* operation, int32_t functionCode, uint16_t listIndex,
                                                    UniqueIdentifier& identifier)
{
    BatteryToolAPIAdapter* adapter = commandsAdapter(operation);
    if (adapter == nullptr)
        return statusFailed;
    if (functionCode >= 0 && !adapter->isFunctionHandled(static_cast<uint32_t>(functionCode)))
        return statusNotHandled;
    OctetData data;
    if (readStoredData(operation, kindListGUID, listIndex, "AccessStoredData", data, listGUIDSize) != statusOk)
        return statusFailed;
    return adapter->extractFrameDataMarker(identifier, binaryOf(data));
}

int32_t BatteryToolManagerTarnSession::getAPListGUID(UniqueIdentifier& identifier)
{
    return readListGUID("getAPListGUID", 0, 0, identifier);
}

int32_t BatteryToolManagerTarnSession::getPSetListGUID(UniqueIdentifier& identifier)
{
    return readListGUID("getPSetListGUID", 1, 1, identifier);
}

int32_t BatteryToolManagerTarnSession::getRAListGUID(UniqueIdentifier& identifier)
{
    return readListGUID("getRAListGUID", 2, 2, identifier);
}

int32_t BatteryToolManagerTarnSession::getLocalProgramListGUID(UniqueIdentifier& identifier)
{
    return readListGUID("getLocalProgramListGUID", -1, 3, identifier);
}

int32_t BatteryToolManagerTarnSession::getPSetInfos(RhpPositive psetNumber, PSetBTInfos& infos)
{
    static const char* const operation = "getPSetInfos";
    BatteryToolAPIAdapter* adapter = commandsAdapter(operation);
    if (adapter == nullptr)
        return statusFailed;
    OctetData data;
    if (readStoredData(operation, kindPSet, static_cast<uint16_t>(psetNumber), "PSet", data, psetInfosSize) != statusOk)
        return statusFailed;
    return adapter->extractFramePsetInfos(binaryOf(data), infos);
}

int32_t BatteryToolManagerTarnSession::readLocalProgramRecord(RhpPositive programNumber, RhpBinary& record)
{
    static const char* const operation = "getPSetFromLunetAdvanced";
    if (commandsAdapter(operation) == nullptr)
        return statusFailed;
    OctetData data;
    if (readStoredData(operation, kindLocalProgram, static_cast<uint16_t>(programNumber), "AccessStoredData", data)
        != statusOk)
        return statusFailed;
    record = binaryOf(data);
    return statusOk;
}

int32_t BatteryToolManagerTarnSession::getPSetFromLunetAdvanced(RhpPositive programNumber, Cycle*& program,
                                                                ToolParameters& tool, RunReverseParam*& runReverse)
{
    RhpBinary record;
    if (readLocalProgramRecord(programNumber, record) != statusOk)
        return statusFailed;
    BatteryToolAPIAdapter* adapter = getItsBatteryToolAPIAdapter();
    // The run-reverse settings go into the caller's object, or into one made here that the caller receives
    // only when the record carried them.
    std::unique_ptr<RunReverseParam> created;
    if (runReverse == nullptr)
        created = std::make_unique<RunReverseParam>();
    RunReverseParam& target = runReverse != nullptr ? *runReverse : *created;
    const int32_t status = adapter->extractFrameLocalProgram(program, mTUNumber, record, tool, target);
    if (created && status == statusOk && adapter->isAPIVersionAbove57())
        runReverse = created.release();
    return status;
}

int32_t BatteryToolManagerTarnSession::getPSetFromLunetAdvanced(RhpPositive programNumber, Cycle*& program)
{
    RhpBinary record;
    if (readLocalProgramRecord(programNumber, record) != statusOk)
        return statusFailed;
    return getItsBatteryToolAPIAdapter()->extractFrameLocalProgram(program, mTUNumber, record);
}

// ---- Calibration-mode PSets ------------------------------------------------------------------------------------

int32_t BatteryToolManagerTarnSession::getPSetListForCalibration(PSetBTForCalibrationList& list)
{
    static const char* const operation = "getPSetListForCalibration";
    static constexpr uint32_t localProgramCount = 6;
    int32_t result = statusFailed;
    const int32_t family = getEffectiveToolFamily();
    if (family == BTSessionCalibrationNumbers::familyLunet) {
        list.newItsPSetBTForCalibration(1)->setDescription("No Description");
        result = statusOk;
    } else if (family == BTSessionCalibrationNumbers::familyLunetA) {
        for (uint32_t programNumber = 1; programNumber <= localProgramCount; ++programNumber) {
            Cycle* program = nullptr;
            const int32_t status = getPSetFromLunetAdvanced(programNumber, program);
            std::unique_ptr<Cycle> owned(program);
            if (status == statusNotHandled) {
                logWarning(operation, "API NOT HANDLED");
                break;
            }
            if (status != statusOk) {
                logError(operation, "Failed to read Pset " + number(programNumber));
                break;
            }
            if (owned && owned->getBEnabled())
                list.newItsPSetBTForCalibration(programNumber)->setDescription(owned->getSDescription());
        }
        result = statusOk;
    } else if (family == BTSessionCalibrationNumbers::familyLunetCom) {
        PSetListBT stored;
        result = getPSetList(stored);
        if (result == statusOk) {
            for (OMIterator<PSetListIdsBT*> entry = stored.getItsPSetListIdsBT(); entry.isValid(); ++entry) {
                const uint32_t psetNumber = (*entry)->getUiId();
                PSetBTInfos infos;
                const int32_t status = getPSetInfos(psetNumber, infos);
                if (status == statusNotHandled) {
                    logWarning(operation, "API NOT HANDLED");
                    result = status;
                    break;
                }
                if (status != statusOk) {
                    logError(operation, "Failed to read Pset " + number(psetNumber));
                    result = status;
                    break;
                }
                if (infos.getItsUniqueIdentifier().isNull())
                    list.newItsPSetBTForCalibration(psetNumber)->setDescription(infos.getDescription());
            }
        }
        stored.clear();
    } else {
        logError(operation, "Tool Family not handled: " + number(family));
    }
    return result;
}

int32_t BatteryToolManagerTarnSession::LoadPsetInCalibrationMode(RhpPositive psetNumber)
{
    const int32_t family = getEffectiveToolFamily();
    if (family == BTSessionCalibrationNumbers::familyLunetCom
        || BTSessionCalibrationNumbers::usesCalibrationOffset(family))
        return loadPSet(BTSessionCalibrationNumbers::calibrationNumber(psetNumber, family));
    logError("LoadPsetInCalibrationMode", "Tool Family not handled: " + number(family));
    return statusLoadFailed;
}

// ---- Deleting stored items -------------------------------------------------------------------------------------

int32_t BatteryToolManagerTarnSession::deleteStoredItem(const char* operation, uint8_t kind, RhpPositive itemNumber)
{
    const uint8_t status = sendDeleteStoredData(kind, 1, static_cast<uint16_t>(itemNumber));
    if (status == 0)
        return statusOk;
    logError(operation, "sendDeleteStoredData returned status=" + number(status));
    return statusFailed;
}

int32_t BatteryToolManagerTarnSession::deleteAP(RhpPositive apNumber)
{
    startMeasure(measureDeleteAP);
    const int32_t result = deleteStoredItem("deleteAP", kindAssemblyProcess, apNumber);
    endMeasure(measureDeleteAP);
    return result;
}

int32_t BatteryToolManagerTarnSession::deletePSet(RhpPositive psetNumber)
{
    startMeasure(measureDeletePSet);
    const int32_t result = deleteStoredItem("deletePSet", kindPSet, psetNumber);
    endMeasure(measureDeletePSet);
    return result;
}

int32_t BatteryToolManagerTarnSession::deleteLocalProgram(RhpPositive programNumber)
{
    return deleteStoredItem("deleteLocalProgram", kindLocalProgram, programNumber);
}

int32_t BatteryToolManagerTarnSession::deleteRemovableAccessory(RhpPositive accessoryNumber)
{
    return deleteStoredItem("deleteRemovableAccessory", kindRemovableAccessory, accessoryNumber);
}

int32_t BatteryToolManagerTarnSession::clearTightCodeSlot(const char* operation, uint32_t slot, bool& ended)
{
    ended = true;
    const uint8_t access = sendAccessStoredData(kindTightCode, static_cast<uint16_t>(slot));
    if (access != 0) {
        logError(operation, "sendAccessStoredData returned status=" + number(access));
        return statusFailed;
    }
    RhpBinary frame;
    if (getItsBatteryToolAPIAdapter()->buildFrameTightCode(frame, TightCode()) != statusOk) {
        logError(operation, "Error while building frame");
        return statusFailed;
    }
    const uint8_t written = writeAlpReference("AccessStoredData", octetsOf(frame), false, 0, 0);
    if (written != 0) {
        logError(operation, "Error when writing ref error=" + number(written));
        return statusFailed;
    }
    ended = false;
    const uint8_t reset = sendAccessStoredData(kindReset, 0);
    if (reset != 0) {
        logError(operation, "sendAccessStoredData returned status=" + number(reset));
        return statusFailed;
    }
    return statusOk;
}

int32_t BatteryToolManagerTarnSession::deleteTightCode(OMList<uint32_t>& tightCodes)
{
    static const char* const operation = "deleteTightCode";
    static constexpr uint8_t deleteMode = 1;
    BatteryToolAPIAdapter* adapter = commandsAdapter(operation);
    if (adapter == nullptr)
        return statusFailed;
    uint32_t slotCount = 0;
    if (!adapter->isTightCodeHandled(slotCount, false)) {
        logError(operation, "API not handled");
        return statusNotHandled;
    }
    int32_t result = statusOk;
    for (std::size_t i = 0; i < tightCodes.getCount(); ++i) {
        const uint32_t slot = tightCodes.getAt(i) - 1u;
        if (slot >= slotCount) {
            logError(operation, "API not handled");
            result = statusNotHandled;
            continue;
        }
        if (adapter->isAPIVersionAbove40()) {
            const uint8_t status = sendDeleteStoredData(kindTightCode, deleteMode, static_cast<uint16_t>(slot));
            if (status != 0) {
                logError(operation, "delete Tight Code returned status = " + number(status));
                return statusFailed;
            }
        } else {
            bool ended = false;
            if (clearTightCodeSlot(operation, slot, ended) != statusOk) {
                if (ended)
                    return statusFailed;
                result = statusFailed;
            }
        }
    }
    return result;
}

int32_t BatteryToolManagerTarnSession::deleteAllTightCode()
{
    static const char* const operation = "deleteAllTightCode";
    static constexpr uint16_t allTightCodes = 255;
    BatteryToolAPIAdapter* adapter = commandsAdapter(operation);
    if (adapter == nullptr)
        return statusFailed;
    if (adapter->isAPIVersionAbove40()) {
        const uint8_t status = sendDeleteStoredData(kindTightCode, 1, allTightCodes);
        if (status == 0) {
            logToManager("Delete tight code OK");
            return statusOk;
        }
        logToManager("Delete tight code NOK");
        logError(operation, "sendDeleteStoredData returned status=" + number(status));
        return statusFailed;
    }
    uint32_t slotCount = 0;
    if (!adapter->isTightCodeHandled(slotCount, false))
        return statusFailed;
    int32_t result = statusOk;
    for (uint32_t slot = 0; slot < slotCount; ++slot) {
        bool ended = false;
        if (clearTightCodeSlot(operation, slot, ended) != statusOk) {
            result = statusFailed;
            if (ended)
                break;
        }
    }
    return result;
}

// ---- List GUIDs and acknowledgements ---------------------------------------------------------------------------

int32_t BatteryToolManagerTarnSession::writeListGUID(const char* operation, int32_t functionCode, uint16_t listIndex,
                                                     UniqueIdentifier* identifier, const char* trace)
{
    BatteryToolAPIAdapter* adapter = commandsAdapter(operation);
    if (adapter == nullptr)
        return statusFailed;
    if (functionCode >= 0 && !adapter->isFunctionHandled(static_cast<uint32_t>(functionCode)))
        return statusNotHandled;
    int32_t result = statusFailed;
    const uint8_t access = sendAccessStoredData(kindListGUID, listIndex);
    if (access != 0) {
        logError(operation, "sendAccessStoredData returned status=" + number(access));
    } else {
        RhpBinary frame;
        // A missing GUID is refused as the builder refuses a record it cannot make.
        const int32_t built = identifier != nullptr ? adapter->buildFrameDataMarker(frame, *identifier) : statusFailed;
        if (built != statusOk) {
            logError(operation, "Error while building frame");
            result = built;
        } else {
            logToManager(trace + ProgramRecords::guidText(identifier));
            const uint8_t written = writeAlpReference("AccessStoredData", octetsOf(frame), false, 0, listGUIDSize);
            if (written == 0)
                result = statusOk;
            else
                logError(operation, "Error when writing ref error=" + number(written));
        }
    }
    const uint8_t reset = sendAccessStoredData(kindReset, 0);
    if (reset != 0)
        logError(operation, "sendAccessStoredData returned status=" + number(reset));
    return result;
}

int32_t BatteryToolManagerTarnSession::setAPListGUID(UniqueIdentifier* identifier)
{
    return writeListGUID("setAPListGUID", 0, 0, identifier, "Send list GUID=");
}

int32_t BatteryToolManagerTarnSession::setPSetListGUID(UniqueIdentifier* identifier)
{
    return writeListGUID("setPSetListGUID", 1, 1, identifier, "Send List GUID=");
}

int32_t BatteryToolManagerTarnSession::setRAListGUID(UniqueIdentifier* identifier)
{
    return writeListGUID("setRAListGUID", 2, 2, identifier, "Send List GUID=");
}

int32_t BatteryToolManagerTarnSession::setLocalProgramListGUID(UniqueIdentifier* identifier)
{
    return writeListGUID("setLocalProgramListGUID", -1, 3, identifier, "Send List GUID=");
}

int32_t BatteryToolManagerTarnSession::writeAckGUID(const char* operation, const char* reference,
                                                    UniqueIdentifier* identifier)
{
    const OMString kind(reference);
    RhpBinary frame;
    if (identifier == nullptr || !getItsBatteryToolAPIAdapter()->buildFrameAckGUID(frame, *identifier)) {
        logError(operation, "Error while building " + kind + " ack frame");
        return statusFailed;
    }
    logToManager("Send " + kind + " ack, GUID=" + ProgramRecords::guidText(identifier));
    const uint8_t written = writeAlpReference(kind, octetsOf(frame), false, 0, 0);
    if (written != 0) {
        logError(operation, "Error when writing ref " + kind + " ack error = " + number(written));
        return statusFailed;
    }
    return statusOk;
}

int32_t BatteryToolManagerTarnSession::acknowledgeByGUID(const char* operation, const char* reference,
                                                         UniqueIdentifier* identifier, MeasureIndex measure)
{
    if (commandsAdapter(operation) == nullptr)
        return statusFailed;
    startMeasure(measure);
    const int32_t result = writeAckGUID(operation, reference, identifier);
    endMeasure(measure);
    return result;
}

int32_t BatteryToolManagerTarnSession::setResultAck(UniqueIdentifier* identifier)
{
    return acknowledgeByGUID("setResultAck", "Result", identifier, measureSetResultAck);
}

int32_t BatteryToolManagerTarnSession::setCurveAck(UniqueIdentifier* identifier)
{
    return acknowledgeByGUID("setCurveAck", "Curve", identifier, measureSetCurveAck);
}

int32_t BatteryToolManagerTarnSession::setCurveAckByIndex(int32_t curveIndex)
{
    static const char* const operation = "setCurveAckByIndex";
    BatteryToolAPIAdapter* adapter = commandsAdapter(operation);
    if (adapter == nullptr)
        return statusFailed;
    RhpBinary frame;
    if (!adapter->buildFrameAckCurve(frame, curveIndex)) {
        logError(operation, "Error while building Curve ACK frame");
        return statusFailed;
    }
    const uint8_t written = writeAlpReference("Curve", octetsOf(frame), false, 0, 0);
    if (written != 0) {
        logError(operation, "Error when writing ref Curve ACK error = " + number(written));
        return statusFailed;
    }
    return statusOk;
}

int32_t BatteryToolManagerTarnSession::setLastCurveAck(UniqueIdentifier* identifier, bool curveFlagSet)
{
    static const char* const operation = "setLastCurveAck";
    int32_t result = statusFailed;
    const uint8_t access = sendAccessStoredData(curveFlagSet ? kindCurveFlagSet : kindCurveFlagClear, 0);
    if (access != 0)
        logError(operation, "sendAccessStoredData returned status=" + number(access));
    else if (getItsBatteryToolAPIAdapter() == nullptr)
        logError(operation, ProgramRecords::adapterMissingText);
    else
        result = writeAckGUID(operation, "Curve", identifier);
    const uint8_t reset = sendAccessStoredData(kindReset, 0);
    if (reset != 0)
        logError(operation, "sendAccessStoredData returned status=" + number(reset));
    return result;
}

// ==== end programs

// ==== commands: command frames (selections, modes, tool controls), downloads, program conversion and analysis

namespace sessioncommands {
// The maintenance service whose presence puts the session into live-result mode.
constexpr uint32_t kCommandsLiveResultService = 7;
// What the legacy mode's function code asks of the adapter.
constexpr uint32_t kCommandsLegacyModeFunction = 4;
// Bytes of a "Mode" frame that the selections and the simple modes write.
constexpr uint32_t kCommandsModeSelectionLength = 4;

} // namespace sessioncommands

BatteryToolAPIAdapter* BatteryToolManagerTarnSession::commandsAdapter(const char* function) const
{
    BatteryToolAPIAdapter* adapter = getItsBatteryToolAPIAdapter();
    if (adapter == nullptr)
        logError(function, "itsBatteryToolAPIAdapter is NULL");
    return adapter;
}

void BatteryToolManagerTarnSession::commandsLogInfo(const char* function, const OMString& message) const
{
    if (Loggable::isLevelEnabled(Loggable::INFO))
        log(Loggable::INFO, getLogFileField().c_str(), __LINE__, true, function, message);
}

uint8_t BatteryToolManagerTarnSession::commandsSelect(const char* function, uint16_t kind, uint16_t index)
{
    const uint8_t status = sendAccessStoredData(kind, index);
    if (status != 0)
        logError(function, "sendAccessStoredData returned status=" + number(status));
    return status;
}

int BatteryToolManagerTarnSession::writeBuiltFrame(const char* function, const char* reference, uint32_t length,
                                                   const char* trace, const char* buildFailure,
                                                   const char* writeFailure,
                                                   const std::function<bool(BatteryToolAPIAdapter&, RhpBinary&)>& build)
{
    BatteryToolAPIAdapter* adapter = commandsAdapter(function);
    if (adapter == nullptr)
        return statusFailed;
    RhpBinary frame;
    if (!build(*adapter, frame)) {
        logError(function, buildFailure);
        return statusFailed;
    }
    if (trace != nullptr)
        logToManager(trace);
    const uint8_t status = writeAlpReference(reference, octetsOf(frame), false, 0, length);
    if (status != 0) {
        logError(function, writeFailure + number(status));
        return statusFailed;
    }
    return statusOk;
}

int BatteryToolManagerTarnSession::writeBuiltFrameStatus(
    const char* function, const char* reference, uint32_t length, const char* buildFailure, const char* writeFailure,
    const std::function<int32_t(BatteryToolAPIAdapter&, RhpBinary&)>& build)
{
    BatteryToolAPIAdapter* adapter = commandsAdapter(function);
    if (adapter == nullptr)
        return statusFailed;
    RhpBinary frame;
    const int32_t built = build(*adapter, frame);
    if (built != 0) {
        logError(function, buildFailure + number(built));
        return built;
    }
    const uint8_t status = writeAlpReference(reference, octetsOf(frame), false, 0, length);
    if (status != 0) {
        logError(function, writeFailure + number(status));
        return statusFailed;
    }
    return statusOk;
}

int BatteryToolManagerTarnSession::writeFrameList(const char* function, const char* reference,
                                                  const OMList<RhpBinary>& frames, const char* writeFailure)
{
    for (const RhpBinary& frame : frames) {
        const uint8_t status = writeAlpReference(reference, octetsOf(frame), false, 0, 0);
        if (status != 0) {
            logError(function, writeFailure + number(status));
            return statusFailed;
        }
    }
    return statusOk;
}

int BatteryToolManagerTarnSession::writeNativeWords(const char* function, const char* reference, const uint16_t* words,
                                                    uint32_t count, const char* writeFailure)
{
    // A reference of the host-word list: the words go in the machine's order, the channel leaves them so.
    const OctetData data(reinterpret_cast<const uint8_t*>(words), count * 2);
    const uint8_t status = writeAlpReference(reference, data, false, 0, 0);
    if (status != 0) {
        logError(function, writeFailure + number(status));
        return statusFailed;
    }
    return statusOk;
}

int BatteryToolManagerTarnSession::sendGatedCommand(const char* function, int32_t gateStatus, uint16_t command)
{
    if (gateStatus != 0) {
        if (gateStatus != statusNotHandled)
            logError(function, "Error while building frame");
        return gateStatus;
    }
    const uint8_t status = sendCommand(command);
    if (status != 0) {
        logError(function, "sendCommand returned status=" + number(status));
        return statusFailed;
    }
    return statusOk;
}

int BatteryToolManagerTarnSession::selectAP(APSelectBT* selection)
{
    return writeBuiltFrame(
        "selectAP", "APSelect", 0, nullptr, "Error while building APSelect frame",
        "Error when writing ref APSelect error = ", [selection](BatteryToolAPIAdapter& adapter, RhpBinary& frame) {
            return selection != nullptr && adapter.buildFrameAPSelect(frame, *selection);
        });
}

int BatteryToolManagerTarnSession::selectPSet(PSetSelectBT* selection)
{
    return writeBuiltFrame(
        "selectPSet", "PSetSelect", 0, nullptr, "Error while building PSetSelect frame",
        "Error when writing ref PSetSelect error = ", [selection](BatteryToolAPIAdapter& adapter, RhpBinary& frame) {
            return selection != nullptr && adapter.buildFramePSetSelect(frame, *selection);
        });
}

int BatteryToolManagerTarnSession::selectRemoteControlMode(uint32_t mode)
{
    return writeBuiltFrame("selectRemoteControlMode", "Mode", sessioncommands::kCommandsModeSelectionLength, nullptr,
                           "Error while building RemoteControlModeSelect frame", "Error when writing ref Mode error = ",
                           [mode](BatteryToolAPIAdapter& adapter, RhpBinary& frame) {
                               return adapter.buildFrameRemoteControlModeSelect(frame, mode);
                           });
}

int BatteryToolManagerTarnSession::selectRemoteControlModeFixture(uint32_t mode)
{
    return writeBuiltFrame(
        "selectRemoteControlModeFixture", "Mode", sessioncommands::kCommandsModeSelectionLength, nullptr,
        "Error while building RemoteControlModeSelect frame",
        "Error when writing ref Mode error = ", [mode](BatteryToolAPIAdapter& adapter, RhpBinary& frame) {
            return adapter.buildFrameRemoteControlModeSelectFixture(frame, mode);
        });
}

int BatteryToolManagerTarnSession::selectScreenTestImage(uint32_t image)
{
    return writeBuiltFrameStatus(
        "selectScreenTestImage", "Mode", sessioncommands::kCommandsModeSelectionLength,
        "Error while building ScreenTestSelect frame, tReturn = ", "Error when writing ref Mode error = ",
        [image](BatteryToolAPIAdapter& adapter, RhpBinary& frame) {
            return adapter.buildFrameScreenTestSelect(frame, image);
        });
}

int BatteryToolManagerTarnSession::setLegacyMode(bool legacy)
{
    BatteryToolAPIAdapter* adapter = commandsAdapter("setLegacyMode");
    if (adapter == nullptr)
        return statusFailed;
    if (!adapter->isFunctionHandled(sessioncommands::kCommandsLegacyModeFunction))
        return statusNotHandled;
    return writeBuiltFrameStatus(
        "setLegacyMode", "Mode", sessioncommands::kCommandsModeSelectionLength,
        "Error while building setLegacyMode frame, tReturn = ", "Error when writing ref Mode error = ",
        [legacy](BatteryToolAPIAdapter& a, RhpBinary& frame) { return a.buildFrameSetLegacyMode(frame, legacy); });
}

int BatteryToolManagerTarnSession::setWirelessMode(bool standalone)
{
    return writeBuiltFrame(
        "setWirelessMode", "Mode", sessioncommands::kCommandsModeSelectionLength, "Send WirelessMode",
        "Error while building WirelessMode frame",
        "Error when writing ref Mode error = ", [standalone](BatteryToolAPIAdapter& adapter, RhpBinary& frame) {
            return adapter.buildFrameWirelessMode(frame, standalone);
        });
}

int BatteryToolManagerTarnSession::setMaintenanceMode(bool enter, const OMList<uint32_t>& services)
{
    bLiveResultMode = services.find(sessioncommands::kCommandsLiveResultService);
    bLiveResultNotified = false;
    if (commandsAdapter("setMaintenanceMode") == nullptr)
        return statusFailed;
    if (enter)
        commandsTakePendingLiveResult();
    return writeBuiltFrameStatus(
        "setMaintenanceMode", "Mode", 0, "Error while building setMaintenanceMode frame, tReturn = ",
        "Error when writing ref Mode error = ", [enter, &services](BatteryToolAPIAdapter& adapter, RhpBinary& frame) {
            return adapter.buildFrameSetMaintenanceMode(frame, enter, services);
        });
}

int BatteryToolManagerTarnSession::setTUParameter(TUConfig* config)
{
    return writeBuiltFrame(
        "setTUParameter", "BTTUParameter", 0, "Send TUConfig", "Error while building TUConfig frame",
        "Error when writing ref BTTUParameter error = ", [config](BatteryToolAPIAdapter& adapter, RhpBinary& frame) {
            return config != nullptr && adapter.buildFrameTUConfig(frame, *config);
        });
}

int BatteryToolManagerTarnSession::setToolEvent(const OMList<Enum_BTToolEvent>& first,
                                                const OMList<Enum_BTToolEvent>& second)
{
    return writeBuiltFrame("setToolEvent", "ToolEvent", 0, nullptr, "Error building buildFrameToolEvent frame",
                           "Error when writing ref ToolEvent error = ",
                           [&first, &second](BatteryToolAPIAdapter& adapter, RhpBinary& frame) {
                               return adapter.buildFrameToolEvent(frame, first, second);
                           });
}

int BatteryToolManagerTarnSession::setToolOutputsControl(uint32_t outputs)
{
    BatteryToolAPIAdapter* adapter = commandsAdapter("setToolOutputsControl");
    if (adapter == nullptr)
        return statusFailed;
    RhpBinary frame;
    if (adapter->buildFrameToolOutputs(frame, outputs) != 0) {
        logError("setToolOutputsControl", "Error while building ToolOutputs frame");
        return statusFailed;
    }
    const uint8_t status = writeAlpReference("ToolOutputs", octetsOf(frame), false, 0, 0);
    if (status != 0) {
        logError("setToolOutputsControl", "Error when writing ref ToolOutputs error = " + number(status));
        return statusFailed;
    }
    return statusOk;
}

int BatteryToolManagerTarnSession::setToolLock(ToolLocksBT* locks)
{
    BatteryToolAPIAdapter* adapter = commandsAdapter("setToolLock");
    if (adapter == nullptr)
        return statusFailed;
    OMList<RhpBinary> frames;
    if (locks == nullptr || !adapter->buildFrameToolLocks(frames, *locks)) {
        commandsLogInfo("setToolLock", "No tool lock frame has been returned from the building process");
        return statusFailed;
    }
    if (frames.isEmpty()) {
        logError("setToolLock", "ToolLock frames are empty");
        return statusFailed;
    }
    return writeFrameList("setToolLock", "ToolLock", frames, "Error when writing ref ToolLock error = ");
}

int BatteryToolManagerTarnSession::setFormatNAND(uint16_t value)
{
    BatteryToolAPIAdapter* adapter = commandsAdapter("setFormatNAND");
    if (adapter == nullptr)
        return statusFailed;
    OMList<RhpBinary> frames;
    if (!adapter->buildFrameFormatNand(frames, value)) {
        commandsLogInfo("setFormatNAND", "No frame has been returned from the building process");
        return statusFailed;
    }
    return writeFrameList("setFormatNAND", "DeleteStoredData", frames,
                          "Error when writing ref DeleteStoredData error = ");
}

int BatteryToolManagerTarnSession::setBatchAction(uint16_t action, uint16_t value)
{
    BatteryToolAPIAdapter* adapter = commandsAdapter("setBatchAction");
    if (adapter == nullptr)
        return statusFailed;
    RhpBinary frame;
    if (adapter->buildFrameBatchAction(frame, action, value) != 0) {
        logError("setBatchAction", "Error while building batchAction frame, tReturn = " + number(statusFailed));
        return statusFailed;
    }
    const uint16_t words[] = {action, value};
    return writeNativeWords("setBatchAction", "BatchAction", words, 2, "Error when writing ref BatchAction error = ");
}

int BatteryToolManagerTarnSession::setStartStopMotorTuning(bool start)
{
    BatteryToolAPIAdapter* adapter = commandsAdapter("setStartStopMotorTuning");
    if (adapter == nullptr)
        return statusFailed;
    RhpBinary frame;
    return sendGatedCommand("setStartStopMotorTuning", adapter->buildFrameStartStopTuning(frame, start),
                            start ? commandMotorTuningStart : commandMotorTuningStop);
}

int BatteryToolManagerTarnSession::startGyroCalibration()
{
    BatteryToolAPIAdapter* adapter = commandsAdapter("startGyroCalibration");
    if (adapter == nullptr)
        return statusFailed;
    return sendGatedCommand("startGyroCalibration", adapter->buildFrameStartGyroCalibration(), commandGyroCalibration);
}

int BatteryToolManagerTarnSession::setStartAcknowledge(uint16_t first, uint16_t second)
{
    const uint16_t words[] = {first, second};
    startMeasure(measureSetStartAcknowledge);
    const int result = writeNativeWords("setStartAcknowledge", "StartAcknowledge", words, 2,
                                        "Error when writing ref StartAcknowledge error = ");
    endMeasure(measureSetStartAcknowledge);
    return result;
}

int BatteryToolManagerTarnSession::setToolMutex(uint16_t value)
{
    startMeasure(measureSetToolMutex);
    const int result = writeNativeWords("setToolMutex", "ToolMutex", &value, 1,
                                        "Error when writing ref ToolMutex error = ");
    endMeasure(measureSetToolMutex);
    return result;
}

void BatteryToolManagerTarnSession::commandsTakePendingLiveResult()
{
    // A live result still pending in the tool is read and dropped before the tool changes mode.
    Result scratch;
    (void)readLiveResult(scratch);
}

int BatteryToolManagerTarnSession::setPSet(Cycle* pset, RunReverseParam* runReverse, ToolParameters* toolParameters,
                                           RemovableAccessoryForBT* accessory)
{
    BatteryToolAPIAdapter* adapter = commandsAdapter("setPSet");
    if (adapter == nullptr)
        return statusFailed;
    if (runReverse == nullptr || toolParameters == nullptr || !convertPSet(pset, toolParameters, accessory)) {
        logError("setPSet", "convert error");
        return statusFailed;
    }
    const CycleParameterPerSpindle* spindle = pset->getCycleParameterPerSpindle(static_cast<uint32_t>(mTUNumber));
    const int32_t number = pset->getIId();
    startMeasure(measureSetPSet);
    int result = statusFailed;
    if (commandsSelect("setPSet", kindPSet, static_cast<uint16_t>(number)) == 0) {
        RhpBinary frame;
        const int32_t built = adapter->buildFramePSet(frame, itsSpindlePrgForBT, *runReverse, *spindle,
                                                      *toolParameters);
        if (built != 0) {
            logError("setPSet", "Error while building PSet frame");
            result = built;
        } else {
            logToManager("Send PSet, ID=" + sessioncore::number(number));
            const uint8_t status = writeAlpReference("PSet", octetsOf(frame), false, 0, 0);
            if (status == 0)
                result = statusOk;
            else
                logError("setPSet", "Error when writing ref PSet error = " + sessioncore::number(status));
        }
    }
    commandsSelect("setPSet", kindReset, 0);
    endMeasure(measureSetPSet);
    return result;
}

int BatteryToolManagerTarnSession::setPSetForLunetAdvanced(Cycle* pset, RunReverseParam* runReverse,
                                                           ToolParameters* toolParameters,
                                                           RemovableAccessoryForBT* accessory, CheckReport* report)
{
    BatteryToolAPIAdapter* adapter = commandsAdapter("setPSetForLunetAdvanced");
    if (adapter == nullptr)
        return statusFailed;
    if (toolParameters == nullptr || !convertPSet(pset, toolParameters, accessory)) {
        logError("setPSetForLunetAdvanced", "convert error");
        return statusFailed;
    }
    const int32_t number = pset->getIId();
    int result = statusFailed;
    if (commandsSelect("setPSetForLunetAdvanced", kindLocalProgram, static_cast<uint16_t>(number)) == 0) {
        RhpBinary frame;
        // The builder adds its findings to the caller's report; without one they are dropped.
        CheckReport dropped;
        CheckReport& findings = report != nullptr ? *report : dropped;
        const int32_t built = runReverse != nullptr
                                  ? adapter->buildFrameLocalProgram(frame, *pset, *toolParameters, mTUNumber, findings,
                                                                    *runReverse)
                                  : adapter->buildFrameLocalProgram(frame, *pset, *toolParameters, mTUNumber, findings);
        if (built != 0) {
            if (built != statusNotHandled)
                logError("setPSetForLunetAdvanced", "Error while building frame");
            result = built;
        } else {
            logToManager("Send LocalProgram ID=" + sessioncore::number(number));
            const uint8_t status = writeAlpReference("AccessStoredData", octetsOf(frame), false, 0, 0);
            if (status == 0)
                result = statusOk;
            else
                logError("setPSetForLunetAdvanced", "Writing reference return error=" + sessioncore::number(status));
        }
    }
    commandsSelect("setPSetForLunetAdvanced", kindReset, 0);
    return result;
}

int BatteryToolManagerTarnSession::setAP(AssemblyProcess* process)
{
    BatteryToolAPIAdapter* adapter = commandsAdapter("setAP");
    if (adapter == nullptr)
        return statusFailed;
    if (process == nullptr) {
        logError("setAP", "Error while building AP frame");
        return statusFailed;
    }
    startMeasure(measureSetAP);
    int result = statusFailed;
    if (commandsSelect("setAP", kindAssemblyProcess, static_cast<uint16_t>(process->getUiId())) == 0) {
        RhpBinary frame;
        if (!adapter->buildFrameAP(frame, *process)) {
            logError("setAP", "Error while building AP frame");
        } else {
            logToManager("Send AP, ID=" + number(process->getUiId()));
            const uint8_t status = writeAlpReference("AP", octetsOf(frame), false, 0, 0);
            if (status == 0)
                result = statusOk;
            else
                logError("setAP", "Error when writing ref AP error = " + number(status));
        }
    }
    commandsSelect("setAP", kindReset, 0);
    endMeasure(measureSetAP);
    return result;
}

int BatteryToolManagerTarnSession::setAPinRAM(AssemblyProcess* process)
{
    BatteryToolAPIAdapter* adapter = commandsAdapter("setAPinRAM");
    if (adapter == nullptr)
        return statusFailed;
    startMeasure(measureSetAP);
    RhpBinary frame;
    const int32_t built = process != nullptr ? adapter->buildFrameAPInRAM(frame, *process) : statusFailed;
    int result = statusFailed;
    if (built != 0) {
        logError("setAPinRAM", "Error while building APinRAM frame");
        result = built;
    } else {
        logToManager("Send AP in RAM, ID=" + number(process->getUiId()));
        const uint8_t status = writeAlpReference("APInRAM", octetsOf(frame), false, 0, 0);
        if (status == 0)
            result = statusOk;
        else
            logError("setAPinRAM", "Error when writing ref AP in RAM error = " + number(status));
    }
    endMeasure(measureSetAP);
    return result;
}

int BatteryToolManagerTarnSession::setNewTightCode(IdentifierInfo& info)
{
    BatteryToolAPIAdapter* adapter = commandsAdapter("setNewTightCode");
    if (adapter == nullptr)
        return statusFailed;
    const IdentifierInfo::TightCodes codes = info.getTightCodes();
    const IdentifierInfo::Ids positions = info.getIds();
    int result = statusOk;
    for (uint32_t position : positions) {
        const auto found = codes.find(position + 1);
        if (found == codes.end() || found->second.getSCode().empty())
            continue;
        const TightCode& code = found->second;
        // A code numbered 0 gives the largest index, which no tool has.
        const uint32_t index = code.getUiTightCodeNbr() - 1;
        uint32_t count = 0;
        if (!adapter->isTightCodeHandled(count, false)) {
            result = statusNotHandled;
            continue;
        }
        if (index >= count) {
            result = statusNotHandled;
            logError("setNewTightCode", "API Not handled");
            continue;
        }
        if (commandsSelect("setNewTightCode", kindTightCode, static_cast<uint16_t>(index)) != 0) {
            result = statusFailed;
            break;
        }
        RhpBinary frame;
        const int32_t built = adapter->buildFrameTightCode(frame, code);
        if (built == statusNotHandled)
            continue;
        if (built != 0) {
            logError("setNewTightCode", "Error while building frame");
            result = statusFailed;
            break;
        }
        const uint8_t status = writeAlpReference("AccessStoredData", octetsOf(frame), false, 0, frame.getLength());
        if (status != 0) {
            logError("setNewTightCode", "Error when writing ref error=" + number(status));
            result = statusFailed;
            break;
        }
    }
    if (commandsSelect("setNewTightCode", kindReset, 0) != 0)
        result = statusFailed;
    return result;
}

int BatteryToolManagerTarnSession::sendRemovableAcccessoryParameters(RemovableAccessoryForBT* accessory)
{
    BatteryToolAPIAdapter* adapter = commandsAdapter("sendRemovableAcccessoryParameters");
    if (adapter == nullptr)
        return statusFailed;
    if (accessory == nullptr) {
        logError("sendRemovableAcccessoryParameters", "Error while building RemovableAccessoryParameter frame");
        return statusFailed;
    }
    if (commandsSelect("sendRemovableAcccessoryParameters", kindRemovableAccessory,
                       static_cast<uint16_t>(accessory->getUiID()))
        != 0)
        return statusFailed;
    RhpBinary frame;
    if (!adapter->buildFrameRemovableAccessoryParameter(frame, *accessory)) {
        logError("sendRemovableAcccessoryParameters", "Error while building RemovableAccessoryParameter frame");
        return statusFailed;
    }
    const uint8_t status = writeAlpReference("RAParameters", octetsOf(frame), false, 0, 0);
    if (status != 0) {
        logError("sendRemovableAcccessoryParameters", "Error when writing ref RAParameters error = " + number(status));
        return statusFailed;
    }
    return statusOk;
}

int BatteryToolManagerTarnSession::sendUsrInfo(UsrInfoBT* info)
{
    BatteryToolAPIAdapter* adapter = commandsAdapter("sendUsrInfo");
    if (adapter == nullptr)
        return statusFailed;
    RhpBinary frame;
    if (info == nullptr || !adapter->buildFrameUsrInfo(frame, *info)) {
        logError("sendUsrInfo", "Error while building UsrInfo frame");
        return statusFailed;
    }
    logToManager("Send user info, id=" + number(info->getTId()) + ", status=" + number(info->getTStatus())
                 + ", source=" + number(info->getTSource()));
    const uint8_t status = writeAlpReference("UsrInfo", octetsOf(frame), false, 0, 0);
    if (status != 0) {
        logError("sendUsrInfo", "Error when writing ref UsrInfo error = " + number(status));
        return statusFailed;
    }
    return statusOk;
}

int BatteryToolManagerTarnSession::sendCustomizedProtocol(uint16_t protocolWord, UniqueIdentifier* guid,
                                                          RhpBinary* content)
{
    BatteryToolAPIAdapter* adapter = commandsAdapter("sendCustomizedProtocol");
    if (adapter == nullptr)
        return statusFailed;
    if (guid == nullptr || content == nullptr)
        return statusFailed;
    RhpBinary frame;
    const int32_t built = adapter->buildFrameCustomizedProtocolInfo(frame, *guid, protocolWord, *content);
    if (built != 0)
        return built;
    logToManager("Send customized protocol info");
    if (writeAlpReference("CustomProtocol", octetsOf(frame), false, 0, 0) != 0) {
        logError("sendCustomizedProtocol", "Error when writing ref CustomProtocol");
        return statusFailed;
    }
    return statusOk;
}

BTSessionPSetConversion& BatteryToolManagerTarnSession::loadPSetAnalysis()
{
    itsPSetConversion.bind(itsSpindlePrgForBT, getToolParameters(), mTUNumber, mToolId,
                           [this](const char* function, const OMString& message) { logError(function, message); });
    BTSessionPSetConversion::AnalysisState& state = itsPSetConversion.state();
    state.iCurrentStepIdent = iCurrentStepIdent;
    state.itsCurrentMacStep = itsCurrentMacStep;
    state.iMinStepIdent = iMinStepIdent;
    state.iMaxStepIdent = iMaxStepIdent;
    state.bPSetGenerated = bPSetGenerated;
    state.bCurveStarted = bCurveStarted;
    state.bRehitAdded = bRehitAdded;
    state.bAcceptedForActionOnNok = bAcceptedForActionOnNok;
    return itsPSetConversion;
}

void BatteryToolManagerTarnSession::storePSetAnalysis()
{
    const BTSessionPSetConversion::AnalysisState& state = itsPSetConversion.state();
    iCurrentStepIdent = state.iCurrentStepIdent;
    itsCurrentMacStep = state.itsCurrentMacStep;
    // The walk uses one macro-step relation; the other is only cleared.
    itsSecondMacStep = nullptr;
    iMinStepIdent = state.iMinStepIdent;
    iMaxStepIdent = state.iMaxStepIdent;
    bPSetGenerated = state.bPSetGenerated;
    bCurveStarted = state.bCurveStarted;
    bRehitAdded = state.bRehitAdded;
    bAcceptedForActionOnNok = state.bAcceptedForActionOnNok;
}

bool BatteryToolManagerTarnSession::convertPSet(Cycle* pset, ToolParameters* toolParameters,
                                                RemovableAccessoryForBT* accessory)
{
    (void)toolParameters;
    if (pset == nullptr) {
        logError("convertPSet", "pCycle is NULL");
        return false;
    }
    int32_t code = tPsetAnalysisResult;
    const bool ready = loadPSetAnalysis().convertPSet(*pset, accessory, code);
    tPsetAnalysisResult = code;
    storePSetAnalysis();
    return ready;
}

int BatteryToolManagerTarnSession::psetAnalysisLoop(Cycle* pset)
{
    if (pset == nullptr)
        return BTSessionPSetConversion::kInvalid;
    const int code = loadPSetAnalysis().psetAnalysisLoop(*pset);
    storePSetAnalysis();
    return code;
}

int BatteryToolManagerTarnSession::psetAnalysisAddJog(Cycle* pset)
{
    if (pset == nullptr)
        return BTSessionPSetConversion::kGoOn;
    const int code = loadPSetAnalysis().psetAnalysisAddJog(*pset);
    storePSetAnalysis();
    return code;
}

int BatteryToolManagerTarnSession::psetAnalysisCurrentMacStep(Cycle* pset)
{
    if (pset == nullptr)
        return BTSessionPSetConversion::kInvalid;
    const int code = loadPSetAnalysis().psetAnalysisCurrentMacStep(*pset);
    storePSetAnalysis();
    return code;
}

bool BatteryToolManagerTarnSession::psetAnalysisIsLastStep(Cycle* pset)
{
    return pset != nullptr && loadPSetAnalysis().psetAnalysisIsLastStep(*pset);
}

// ==== end commands

// ==== events: tool events, locks, mutex, user information, protection, identifiers, start acknowledge and condition, subscriptions and event dispatch, LED patterns and flashing, the statechart

namespace {

// Host-order words as the bytes of a reference write.
OctetData eventsHostWordData(const std::vector<uint16_t>& words)
{
    return OctetData(reinterpret_cast<const uint8_t*>(words.data()), static_cast<uint32_t>(words.size() * 2));
}

uint16_t eventsFirstWordValue(const uint8_t* data)
{
    return static_cast<uint16_t>(data[0] << 8 | data[1]);
}

const char* const eventsCallbackMissing = "getItsIBatteryToolManagerCallBack() returned NULL";
const char* const eventsCallbackRelationMissing = "itsIBatteryToolManagerCallBack is NULL";
const char* const eventsAdapterMissing = "itsBatteryToolAPIAdapter is NULL";

} // namespace

// ---- Tool events, locks, mutex, user information and protection -----------------------------------------------

int BatteryToolManagerTarnSession::readToolEvent(OMList<Enum_BTToolEvent>& first, OMList<Enum_BTToolEvent>& second,
                                                 uint32_t& counter1, uint32_t& counter2, uint32_t& counter3,
                                                 bool& hasThirdCounter)
{
    if (itsBatteryToolAPIAdapter == nullptr) {
        logError("readToolEvent", eventsAdapterMissing);
        return statusFailed;
    }
    OctetData data;
    if (!readAlpReference("ToolEvent", data, 0, 0)) {
        logError("readToolEvent", "readAlpReference returned false");
        return statusFailed;
    }
    const int32_t status = getItsBatteryToolAPIAdapter()->extractFrameToolEvent(
        first, second, counter1, counter2, counter3, hasThirdCounter, binaryOf(data));
    if (status != statusOk)
        logError("readToolEvent", "extractFrameToolEvent returned tReturn=" + number(status));
    return status;
}

int BatteryToolManagerTarnSession::readToolLock(ToolLocksBT& locks)
{
    if (itsBatteryToolAPIAdapter == nullptr) {
        logError("readToolLock", eventsAdapterMissing);
        return statusFailed;
    }
    startMeasure(measureGetToolLock);
    int result = statusFailed;
    OctetData data;
    if (!readAlpReference("ToolLock", data, 0, 0)) {
        logError("readToolLock", "readAlpReference returned false");
    } else {
        result = getItsBatteryToolAPIAdapter()->extractFrameToolLocks(locks, binaryOf(data));
        if (result == statusOk)
            logToManager("Read tool locks, NbLocks=" + number(locks.getNbToolLocks()));
        else
            logError("readToolLock", "extractFrameToolLocks returned tReturn=" + number(result));
    }
    endMeasure(measureGetToolLock);
    return result;
}

int BatteryToolManagerTarnSession::readUsrInfo(UsrInfoBT& info)
{
    if (itsBatteryToolAPIAdapter == nullptr) {
        logError("readUsrInfo", eventsAdapterMissing);
        return statusFailed;
    }
    OctetData data;
    if (!readAlpReference("UsrInfo", data, 0, 0)) {
        logError("readUsrInfo", "readAlpReference returned false");
        return statusFailed;
    }
    const int32_t status = getItsBatteryToolAPIAdapter()->extractFrameUsrInfo(info, binaryOf(data));
    if (status == statusOk)
        logToManager("Read user info, id=" + number(info.getTId()) + ", status=" + number(info.getTStatus())
                     + ", source=" + number(info.getTSource()));
    else
        logError("readUsrInfo", "extractFrameUsrInfo returned tReturn=" + number(status));
    return status;
}

int BatteryToolManagerTarnSession::getToolMutex(uint32_t& mutex)
{
    mutex = 0;
    int result = statusFailed;
    startMeasure(measureGetToolMutex);
    OctetData data;
    if (!readAlpReference("ToolMutex", data, 0, 0)) {
        logError("getToolMutex", "Error when reading ref ToolMutex ");
    } else if (data.getLength() < 2) {
        logError("getToolMutex", "Incorrect size=" + number(data.getLength()));
    } else {
        // A host-order reference: the word as stored.
        mutex = hostWordAt(data, 0);
        result = statusOk;
    }
    endMeasure(measureGetToolMutex);
    return result;
}

int BatteryToolManagerTarnSession::checkToolProtection()
{
    const uint8_t status = sendCommand(commandToolProtection);
    if (status == 0)
        return statusOk;
    logError("checkToolProtection", "sendCommand returned status=" + number(status));
    return statusFailed;
}

BatteryToolManagerTarnSession::IBatteryToolManagerCallBack* BatteryToolManagerTarnSession::handlerCallback(
    const char* function, const char* callbackText, bool needsAdapter)
{
    IBatteryToolManagerCallBack* callback = getItsIBatteryToolManagerCallBack();
    if (callback == nullptr) {
        logError(function, callbackText);
        return nullptr;
    }
    if (needsAdapter && itsBatteryToolAPIAdapter == nullptr) {
        logError(function, eventsAdapterMissing);
        return nullptr;
    }
    return callback;
}

void BatteryToolManagerTarnSession::getToolLock(const uint8_t* data, uint16_t wordCount)
{
    IBatteryToolManagerCallBack* callback = handlerCallback("getToolLock", eventsCallbackMissing);
    if (callback == nullptr)
        return;
    ToolLocksBT locks;
    const int32_t status = getItsBatteryToolAPIAdapter()->extractFrameToolLocks(locks, notifiedRecord(data, wordCount));
    if (status != statusOk) {
        logError("getToolLock", "extractFrameToolLocks returned tReturn=" + number(status));
        return;
    }
    logToManager("Callback tool locks, NbLocks=" + number(locks.getNbToolLocks()));
    callback->reportToolLock(locks);
}

void BatteryToolManagerTarnSession::getUsrInfo(const uint8_t* data, uint16_t wordCount)
{
    IBatteryToolManagerCallBack* callback = handlerCallback("getUsrInfo", eventsCallbackMissing);
    if (callback == nullptr)
        return;
    UsrInfoBT info;
    const int32_t status = getItsBatteryToolAPIAdapter()->extractFrameUsrInfo(info, notifiedRecord(data, wordCount));
    if (status != statusOk) {
        logError("getUsrInfo", "extractFrameUsrInfo returned tReturn=" + number(status));
        return;
    }
    logToManager("Callback user info, id=" + number(info.getTId()) + ", status=" + number(info.getTStatus())
                 + ", source=" + number(info.getTSource()));
    callback->reportUsrInfo(info);
}

void BatteryToolManagerTarnSession::getToolEventCounters(const uint8_t* data, uint16_t wordCount)
{
    IBatteryToolManagerCallBack* callback = handlerCallback("getToolEventCounters", eventsCallbackRelationMissing);
    if (callback == nullptr)
        return;
    uint32_t counter1 = 0, counter2 = 0, counter3 = 0;
    bool hasThirdCounter = false;
    const int32_t status = getItsBatteryToolAPIAdapter()->extractFrameToolEventCounters(
        counter1, counter2, counter3, hasThirdCounter, notifiedRecord(data, wordCount));
    if (status != statusOk) {
        logError("getToolEventCounters", "extractFrameToolEventCounters returned tReturn=" + number(status));
        return;
    }
    logToManager("Callback ToolEvent=");
    callback->reportToolEventCounters(counter1, counter2, counter3, hasThirdCounter);
}

void BatteryToolManagerTarnSession::getToolEvent(const uint8_t* data, uint16_t wordCount)
{
    IBatteryToolManagerCallBack* callback = handlerCallback("getToolEvent", eventsCallbackRelationMissing);
    if (callback == nullptr)
        return;
    OMList<Enum_BTToolEvent> first;
    OMList<Enum_BTToolEvent> second;
    uint32_t counter1 = 0, counter2 = 0, counter3 = 0;
    bool hasThirdCounter = false;
    const int32_t status = getItsBatteryToolAPIAdapter()->extractFrameToolEvent(
        first, second, counter1, counter2, counter3, hasThirdCounter, notifiedRecord(data, wordCount));
    if (status != statusOk) {
        logError("getToolEvent", "extractFrameToolEvent returned tReturn=" + number(status));
        return;
    }
    logToManager("Callback ToolEvent=");
    callback->reportToolEvent(first, second, counter1, counter2, counter3, hasThirdCounter);
}

// ---- Scanned identifiers, start acknowledge and start condition -----------------------------------------------

int BatteryToolManagerTarnSession::getIdentifier(OMString& identifier)
{
    if (itsBatteryToolAPIAdapter == nullptr) {
        logError("getIdentifier", eventsAdapterMissing);
        return statusFailed;
    }
    OctetData data;
    if (!readAlpReference("ReceiveFromScanEngine", data, 0, 0)) {
        logError("getIdentifier", "readAlpReference returned false");
        return statusFailed;
    }
    const int32_t status = getItsBatteryToolAPIAdapter()->extractBTFrameIdentifier(identifier, binaryOf(data));
    if (status != statusOk && status != statusNotHandled)
        logError("getIdentifier", "extractBTFrameIdentifier returned tReturn=" + number(status));
    return status;
}

void BatteryToolManagerTarnSession::getReceivedIdentifier(const uint8_t* data, uint16_t wordCount)
{
    IBatteryToolManagerCallBack* callback = handlerCallback("getReceivedIdentifier", eventsCallbackMissing);
    if (callback == nullptr)
        return;
    OMString identifier;
    const int32_t status = getItsBatteryToolAPIAdapter()->extractBTFrameIdentifier(identifier,
                                                                                   notifiedRecord(data, wordCount));
    if (status != statusOk)
        logError("getReceivedIdentifier", "extractBTFrameIdentifier returned tReturn=" + number(status));
    callback->reportIdentifier(identifier, status != statusOk);
}

void BatteryToolManagerTarnSession::getStartAcknowledge(const uint8_t* data, uint16_t wordCount)
{
    IBatteryToolManagerCallBack* callback = handlerCallback("getStartAcknowledge", eventsCallbackMissing, false);
    if (callback == nullptr)
        return;
    if (wordCount != 1) {
        logError("getStartAcknowledge", "Unexpected size=" + number(wordCount));
        return;
    }
    const uint16_t value = eventsFirstWordValue(data);
    logToManager("Callback start acknowledge value=" + number(value));
    callback->reportStartAcknowledge(value, 0);
}

void BatteryToolManagerTarnSession::getStartCondition(const uint8_t* data, uint16_t wordCount)
{
    IBatteryToolManagerCallBack* callback = handlerCallback("getStartCondition", eventsCallbackMissing, false);
    if (callback == nullptr)
        return;
    if (wordCount != 1) {
        logError("getStartCondition", "Unexpected size=" + number(wordCount));
        return;
    }
    const uint16_t value = eventsFirstWordValue(data);
    uint16_t eData = static_cast<uint16_t>(value & 0xFF);
    const uint16_t eSource = static_cast<uint16_t>(value >> 8);
    logToManager("Callback start condition eData=" + number(eData) + ", eSource=" + number(eSource));
    callback->reportStartCondition(eSource, eData);
}

// ---- Subscriptions and event dispatch -------------------------------------------------------------------------

int BatteryToolManagerTarnSession::startSubscription(TarnStackSpecificationPkg::ITarnSubscriptionCallback* callback)
{
    TarnStackSpecificationPkg::ITarnSession* session = getItsITarnSession();
    if (session == nullptr) {
        logError("startSubscription", "No TarnSession");
        return statusFailed;
    }
    const uint8_t level = getApplicationVersionLevel();
    for (const BTSessionSubscriptionPlan::Step& step : BTSessionSubscriptionPlan::standingSet(level)) {
        if (step.announcesToolEvents)
            announceToolEvents(BTSessionSubscriptionPlan::toolEventsOfInterest(level), OMList<Enum_BTToolEvent>());
        uint8_t status = 1;
        if (step.statusStep) {
            // The status reference has a request of its own (the stack refuses it in subscribe).
            TarnStackImplementationPkg::TarnSession* stackSession = session->getTarnSession();
            status = stackSession != nullptr ? stackSession->subscribeToStatusReference() : 1;
        } else {
            status = session->subscribe(callback, step.parameter, step.reference, 0, step.words);
        }
        if (status != 0) {
            logError("startSubscription", step.failureText);
            return statusFailed;
        }
    }
    return statusOk;
}

int BatteryToolManagerTarnSession::stopSubscription()
{
    TarnStackSpecificationPkg::ITarnSession* session = getItsITarnSession();
    if (session == nullptr) {
        logError("stopSubscription", "No TarnSession");
        return statusFailed;
    }
    for (const BTSessionSubscriptionPlan::Step& step :
         BTSessionSubscriptionPlan::withdrawalSet(getApplicationVersionLevel())) {
        if (session->stopSubscription(step.reference) != 0) {
            logError("stopSubscription", step.failureText);
            return statusFailed;
        }
    }
    return statusOk;
}

int BatteryToolManagerTarnSession::startLiveResultSubscription(
    TarnStackSpecificationPkg::ITarnSubscriptionCallback* callback)
{
    TarnStackSpecificationPkg::ITarnSession* session = getItsITarnSession();
    if (session == nullptr) {
        logError("startLiveResultSubscription", "No TarnSession");
        return statusFailed;
    }
    if (itsBatteryToolAPIAdapter == nullptr) {
        logError("startLiveResultSubscription", eventsAdapterMissing);
        return statusFailed;
    }
    if (!getItsBatteryToolAPIAdapter()->isFunctionHandled(liveResultFunctionCode))
        return statusNotHandled;
    if (session->subscribe(callback, BTSessionSubscriptionPlan::usualParameter,
                           BTSessionSubscriptionPlan::liveResultReference, 0,
                           BTSessionSubscriptionPlan::liveResultWords)
        != 0) {
        logError("startLiveResultSubscription", " live result event subscription failure.");
        return statusFailed;
    }
    return statusOk;
}

int BatteryToolManagerTarnSession::stopLiveResultSubscription()
{
    TarnStackSpecificationPkg::ITarnSession* session = getItsITarnSession();
    if (session == nullptr) {
        logError("stopLiveResultSubscription", "No TarnSession");
        return statusFailed;
    }
    if (itsBatteryToolAPIAdapter == nullptr) {
        logError("stopLiveResultSubscription", eventsAdapterMissing);
        return statusFailed;
    }
    if (!getItsBatteryToolAPIAdapter()->isFunctionHandled(liveResultFunctionCode))
        return statusNotHandled;
    if (session->stopSubscription(BTSessionSubscriptionPlan::liveResultReference) != 0) {
        logError("stopLiveResultSubscription", " live result event unsubscription failure.");
        return statusFailed;
    }
    return statusOk;
}

void BatteryToolManagerTarnSession::subscriptionCallback(uint8_t reference, uint16_t* words, uint16_t count)
{
    // The word swap takes no empty array, and no handler has anything to decode.
    if (words == nullptr || count == 0) {
        logError("subscriptionCallback", "Empty notification, reference=" + number(reference));
        return;
    }
    if (!BaseClassesPkg::isHostBigEndian())
        BaseClassesPkg::swapUInt16Array(count, words);
    const uint8_t* data = reinterpret_cast<const uint8_t*>(words);
    switch (reference) {
    case 82:
        getStartAcknowledge(data, count);
        break;
    case 83:
        getStartCondition(data, count);
        break;
    case 87:
        getToolLock(data, count);
        break;
    case 164:
        getUsrInfo(data, count);
        break;
    case 167:
        getToolEventCounters(data, count);
        break;
    case 180:
        getReceivedIdentifier(data, count);
        break;
    case 22:
    case 158:
    case 161:
    case 162:
    case 166:
        forwardNotification(reference, data, count);
        break;
    default:
        logError("subscriptionCallback", "Unknown reference=" + number(reference));
        break;
    }
}

void BatteryToolManagerTarnSession::forwardNotification(uint8_t reference, const uint8_t* data, uint16_t wordCount)
{
    switch (reference) {
    case 22:
        getSupervisorStatus(data, wordCount);
        break;
    case 158:
        getResultCount(data, wordCount);
        break;
    case 161:
        getSelectAP(data, wordCount);
        break;
    case 162:
        getSelectPSet(data, wordCount);
        break;
    case 166:
        getLiveResult(data, wordCount);
        break;
    default:
        break;
    }
}

int BatteryToolManagerTarnSession::announceToolEvents(const OMList<Enum_BTToolEvent>& first,
                                                      const OMList<Enum_BTToolEvent>& second)
{
    return setToolEvent(first, second);
}

// ---- LED requests ---------------------------------------------------------------------------------------------

void BatteryToolManagerTarnSession::processLedActivation(uint32_t kind, uint32_t led, uint64_t value, uint32_t first,
                                                         uint32_t second, uint32_t third)
{
    if (kind == evActivateLed::kindSetLed) {
        process_setLed(led, static_cast<uint32_t>(value & 0xFFFFFFFFu), static_cast<uint32_t>(value >> 32), first);
    } else if (kind == evActivateLed::kindFlashTool) {
        double frequency = 0;
        std::memcpy(&frequency, &value, sizeof frequency);
        process_flashTool(led, frequency, first, static_cast<uint16_t>(second), static_cast<uint16_t>(third));
    } else {
        logError("processLedActivation", "Unknown type of Led activation : " + number(kind));
    }
}

void BatteryToolManagerTarnSession::process_setLed(uint32_t led, uint32_t mode, uint32_t percentage, uint32_t phase)
{
    TimeMeasure* measure = getLedTimeMeasure();
    if (measure != nullptr)
        measure->TopStart();
    std::size_t slot = 0;
    if (!BTSessionLedWords::slotOfLed(led, slot)) {
        // Refused: no slot of its own, and the table stays as it was.
        logError("process_setLed", " Unknown led " + number(led));
    } else {
        setLedPatternByte(
            slot, computeLedPattern(static_cast<uint8_t>(mode & 0xFF), static_cast<uint8_t>(percentage & 0xFF), phase));
        AlpRefHandlerSpecificationPkg::IAlpRefHandlerTool* handler = getItsIAlpRefHandlerTool();
        int words = 0;
        if (handler == nullptr || !handler->getNumberOfWord("LEDpattern", words)) {
            logError("process_setLed", " Could not get size of the reference!");
        } else {
            OctetData data = eventsHostWordData(BTSessionLedWords::patternWords(getLedPattern(), words));
            const uint8_t status = handler->writeReference("LEDpattern", data, false);
            if (status != 0)
                logError("process_setLed",
                         "error " + number(status) + " when writing LEDpattern for led " + number(led));
        }
    }
    if (measure != nullptr)
        measure->TopEnd();
}

void BatteryToolManagerTarnSession::process_flashTool(uint32_t led, double frequency, uint32_t dutyCycle,
                                                      uint16_t repeat, uint16_t intensity)
{
    AlpRefHandlerSpecificationPkg::IAlpRefHandlerTool* handler = getItsIAlpRefHandlerTool();
    if (handler == nullptr) {
        logError("process_flashTool", " Cannot send request FlashTool: itsIAlpRefHandlerTool is NULL !");
        return;
    }
    if (!(frequency > 0)) {
        logError("process_flashTool", " Cannot send request FlashTool: requested frequency is nagative or null ");
        return;
    }
    bool maskKnown = true;
    OctetData data = eventsHostWordData(
        BTSessionLedWords::flashWords(led, frequency, dutyCycle, repeat, intensity, maskKnown));
    if (!maskKnown)
        logError("process_flashTool", " Unknown led " + number(led));
    const uint8_t status = handler->writeReference("FlashTool", data, false);
    if (status != 0)
        logError("process_flashTool", "error " + number(status) + " when writing FlashTool ");
}

// ---- The statechart -------------------------------------------------------------------------------------------

bool BatteryToolManagerTarnSession::startBehavior()
{
    if (isBehaviorStarted())
        return false;
    const bool started = OMReactive::startBehavior();
    if (started)
        start();
    return started;
}

void BatteryToolManagerTarnSession::enterDefaultState()
{
    rootState_active = 1;
    watchState = watchIdle;
}

void BatteryToolManagerTarnSession::armResultWatch()
{
    itsTimeout = scheduleTimeout(BatteryToolSessionTimings::resultPollPeriodMs(), "waitingForAResult");
}

bool BatteryToolManagerTarnSession::onTimeoutDestroyed(IOxfTimeout* timeout)
{
    if (timeout == itsTimeout)
        itsTimeout = nullptr;
    return OMReactive::onTimeoutDestroyed(timeout);
}

void BatteryToolManagerTarnSession::checkForResult()
{
    checkResultProduction();
}

IOxfReactive::TakeEventStatus BatteryToolManagerTarnSession::processEvent()
{
    IOxfEvent* event = getCurrentEvent();
    if (event == nullptr || rootState_active == 0)
        return NotConsumed;
    const IOxfEvent::ID id = event->getId();
    if (id == evTerminate::Id) {
        cancelTimeout(&itsTimeout);
        watchState = watchNone;
        rootState_active = 0;
        markTerminated(0);
        return Consumed;
    }
    if (id == evActivateLed::Id) {
        const evActivateLed* request = static_cast<const evActivateLed*>(event);
        processLedActivation(request->getWord(0), request->getWord(1), request->getUInt64(2), request->getWord(4),
                             request->getWord(5), request->getWord(6));
        return Consumed;
    }
    if (watchState == watchIdle) {
        if (id != msgStartWaitingForAResult::Id)
            return NotConsumed;
        watchState = watchWaiting;
        checkForResult();
        armResultWatch();
        return Consumed;
    }
    if (watchState != watchWaiting)
        return NotConsumed;
    if (id == OMTimeoutEventId) {
        // A timeout that is no longer the pending one is left alone.
        if (event != itsTimeout)
            return NotConsumed;
        itsTimeout = nullptr; // delivered: the framework frees it
        checkForResult();
        armResultWatch();
        return Consumed;
    }
    if (id == msgStopWaitingForAResult::Id || id == evReqError::Id) {
        cancelTimeout(&itsTimeout);
        watchState = watchIdle;
        return Consumed;
    }
    return NotConsumed;
}

// ==== end events

// ==== diag: remote control, display buttons, wireless mode, customized protocol, removable accessories, diagnostics, battery information, version report, transducer torque, ADC readings, traces and flushes

// ---- Remote control through "Mode" ----------------------------------------------------------------------------

int BatteryToolManagerTarnSession::diagRemoteControl(const char* function, bool fixture, bool release)
{
    return writeBuiltFrame(
        function, "Mode", 4, nullptr, "Error while building RemoteControlStart frame",
        "Error when writing ref Mode error = ", [fixture, release](BatteryToolAPIAdapter& adapter, RhpBinary& frame) {
            return fixture ? adapter.buildFrameRemoteControlStartFixture(frame, release)
                           : adapter.buildFrameRemoteControlStart(frame, release, 0);
        });
}

void BatteryToolManagerTarnSession::diagWaitForReleaseResult()
{
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(defaultReleaseWaitLimitMs);
    while (!getBDisconnecting() && getItsITarnSession() != nullptr) {
        if (hasAResultBeenProduced())
            return;
        if (std::chrono::steady_clock::now() >= deadline) {
            logError("remoteControlUnpressTrigger", "no result after the release");
            return;
        }
        BatteryToolSessionTimings::pause(defaultReleasePollPauseMs);
    }
}

int BatteryToolManagerTarnSession::remoteControlUnpressTrigger()
{
    const char* function = "remoteControlUnpressTrigger";
    if (commandsAdapter(function) == nullptr)
        return statusFailed;
    const bool running = isTighteningRunning();
    const int result = diagRemoteControl(function, false, true);
    if (result == statusOk && running)
        diagWaitForReleaseResult();
    return result;
}

int BatteryToolManagerTarnSession::remoteControlPressTriggerFixture()
{
    return diagRemoteControl("remoteControlPressTriggerFixture", true, false);
}

int BatteryToolManagerTarnSession::remoteControlUnpressTriggerFixture()
{
    const char* function = "remoteControlUnpressTriggerFixture";
    if (commandsAdapter(function) == nullptr)
        return statusFailed;
    (void)isTighteningRunning();
    return diagRemoteControl(function, true, true);
}

// ---- Queries through "Mode" -----------------------------------------------------------------------------------

int BatteryToolManagerTarnSession::readDisplayButtonsStatus(bool& button1, bool& button2, bool& button3, bool& button4,
                                                            bool& button5, bool& button6, bool& button7)
{
    const char* function = "readDisplayButtonsStatus";
    if (writeBuiltFrame(function, "Mode", 2, nullptr, "Error while building DisplayButtonsStatus frame",
                        "Error when writing ref Mode error = ",
                        [](BatteryToolAPIAdapter& adapter, RhpBinary& frame) {
                            return adapter.buildFrameDisplayButtonsStatus(frame) == 0;
                        })
        != statusOk)
        return statusFailed;
    OctetData answer;
    if (!readAlpReference("Mode", answer, 0, 4))
        return statusFailed;
    const int32_t status = getItsBatteryToolAPIAdapter()->extractFrameDisplayButtonsStatus(
        binaryOf(answer), button1, button2, button3, button4, button5, button6, button7);
    if (status != 0) {
        logToManager("Retrieved DisplayButtonsStatus decoding error");
        logError(function, "extractFrameDisplayButtonsStatus returned tReturn=" + number(status));
        return statusFailed;
    }
    return statusOk;
}

int BatteryToolManagerTarnSession::getWirelessMode(bool& standalone)
{
    const char* function = "getWirelessMode";
    if (writeBuiltFrame(function, "Mode", 2, nullptr, "Error while building WirelessMode frame",
                        "Error when writing ref Mode error = ",
                        [](BatteryToolAPIAdapter& adapter, RhpBinary& frame) {
                            return adapter.buildFrameWirelessMode(frame, false);
                        })
        != statusOk)
        return statusFailed;
    OctetData answer;
    if (!readAlpReference("Mode", answer, 0, 4)) {
        logError(function, "readAlpReference Mode returned false");
        return statusFailed;
    }
    const int32_t status = getItsBatteryToolAPIAdapter()->extractFrameWirelessMode(binaryOf(answer), standalone);
    if (status != 0)
        logError(function, "extractFrameWirelessMode returned tReturn=" + number(status));
    return status;
}

// ---- Stored records -------------------------------------------------------------------------------------------

int BatteryToolManagerTarnSession::readCustomizedProtocol(UniqueIdentifier& identifier)
{
    const char* function = "readCustomizedProtocol";
    BatteryToolAPIAdapter* adapter = commandsAdapter(function);
    if (adapter == nullptr)
        return statusFailed;
    const int32_t handled = adapter->isCustomizedProtocolHandled();
    if (handled != 0)
        return handled;
    OctetData record;
    if (!readAlpReference("CustomProtocol", record, 0, 0)) {
        logError(function, "readAlpReference returned false");
        return statusFailed;
    }
    return adapter->extractFrameCustomizedProtocolInfo(identifier, binaryOf(record));
}

int BatteryToolManagerTarnSession::readRemovableAcccessoryParameters(uint16_t number, RemovableAccessory& accessory)
{
    const char* function = "readRemovableAcccessoryParameters";
    BatteryToolAPIAdapter* adapter = commandsAdapter(function);
    if (adapter == nullptr)
        return statusFailed;
    const uint8_t selected = sendAccessStoredData(kindRemovableAccessory, number);
    if (selected != 0) {
        logError(function, "sendAccessStoredData returned status=" + sessioncore::number(selected));
        return statusFailed;
    }
    OctetData record;
    if (!readAlpReference("RAParameters", record, 0, 0)) {
        logError(function, "readAlpReference RAParameters returned false");
        return statusFailed;
    }
    const int32_t status = adapter->extractFrameRemovableAccessoryParameter(accessory, binaryOf(record));
    if (status != 0)
        logError(function, "extractFrameRemovableAccessoryParameter returned tReturn=" + sessioncore::number(status));
    return status;
}

// ---- Motor tuning, gyro and shunt calibration -----------------------------------------------------------------

int BatteryToolManagerTarnSession::getStatusAfterMotorTuning(OMString& text)
{
    const char* function = "getStatusAfterMotorTuning";
    uint16_t supervisor[4] = {};
    uint16_t maintenance[3] = {};
    uint16_t buttons[2] = {0x0400, 0};
    // Each step runs only while the steps before it succeeded; the first failure is logged.
    auto step = [this, function](bool ok, const OMString& failure) {
        if (!ok)
            logError(function, failure);
        return ok;
    };
    auto clearMode = [this, step]() {
        const uint8_t status = writeAlpReference("Mode", OctetData(sessiondiag::modeClear, 2), false, 0, 0);
        return step(status == 0, "Error when writing ref Mode error = " + number(status));
    };
    OctetData data;
    bool ok = step(readAlpReference("SupervisorStatus", data, 0, 0) && data.getLength() >= 8,
                   "Error when reading ref Supervisor Status");
    for (uint32_t i = 0; ok && i < 4; ++i)
        supervisor[i] = hostWordAt(data, i);
    if (ok) {
        OMList<uint32_t> services;
        for (uint32_t service = 0; service < 12; ++service)
            services.add(service);
        ok = step(setMaintenanceMode(true, services) != statusFailed, "Error when enter in 'maintenance mode'");
    }
    if (ok)
        ok = step(readAlpReference("Mode", data, 0, 0) && data.getLength() >= 6,
                  "Error when reading ref MaintenanceMode Status");
    for (uint32_t i = 0; ok && i < 3; ++i)
        maintenance[i] = bigEndianWordAt(data, 2 * i);
    ok = ok && clearMode();
    if (ok) {
        bool b[7] = {};
        ok = step(readDisplayButtonsStatus(b[0], b[1], b[2], b[3], b[4], b[5], b[6]) != statusFailed,
                  "Error when reading ref Mode 'Buttuns Status'");
        buttons[1] = BTSessionDiagnosticsText::buttonsWord(b[0], b[1], b[2], b[3], b[4], b[5], b[6]);
    }
    ok = ok && clearMode();
    if (ok)
        ok = step(setMaintenanceMode(false, OMList<uint32_t>()) != statusFailed, "Error when exit 'maintenance mode'");
    if (!ok) {
        logError(function, "Error when reading the Status after motor tuning");
        return statusFailed;
    }
    text = BTSessionDiagnosticsText::statusAfterMotorTuning(supervisor, maintenance, buttons);
    return statusOk;
}

OMString BatteryToolManagerTarnSession::decodeTraceBuffer(const uint8_t* buffer, bool& errorEntry)
{
    return BTSessionDiagnosticsText::decodeTraceBuffer(buffer, errorEntry);
}

int BatteryToolManagerTarnSession::getLogsAfterMotorTuning(RhpBoolean erase, OMString& text)
{
    const uint32_t size = BTSessionDiagnosticsText::traceBufferSize;
    OctetData data;
    if (!readAlpReference("Traces_buff", data, 0, 0) || data.getLength() < size) {
        text += "\r\nCan't read the Tool Trace-Buffer!\r\n";
        return statusFailed;
    }
    bool errorEntry = false;
    text = decodeTraceBuffer(data.getData(), errorEntry);
    text += BTSessionDiagnosticsText::rawTraceDump(data.getData(), size);
    if (!errorEntry || !erase)
        return statusOk;
    const uint8_t status = writeAlpReference("Traces_cmd", OctetData(sessiondiag::traceErase, 2), false, 0, 0);
    if (status != 0) {
        logError("getLogsAfterMotorTuning", "Error when writing ref Traces_cmd, error = " + number(status));
        text += "\r\nCan't erase Trace-Buffer\r\n";
        return statusFailed;
    }
    text += "\r\nTrace-Buffer erased\r\n";
    return statusOk;
}

int BatteryToolManagerTarnSession::diagReadRecord(const char* function, uint32_t functionCode, const char* reference,
                                                  const char* readFailure, RhpBinary& record)
{
    BatteryToolAPIAdapter* adapter = commandsAdapter(function);
    if (adapter == nullptr)
        return statusFailed;
    if (functionCode != 0 && !adapter->isFunctionHandled(functionCode))
        return statusNotHandled;
    OctetData data;
    if (!readAlpReference(reference, data, 0, 0)) {
        logError(function, readFailure);
        return statusFailed;
    }
    record = binaryOf(data);
    return statusOk;
}

int BatteryToolManagerTarnSession::diagCommandStatus(const char* function, bool gyro, RhpPositive& status,
                                                     RhpPositive& progression)
{
    RhpBinary record;
    const int read = diagReadRecord(function, 0, "Command", "readAlpReference error", record);
    if (read != statusOk)
        return read;
    BatteryToolAPIAdapter& adapter = *getItsBatteryToolAPIAdapter();
    const int32_t result = gyro ? adapter.extractFrameGetGyroCalibrationStatus(status, progression, record)
                                : adapter.extractFrameGetTuningStatus(status, progression, record);
    if (result != 0)
        logError(function,
                 OMString(gyro ? "extractFrameGetGyroCalibrationStatus error: " : "extractFrameGetTuningStatus error: ")
                     + number(result));
    return result;
}

int BatteryToolManagerTarnSession::getTuningStatus(RhpPositive& status, RhpPositive& progression)
{
    return diagCommandStatus("getTuningStatus", false, status, progression);
}

int BatteryToolManagerTarnSession::getGyroCalibrationStatus(RhpPositive& status, RhpPositive& progression)
{
    return diagCommandStatus("getGyroCalibrationStatus", true, status, progression);
}

int BatteryToolManagerTarnSession::getShuntCalibrationReport(int& first, int& second, int& third, int& fourth)
{
    first = second = third = fourth = 0;
    OctetData data;
    if (!readAlpReference("LastShuntCalibration", data, 0, 0)) {
        logError("getShuntCalibrationReport", " Impossible to read reference");
        return statusFailed;
    }
    if (data.getLength() < 8)
        return statusFailed;
    // Each value a signed 16-bit number, its low-order byte first.
    auto value = [&data](uint32_t offset) {
        const uint8_t* bytes = data.getData() + offset;
        return static_cast<int>(static_cast<int16_t>(bytes[0] | (bytes[1] << 8)));
    };
    first = value(0);
    second = value(2);
    if (getItsTorqueConfiguration().getIsSecondEmbeddedTorquePresent()) {
        third = value(4);
        fourth = value(6);
    }
    return statusOk;
}

// ---- Battery --------------------------------------------------------------------------------------------------

int BatteryToolManagerTarnSession::readBatteryInfos(RhpPositive& type, RhpPositive& version, RhpPositive& soc,
                                                    RhpPositive& soh)
{
    const char* function = "readBatteryInfos";
    RhpBinary record;
    const int read = diagReadRecord(function, sessiondiag::batteryInfosFunction, "BatteryInfos",
                                    "readAlpReference returned false", record);
    if (read != statusOk)
        return read;
    const int32_t status = getItsBatteryToolAPIAdapter()->extractFrameBatteryInfos(record, type, version, soc, soh);
    if (status != 0)
        logError(function, "extractFrameBatteryInfos Error=" + number(status));
    return status;
}

int BatteryToolManagerTarnSession::readBatterySerialNumber(OMString& serial)
{
    const char* function = "readBatterySerialNumber";
    BatteryToolAPIAdapter* adapter = commandsAdapter(function);
    if (adapter == nullptr)
        return statusFailed;
    if (!adapter->isFunctionHandled(sessiondiag::batterySerialFunction))
        return statusNotHandled;
    RhpBinary request;
    if (!adapter->buildFrameSAPProtocol(request)) {
        logError(function, "buildFrameSAPProtocol ERROR");
        return statusFailed;
    }
    if (writeAlpReference("SAPProtocol", octetsOf(request), true, 0, 0) != 0) {
        logError(function, "writeAlpReference ERROR");
        return statusFailed;
    }
    BatteryToolSessionTimings::pause(BatteryToolSessionTimings::serialNumberWaitMs());
    OctetData answer;
    if (!readAlpReference("SAPProtocol", answer, 0, 0)) {
        logError(function, "readAlpReference ERROR");
        return statusFailed;
    }
    const int32_t status = adapter->extractFrameSAPProtocol(binaryOf(answer), serial);
    if (status != 0)
        logError(function, "extractFrameSAPProtocol Error=" + number(status));
    return status;
}

int BatteryToolManagerTarnSession::getBatteryVoltage(RhpPositive& voltage)
{
    OctetData data;
    if (!readAlpReference("PowerSupply", data, 0, 0) || data.getLength() < 2) {
        logError("getBatteryVoltage", "Error when reading ref PowerSupply");
        return statusFailed;
    }
    voltage = BTSessionDiagnosticsText::batteryVoltage(bigEndianWordAt(data, 0));
    return statusOk;
}

// ---- Version report, transducer, ADC, traces and flushes -----------------------------------------------------

int BatteryToolManagerTarnSession::appendToolVersionReport(OMString* text)
{
    if (text == nullptr)
        return statusFailed;
    int result = statusFailed;
    // One block per reference: its lines (each label followed by the next two-byte field) when the reply holds
    // at least minimum bytes and, for exact, no more; the "Can't read" line when the read fails.
    struct Block {
        const char* reference;
        uint32_t minimum;
        bool exact;
        const char* heading;
        std::vector<const char*> labels;
        const char* unreadable;
    };
    const Block blocks[] = {
        {"ApplicationVersion",
         12,
         false,
         "\r\nTool Version :",
         {"\r\n - Version  : 0x", "\r\n - Revision : 0x", "\r\n - Build    : 0x", "\r\n - CRC of Appli : 0x",
          "\r\n - CRC of NAND (in-build) : 0x", "\r\n - CRC of NAND (in-flash) : 0x"},
         "\r\nCan't read Software Version !"},
        {"EEPROMRevision",
         2,
         true,
         "\r\nEEPROM Version :",
         {"\r\n - External : 0x"},
         "\r\nCan't read EEPROMRevision !"},
        {"Releases", 2, false, "", {"\r\nRelease : 0x"}, "\r\nCan't read Releases version !"},
        {"SupervisorStatus",
         4,
         false,
         "\r\nTool Error :",
         {"\r\n - Word1 : 0x", "\r\n - Word2 : 0x"},
         "\r\nCan't read Tool Error ! !"},
        {"ToolMutex", 2, false, "\r\nTool Mutex :", {"\r\n - Mutex : 0x"}, "\r\nCan't read Tool Mutex !"},
        {"ResultCount",
         4,
         false,
         "\r\nResult/Curve Counters :",
         {"\r\n - Result Count : ", "\r\n - Curve Count : "},
         "\r\nCan't read Counters !"},
    };
    for (const Block& block : blocks) {
        OctetData data;
        if (!readAlpReference(block.reference, data, 0, 0)) {
            *text += block.unreadable;
            *text += "\r\n";
            continue;
        }
        if (data.getLength() < block.minimum || (block.exact && data.getLength() != block.minimum))
            continue;
        *text += block.heading;
        for (std::size_t i = 0; i < block.labels.size(); ++i) {
            *text += block.labels[i];
            *text += BTSessionDiagnosticsText::hexBytes(data.getData() + 2 * i, 2);
        }
        *text += "\r\n";
        if (&block == &blocks[0])
            result = statusOk;
    }
    APSelectBT ap;
    if (readSelectedAP(ap) == statusOk) {
        *text += OMString::format("\r\nSelected AP :\r\n - ID : %u", static_cast<unsigned>(ap.getUiId()));
        *text += "\r\n - GUID : " + ap.getItsUniqueIdentifier()->getUUIDString();
    } else {
        *text += "\r\nCan't read the current Selected AP !";
    }
    *text += "\r\n";
    PSetSelectBT pset;
    if (readSelectedPset(pset) == statusOk) {
        *text += OMString::format("\r\nSelected PSet :\r\n - ID : %u\r\n - Source : %i",
                                  static_cast<unsigned>(pset.getUiId()), static_cast<int>(pset.getSelectionSource()));
        *text += "\r\n - GUID : " + pset.getItsUniqueIdentifier()->getUUIDString();
    } else {
        *text += "\r\nCan't read the current Selected PSet !";
    }
    *text += "\r\n";
    return result;
}

int BatteryToolManagerTarnSession::readTransducerTorque(RhpPositive& raw, RhpPositive& zeroPoint)
{
    OctetData data;
    if (!readAlpReference("Torque", data, 0, 0) || data.getLength() < 4) {
        logError("readTransducerTorque", "Error when reading ref Torque");
        return statusFailed;
    }
    raw = bigEndianWordAt(data, 0);
    zeroPoint = bigEndianWordAt(data, 2);
    return statusOk;
}

int BatteryToolManagerTarnSession::readADCDriver3(ADCDriver3BT& readings)
{
    RhpBinary record;
    const int read = diagReadRecord("readADCDriver3", 0, "ADCDriver3", "readAlpReference ERROR", record);
    return read != statusOk ? read : getItsBatteryToolAPIAdapter()->extractFrameADCDriver3(readings, record);
}

int BatteryToolManagerTarnSession::readTraces(OMString* text)
{
    if (text == nullptr)
        logError("readTraces", "sTraces is NULL");
    else
        text->Empty();
    return statusFailed;
}

int BatteryToolManagerTarnSession::diagFlush(const char* function, uint8_t kind)
{
    const uint8_t status = sendDeleteStoredData(kind, 0, 0);
    if (status == 0)
        return statusOk;
    logError(function, "sendDeleteStoredData returned status=" + number(status));
    return statusFailed;
}

int BatteryToolManagerTarnSession::flushAllTraceAndLog()
{
    return diagFlush("flushAllTraceAndLog", kindTraceAndLog);
}

int BatteryToolManagerTarnSession::flushAllUsrInfo()
{
    return diagFlush("flushAllUsrInfo", kindUsrInfo);
}

// ==== end diag

} // namespace BatteryToolTarnDeviceManagerImplementationPkg

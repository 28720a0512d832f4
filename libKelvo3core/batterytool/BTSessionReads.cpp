#include "batterytool/BTSessionReads.h"

#include "batterytool/BTSessionBytes.h"
#include "batterytool/BatteryToolManagerTarnSession.h"
#include "batterytool/evReqError.h"
#include "batterytool/msgStartWaitingForAResult.h"
#include "batterytool/msgStopWaitingForAResult.h"
#include "tarn/OctetData.h"
#include "toolframes/BTCorruptedResultDump.h"
#include "toolframes/BatteryToolAPIAdapter.h"

#include <ctime>
#include <filesystem>
#include <system_error>
#include "batterytool/BTSessionRecordDump.h"
#include "batterytool/Enum_TighteningStatus.h"
#include "framework/OMEvent.h"
#include "results/Curve.h"
#include "results/Result.h"

#include <cstring>

namespace BatteryToolTarnDeviceManagerImplementationPkg {

namespace sessionreads {

// Whether the marker file of the name is in the dump folder of the unreadable records.
bool markerFileExists(const char* name)
{
    const OMString folder = BTCorruptedResultDump::getFolder();
    if (folder.empty())
        return false;
    std::error_code ignored;
    return std::filesystem::exists(std::filesystem::path(folder.str()) / name, ignored);
}

} // namespace sessionreads

BTSessionReads::BTSessionReads(BatteryToolManagerTarnSession& session) : itsSession(session) {}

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

int BTSessionReads::readDeviceStatus(uint16_t& status)
{
    OctetData data;
    if (itsSession.readAlpReference("DeviceStatus", data, 0, 0) && data.getLength() >= 2) {
        status = BTSessionBytes::hostWordAt(data, 0);
        return BatteryToolManagerTarnSession::statusOk;
    }
    itsSession.logError("readDeviceStatus", "Error when reading ref DeviceStatus");
    return BatteryToolManagerTarnSession::statusFailed;
}

bool BTSessionReads::deviceStatusBit(const char* function, const char* failure, uint16_t mask)
{
    uint16_t status = 0;
    if (itsSession.readDeviceStatus(status) != BatteryToolManagerTarnSession::statusOk) {
        itsSession.logError(function, failure);
        return false;
    }
    return (status & mask) != 0;
}

bool BTSessionReads::isTighteningRunning()
{
    return deviceStatusBit("isTighteningRunning", "readDeviceStatus failed!", 0x8000);
}

bool BTSessionReads::isToolReadyToRun()
{
    return deviceStatusBit("isToolReadyToRun", " readDeviceStatus NOK!", 0x0800);
}

int BTSessionReads::readSupervisorStatus(uint32_t& value1, uint32_t& value2)
{
    OctetData data;
    if (itsSession.readAlpReference("SupervisorStatus", data, 0, 0) && data.getLength() >= 8) {
        value1 = BTSessionBytes::hostWordAt(data, 0) + 65536u * BTSessionBytes::hostWordAt(data, 1);
        value2 = BTSessionBytes::hostWordAt(data, 2) & 0x1FFFu;
        return BatteryToolManagerTarnSession::statusOk;
    }
    itsSession.logError("readSupervisorStatus", "Error when reading ref SupervisorStatus");
    return BatteryToolManagerTarnSession::statusFailed;
}

bool BTSessionReads::supervisorStatusBit(const char* function, uint32_t mask)
{
    uint32_t value1 = 0;
    uint32_t value2 = 0;
    if (itsSession.readSupervisorStatus(value1, value2) != BatteryToolManagerTarnSession::statusOk) {
        itsSession.logError(function, "Error when reading ref SupervisorStatus");
        return false;
    }
    return (value1 & mask) != 0;
}

bool BTSessionReads::isCalibrationRunning()
{
    return supervisorStatusBit("isCalibrationRunning", 0x10u);
}

bool BTSessionReads::isFormatNANDneeded()
{
    return supervisorStatusBit("isFormatNANDneeded", 0x80u);
}

int BTSessionReads::readSupervisorExtendedStatus(int index, uint32_t& value)
{
    if (index < 0 || index > lastExtendedStatusIndex) {
        itsSession.logError("readSupervisorExtendedStatus",
                            "Param out of range when reading ref SupervisorExtendedStatus");
        return 5;
    }
    OctetData data;
    if (itsSession.readAlpReference("SupervisorExtendedStatus", data, 0, 0) && data.getLength() >= 12
        && data.getLength() >= 2u * static_cast<uint32_t>(index) + 2) {
        value = BTSessionBytes::hostWordAt(data, static_cast<uint32_t>(index));
        return BatteryToolManagerTarnSession::statusOk;
    }
    itsSession.logError("readSupervisorExtendedStatus", "Error when reading ref SupervisorExtendedStatus");
    return BatteryToolManagerTarnSession::statusFailed;
}

int BTSessionReads::getBatteryLevel(uint32_t& level)
{
    return itsSession.readSupervisorExtendedStatus(batteryLevelIndex, level);
}

void BTSessionReads::getSupervisorStatus(const uint8_t* data, uint16_t wordCount)
{
    BatteryToolManagerTarnSession::IBatteryToolManagerCallBack* callback
        = itsSession.getItsIBatteryToolManagerCallBack();
    if (callback == nullptr) {
        itsSession.logError("getSupervisorStatus", "getItsIBatteryToolManagerCallBack() returned NULL");
        return;
    }
    if (wordCount != supervisorNotificationWords || data == nullptr) {
        itsSession.logError("getSupervisorStatus", "Unexpected size=" + BTSessionBytes::number(wordCount));
        return;
    }
    RhpBinary status(data, 2u * supervisorNotificationWords);
    itsSession.logToManager("Callback supervisor status");
    callback->reportSupervisorStatus(status);
}

// ---- Stored-data access ---------------------------------------------------------------------------------------

bool BTSessionReads::readStoredRecord(const char* function, uint16_t kind, uint16_t index, const OMString& name,
                                      OctetData& data, bool isResult)
{
    const uint8_t access = itsSession.sendAccessStoredData(kind, index);
    if (access != 0) {
        itsSession.logError(function, "sendAccessStoredData returned status=" + BTSessionBytes::number(access));
        if (isResult)
            itsSession.logError(function, "sendAccessStoredData returned false");
        return false;
    }
    if (!itsSession.readAlpReference(name, data, 0, 2)) {
        itsSession.logError(function, "readAlpReference (size) returned false");
        return false;
    }
    const uint32_t size = BTSessionBytes::bigEndianWordAt(data, 0);
    const std::shared_ptr<BatteryToolAPIAdapter> adapter = itsSession.getItsBatteryToolAPIAdapter();
    if (!(isResult ? adapter->checkResultSize(size) : adapter->checkCurveSize(size))) {
        itsSession.logError(function, "size error : " + BTSessionBytes::number(size));
        return false;
    }
    const BatteryToolManagerTarnSession::MeasureIndex measure = isResult
                                                                    ? BatteryToolManagerTarnSession::measureReadResult
                                                                    : BatteryToolManagerTarnSession::measureReadCurve;
    if (!isResult)
        itsSession.startMeasure(measure);
    // The tool addresses its records in words: a record of odd length (a process information of odd size) is
    // read with the pad byte of its last word, which is then dropped.
    const uint32_t wordAligned = size + (size % 2);
    OctetData words;
    const bool read = itsSession.readAlpReference(name, words, 0, wordAligned);
    // (a failed record read ends the measure too, so that no later start finds it running)
    itsSession.endMeasure(measure);
    if (!read) {
        itsSession.logError(function, "readAlpReference returned false");
        return false;
    }
    data = OctetData(words.getData(), std::min(size, words.getLength()));
    return true;
}

void BTSessionReads::endStoredDataAccess(const char* function)
{
    const uint8_t reset = itsSession.sendAccessStoredData(BatteryToolManagerTarnSession::kindReset, 0);
    if (reset != 0)
        itsSession.logError(function, "sendAccessStoredData returned status=" + BTSessionBytes::number(reset));
}

int BTSessionReads::sendDeleteRequest(const char* function, uint8_t kind, uint8_t subKind, uint16_t count,
                                      const char* okText, const char* failedText)
{
    const uint8_t status = itsSession.sendDeleteStoredData(kind, subKind, count);
    if (status == 0) {
        itsSession.logToManager(okText);
        return BatteryToolManagerTarnSession::statusOk;
    }
    itsSession.logToManager(failedText);
    itsSession.logError(function, "sendDeleteStoredData returned status=" + BTSessionBytes::number(status));
    return BatteryToolManagerTarnSession::statusFailed;
}

// ---- Results --------------------------------------------------------------------------------------------------

int BTSessionReads::readResult(Result& result, uint32_t& corrupted, uint32_t index)
{
    if (itsSession.getBLiveResultMode()) {
        itsSession.logError("readResult", "readLiveResult...");
        return itsSession.readLiveResult(result);
    }
    return itsSession.readNANDResult(result, corrupted, index);
}

int BTSessionReads::readNANDResult(Result& result, uint32_t& corrupted, uint32_t index)
{
    const char* function = "readNANDResult";
    if (itsSession.getItsIBatteryToolManagerCallBack() == nullptr) {
        itsSession.logError(function, "getItsIBatteryToolManagerCallBack() is NULL");
        return BatteryToolManagerTarnSession::statusFailed;
    }
    const std::shared_ptr<BatteryToolAPIAdapter> adapter = itsSession.checkedAdapter(function);
    if (adapter == nullptr)
        return BatteryToolManagerTarnSession::statusFailed;
    int status = BatteryToolManagerTarnSession::statusFailed;
    itsSession.startMeasure(BatteryToolManagerTarnSession::measureReadResult);
    OctetData data;
    if (readStoredRecord(function, BatteryToolManagerTarnSession::kindResult, static_cast<uint16_t>(index & 0xFFFF),
                         "Result", data, true)) {
        const RhpBinary bytes = BTSessionBytes::binaryOf(data);
        Result decoded;
        int32_t corruptedFlag = 0;
        status = adapter->extractFrameResult(decoded, bytes, itsSession.getToolParameters(), itsSession.getMTUNumber(),
                                             itsSession.getMToolId(), corruptedFlag);
        corrupted = static_cast<uint32_t>(corruptedFlag);
        const uint32_t simulated = getUiSimulatedResultCrcErrors();
        if (simulated > 0) {
            status = 9;
            setUiSimulatedResultCrcErrors(simulated - 1);
        }
        if (status == BatteryToolManagerTarnSession::statusOk) {
            decoded.updateResultFromToolParam(itsSession.getMToolId(), itsSession.getToolParameters());
            result = decoded;
        } else {
            itsSession.logError(function, "extractFrameResult returned tReturn=" + BTSessionBytes::number(status));
        }
    }
    endStoredDataAccess(function);
    itsSession.endMeasure(BatteryToolManagerTarnSession::measureReadResult);
    return status;
}

bool BTSessionReads::isThereALiveResult(Result& result)
{
    const char* function = "isThereALiveResult";
    const std::shared_ptr<BatteryToolAPIAdapter> adapter = itsSession.checkedAdapter(function);
    if (adapter == nullptr)
        return false;
    if (!adapter->isFunctionHandled(liveResultFunction)) {
        itsSession.logError(function, "LiveResult not supported by API");
        return false;
    }
    OctetData data;
    if (!itsSession.readAlpReference("LiveResult", data, 0, 0)) {
        itsSession.logError(function, "readAlpReference(LiveResult) (size) returned false");
        return false;
    }
    Result decoded;
    const int32_t code = adapter->extractFrameLiveResult(decoded, BTSessionBytes::binaryOf(data),
                                                         itsSession.getToolParameters(), itsSession.getMTUNumber(),
                                                         itsSession.getMToolId());
    if (code != 0) {
        itsSession.logError(function, "extractFrameLiveResult returned tReturn=" + BTSessionBytes::number(code));
        return false;
    }
    if (decoded.getItsActionResult() == nullptr)
        return false;
    decoded.updateResultFromToolParam(itsSession.getMToolId(), itsSession.getToolParameters());
    result = decoded;
    return true;
}

int BTSessionReads::readLiveResult(Result& result)
{
    const char* function = "readLiveResult";
    const std::shared_ptr<BatteryToolAPIAdapter> adapter = itsSession.checkedAdapter(function);
    if (adapter == nullptr)
        return BatteryToolManagerTarnSession::statusFailed;
    if (!itsSession.isThereALiveResult(result))
        return BatteryToolManagerTarnSession::statusFailed;
    RhpBinary frame;
    if (!adapter->buildFrameEraseLiveResult(frame)) {
        itsSession.logError(function, "Error while building erase live Result frame");
        return BatteryToolManagerTarnSession::statusFailed;
    }
    const uint8_t written = itsSession.writeAlpReference("LiveResult", BTSessionBytes::octetsOf(frame), false, 0, 0);
    if (written != 0) {
        itsSession.logError(function, "Error when erasing liveResult error = " + BTSessionBytes::number(written));
        return BatteryToolManagerTarnSession::statusFailed;
    }
    itsSession.logWarning(function, "Live Result Deleted !");
    itsSession.setBLiveResultNotified(false);
    return BatteryToolManagerTarnSession::statusOk;
}

int BTSessionReads::readResultCount(uint32_t& uiNbResult, uint32_t& uiNbCurveOK, uint32_t& uiNbCurveKO,
                                    bool& bCurveByType, uint32_t& uiNbTotalResult)
{
    const char* function = "readResultCount";
    const std::shared_ptr<BatteryToolAPIAdapter> adapter = itsSession.checkedAdapter(function);
    if (adapter == nullptr)
        return BatteryToolManagerTarnSession::statusFailed;
    OctetData data;
    if (!itsSession.readAlpReference("ResultCount", data, 0, 0)) {
        itsSession.logError(function, "readAlpReference returned false");
        return BatteryToolManagerTarnSession::statusFailed;
    }
    const int32_t code = adapter->extractFrameResultCount(uiNbResult, uiNbCurveOK, uiNbCurveKO, bCurveByType,
                                                          uiNbTotalResult, BTSessionBytes::binaryOf(data));
    if (code != 0)
        itsSession.logError(function, "extractFrameResultCount Error=" + BTSessionBytes::number(code));
    return code;
}

void BTSessionReads::getResultCount(const uint8_t* data, uint16_t wordCount)
{
    const char* function = "getResultCount";
    BatteryToolManagerTarnSession::IBatteryToolManagerCallBack* callback
        = itsSession.getItsIBatteryToolManagerCallBack();
    if (callback == nullptr) {
        itsSession.logError(function, "itsIBatteryToolManagerCallBack is NULL");
        return;
    }
    const std::shared_ptr<BatteryToolAPIAdapter> adapter = itsSession.checkedAdapter(function);
    if (adapter == nullptr)
        return;
    uint32_t results = 0;
    uint32_t okCurves = 0;
    uint32_t nokCurves = 0;
    bool byType = false;
    uint32_t total = 0;
    const int32_t code = adapter->extractFrameResultCount(results, okCurves, nokCurves, byType, total,
                                                          BTSessionBytes::notifiedRecord(data, wordCount));
    if (code != 0) {
        itsSession.logError(function, "extractFrameResultCount returned tReturn=" + BTSessionBytes::number(code));
        return;
    }
    callback->reportToolEventCounters(results, okCurves, nokCurves, byType);
}

void BTSessionReads::getLiveResult(const uint8_t* /*data*/, uint16_t /*wordCount*/)
{
    const char* function = "getLiveResult";
    BatteryToolManagerTarnSession::IBatteryToolManagerCallBack* callback
        = itsSession.getItsIBatteryToolManagerCallBack();
    if (callback == nullptr) {
        itsSession.logError(function, "getItsIBatteryToolManagerCallBack() returned NULL");
        return;
    }
    if (itsSession.checkedAdapter(function) == nullptr)
        return;
    callback->reportToolEventCounters(1, 0, 0, false);
}

bool BTSessionReads::hasAResultBeenProduced()
{
    bool produced = false;
    if (itsSession.getBLiveResultMode()) {
        Result scratch;
        if (itsSession.isThereALiveResult(scratch) && !itsSession.getBLiveResultNotified()) {
            itsSession.setBLiveResultNotified(true);
            produced = true;
        }
    } else {
        uint32_t results = 0;
        uint32_t okCurves = 0;
        uint32_t nokCurves = 0;
        bool byType = false;
        uint32_t total = 0;
        if (itsSession.readResultCount(results, okCurves, nokCurves, byType, total)
                == BatteryToolManagerTarnSession::statusOk
            && results > static_cast<uint32_t>(getILastResultCount())) {
            setILastResultCount(static_cast<int32_t>(results));
            produced = true;
        }
    }
    BatteryToolManagerTarnSession::IBatteryToolManagerCallBack* callback
        = itsSession.getItsIBatteryToolManagerCallBack();
    if (produced && callback != nullptr)
        callback->reportTighteningStatus(static_cast<Enum_TighteningStatus>(tighteningProgramEnd), true);
    return produced;
}

void BTSessionReads::printResultWatch(const char* message)
{
    std::printf("void BatteryToolTarnDeviceManagerImplementationPkg::BatteryToolManagerTarnSession::"
                "checkResultProduction()%s\n",
                message);
    std::fflush(stdout);
}

void BTSessionReads::checkResultProduction()
{
    printResultWatch("");
    if (!itsSession.getBRemoteTriggerPressed()) {
        printResultWatch("check result production");
        itsSession.hasAResultBeenProduced();
        return;
    }
    if (itsSession.hasAResultBeenProduced()) {
        itsSession.send(new msgStopWaitingForAResult());
        return;
    }
    printResultWatch("hasAResultBeenProduced returns 0");
    printResultWatch("remoteControlPressTrigger...");
    // A release that cleared the flag meanwhile is not undone: the press is written only while the flag is set.
    if (itsSession.pressRemoteTriggerWhilePressed() != BatteryToolManagerTarnSession::statusOk) {
        itsSession.send(new evReqError());
        itsSession.logError("checkResultProduction", "evReqError --> return in state idle ");
    }
}

int BTSessionReads::flushAllResult(uint16_t count)
{
    return sendDeleteRequest("flushAllResult", BatteryToolManagerTarnSession::kindResult, 0, count, "Flush results OK",
                             "Flush results NOK");
}

// ---- Curves ---------------------------------------------------------------------------------------------------

int BTSessionReads::readCurve(bool kindFlag, Curve& curve, uint32_t /*unused*/)
{
    const char* function = "readCurve";
    if (itsSession.checkedAdapter(function) == nullptr)
        return BatteryToolManagerTarnSession::statusFailed;
    int status = BatteryToolManagerTarnSession::statusFailed;
    OctetData data;
    if (readStoredRecord(function, curveKindOf(kindFlag), 0, "Curve", data, false))
        status = itsSession.extractCurveAndNotify(BTSessionBytes::binaryOf(data), curve);
    endStoredDataAccess(function);
    return status;
}

int BTSessionReads::extractCurveAndNotify(const RhpBinary& record, Curve& curve)
{
    const char* function = "extractCurveAndNotify";
    const std::shared_ptr<BatteryToolAPIAdapter> adapter = itsSession.checkedAdapter(function);
    if (adapter == nullptr)
        return BatteryToolManagerTarnSession::statusFailed;
    BatteryToolManagerTarnSession::IBatteryToolManagerCallBack* callback
        = itsSession.getItsIBatteryToolManagerCallBack();
    if (callback == nullptr) {
        itsSession.logError(function, "getItsIBatteryToolManagerCallBack() is NULL");
        return BatteryToolManagerTarnSession::statusFailed;
    }
    const int32_t toolId = callback->getToolId();
    int status = adapter->extractFrameCurve(curve, record, itsSession.getToolParameters(), itsSession.getMTUNumber(),
                                            toolId);
    const uint32_t simulated = getUiSimulatedCurveCrcErrors();
    if (simulated > 0) {
        status = 9;
        setUiSimulatedCurveCrcErrors(simulated - 1);
    }
    if (status != BatteryToolManagerTarnSession::statusOk) {
        itsSession.logToManager("Retrieved  curve decoding error");
        itsSession.logError(function, "extractFrameCurve returned tReturn=" + BTSessionBytes::number(status));
    }
    return status;
}

int BTSessionReads::flushAllCurve(uint16_t count)
{
    return sendDeleteRequest("flushAllCurve", BatteryToolManagerTarnSession::kindCurveFlagSet, 0, count,
                             "Flush curves OK", "Flush curves NOK");
}

int BTSessionReads::deleteCurves(uint8_t subKind, bool kindFlag, uint16_t count)
{
    return sendDeleteRequest("deleteCurves", static_cast<uint8_t>(curveKindOf(kindFlag)), subKind, count,
                             "Flush curves OK", "Flush curves NOK");
}

// ---- Unreadable records ---------------------------------------------------------------------------------------

int BTSessionReads::readResultCorrupted(uint32_t resultNumber)
{
    const char* function = "readResultCorrupted";
    if (itsSession.getItsIBatteryToolManagerCallBack() == nullptr) {
        itsSession.logError(function, "getItsIBatteryToolManagerCallBack() is NULL");
        return BatteryToolManagerTarnSession::statusFailed;
    }
    const std::shared_ptr<BatteryToolAPIAdapter> adapter = itsSession.checkedAdapter(function);
    if (adapter == nullptr)
        return BatteryToolManagerTarnSession::statusFailed;
    int status = BatteryToolManagerTarnSession::statusFailed;
    itsSession.startMeasure(BatteryToolManagerTarnSession::measureReadResult);
    OctetData data;
    if (readStoredRecord(function, BatteryToolManagerTarnSession::kindResult, 0, "Result", data, true)) {
        if (getIKeepOnlyLastCorruptedResult() != 0)
            BTSessionRecordDump::removeDumpsOf(BTSessionRecordDump::Kind::Result, itsSession.getMTUNumber());
        setUiCorruptedResultCount(getUiCorruptedResultCount() + 1);
        BTSessionRecordDump::write(BTSessionRecordDump::Kind::Result, getIDumpTimeStamp(), itsSession.getMTUNumber(),
                                   getUiCorruptedResultCount(), data);
        itsSession.startMeasure(BatteryToolManagerTarnSession::measureSetResultAck);
        RhpBinary frame;
        if (!adapter->buildFrameAckResult(frame, static_cast<int32_t>(resultNumber))) {
            itsSession.logError(function, "Error while building Result ACK frame");
        } else {
            itsSession.logToManager("Send Result ACK, nbResults=" + BTSessionBytes::number(resultNumber));
            const uint8_t written = itsSession.writeAlpReference("Result", BTSessionBytes::octetsOf(frame), false, 0,
                                                                 0);
            if (written == 0)
                status = BatteryToolManagerTarnSession::statusOk;
            else
                itsSession.logError(function,
                                    "Error when writing ref Result ACK error = " + BTSessionBytes::number(written));
        }
        itsSession.endMeasure(BatteryToolManagerTarnSession::measureSetResultAck);
    }
    endStoredDataAccess(function);
    itsSession.endMeasure(BatteryToolManagerTarnSession::measureReadResult);
    return status;
}

int BTSessionReads::readCurveCorrupted(bool kindFlag, bool acknowledge)
{
    const char* function = "readCurveCorrupted";
    if (itsSession.checkedAdapter(function) == nullptr)
        return BatteryToolManagerTarnSession::statusFailed;
    int status = BatteryToolManagerTarnSession::statusFailed;
    OctetData data;
    if (readStoredRecord(function, curveKindOf(kindFlag), 0, "Curve", data, false)) {
        if (getIKeepOnlyLastCorruptedCurve() != 0)
            BTSessionRecordDump::removeDumpsOf(BTSessionRecordDump::Kind::Curve, itsSession.getMTUNumber());
        setUiCorruptedCurveCount(getUiCorruptedCurveCount() + 1);
        BTSessionRecordDump::write(BTSessionRecordDump::Kind::Curve, getIDumpTimeStamp(), itsSession.getMTUNumber(),
                                   getUiCorruptedCurveCount(), data);
        for (int attempt = 0; acknowledge && attempt < 3 && status != BatteryToolManagerTarnSession::statusOk;
             ++attempt) {
            uint32_t results = 0;
            uint32_t okCurves = 0;
            uint32_t nokCurves = 0;
            bool byType = false;
            uint32_t total = 0;
            if (itsSession.readResultCount(results, okCurves, nokCurves, byType, total)
                != BatteryToolManagerTarnSession::statusOk) {
                itsSession.logError(function, "readResultCount error");
                continue;
            }
            const uint32_t curves = kindFlag ? okCurves : nokCurves;
            if (itsSession.setCurveAckByIndex(static_cast<int32_t>(curves)) == BatteryToolManagerTarnSession::statusOk)
                status = BatteryToolManagerTarnSession::statusOk;
            else
                itsSession.logError(function,
                                    "CurveAckByIndex error (nb curves=" + BTSessionBytes::number(curves) + ")");
        }
    }
    endStoredDataAccess(function);
    return status;
}

// ---- Remote trigger -------------------------------------------------------------------------------------------

int BTSessionReads::remoteControlPressTrigger()
{
    const char* function = "remoteControlPressTrigger";
    const std::shared_ptr<BatteryToolAPIAdapter> adapter = itsSession.checkedAdapter(function);
    if (adapter == nullptr)
        return BatteryToolManagerTarnSession::statusFailed;
    RhpBinary frame;
    if (!adapter->buildFrameRemoteControlStart(frame, false, remotePressValue)) {
        itsSession.logError(function, "Error while building RemoteControlStart frame");
        return BatteryToolManagerTarnSession::statusFailed;
    }
    const uint8_t written = itsSession.writeAlpReference("Mode", BTSessionBytes::octetsOf(frame), false, 0, 4);
    if (written != 0) {
        itsSession.logError(function, "Error when writing ref Mode error = " + BTSessionBytes::number(written));
        return BatteryToolManagerTarnSession::statusFailed;
    }
    return BatteryToolManagerTarnSession::statusOk;
}

void BTSessionReads::initAttributes()
{
    uiCorruptedResultCount = 0;
    uiCorruptedCurveCount = 0;
    uiSimulatedResultCrcErrors = 0;
    uiSimulatedCurveCrcErrors = 0;
    iLastResultCount = 0;
    iKeepOnlyLastCorruptedCurve = sessionreads::markerFileExists("store_all_corrupted_curves") ? 0 : 1;
    iKeepOnlyLastCorruptedResult = sessionreads::markerFileExists("store_all_corrupted_results") ? 0 : 1;
    iDumpTimeStamp = static_cast<int32_t>(std::time(nullptr));
}

} // namespace BatteryToolTarnDeviceManagerImplementationPkg

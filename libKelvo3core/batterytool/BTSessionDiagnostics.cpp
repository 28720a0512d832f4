#include "batterytool/BTSessionDiagnostics.h"

#include "batterytool/BTSessionBytes.h"
#include "batterytool/BatteryToolManagerTarnSession.h"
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

namespace BatteryToolTarnDeviceManagerImplementationPkg {

BTSessionDiagnostics::BTSessionDiagnostics(BatteryToolManagerTarnSession& session) : itsSession(session) {}

// ---- Remote control through "Mode" ----------------------------------------------------------------------------

int BTSessionDiagnostics::diagRemoteControl(const char* function, bool fixture, bool release)
{
    return itsSession.writeBuiltFrame(
        function, "Mode", 4, nullptr, "Error while building RemoteControlStart frame",
        "Error when writing ref Mode error = ", [fixture, release](BatteryToolAPIAdapter& adapter, RhpBinary& frame) {
            return fixture ? adapter.buildFrameRemoteControlStartFixture(frame, release)
                           : adapter.buildFrameRemoteControlStart(frame, release, 0);
        });
}

void BTSessionDiagnostics::diagWaitForReleaseResult()
{
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(defaultReleaseWaitLimitMs);
    while (!itsSession.getBDisconnecting() && itsSession.getItsITarnSession() != nullptr) {
        if (itsSession.hasAResultBeenProduced())
            return;
        if (std::chrono::steady_clock::now() >= deadline) {
            itsSession.logError("remoteControlUnpressTrigger", "no result after the release");
            return;
        }
        BatteryToolSessionTimings::pause(defaultReleasePollPauseMs);
    }
}

int BTSessionDiagnostics::remoteControlUnpressTrigger()
{
    const char* function = "remoteControlUnpressTrigger";
    if (itsSession.checkedAdapter(function) == nullptr)
        return BatteryToolManagerTarnSession::statusFailed;
    const bool running = itsSession.isTighteningRunning();
    const int result = diagRemoteControl(function, false, true);
    if (result == BatteryToolManagerTarnSession::statusOk && running)
        diagWaitForReleaseResult();
    return result;
}

int BTSessionDiagnostics::remoteControlPressTriggerFixture()
{
    return diagRemoteControl("remoteControlPressTriggerFixture", true, false);
}

int BTSessionDiagnostics::remoteControlUnpressTriggerFixture()
{
    const char* function = "remoteControlUnpressTriggerFixture";
    if (itsSession.checkedAdapter(function) == nullptr)
        return BatteryToolManagerTarnSession::statusFailed;
    (void)itsSession.isTighteningRunning();
    return diagRemoteControl(function, true, true);
}

// ---- Queries through "Mode" -----------------------------------------------------------------------------------

int BTSessionDiagnostics::readDisplayButtonsStatus(bool& button1, bool& button2, bool& button3, bool& button4,
                                                   bool& button5, bool& button6, bool& button7)
{
    const char* function = "readDisplayButtonsStatus";
    if (itsSession.writeBuiltFrame(function, "Mode", 2, nullptr, "Error while building DisplayButtonsStatus frame",
                                   "Error when writing ref Mode error = ",
                                   [](BatteryToolAPIAdapter& adapter, RhpBinary& frame) {
                                       return adapter.buildFrameDisplayButtonsStatus(frame) == 0;
                                   })
        != BatteryToolManagerTarnSession::statusOk)
        return BatteryToolManagerTarnSession::statusFailed;
    OctetData answer;
    if (!itsSession.readAlpReference("Mode", answer, 0, 4))
        return BatteryToolManagerTarnSession::statusFailed;
    const int32_t status = itsSession.getItsBatteryToolAPIAdapter()->extractFrameDisplayButtonsStatus(
        BTSessionBytes::binaryOf(answer), button1, button2, button3, button4, button5, button6, button7);
    if (status != 0) {
        itsSession.logToManager("Retrieved DisplayButtonsStatus decoding error");
        itsSession.logError(function,
                            "extractFrameDisplayButtonsStatus returned tReturn=" + BTSessionBytes::number(status));
        return BatteryToolManagerTarnSession::statusFailed;
    }
    return BatteryToolManagerTarnSession::statusOk;
}

int BTSessionDiagnostics::getWirelessMode(bool& standalone)
{
    const char* function = "getWirelessMode";
    if (itsSession.writeBuiltFrame(function, "Mode", 2, nullptr, "Error while building WirelessMode frame",
                                   "Error when writing ref Mode error = ",
                                   [](BatteryToolAPIAdapter& adapter, RhpBinary& frame) {
                                       return adapter.buildFrameWirelessMode(frame, false);
                                   })
        != BatteryToolManagerTarnSession::statusOk)
        return BatteryToolManagerTarnSession::statusFailed;
    OctetData answer;
    if (!itsSession.readAlpReference("Mode", answer, 0, 4)) {
        itsSession.logError(function, "readAlpReference Mode returned false");
        return BatteryToolManagerTarnSession::statusFailed;
    }
    const int32_t status = itsSession.getItsBatteryToolAPIAdapter()->extractFrameWirelessMode(
        BTSessionBytes::binaryOf(answer), standalone);
    if (status != 0)
        itsSession.logError(function, "extractFrameWirelessMode returned tReturn=" + BTSessionBytes::number(status));
    return status;
}

// ---- Stored records -------------------------------------------------------------------------------------------

int BTSessionDiagnostics::readCustomizedProtocol(UniqueIdentifier& identifier)
{
    const char* function = "readCustomizedProtocol";
    const std::shared_ptr<BatteryToolAPIAdapter> adapter = itsSession.checkedAdapter(function);
    if (adapter == nullptr)
        return BatteryToolManagerTarnSession::statusFailed;
    const int32_t handled = adapter->isCustomizedProtocolHandled();
    if (handled != 0)
        return handled;
    OctetData record;
    if (!itsSession.readAlpReference("CustomProtocol", record, 0, 0)) {
        itsSession.logError(function, "readAlpReference returned false");
        return BatteryToolManagerTarnSession::statusFailed;
    }
    return adapter->extractFrameCustomizedProtocolInfo(identifier, BTSessionBytes::binaryOf(record));
}

int BTSessionDiagnostics::readRemovableAcccessoryParameters(uint16_t number, RemovableAccessory& accessory)
{
    const char* function = "readRemovableAcccessoryParameters";
    const std::shared_ptr<BatteryToolAPIAdapter> adapter = itsSession.checkedAdapter(function);
    if (adapter == nullptr)
        return BatteryToolManagerTarnSession::statusFailed;
    const uint8_t selected = itsSession.sendAccessStoredData(BatteryToolManagerTarnSession::kindRemovableAccessory,
                                                             number);
    if (selected != 0) {
        itsSession.logError(function, "sendAccessStoredData returned status=" + BTSessionBytes::number(selected));
        return BatteryToolManagerTarnSession::statusFailed;
    }
    OctetData record;
    if (!itsSession.readAlpReference("RAParameters", record, 0, 0)) {
        itsSession.logError(function, "readAlpReference RAParameters returned false");
        return BatteryToolManagerTarnSession::statusFailed;
    }
    const int32_t status = adapter->extractFrameRemovableAccessoryParameter(accessory,
                                                                            BTSessionBytes::binaryOf(record));
    if (status != 0)
        itsSession.logError(function, "extractFrameRemovableAccessoryParameter returned tReturn="
                                          + BTSessionBytes::number(status));
    return status;
}

// ---- Motor tuning, gyro and shunt calibration -----------------------------------------------------------------

int BTSessionDiagnostics::getStatusAfterMotorTuning(OMString& text)
{
    const char* function = "getStatusAfterMotorTuning";
    uint16_t supervisor[4] = {};
    uint16_t maintenance[3] = {};
    uint16_t buttons[2] = {0x0400, 0};
    // Each step runs only while the steps before it succeeded; the first failure is logged.
    auto step = [this, function](bool ok, const OMString& failure) {
        if (!ok)
            itsSession.logError(function, failure);
        return ok;
    };
    auto clearMode = [this, step]() {
        const uint8_t status = itsSession.writeAlpReference("Mode", OctetData(sessiondiag::modeClear, 2), false, 0, 0);
        return step(status == 0, "Error when writing ref Mode error = " + BTSessionBytes::number(status));
    };
    OctetData data;
    bool ok = step(itsSession.readAlpReference("SupervisorStatus", data, 0, 0) && data.getLength() >= 8,
                   "Error when reading ref Supervisor Status");
    for (uint32_t i = 0; ok && i < 4; ++i)
        supervisor[i] = BTSessionBytes::hostWordAt(data, i);
    if (ok) {
        OMList<uint32_t> services;
        for (uint32_t service = 0; service < 12; ++service)
            services.add(service);
        ok = step(itsSession.setMaintenanceMode(true, services) != BatteryToolManagerTarnSession::statusFailed,
                  "Error when enter in 'maintenance mode'");
    }
    if (ok)
        ok = step(itsSession.readAlpReference("Mode", data, 0, 0) && data.getLength() >= 6,
                  "Error when reading ref MaintenanceMode Status");
    for (uint32_t i = 0; ok && i < 3; ++i)
        maintenance[i] = BTSessionBytes::bigEndianWordAt(data, 2 * i);
    ok = ok && clearMode();
    if (ok) {
        bool b[7] = {};
        ok = step(itsSession.readDisplayButtonsStatus(b[0], b[1], b[2], b[3], b[4], b[5], b[6])
                      != BatteryToolManagerTarnSession::statusFailed,
                  "Error when reading ref Mode 'Buttuns Status'");
        buttons[1] = BTSessionDiagnosticsText::buttonsWord(b[0], b[1], b[2], b[3], b[4], b[5], b[6]);
    }
    ok = ok && clearMode();
    if (ok)
        ok = step(itsSession.setMaintenanceMode(false, OMList<uint32_t>())
                      != BatteryToolManagerTarnSession::statusFailed,
                  "Error when exit 'maintenance mode'");
    if (!ok) {
        itsSession.logError(function, "Error when reading the Status after motor tuning");
        return BatteryToolManagerTarnSession::statusFailed;
    }
    text = BTSessionDiagnosticsText::statusAfterMotorTuning(supervisor, maintenance, buttons);
    return BatteryToolManagerTarnSession::statusOk;
}

OMString BTSessionDiagnostics::decodeTraceBuffer(const uint8_t* buffer, bool& errorEntry)
{
    return BTSessionDiagnosticsText::decodeTraceBuffer(buffer, errorEntry);
}

int BTSessionDiagnostics::getLogsAfterMotorTuning(RhpBoolean erase, OMString& text)
{
    const uint32_t size = BTSessionDiagnosticsText::traceBufferSize;
    OctetData data;
    if (!itsSession.readAlpReference("Traces_buff", data, 0, 0) || data.getLength() < size) {
        text += "\r\nCan't read the Tool Trace-Buffer!\r\n";
        return BatteryToolManagerTarnSession::statusFailed;
    }
    bool errorEntry = false;
    text = itsSession.decodeTraceBuffer(data.getData(), errorEntry);
    text += BTSessionDiagnosticsText::rawTraceDump(data.getData(), size);
    if (!errorEntry || !erase)
        return BatteryToolManagerTarnSession::statusOk;
    const uint8_t status = itsSession.writeAlpReference("Traces_cmd", OctetData(sessiondiag::traceErase, 2), false, 0,
                                                        0);
    if (status != 0) {
        itsSession.logError("getLogsAfterMotorTuning",
                            "Error when writing ref Traces_cmd, error = " + BTSessionBytes::number(status));
        text += "\r\nCan't erase Trace-Buffer\r\n";
        return BatteryToolManagerTarnSession::statusFailed;
    }
    text += "\r\nTrace-Buffer erased\r\n";
    return BatteryToolManagerTarnSession::statusOk;
}

int BTSessionDiagnostics::diagReadRecord(const char* function, uint32_t functionCode, const char* reference,
                                         const char* readFailure, RhpBinary& record)
{
    const std::shared_ptr<BatteryToolAPIAdapter> adapter = itsSession.checkedAdapter(function);
    if (adapter == nullptr)
        return BatteryToolManagerTarnSession::statusFailed;
    if (functionCode != 0 && !adapter->isFunctionHandled(functionCode))
        return BatteryToolManagerTarnSession::statusNotHandled;
    OctetData data;
    if (!itsSession.readAlpReference(reference, data, 0, 0)) {
        itsSession.logError(function, readFailure);
        return BatteryToolManagerTarnSession::statusFailed;
    }
    record = BTSessionBytes::binaryOf(data);
    return BatteryToolManagerTarnSession::statusOk;
}

int BTSessionDiagnostics::diagCommandStatus(const char* function, bool gyro, RhpPositive& status,
                                            RhpPositive& progression)
{
    RhpBinary record;
    const int read = diagReadRecord(function, 0, "Command", "readAlpReference error", record);
    if (read != BatteryToolManagerTarnSession::statusOk)
        return read;
    const std::shared_ptr<BatteryToolAPIAdapter> adapter = itsSession.getItsBatteryToolAPIAdapter();
    const int32_t result = gyro ? adapter->extractFrameGetGyroCalibrationStatus(status, progression, record)
                                : adapter->extractFrameGetTuningStatus(status, progression, record);
    if (result != 0)
        itsSession.logError(function, OMString(gyro ? "extractFrameGetGyroCalibrationStatus error: "
                                                    : "extractFrameGetTuningStatus error: ")
                                          + BTSessionBytes::number(result));
    return result;
}

int BTSessionDiagnostics::getTuningStatus(RhpPositive& status, RhpPositive& progression)
{
    return diagCommandStatus("getTuningStatus", false, status, progression);
}

int BTSessionDiagnostics::getGyroCalibrationStatus(RhpPositive& status, RhpPositive& progression)
{
    return diagCommandStatus("getGyroCalibrationStatus", true, status, progression);
}

int BTSessionDiagnostics::getShuntCalibrationReport(int& first, int& second, int& third, int& fourth)
{
    first = second = third = fourth = 0;
    OctetData data;
    if (!itsSession.readAlpReference("LastShuntCalibration", data, 0, 0)) {
        itsSession.logError("getShuntCalibrationReport", " Impossible to read reference");
        return BatteryToolManagerTarnSession::statusFailed;
    }
    if (data.getLength() < 8)
        return BatteryToolManagerTarnSession::statusFailed;
    // Each value a signed 16-bit number, its low-order byte first.
    auto value = [&data](uint32_t offset) {
        const uint8_t* bytes = data.getData() + offset;
        return static_cast<int>(static_cast<int16_t>(bytes[0] | (bytes[1] << 8)));
    };
    first = value(0);
    second = value(2);
    if (itsSession.getItsTorqueConfiguration().getIsSecondEmbeddedTorquePresent()) {
        third = value(4);
        fourth = value(6);
    }
    return BatteryToolManagerTarnSession::statusOk;
}

// ---- Battery --------------------------------------------------------------------------------------------------

int BTSessionDiagnostics::readBatteryInfos(RhpPositive& type, RhpPositive& version, RhpPositive& soc, RhpPositive& soh)
{
    const char* function = "readBatteryInfos";
    RhpBinary record;
    const int read = diagReadRecord(function, sessiondiag::batteryInfosFunction, "BatteryInfos",
                                    "readAlpReference returned false", record);
    if (read != BatteryToolManagerTarnSession::statusOk)
        return read;
    const int32_t status = itsSession.getItsBatteryToolAPIAdapter()->extractFrameBatteryInfos(record, type, version,
                                                                                              soc, soh);
    if (status != 0)
        itsSession.logError(function, "extractFrameBatteryInfos Error=" + BTSessionBytes::number(status));
    return status;
}

int BTSessionDiagnostics::readBatterySerialNumber(OMString& serial)
{
    const char* function = "readBatterySerialNumber";
    const std::shared_ptr<BatteryToolAPIAdapter> adapter = itsSession.checkedAdapter(function);
    if (adapter == nullptr)
        return BatteryToolManagerTarnSession::statusFailed;
    if (!adapter->isFunctionHandled(sessiondiag::batterySerialFunction))
        return BatteryToolManagerTarnSession::statusNotHandled;
    RhpBinary request;
    if (!adapter->buildFrameSAPProtocol(request)) {
        itsSession.logError(function, "buildFrameSAPProtocol ERROR");
        return BatteryToolManagerTarnSession::statusFailed;
    }
    if (itsSession.writeAlpReference("SAPProtocol", BTSessionBytes::octetsOf(request), true, 0, 0) != 0) {
        itsSession.logError(function, "writeAlpReference ERROR");
        return BatteryToolManagerTarnSession::statusFailed;
    }
    BatteryToolSessionTimings::pause(BatteryToolSessionTimings::serialNumberWaitMs());
    OctetData answer;
    if (!itsSession.readAlpReference("SAPProtocol", answer, 0, 0)) {
        itsSession.logError(function, "readAlpReference ERROR");
        return BatteryToolManagerTarnSession::statusFailed;
    }
    const int32_t status = adapter->extractFrameSAPProtocol(BTSessionBytes::binaryOf(answer), serial);
    if (status != 0)
        itsSession.logError(function, "extractFrameSAPProtocol Error=" + BTSessionBytes::number(status));
    return status;
}

int BTSessionDiagnostics::getBatteryVoltage(RhpPositive& voltage)
{
    OctetData data;
    if (!itsSession.readAlpReference("PowerSupply", data, 0, 0) || data.getLength() < 2) {
        itsSession.logError("getBatteryVoltage", "Error when reading ref PowerSupply");
        return BatteryToolManagerTarnSession::statusFailed;
    }
    voltage = BTSessionDiagnosticsText::batteryVoltage(BTSessionBytes::bigEndianWordAt(data, 0));
    return BatteryToolManagerTarnSession::statusOk;
}

// ---- Version report, transducer, ADC, traces and flushes -----------------------------------------------------

int BTSessionDiagnostics::appendToolVersionReport(OMString* text)
{
    if (text == nullptr)
        return BatteryToolManagerTarnSession::statusFailed;
    int result = BatteryToolManagerTarnSession::statusFailed;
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
        if (!itsSession.readAlpReference(block.reference, data, 0, 0)) {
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
            result = BatteryToolManagerTarnSession::statusOk;
    }
    APSelectBT ap;
    if (itsSession.readSelectedAP(ap) == BatteryToolManagerTarnSession::statusOk) {
        *text += OMString::format("\r\nSelected AP :\r\n - ID : %u", static_cast<unsigned>(ap.getUiId()));
        *text += "\r\n - GUID : " + ap.getItsUniqueIdentifier()->getUUIDString();
    } else {
        *text += "\r\nCan't read the current Selected AP !";
    }
    *text += "\r\n";
    PSetSelectBT pset;
    if (itsSession.readSelectedPset(pset) == BatteryToolManagerTarnSession::statusOk) {
        *text += OMString::format("\r\nSelected PSet :\r\n - ID : %u\r\n - Source : %i",
                                  static_cast<unsigned>(pset.getUiId()), static_cast<int>(pset.getSelectionSource()));
        *text += "\r\n - GUID : " + pset.getItsUniqueIdentifier()->getUUIDString();
    } else {
        *text += "\r\nCan't read the current Selected PSet !";
    }
    *text += "\r\n";
    return result;
}

int BTSessionDiagnostics::readTransducerTorque(RhpPositive& raw, RhpPositive& zeroPoint)
{
    OctetData data;
    if (!itsSession.readAlpReference("Torque", data, 0, 0) || data.getLength() < 4) {
        itsSession.logError("readTransducerTorque", "Error when reading ref Torque");
        return BatteryToolManagerTarnSession::statusFailed;
    }
    raw = BTSessionBytes::bigEndianWordAt(data, 0);
    zeroPoint = BTSessionBytes::bigEndianWordAt(data, 2);
    return BatteryToolManagerTarnSession::statusOk;
}

int BTSessionDiagnostics::readADCDriver3(ADCDriver3BT& readings)
{
    RhpBinary record;
    const int read = diagReadRecord("readADCDriver3", 0, "ADCDriver3", "readAlpReference ERROR", record);
    return read != BatteryToolManagerTarnSession::statusOk
               ? read
               : itsSession.getItsBatteryToolAPIAdapter()->extractFrameADCDriver3(readings, record);
}

int BTSessionDiagnostics::readTraces(OMString* text)
{
    if (text == nullptr)
        itsSession.logError("readTraces", "sTraces is NULL");
    else
        text->Empty();
    return BatteryToolManagerTarnSession::statusFailed;
}

int BTSessionDiagnostics::diagFlush(const char* function, uint8_t kind)
{
    const uint8_t status = itsSession.sendDeleteStoredData(kind, 0, 0);
    if (status == 0)
        return BatteryToolManagerTarnSession::statusOk;
    itsSession.logError(function, "sendDeleteStoredData returned status=" + BTSessionBytes::number(status));
    return BatteryToolManagerTarnSession::statusFailed;
}

int BTSessionDiagnostics::flushAllTraceAndLog()
{
    return diagFlush("flushAllTraceAndLog", BatteryToolManagerTarnSession::kindTraceAndLog);
}

int BTSessionDiagnostics::flushAllUsrInfo()
{
    return diagFlush("flushAllUsrInfo", BatteryToolManagerTarnSession::kindUsrInfo);
}

} // namespace BatteryToolTarnDeviceManagerImplementationPkg

// The facade over a manager: each operation reaches its manager operation with its arguments unchanged and
// answers the manager's status unchanged.
#include "FacadeFixture.h"

#include "base/RhpBinary.h"
#include "framework/OMList.h"
#include "serialization/UniqueIdentifier.h"
#include "toolconfig/TUConfig.h"

#include <cstdint>
#include <functional>
#include <type_traits>
#include <vector>

namespace facadeforwardingtest {

using FacadeTestSupport::describe;
using FacadeTestSupport::FacadeFixture;
using FacadeTestSupport::join;
using FacadeTestSupport::TestFacade;

// The main and the display board.
const TarnDeviceManagerSpecificationPkg::Enum_FixAddressType kMain
    = TarnDeviceManagerSpecificationPkg::Enum_FIX_ADDRESS_BATTERY_TOOL;
// The recorder writes these two as their numbers: the rows below expect kMain as 2 and kDisplay as
// 10, for instance getSync(2) and getSync(10).
const TarnDeviceManagerSpecificationPkg::Enum_FixAddressType kDisplay
    = TarnDeviceManagerSpecificationPkg::Enum_FIX_ADDRESS_BATTERY_TOOL_SECOND;

// The tool platform the connection reaches through the facade.
using Platform = BatteryToolVELU_Interface::IBatteryToolVELU;
// Checked at compile time, so a facade that no longer derives from the platform interface stops
// the build before any test runs.
static_assert(std::is_base_of<Platform, TestFacade>::value, "");
// Code that holds the platform interface can be handed on as any of these five bases. Dropping one
// from the inheritance list fails here rather than at a distant conversion.
static_assert(std::is_base_of<IDeviceMgmtForVELU, Platform>::value
                  && std::is_base_of<IToolLedsActivation, Platform>::value
                  && std::is_base_of<BatteryToolVELU_Interface::IBatteryToolVELU_Common, Platform>::value
                  && std::is_base_of<IBatteryToolTuning, Platform>::value
                  && std::is_base_of<IFirmwareUpgrade, Platform>::value,
              "");

// One line of the table that both row-driven tests walk. It is an aggregate, so a row may stop
// after the expected text and take the defaults for the rest; a row that sets logs must also spell
// out noManager.
struct Row {
    // Takes the facade as an argument instead of capturing it, so the same row runs against a
    // facade with a manager and one without.
    std::function<int(TestFacade&)> call;
    // Compared as a whole string, arguments included, so a swapped, dropped or converted argument
    // shows up as a different text.
    std::string expected; // the manager call
    // The exceptions to 1 are the two PSet selections for calibration and maintenance mode, which
    // expect 4, and getSessionNumber, which expects 0.
    int noManager = 1; // the answer without manager
    // False for the three remote-control fixture calls, sendToolOutputsControl and
    // getSessionNumber, which are expected to fail without writing a record.
    bool logs = true; // whether that answer comes with a record
};

// Objects whose addresses the calls pass on.
struct Objects {
    // The zeros matter for readResultCount, whose arguments are recorded by value: its row expects
    // (0,0,0,0,0). The other rows that pass these by reference look only at the addresses, so
    // separate variables are what makes swapped arguments visible.
    uint32_t u1 = 0, u2 = 0, u3 = 0, u4 = 0;
    // One element for each button argument, so the seven recorded addresses differ and their order
    // can be checked.
    bool buttons[7] = {};
    int32_t adc1 = 0, adc2 = 0;
    // Recorded as a number and not as an address; the select-mode row expects this enumerator to
    // arrive as 1.
    Enum_BTRemoteControlMode mode = Enum_BT_REMOTE_CONTROL_RUN_REVERSE;
    uint16_t s1 = 0, s2 = 0, s3 = 0, s4 = 0, s5 = 0;
    // Recorded by address in most rows that use it, but by value in the result count row, where
    // false gives the fourth 0.
    bool flag = false;
    int32_t i1 = 0;
    OMString text, text2;
    UniqueIdentifier guid;
    TUConfig config;
    OMList<uint32_t> codes;
    // Two lists of the same type, since the event operations take a pair and would compile just as
    // well with the two exchanged.
    OMList<Enum_BTToolEvent> events1, events2;
    // Stands for the data of the bank and comm-info calls. The recording manager notes the pointer
    // and neither reads nor fills the bytes.
    uint8_t buffer[8] = {};
    // Stays null. The operations take the pointer itself by reference, so what the rows compare is
    // the address of this variable and not the value it holds.
    Cycle* program = nullptr;
    RunReverseParam* runReverse = nullptr;
};

// A distinct address that the manager receives and that is never followed.
template <typename T>
T* at(std::uintptr_t n)
{
    // The factor turns small numbers into distinct non-null addresses: at(1) is 0x100 and at(9) is
    // 0x900. The type does not influence the result, so at<void>(1) in an expected text matches
    // at<Cycle>(1) in the call.
    return reinterpret_cast<T*>(n * 0x100);
}

// Builds the table for one Objects instance. The calls hold references into it and the expected
// texts contain its addresses, so the instance must outlive the returned rows, and rows built for
// one instance do not match calls on another.
std::vector<Row> rows(Objects& o)
{
    // Goes through the same describe as the recorder, so both sides format an address alike.
    // Taking const void* lets one lambda serve pointers to all the object types; its parameter
    // hides the at template inside this lambda only.
    const auto p = [](const void* at) { return describe(at); };
    // The expected name is the manager's and often differs from the facade's. Some pairs of facade
    // operations share a target: sendInitSynchronisation and sendGetSync both expect getSync,
    // getResetFactoryStatus and getTuningStatus both expect getTuningStatus. Numbers appear in
    // decimal after conversion to the manager's parameter type: 0x1000 reads 4096, 0x55 reads 85,
    // and the 0x20 given to sendReadCurveCorrupted reads 1 because the manager takes a bool there.
    return {
        {[&](TestFacade& f) { return f.getBatteryLevel(o.u1); }, "getBatteryLevel" + join({p(&o.u1)})},
        {[&](TestFacade& f) { return f.getIdentifier(o.text); }, "getIdentifier" + join({p(&o.text)})},
        {[&](TestFacade& f) { return f.readAPListGUID(o.guid); }, "getAPListGUID" + join({p(&o.guid)})},
        {[&](TestFacade& f) { return f.readLocalProgramListGUID(o.guid); },
         "getLocalProgramListGUID" + join({p(&o.guid)})},
        {[&](TestFacade& f) { return f.readPSetListGUID(o.guid); }, "getPSetListGUID" + join({p(&o.guid)})},
        {[&](TestFacade& f) { return f.readRAListGUID(o.guid); }, "getRAListGUID" + join({p(&o.guid)})},
        {[&](TestFacade& f) { return f.readAPStatus(o.s1, o.guid, o.s2, o.s3, o.s4, o.s5); },
         "readAPStatus" + join({p(&o.s1), p(&o.guid), p(&o.s2), p(&o.s3), p(&o.s4), p(&o.s5)})},
        {[&](TestFacade& f) { return f.readTUParameter(o.config); }, "readTUParameter" + join({p(&o.config)})},
        {[&](TestFacade& f) { return f.sendAP(nullptr, true); }, "setAP(@(nil),1)"},
        {[&](TestFacade& f) { return f.sendBatchAction(3, 9); }, "setBatchAction(3,9)"},
        {[&](TestFacade& f) { return f.sendCurveAck(&o.guid); }, "setCurveAck" + join({p(&o.guid)})},
        {[&](TestFacade& f) { return f.sendCurveAckByIndex(-2); }, "setCurveAckByIndex(-2)"},
        {[&](TestFacade& f) { return f.sendDeleteAP(7); }, "deleteAP(7)"},
        {[&](TestFacade& f) { return f.sendDeleteAllTightCode(); }, "deleteAllTightCode"},
        {[&](TestFacade& f) { return f.sendDeleteCurves(2, true, 300); }, "deleteCurves(2,1,300)"},
        {[&](TestFacade& f) { return f.sendDeletePSet(5); }, "deletePSet(5)"},
        {[&](TestFacade& f) { return f.sendDeleteRemovableAccessory(6); }, "deleteRemovableAccessory(6)"},
        {[&](TestFacade& f) { return f.sendDeleteTightCode(o.codes); }, "deleteTightCode" + join({p(&o.codes)})},
        {[&](TestFacade& f) { return f.sendGetResultCount(o.u1, o.u2, o.u1, o.flag, o.u2); },
         "readResultCount(0,0,0,0,0)"},
        {[&](TestFacade& f) { return f.sendGetToolMutex(o.u1); }, "getToolMutex" + join({p(&o.u1)})},
        {[&](TestFacade& f) { return f.sendGetToolEvent(o.events1, o.events2, o.u1, o.u2, o.u1, o.flag); },
         "readToolEvent" + join({p(&o.events1), p(&o.events2), p(&o.u1), p(&o.u2), p(&o.u1), p(&o.flag)})},
        {[&](TestFacade& f) { return f.sendLastCurveAck(&o.guid, true); }, "setLastCurveAck" + join({p(&o.guid), "1"})},
        {[&](TestFacade& f) { return f.sendLocalProgramListGUID(&o.guid); },
         "setLocalProgramListGUID" + join({p(&o.guid)})},
        {[&](TestFacade& f) { return f.sendReadAPIVersion(o.text, o.text2); },
         "readAPIVersion" + join({p(&o.text), p(&o.text2)})},
        {[&](TestFacade& f) { return f.sendReadCurveCorrupted(true, 0); }, "readCurveCorrupted(1,0)"},
        {[&](TestFacade& f) { return f.sendReadCurveCorrupted(false, 0x20); }, "readCurveCorrupted(0,1)"},
        {[&](TestFacade& f) { return f.sendReadResultCorrupted(12); }, "readResultCorrupted(12)"},
        {[&](TestFacade& f) { return f.sendSetToolMutex(4); }, "setToolMutex(4)"},
        {[&](TestFacade& f) { return f.sendStartAcknowledge(1, 2); }, "setStartAcknowledge(1,2)"},
        {[&](TestFacade& f) { return f.sendStartGyroCalibration(); }, "startGyroCalibration"},
        {[&](TestFacade& f) { return f.sendStartSubscription(); }, "startSubscription"},
        {[&](TestFacade& f) { return f.sendStopSubscription(); }, "stopSubscription"},
        {[&](TestFacade& f) { return f.sendTUParameter(&o.config); }, "setTUParameter" + join({p(&o.config)})},
        {[&](TestFacade& f) { return f.sendUpdateTime(); }, "updateTime"},
        {[&](TestFacade& f) { return f.sendInitSynchronisation(kDisplay); }, "getSync(10)"},
        {[&](TestFacade& f) { return f.sendGetSync(kMain); }, "getSync(2)"},
        {[&](TestFacade& f) { return f.sendSetComm(kMain, Enum_BTCommInfoType(115200)); }, "setCommSpeed(2,115200)"},
        {[&](TestFacade& f) { return f.sendSetWirelessMode(true); }, "setWirelessMode(1)"},
        {[&](TestFacade& f) { return f.sendGetWirelessMode(o.flag); }, "getWirelessMode" + join({p(&o.flag)})},
        {[&](TestFacade& f) { return f.activateLegacyMode(true); }, "activateLegacyMode(1)"},
        {[&](TestFacade& f) { return f.sendToolEvent(o.events1, o.events2); },
         "setToolEvent" + join({p(&o.events1), p(&o.events2)})},
        {[&](TestFacade& f) { return f.isToolRunning(o.flag); }, "isToolRunning" + join({p(&o.flag)})},
        {[&](TestFacade& f) { return f.isTighteningRunning(o.flag); }, "isTighteningRunning" + join({p(&o.flag)})},
        {[&](TestFacade& f) { return f.readSupervisorStatus(o.u1, o.u2); },
         "readSupervisorStatus" + join({p(&o.u1), p(&o.u2)})},
        {[&](TestFacade& f) { return f.readBank(kMain, Enum_BTBankType(3), 0x1000u, uint8_t(8), o.buffer); },
         "readBank" + join({"2", "3", "4096", "8", p(o.buffer)})},
        {[&](TestFacade& f) { return f.readCommInfo(kDisplay, Enum_BTCommInfoType(15), o.buffer); },
         "readCommInfo" + join({"10", "15", p(o.buffer)})},
        {[&](TestFacade& f) { return f.sendCheckTask(kMain, 200); }, "checkTask(2,200)"},
        {[&](TestFacade& f) { return f.sendGetBankInfo(kMain, o.u1); }, "getBankInfo" + join({"2", p(&o.u1)})},
        {[&](TestFacade& f) { return f.sendGetModelVariant(kDisplay, o.s1, o.s2, uint8_t(9)); },
         "getModelVariant" + join({"10", p(&o.s1), p(&o.s2), "9"})},
        {[&](TestFacade& f) { return f.sendGoToAppMode(kDisplay); }, "goToAppMode(10)"},
        {[&](TestFacade& f) { return f.sendGoToBootMode(kMain); }, "goToBootMode(2)"},
        {[&](TestFacade& f) { return f.sendSetBootOptions(true, 7u); }, "setBootOptions(1,7)"},
        {[&](TestFacade& f) { return f.sendStartTask(kDisplay, 3); }, "startTask(10,3)"},
        {[&](TestFacade& f) { return f.writeBank(kMain, Enum_BTBankType(4), uint8_t(1), o.buffer); },
         "writeBank" + join({"2", "4", "1", p(o.buffer)})},
        {[&](TestFacade& f) { return f.getBatteryVoltage(o.u1); }, "getBatteryVoltage" + join({p(&o.u1)})},
        {[&](TestFacade& f) { return f.getGyroCalibrationStatus(o.u1, o.u2); },
         "getGyroCalibrationStatus" + join({p(&o.u1), p(&o.u2)})},
        {[&](TestFacade& f) { return f.getResetFactoryStatus(o.u1, o.u2); },
         "getTuningStatus" + join({p(&o.u1), p(&o.u2)})},
        {[&](TestFacade& f) { return f.getTuningStatus(o.u2, o.u1); }, "getTuningStatus" + join({p(&o.u2), p(&o.u1)})},
        {[&](TestFacade& f) { return f.readCustomizedProtocol(o.guid); },
         "readCustomizedProtocol" + join({p(&o.guid)})},
        {[&](TestFacade& f) { return f.readRemovableAcccessoryParameters(3, *at<RemovableAccessory>(1)); },
         "readRemovableAcccessoryParameters" + join({"3", p(at<void>(1))})},
        {[&](TestFacade& f) { return f.readStaticOrDynamicToolParameters(o.text); },
         "readStaticOrDynamicToolParameters" + join({p(&o.text)})},
        {[&](TestFacade& f) { return f.readToolStatus(); }, "readToolStatus"},
        {[&](TestFacade& f) { return f.sendGetBatteryInfos(o.u1, o.u2, o.u3, o.u4); },
         "readBatteryInfos" + join({p(&o.u1), p(&o.u2), p(&o.u3), p(&o.u4)})},
        {[&](TestFacade& f) { return f.sendGetBatterySerialNumber(o.text); },
         "readBatterySerialNumber" + join({p(&o.text)})},
        {[&](TestFacade& f) { return f.sendReadTraces(&o.text); }, "readTraces" + join({p(&o.text)})},
        {[&](TestFacade& f) { return f.sendSelectPsetInCalibrationMode(6); }, "LoadPsetInCalibrationMode(6)", 4},
        {[&](TestFacade& f) { return f.sendSelectPsetInMaintenanceMode(7); }, "loadPSet(7,1)", 4},
        {[&](TestFacade& f) { return f.exitMaintenanceMode(); }, "exitMaintenanceMode"},
        {[&](TestFacade& f) { return f.getLogsAfterMotorTuning(true, o.text); },
         "getLogsAfterMotorTuning" + join({"1", p(&o.text)})},
        {[&](TestFacade& f) { return f.getStatusAfterMotorTuning(o.text); },
         "getStatusAfterMotorTuning" + join({p(&o.text)})},
        {[&](TestFacade& f) {
             // Only a short name for the array, to keep the seven-argument call on one line.
             bool* b = o.buttons;
             // The elements go in ascending order, and the expected text lists their addresses in
             // that same order.
             return f.readDisplayButtonsStatus(b[0], b[1], b[2], b[3], b[4], b[5], b[6]);
         },
         "readDisplayButtonsStatus"
             + join({p(&o.buttons[0]), p(&o.buttons[1]), p(&o.buttons[2]), p(&o.buttons[3]), p(&o.buttons[4]),
                     p(&o.buttons[5]), p(&o.buttons[6])})},
        {[&](TestFacade& f) { return f.readTransducerTorque(o.u1, o.u2); },
         "readTransducerTorque" + join({p(&o.u1), p(&o.u2)})},
        {[&](TestFacade& f) { return f.selectScreenTestImage(2); }, "selectScreenTestImage(2)"},
        {[&](TestFacade& f) { return f.sendCheckToolProtection(); }, "checkToolProtection"},
        {[&](TestFacade& f) { return f.sendFormatNANDVersion(5); }, "setFormatNAND(5)"},
        {[&](TestFacade& f) { return f.sendMotorCalibration(); }, "setStartStopMotorTuning(1)"},
        {[&](TestFacade& f) { return f.sendSetStartStopMotorTuning(false); }, "setStartStopMotorTuning(0)"},
        {[&](TestFacade& f) { return f.sendSetClearTighteningCounter(3); }, "setClearTighteningCounter(3)"},
        {[&](TestFacade& f) { return f.sendSetPlayMsg(3); }, "setPlayMsg(3)"},
        {[&](TestFacade& f) { return f.sendSetPlaySound(4); }, "setPlaySound(4)"},
        {[&](TestFacade& f) { return f.sendSetResetFactory(2); }, "setResetFactory(2)"},
        {[&](TestFacade& f) { return f.sendSetToolEepromErase(8); }, "setToolEepromErase(8)"},
        {[&](TestFacade& f) { return f.sendSetToolProtection(); }, "setToolProtection"},
        {[&](TestFacade& f) { return f.sendSetTorqueCalibration(); }, "setTorqueCalibration"},
        {[&](TestFacade& f) { return f.sendToolReboot(); }, "setToolReboot"},
        {[&](TestFacade& f) { return f.updateAllChecksum(); }, "updateAllChecksum"},
        {[&](TestFacade& f) {
             // The list can be local to the call because the recorder writes its values and not
             // its address. The facade takes a list of enumerators while the manager takes one of
             // uint32_t, so the two sides could not be compared by address.
             OMList<Enum_BTMaintenanceService> services;
             // The order of the two add calls shows in the record: the expected "2 11" has this
             // enumerator first as 2 and the next one as 11.
             services.add(Enum_BT_MAINTENANCE_NO_START_TRIGGER);
             services.add(Enum_BT_MAINTENANCE_NO_SLEEP_MODE);
             // The call gives two arguments and the manager receives three: the true arrives as 1,
             // and the expected trailing 0 is the manager's fullMaintenance, which this call does
             // not set.
             return f.enterMaintenanceMode(services, true);
         },
         "enterMaintenanceMode(2 11,1,0)"},
        {[&](TestFacade& f) { return f.sendRemoteControlPressTriggerFixture(); }, "remoteControlPressTriggerFixture", 1,
         false},
        {[&](TestFacade& f) { return f.sendRemoteControlSelectModeFixture(o.mode); },
         "remoteControlSelectModeFixture(1)", 1, false},
        {[&](TestFacade& f) { return f.sendRemoteControlUnpressTriggerFixture(); },
         "remoteControlUnpressTriggerFixture", 1, false},
        {[&](TestFacade& f) { return f.sendToolOutputsControl(5); }, "setToolOutputsControl(5)", 1, false},
        {[&](TestFacade& f) { return f.getSessionNumber(); }, "getSessionNumber", 0, false},
        {[&](TestFacade& f) {
             // Four different pointer types with addresses 0x100 to 0x400, so each position in
             // setPSet can be told from the others.
             return f.sendPSet(at<Cycle>(1), at<RunReverseParam>(2), at<ToolParameters>(3),
                               at<RemovableAccessoryForBT>(4));
         },
         "setPSet" + join({p(at<void>(1)), p(at<void>(2)), p(at<void>(3)), p(at<void>(4))})},
        {[&](TestFacade& f) { return f.sendSelectAP(at<APSelectBT>(5)); }, "selectAP" + join({p(at<void>(5))})},
        {[&](TestFacade& f) { return f.sendSelectPSet(at<PSetSelectBT>(6)); }, "selectPSet" + join({p(at<void>(6))})},
        {[&](TestFacade& f) { return f.sendSetToolLock(at<ToolLocksBT>(7)); }, "setToolLock" + join({p(at<void>(7))})},
        {[&](TestFacade& f) { return f.sendUsrInfo(at<UsrInfoBT>(8)); }, "sendUsrInfo" + join({p(at<void>(8))})},
        {[&](TestFacade& f) { return f.sendResultAck(at<UniqueIdentifier>(9)); },
         "setResultAck" + join({p(at<void>(9))})},
        {[&](TestFacade& f) { return f.sendAPListGUID(at<UniqueIdentifier>(1)); },
         "setAPListGUID" + join({p(at<void>(1))})},
        {[&](TestFacade& f) { return f.sendPSetListGUID(at<UniqueIdentifier>(2)); },
         "setPSetListGUID" + join({p(at<void>(2))})},
        {[&](TestFacade& f) { return f.sendRAListGUID(at<UniqueIdentifier>(3)); },
         "setRAListGUID" + join({p(at<void>(3))})},
        {[&](TestFacade& f) { return f.sendRemovableAcccessoryParameters(at<RemovableAccessoryForBT>(4)); },
         "sendRemovableAcccessoryParameters" + join({p(at<void>(4))})},
        {[&](TestFacade& f) { return f.sendCustomizedProtocol(0x55, at<UniqueIdentifier>(5), at<RhpBinary>(6)); },
         "sendCustomizedProtocol" + join({"85", p(at<void>(5)), p(at<void>(6))})},
        {[&](TestFacade& f) { return f.getUsrInfo(*at<UsrInfoBT>(7)); }, "getUsrInfo" + join({p(at<void>(7))})},
        {[&](TestFacade& f) { return f.sendGetSelectedPset(*at<PSetSelectBT>(8)); },
         "getSelectedPset" + join({p(at<void>(8))})},
        {[&](TestFacade& f) { return f.sendGetToolContext(*at<ToolContextBT>(9)); },
         "getToolContext" + join({p(at<void>(9))})},
        {[&](TestFacade& f) { return f.sendGetToolLock(*at<ToolLocksBT>(1)); }, "getToolLock" + join({p(at<void>(1))})},
        {[&](TestFacade& f) { return f.sendNewTightCode(*at<IdentifierInfo>(2)); },
         "setNewTightCode" + join({p(at<void>(2))})},
        {[&](TestFacade& f) { return f.sendReadAPList(*at<APListBT>(3)); }, "getAPList" + join({p(at<void>(3))})},
        {[&](TestFacade& f) { return f.sendReadPSetList(*at<PSetListBT>(4)); }, "getPSetList" + join({p(at<void>(4))})},
        {[&](TestFacade& f) { return f.sendReadPSetListForCalibration(*at<PSetBTForCalibrationList>(5)); },
         "getPSetListForCalibration" + join({p(at<void>(5))})},
        {[&](TestFacade& f) { return f.sendReadCurve(true, *at<Curve>(6), 11); },
         "readCurve" + join({"1", p(at<void>(6)), "11"})},
        {[&](TestFacade& f) { return f.sendReadResult(*at<Result>(7), o.u1, 12); },
         "readResult" + join({p(at<void>(7)), p(&o.u1), "12"})},
        {[&](TestFacade& f) { return f.readPSetFromLunetAdvanced(3, o.program); },
         "getPSetFromLunetAdvanced" + join({"3", p(&o.program)})},
        {[&](TestFacade& f) { return f.readPSetFromLunetAdvanced(4, o.program, *at<ToolParameters>(8), o.runReverse); },
         "getPSetFromLunetAdvanced" + join({"4", p(&o.program), p(at<void>(8)), p(&o.runReverse)})},
    };
}

// Adds nothing to the fixture but a suite name of its own. GoogleTest builds a new fixture object
// for each test, so a manager attached in one test is not attached in the next.
class FacadeForwardingTest : public FacadeFixture {};

// Runs each row three times, once per scripted status, and checks both directions: the answer
// coming back and the one call going out.
TEST_F(FacadeForwardingTest, EachOperationPassesItsArgumentsAndTheStatusThrough)
{
    // Has to come before the first row; without it the operations would give their failure answers
    // and the manager would record nothing.
    withManager();
    Objects objects;
    // The rows refer to objects, which is declared before the loop and so lives through all the
    // calls.
    for (const Row& row : rows(objects)) {
        // Several values are needed because a facade that returned a constant, or folded nonzero
        // statuses into one, could pass with a single one. 2 and 37 are also different from the
        // answers 1 and 4 given without a manager.
        for (int status : {0, 2, 37}) {
            // The list grows with each call, so it is emptied for the comparison with a
            // one-element vector below.
            manager.calls.clear();
            manager.answer = status;
            // The expected text is added to the failure message because the loop would otherwise
            // not tell which row failed.
            EXPECT_EQ(status, row.call(facade)) << row.expected;
            // Comparing the whole vector also fails when the facade makes no manager call or more
            // than one.
            EXPECT_EQ(std::vector<std::string>{row.expected}, manager.calls);
        }
    }
    // Checked once after all rows: forwarding must log nothing at the fixture's level, even when
    // the manager answers 2 or 37.
    EXPECT_TRUE(recorded.records().empty());
}

// Leaves out withManager on purpose, so the calls meet the facade as the fixture built it, with no
// manager set.
TEST_F(FacadeForwardingTest, WithoutManagerEachOperationAnswersItsFailureWithOneErrorRecord)
{
    Objects objects;
    for (const Row& row : rows(objects)) {
        // Drops the previous row's record; otherwise the count below would add up over the rows.
        recorded.clear();
        EXPECT_EQ(row.noManager, row.call(facade)) << row.expected;
        // An ASSERT, because the lines below index the first record and must not run when there is
        // none.
        ASSERT_EQ(row.logs ? 1u : 0u, recorded.records().size()) << row.expected;
        // These rows have just been shown to have no record, so there is nothing to look at.
        if (!row.logs)
            continue;
        EXPECT_EQ(Loggable::ERROR, recorded.records()[0].level) << row.expected;
        // Looks for the manager's name only, which leaves the rest of the message free to change.
        EXPECT_NE(std::string::npos, recorded.messages()[0].find("BatteryToolManager")) << row.expected;
    }
}

// Covers the operations that do not fit a Row: those that return nothing or a bool, and those
// whose manager call has fewer arguments than the facade call or a copied one.
TEST_F(FacadeForwardingTest, TheDeviceManagementAndLedOperationsReachTheManager)
{
    withManager();
    OMString text("p");
    // Both values are needed, since an operation that answered a fixed true or false would pass
    // one round.
    for (bool answer : {true, false}) {
        manager.answerBool = answer;
        // The status changes together with the flag: 0 goes with true and 12 with false, so the
        // int operations are checked with two different answers as well.
        manager.answer = answer ? 0 : 12;
        facade.forceDisconnectTool();
        facade.forceToolDisconnectConnect();
        facade.reconnectTool();
        EXPECT_EQ(manager.answer, facade.readAllDeviceParameters(Enum_DEVICE_TYPE_BATTERY_TOOL, text, true));
        EXPECT_EQ(manager.answer,
                  facade.writeDeviceParameter(Enum_DEVICE_TYPE_BATTERY_TOOL, Enum_DeviceParameterId(7), text));
        EXPECT_EQ(answer, facade.isFormatNANDneeded());
        EXPECT_EQ(answer, facade.isCalibrationRunning());
        EXPECT_EQ(answer, facade.isAPIHandled(Enum_BTAPIVersion(41)));
    }
    // Removes what the loop recorded, so that the comparison below holds exactly the four calls
    // that follow.
    manager.calls.clear();
    RhpBinary pattern;
    // The 2.5 goes through the double overload of describe and is recorded as 2.500000, which is
    // why the expected text calls describe too.
    facade.flashTool(1, 2.5, 3, 4, 5);
    // Of the seven arguments only the second to the fifth are expected at the manager, as
    // setLed(2,1,6,7); the leading 9 and the last two are not passed on.
    facade.setLed(9, 2, 1, 6, 7, 8.0, 9);
    // The leading 3 is not passed on. The expected address is that of pattern itself, so the
    // facade must hand over the caller's object and not a copy.
    facade.setMultipleLeds(3, pattern);
    facade.sendInitModeForRemoteControl();
    // One comparison checks the names, the arguments and the order of the four calls.
    EXPECT_EQ(
        (std::vector<std::string>{"flashTool(1," + describe(2.5) + ",3,4,5)", "setLed(2,1,6,7)",
                                  "setMultipleLeds" + join({describe(&pattern)}), "setInitialModeForRemoteControl"}),
        manager.calls);

    // The firmware file goes to the manager as a copy.
    manager.calls.clear();
    const OMString file("image.tma");
    // manager.answer is still the 12 left by the last round of the loop, so a nonzero status is
    // checked here.
    EXPECT_EQ(manager.answer, facade.sendLoadTMAFile(file, kDisplay));
    // Stops the test when there is no call, since the next lines read calls[0].
    ASSERT_EQ(1u, manager.calls.size());
    // rfind with position 0 can match only at the start of the text, so this is a starts-with
    // test. The address after the @ belongs to the copy and cannot be known in advance.
    EXPECT_EQ(0u, manager.calls[0].rfind("loadTMAFile(@", 0));
    // Shows the copy: had the facade passed the caller's string, the recorded text would equal
    // this one exactly.
    EXPECT_NE("loadTMAFile" + join({describe(&file), "10"}), manager.calls[0]);
    // The last four characters hold the second argument, kDisplay as 10, which the inequality
    // above would not check.
    EXPECT_EQ(",10)", manager.calls[0].substr(manager.calls[0].size() - 4));
}

} // namespace facadeforwardingtest

// The facade over a manager: each operation reaches its manager operation with its arguments unchanged and
// answers the manager's status unchanged.
#include "FacadeFixture.h"

#include "framework/OMList.h"
#include "serialization/UniqueIdentifier.h"
#include "toolconfig/TUConfig.h"

#include <cstdint>
#include <functional>
#include <vector>

namespace facadeforwardingtest {

using FacadeTestSupport::describe;
using FacadeTestSupport::FacadeFixture;
using FacadeTestSupport::join;
using FacadeTestSupport::TestFacade;

struct Row {
    std::function<int(TestFacade&)> call;
    std::string expected; // the manager call
};

// Objects whose addresses the calls pass on.
struct Objects {
    uint32_t u1 = 0, u2 = 0;
    uint16_t s1 = 0, s2 = 0, s3 = 0, s4 = 0, s5 = 0;
    bool flag = false;
    int32_t i1 = 0;
    OMString text, text2;
    UniqueIdentifier guid;
    TUConfig config;
    OMList<uint32_t> codes;
    OMList<Enum_BTToolEvent> events1, events2;
    uint8_t buffer[8] = {};
    Cycle* program = nullptr;
    RunReverseParam* runReverse = nullptr;
};

// A distinct address that the manager receives and that is never followed.
template <typename T>
T* at(std::uintptr_t n)
{
    return reinterpret_cast<T*>(n * 0x100);
}

std::vector<Row> rows(Objects& o)
{
    const auto p = [](const void* at) { return describe(at); };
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
        {[&](TestFacade& f) { return f.sendLastCurveAck(&o.guid, true); },
         "setLastCurveAck" + join({p(&o.guid), "1"})},
        {[&](TestFacade& f) { return f.sendLocalProgramListGUID(&o.guid); },
         "setLocalProgramListGUID" + join({p(&o.guid)})},
        {[&](TestFacade& f) { return f.sendReadAPIVersion(o.text, o.text2); },
         "readAPIVersion" + join({p(&o.text), p(&o.text2)})},
        {[&](TestFacade& f) { return f.sendReadCurveCorrupted(true, false); }, "readCurveCorrupted(1,0)"},
        {[&](TestFacade& f) { return f.sendReadResultCorrupted(12); }, "readResultCorrupted(12)"},
        {[&](TestFacade& f) { return f.sendSetToolMutex(4); }, "setToolMutex(4)"},
        {[&](TestFacade& f) { return f.sendStartAcknowledge(1, 2); }, "setStartAcknowledge(1,2)"},
        {[&](TestFacade& f) { return f.sendStartGyroCalibration(); }, "startGyroCalibration"},
        {[&](TestFacade& f) { return f.sendStartSubscription(); }, "startSubscription"},
        {[&](TestFacade& f) { return f.sendStopSubscription(); }, "stopSubscription"},
        {[&](TestFacade& f) { return f.sendTUParameter(&o.config); }, "setTUParameter" + join({p(&o.config)})},
        {[&](TestFacade& f) { return f.sendUpdateTime(); }, "updateTime"},
        {[&](TestFacade& f) { return f.sendInitSynchronisation(10); }, "getSync(10)"},
        {[&](TestFacade& f) { return f.sendGetSync(uint8_t(2)); }, "getSync(2)"},
        {[&](TestFacade& f) { return f.sendSetComm(2, 115200); }, "setCommSpeed(2,115200)"},
        {[&](TestFacade& f) { return f.sendSetWirelessMode(true); }, "setWirelessMode(1)"},
        {[&](TestFacade& f) { return f.sendToolEvent(o.events1, o.events2); },
         "setToolEvent" + join({p(&o.events1), p(&o.events2)})},
        {[&](TestFacade& f) { return f.isToolRunning(o.flag); }, "isToolRunning" + join({p(&o.flag)})},
        {[&](TestFacade& f) { return f.isTighteningRunning(o.flag); }, "isTighteningRunning" + join({p(&o.flag)})},
        {[&](TestFacade& f) { return f.readSupervisorStatus(o.u1, o.u2); },
         "readSupervisorStatus" + join({p(&o.u1), p(&o.u2)})},
        {[&](TestFacade& f) { return f.readBank(2, 3, 0x1000, 8, o.buffer); },
         "readBank" + join({"2", "3", "4096", "8", p(o.buffer)})},
        {[&](TestFacade& f) { return f.readCommInfo(10, 1, o.buffer); }, "readCommInfo" + join({"10", "1",
            p(o.buffer)})},
        {[&](TestFacade& f) { return f.sendCheckTask(2, 200); }, "checkTask(2,200)"},
        {[&](TestFacade& f) { return f.sendGetBankInfo(2, o.u1); }, "getBankInfo" + join({"2", p(&o.u1)})},
        {[&](TestFacade& f) { return f.sendPSet(at<Cycle>(1), at<RunReverseParam>(2), at<ToolParameters>(3),
                                                at<RemovableAccessoryForBT>(4)); },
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
        {[&](TestFacade& f) { return f.writeBank(1, 4, true, o.buffer); }, "writeBank" + join({"1", "4", "1",
            p(o.buffer)})},
    };
}

class FacadeForwardingTest : public FacadeFixture {};

TEST_F(FacadeForwardingTest, EachOperationPassesItsArgumentsAndTheStatusThrough)
{
    withManager();
    Objects objects;
    for (const Row& row : rows(objects)) {
        for (int status : {0, 2, 37}) {
            manager.calls.clear();
            manager.answer = status;
            EXPECT_EQ(status, row.call(facade)) << row.expected;
            EXPECT_EQ(std::vector<std::string>{row.expected}, manager.calls);
        }
    }
    EXPECT_TRUE(recorded.records().empty());
}

TEST_F(FacadeForwardingTest, WithoutManagerEachOperationAnswersOneWithOneErrorRecord)
{
    Objects objects;
    for (const Row& row : rows(objects)) {
        recorded.clear();
        EXPECT_EQ(1, row.call(facade)) << row.expected;
        ASSERT_EQ(1u, recorded.records().size()) << row.expected;
        EXPECT_EQ(Loggable::ERROR, recorded.records()[0].level) << row.expected;
        EXPECT_NE(std::string::npos, recorded.messages()[0].find("BatteryToolManager")) << row.expected;
    }
}

TEST_F(FacadeForwardingTest, TheTrueOnSuccessOperationsAnswerTrueOnlyForZero)
{
    withManager();
    struct Case {
        std::function<bool(TestFacade&)> call;
        std::string expected;
    };
    const Case cases[] = {
        {[](TestFacade& f) { return f.sendToolReboot(); }, "setToolReboot"},
        {[](TestFacade& f) { return f.sendSetToolProtection(); }, "setToolProtection"},
        {[](TestFacade& f) { return f.sendSetTorqueCalibration(); }, "setTorqueCalibration"},
        {[](TestFacade& f) { return f.sendCheckToolProtection(); }, "checkToolProtection"},
        {[](TestFacade& f) { return f.sendMotorCalibration(); }, "setStartStopMotorTuning(1)"},
        {[](TestFacade& f) { return f.sendSetPlayMsg(3); }, "setPlayMsg(3)"},
        {[](TestFacade& f) { return f.sendSetPlaySound(4); }, "setPlaySound(4)"},
        {[](TestFacade& f) { return f.selectScreenTestImage(2); }, "selectScreenTestImage(2)"},
        {[](TestFacade& f) { return f.updateAllChecksum(); }, "updateAllChecksum"},
        {[](TestFacade& f) { return f.sendTorqueCheck(); }, "setTorqueCheck(1,0,1,7)"},
    };
    for (const Case& c : cases) {
        for (int status : {0, 1, 4}) {
            manager.calls.clear();
            manager.answer = status;
            EXPECT_EQ(status == 0, c.call(facade)) << c.expected;
            EXPECT_EQ(std::vector<std::string>{c.expected}, manager.calls);
        }
    }
}

TEST_F(FacadeForwardingTest, TheDeviceManagementAndLedOperationsReachTheManager)
{
    withManager();
    OMString text("p");
    for (bool answer : {true, false}) {
        manager.answerBool = answer;
        manager.answer = answer ? 0 : 12;
        facade.forceDisconnectTool();
        facade.forceToolDisconnectConnect();
        facade.reconnectTool();
        EXPECT_EQ(manager.answer, facade.readAllDeviceParameters(Enum_DEVICE_TYPE_BATTERY_TOOL, text, true));
        EXPECT_EQ(manager.answer,
                  facade.writeDeviceParameter(Enum_DEVICE_TYPE_BATTERY_TOOL, Enum_DeviceParameterId(7), text));
        EXPECT_EQ(answer, facade.isFormatNANDneeded());
    }
    manager.calls.clear();
    facade.flashTool(1, 2.5, 3, 4, 5);
    facade.setLed(9, 2, 1, 6, 7, 8.0, 9);
    EXPECT_EQ((std::vector<std::string>{"flashTool(1," + describe(2.5) + ",3,4,5)", "setLed(2,1,6,7)"}),
              manager.calls);
}

} // namespace facadeforwardingtest

// The facade as the manager's callback: the identity reads, the questions it hands to the manager and the reports
// it passes on to its receiver (or logs that none is set).
#include "FacadeFixture.h"

#include "base/RhpBinary.h"
#include "framework/OMList.h"
#include "toolframes/APSelectBT.h"
#include "toolframes/PSetSelectBT.h"
#include "toolframes/ToolLocksBT.h"
#include "toolframes/UsrInfoBT.h"

#include <functional>
#include <vector>

namespace facadecallbacktest {

using FacadeTestSupport::describe;
using FacadeTestSupport::FacadeFixture;
using FacadeTestSupport::join;
using FacadeTestSupport::TestFacade;
using Callback = BatteryToolTarnDeviceManagerSpecificationPkg::IBatteryToolManagerCallBack;

// Records each report as "name(arg,...)" in the style of the recording manager.
class RecordingReceiver : public BatteryToolVELU_Implementation::IBTMachineForBatteryToolVELU {
public:
    std::vector<std::string> calls;
    void reportAPSelect(int32_t u, APSelectBT& s) override
    {
        add("reportAPSelect" + join({describe(u), describe(&s)}));
    }
    void reportIdentifier(int32_t tu, const OMString& id, uint8_t failed) override
    {
        add("reportIdentifier" + join({describe(tu), describe(&id), describe(failed)}));
    }
    void reportPSetSelect(int32_t u, PSetSelectBT& s) override
    {
        add("reportPSetSelect" + join({describe(u), describe(&s)}));
    }
    void reportSpindleStatus(int32_t u, RhpBinary& s) override
    {
        add("reportSpindleStatus" + join({describe(u), describe(&s)}));
    }
    void reportStartAcknowledge(int32_t u, uint16_t a, uint16_t b) override
    {
        add("reportStartAcknowledge" + join({describe(u), describe(a), describe(b)}));
    }
    void reportStartCondition(int32_t u, uint16_t a, uint16_t& b) override
    {
        add("reportStartCondition" + join({describe(u), describe(a), describe(&b)}));
    }
    void reportSupervisorStatus(int32_t u, RhpBinary&) override { add("reportSupervisorStatus" + join({describe(u)})); }
    void reportTarnDeviceStatus(int32_t u, TarnDeviceManagerSpecificationPkg::Enum_DeviceStatusType s,
                                const OMString& text) override
    {
        add("reportTarnDeviceStatus" + join({describe(u), describe(s), describe(&text)}));
    }
    void reportTighteningStatus(int32_t u, Enum_TighteningStatus s, RhpBoolean flag) override
    {
        add("reportTighteningStatus" + join({describe(u), describe(s), describe(flag)}));
    }
    void reportToolConnectionRestart(int32_t u) override { add("reportToolConnectionRestart" + join({describe(u)})); }
    void reportToolContext(int32_t u, int32_t c) override
    {
        add("reportToolContext" + join({describe(u), describe(c)}));
    }
    void reportToolEvent(int32_t u, OMList<Enum_BTToolEvent>& a, OMList<Enum_BTToolEvent>& b, uint32_t c1, uint32_t c2,
                         uint32_t c3, bool third) override
    {
        add("reportToolEvent"
            + join(
                {describe(u), describe(&a), describe(&b), describe(c1), describe(c2), describe(c3), describe(third)}));
    }
    void reportToolEventCounters(int32_t u, uint32_t c1, uint32_t c2, uint32_t c3, bool third) override
    {
        add("reportToolEventCounters" + join({describe(u), describe(c1), describe(c2), describe(c3), describe(third)}));
    }
    void reportToolLock(int32_t u, ToolLocksBT& l) override
    {
        add("reportToolLock" + join({describe(u), describe(&l)}));
    }
    void reportToolMutex(int32_t u, int32_t m) override { add("reportToolMutex" + join({describe(u), describe(m)})); }
    void reportUsrInfo(int32_t u, UsrInfoBT& i) override { add("reportUsrInfo" + join({describe(u), describe(&i)})); }
    void reportUsrInfo(int32_t& code, int32_t a, int32_t b, int32_t c, const OMString& text, int32_t d) override
    {
        add("reportUsrInfo"
            + join({describe(&code), describe(a), describe(b), describe(c), describe(&text), describe(d)}));
    }

private:
    void add(const std::string& call) { calls.push_back(call); }
};

struct Row {
    const char* operation;
    std::function<void(Callback&)> call;
    std::string expected; // the receiver's call, unit 4 and tightening unit 9
    const char* message;
};

const char* const kNoReceiver = "getItsIBTMachineForBatteryToolVELU() returned NULL";

std::vector<Row> rows()
{
    // The argument objects; their addresses are passed on.
    static OMList<Enum_BTToolEvent> events1, events2;
    static OMString text("x");
    static uint16_t data = 0;
    static int32_t code = 0;
    static APSelectBT ap;
    static PSetSelectBT ps;
    static RhpBinary bin;
    static ToolLocksBT lk;
    static UsrInfoBT ui;
    return {
        {"reportAPSelect", [](Callback& c) { c.reportAPSelect(ap); }, "reportAPSelect" + join({"4", describe(&ap)}),
         kNoReceiver},
        {"reportPSetSelect", [](Callback& c) { c.reportPSetSelect(ps); },
         "reportPSetSelect" + join({"4", describe(&ps)}), kNoReceiver},
        {"reportSpindleStatus", [](Callback& c) { c.reportSpindleStatus(bin); },
         "reportSpindleStatus" + join({"4", describe(&bin)}), kNoReceiver},
        {"reportStartAcknowledge", [](Callback& c) { c.reportStartAcknowledge(1, 2); }, "reportStartAcknowledge(4,1,2)",
         kNoReceiver},
        {"reportStartCondition", [](Callback& c) { c.reportStartCondition(3, data); },
         "reportStartCondition" + join({"4", "3", describe(&data)}), kNoReceiver},
        {"reportTarnDeviceStatus",
         [](Callback& c) {
             c.reportTarnDeviceStatus(TarnDeviceManagerSpecificationPkg::Enum_DeviceStatusType(5), text);
         },
         "reportTarnDeviceStatus" + join({"4", "5", describe(&text)}), kNoReceiver},
        {"reportTighteningStatus", [](Callback& c) { c.reportTighteningStatus(Enum_TighteningStatus(7), true); },
         "reportTighteningStatus(4,7,1)", kNoReceiver},
        {"reportToolConnectionRestart", [](Callback& c) { c.reportToolConnectionRestart(); },
         "reportToolConnectionRestart(4)", kNoReceiver},
        {"reportToolContext", [](Callback& c) { c.reportToolContext(6); }, "reportToolContext(4,6)", kNoReceiver},
        {"reportToolEvent", [](Callback& c) { c.reportToolEvent(events1, events2, 1, 2, 3, true); },
         "reportToolEvent" + join({"4", describe(&events1), describe(&events2), "1", "2", "3", "1"}),
         "itsIBTMachineForBatteryToolVELU is NULL"},
        {"reportToolEventCounters", [](Callback& c) { c.reportToolEventCounters(1, 2, 3, false); },
         "reportToolEventCounters(4,1,2,3,0)", "itsIBTMachineForBatteryToolVELU is NULL"},
        {"reportToolLock", [](Callback& c) { c.reportToolLock(lk); }, "reportToolLock" + join({"4", describe(&lk)}),
         kNoReceiver},
        {"reportToolMutex", [](Callback& c) { c.reportToolMutex(8); }, "reportToolMutex(4,8)", kNoReceiver},
        {"reportUsrInfo", [](Callback& c) { c.reportUsrInfo(ui); }, "reportUsrInfo" + join({"4", describe(&ui)}),
         kNoReceiver},
        {"reportUsrInfo", [](Callback& c) { c.reportUsrInfo(code, 1, 2, 3, text, 5); },
         "reportUsrInfo" + join({describe(&code), "1", "2", "3", describe(&text), "5"}), kNoReceiver},
        {"reportIdentifier", [](Callback& c) { static_cast<TestFacade&>(c).reportIdentifier(text, uint8_t(1)); },
         "reportIdentifier" + join({"9", describe(&text), "1"}), kNoReceiver},
    };
}

class FacadeCallBackTest : public FacadeFixture {
public:
    RecordingReceiver receiver;
    void SetUp() override { facade.init(4, 9, 0); }
};

TEST_F(FacadeCallBackTest, AReceiverGetsEachReportWithTheUnitFirst)
{
    facade.setItsIBTMachineForBatteryToolVELU(&receiver);
    for (const Row& row : rows()) {
        receiver.calls.clear();
        row.call(facade);
        EXPECT_EQ(std::vector<std::string>{row.expected}, receiver.calls) << row.operation;
    }
    EXPECT_TRUE(recorded.records().empty());
}

TEST_F(FacadeCallBackTest, WithoutReceiverEachReportEndsInItsRecordAboveCriticalLevel)
{
    for (const Row& row : rows()) {
        recorded.clear();
        row.call(facade);
        ASSERT_EQ(1u, recorded.records().size()) << row.operation;
        EXPECT_EQ(Loggable::ERROR, recorded.records()[0].level);
        EXPECT_NE(std::string::npos, recorded.records()[0].text.find(std::string("BatteryToolVELU|")));
        EXPECT_NE(std::string::npos, recorded.records()[0].text.find(std::string("|") + row.operation + "|"));
        EXPECT_EQ(row.message, recorded.messages()[0]) << row.operation;
    }
    LogLevelScope critical(Loggable::ERROR - 1);
    recorded.clear();
    for (const Row& row : rows())
        row.call(facade);
    EXPECT_TRUE(recorded.records().empty());
}

TEST_F(FacadeCallBackTest, TheUnusedCallbacksOnlyLog)
{
    Callback& callback = facade;
    callback.adviseToolParameterChanged(1, 2);
    callback.reportShuntCalibration(1, 2, 3, 4, 5);
    callback.reportToolTriggerStatus(3);
    facade.reportTMAStatus(1, 2, 3);
    EXPECT_EQ((std::vector<std::string>{"Not Used", "Not used", "Not Used", "Not Used"}), recorded.messages());
}

TEST_F(FacadeCallBackTest, TheIdentityReadsAndTheQuestionsToTheManager)
{
    TestFacade fresh;
    EXPECT_EQ(0, fresh.getTUNumber());
    EXPECT_EQ(0, fresh.getToolId());
    EXPECT_EQ(9, facade.getTUNumber());
    EXPECT_EQ(4, facade.getToolId());
    facade.setToolId(6);
    EXPECT_EQ(6, facade.getToolId());

    Callback& callback = facade;
    bool running = false;
    EXPECT_EQ(1, callback.isToolRunning(running));
    callback.reconnectTool();
    EXPECT_EQ(
        (std::vector<std::string>{"getItsIBatteryToolManager() is NULL", "getItsIBatteryToolManager() returned NULL"}),
        recorded.messages());

    withManager();
    manager.answer = 0;
    EXPECT_EQ(0, callback.isTighteningRunning(running));
    callback.reconnectTool();
    EXPECT_EQ((std::vector<std::string>{"isTighteningRunning" + join({describe(&running)}), "reconnectTool"}),
              manager.calls);
}

} // namespace facadecallbacktest

// The facade before the library object has given it its manager: each operation's failure value and record.
#include "FacadeFixture.h"

#include "framework/OMList.h"
#include "serialization/UniqueIdentifier.h"
#include "toolconfig/TUConfig.h"

#include <functional>
#include <vector>

namespace facadewithoutmanagertest {

using FacadeTestSupport::FacadeFixture;
using FacadeTestSupport::TestFacade;
using TarnDeviceManagerSpecificationPkg::Enum_FIX_ADDRESS_BATTERY_TOOL;

// These three wordings are shared by several rows. The table compares the whole message, so they
// are not interchangeable: a row given kNull fails if its operation logs the text of kReturned.
// Wordings used by one operation alone stand in their own row.
const char* const kNull = "getItsIBatteryToolManager() is NULL";
const char* const kReturned = "getItsIBatteryToolManager() returned NULL";
const char* const kAccessor = "itsIBatteryToolManager() is NULL";

// One facade operation with its expected outcome. Each lambda turns its operation's result into an
// int, so that void, bool and status operations all run through the same loop.
struct Row {
    const char* operation;
    // The facade comes in as a parameter because the table is built outside the fixture and holds
    // no facade of its own.
    std::function<int(TestFacade&)> call;
    int value; // the failure value (bool results as 0 or 1)
    const char* message; // null: no record
};

// Builds the table anew on each call, while the argument objects below stay the same from call to
// call.
std::vector<Row> rows()
{
    // Static storage lets the lambdas name these without a capture and keeps them alive after
    // rows() has returned, which is when the lambdas run. A value that one row leaves in them is
    // seen by later rows and by the next test, so a row that checks an output uses its own local
    // instead.
    static uint32_t u = 0, u2 = 0, u3 = 0, u4 = 0;
    static bool flag = false;
    static OMString text;
    static UniqueIdentifier guid;
    static TUConfig config;
    return {
        {"forceDisconnectTool",
         [](TestFacade& f) {
             // The operation returns nothing; the 0 comes from the lambda and matches the row's
             // value by construction. What this row really tests is the record, and the same holds
             // for the other void operations.
             f.forceDisconnectTool();
             return 0;
         },
         0, kReturned},
        {"forceToolDisconnectConnect",
         [](TestFacade& f) {
             f.forceToolDisconnectConnect();
             return 0;
         },
         0, kReturned},
        {"reconnectTool",
         [](TestFacade& f) {
             f.reconnectTool();
             return 0;
         },
         0, kReturned},
        {"readDeviceParameter",
         [](TestFacade& f) {
             return f.readDeviceParameter(Enum_DEVICE_TYPE_BATTERY_TOOL, Enum_DeviceParameterId(4), text);
         },
         1, kNull},
        {"getBatteryLevel", [](TestFacade& f) { return f.getBatteryLevel(u); }, 1, kNull},
        {"getSessionNumber", [](TestFacade& f) { return f.getSessionNumber(); }, 0, nullptr},
        {"getMinimumAPIForFunctions",
         [](TestFacade& f) {
             // The four outputs are locals that nobody looks at; the row checks the bool, with
             // false as 0, and the record.
             int a = 0, b = 0, c = 0, d = 0;
             return int(f.getMinimumAPIForFunctions(a, b, c, d));
         },
         0, kNull},
        {"isAPIHandled", [](TestFacade& f) { return int(f.isAPIHandled(Enum_BTAPIVersion(40))); }, 0, kNull},
        {"isCalibrationRunning", [](TestFacade& f) { return int(f.isCalibrationRunning()); }, 0, kNull},
        {"readTUParameter", [](TestFacade& f) { return f.readTUParameter(config); }, 1, kNull},
        {"sendGetResultCount", [](TestFacade& f) { return f.sendGetResultCount(u, u2, u3, flag, u4); }, 1, kNull},
        {"sendFlushAllResult", [](TestFacade& f) { return f.sendFlushAllResult(); }, 1, kNull},
        {"sendDeleteLocalProgram", [](TestFacade& f) { return f.sendDeleteLocalProgram(3); }, 1, kAccessor},
        {"sendPSetForLunetAdvanced",
         [](TestFacade& f) { return f.sendPSetForLunetAdvanced(nullptr, nullptr, nullptr, nullptr, nullptr); }, 1,
         kNull},
        {"sendGetToolEvent",
         [](TestFacade& f) {
             OMList<Enum_BTToolEvent> a, b;
             return f.sendGetToolEvent(a, b, u, u2, u3, flag);
         },
         1, "itsIBatteryToolManager is NULL"},
        {"sendReadCurveCorrupted", [](TestFacade& f) { return f.sendReadCurveCorrupted(true, 0); }, 1,
         "ItsIBatteryToolManager() is NULL"},
        {"sendReadADCDriver3",
         [](TestFacade& f) {
             // Both start at 0, so a -1 found afterwards must have been written by the call.
             RhpInteger seventh = 0, fourth = 0;
             const int status = f.sendReadADCDriver3(seventh, fourth);
             // Folds the two outputs into the row's single value. If one of them stayed 0, the
             // lambda would give -1 instead of the status, and the comparison with 1 would fail.
             return seventh == -1 && fourth == -1 ? status : -1;
         },
         1, kAccessor},
        {"sendSelectPsetInCalibrationMode", [](TestFacade& f) { return f.sendSelectPsetInCalibrationMode(2); }, 4,
         kNull},
        {"sendSelectPsetInMaintenanceMode", [](TestFacade& f) { return f.sendSelectPsetInMaintenanceMode(2); }, 4,
         kNull},
        {"sendInitModeForRemoteControl",
         [](TestFacade& f) {
             f.sendInitModeForRemoteControl();
             return 0;
         },
         0, kNull},
        {"setLed",
         [](TestFacade& f) {
             f.setLed(0, 1, 2, 3, 4, 0.0, 0);
             return 0;
         },
         0, kNull},
        {"readAPListGUID", [](TestFacade& f) { return f.readAPListGUID(guid); }, 1, kNull},
        {"sendSetToolMutex", [](TestFacade& f) { return f.sendSetToolMutex(5); }, 1, kNull},
        {"sendReadAPIVersion", [](TestFacade& f) { return f.sendReadAPIVersion(text, text); }, 1, kNull},
        {"isToolRunning",
         [](TestFacade& f) {
             // Starts at true because a false written by the call would then show: the lambda
             // would give -1 where the row expects 1.
             bool running = true;
             const int status = f.isToolRunning(running);
             return running ? status : -1; // the output stays untouched
         },
         1, kNull},
        {"sendTorqueCheck", [](TestFacade& f) { return f.sendTorqueCheck(); }, 1, kNull},
        {"sendGetSync", [](TestFacade& f) { return f.sendGetSync(Enum_FIX_ADDRESS_BATTERY_TOOL); }, 1, kNull},
        {"isFormatNANDneeded", [](TestFacade& f) { return int(f.isFormatNANDneeded()); }, 0, kNull},
        {"sendRemoteControlPressTrigger", [](TestFacade& f) { return f.sendRemoteControlPressTrigger(); }, 1, nullptr},
        {"sendRemoteControlSelectMode",
         [](TestFacade& f) { return f.sendRemoteControlSelectMode(Enum_BT_REMOTE_CONTROL_TIGHTENING); }, 1, nullptr},
        {"sendRemoteControlUnpressTrigger", [](TestFacade& f) { return f.sendRemoteControlUnpressTrigger(); }, 1,
         nullptr},
        {"sendRemoteControlPressTriggerFixture", [](TestFacade& f) { return f.sendRemoteControlPressTriggerFixture(); },
         1, nullptr},
        {"sendIdentifier", [](TestFacade& f) { return f.sendIdentifier(text); }, 1, "Not Used"},
    };
}

class FacadeWithoutManagerTest : public FacadeFixture {};

TEST_F(FacadeWithoutManagerTest, EachOperationAnswersItsFailureValueWithItsOwnRecord)
{
    for (const Row& row : rows()) {
        // Without this the records of earlier rows would add up, and the second logging row would
        // find two records instead of one.
        recorded.clear();
        // A wrong value does not stop the loop, so one run reports all rows with a wrong value;
        // the operation's name tells which row it was.
        EXPECT_EQ(row.value, row.call(facade)) << row.operation;
        const std::vector<SessionLogRecords::Record> records = recorded.records();
        // A row without a message must leave no record at all. The checks below would index an
        // empty vector, hence the continue.
        if (!row.message) {
            EXPECT_TRUE(records.empty()) << row.operation;
            continue;
        }
        // ASSERT, not EXPECT, since the lines below read records[0]. A failure here ends the whole
        // test, so the rows after it are not run.
        ASSERT_EQ(1u, records.size()) << row.operation;
        EXPECT_EQ(Loggable::ERROR, records[0].level) << row.operation;
        // Searched anywhere in the text, not at its start, because a prefix such as "[TU:9]" can
        // stand before it.
        EXPECT_NE(std::string::npos, records[0].text.find(std::string("BatteryToolVELU|"))) << records[0].text;
        // The bars on both sides demand the operation's full name, so a record of an operation
        // whose longer name merely contains this one does not pass.
        EXPECT_NE(std::string::npos, records[0].text.find(std::string("|") + row.operation + "|")) << records[0].text;
        EXPECT_EQ(row.message, SessionLogRecords::messageOf(records[0].text)) << row.operation;
    }
}

// Silencing the log must not change the answers: the same table runs again and each failure value
// has to come back as before.
TEST_F(FacadeWithoutManagerTest, AtCriticalLevelNothingIsLogged)
{
    // Sets the level one below ERROR, the level of the records in the test above. The scope object
    // needs a name, since an unnamed temporary would be destroyed at the end of this statement,
    // before the loop.
    LogLevelScope critical(Loggable::ERROR - 1);
    for (const Row& row : rows())
        EXPECT_EQ(row.value, row.call(facade)) << row.operation;
    // One check after the loop is enough: nothing clears the records in between, so a record from
    // any row would still be here.
    EXPECT_TRUE(recorded.records().empty());
}

TEST_F(FacadeWithoutManagerTest, TheTUParameterRecordCarriesTheTighteningUnitNumber)
{
    // The second argument, 9, is the number expected in the "[TU:9]" prefix below.
    facade.init(1, 9, 0);
    TUConfig config;
    EXPECT_EQ(1, facade.readTUParameter(config));
    ASSERT_EQ(1u, recorded.records().size());
    // Position 0 means that the prefix opens the record and the component name follows it
    // directly.
    EXPECT_EQ(0u, recorded.records()[0].text.find("[TU:9]BatteryToolVELU|")) << recorded.records()[0].text;
}

} // namespace facadewithoutmanagertest

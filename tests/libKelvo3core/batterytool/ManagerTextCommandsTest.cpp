// The manager's diagnostic text commands through their handler: the dispatcher's refusals, the command table and
// each served command's answer without and with a tool whose session answers are scripted.
#include "ManagerFixture.h"

#include "batterytool/BTManagerScannedIdentifier.h"
#include "batterytool/BatteryToolManagerTextCommands.h"
#include "serialization/UniqueIdentifier.h"
#include "toolframes/APListBT.h"
#include "toolframes/APSelectBT.h"
#include "toolframes/PSetListBT.h"
#include "toolframes/PSetSelectBT.h"
#include "toolframes/ToolLocksBT.h"

#include <set>

namespace managertextcommandstest {

using Commands = BatteryToolTarnDeviceManagerImplementationPkg::BatteryToolManagerTextCommands;
using ManagerFixtureDetail::RecordingSession;
using ManagerFixtureDetail::TestManager;
using ManagerFixtureDetail::ToolScript;

// A recording session that also answers the reads the text commands use; every call answers `status`.
class CommandSession : public RecordingSession {
public:
    using RecordingSession::RecordingSession;
    // Set by a test before it runs a command. 0 is success for the operations that return it; the
    // overrides fill their output values even when it is an error, so an answer that shows them
    // after an error would be noticed.
    int status = 0;
    // Holds the calls of the overrides below. What the base class records, such as setToolMutex,
    // stays in calls(), so a test may have to look at both lists.
    std::vector<std::string> seen;

    // Bytes of "ResultCount" (empty: the read fails).
    std::vector<uint8_t> resultCount{0x05, 0x01, 0x02, 0x00};
    // Success depends on `resultCount` and not on `status`, so a test can let the count be read
    // and the flush after it fail. The bytes hold two 16-bit numbers, low byte first: 05 01 is
    // 0x0105 = 261 results, 02 00 is 2 curves.
    bool readAlpReference(const OMString& name, OctetData& data, uint16_t, uint32_t) override
    {
        note("readAlpReference " + name.str());
        if (resultCount.empty())
            return false;
        data = OctetData(resultCount.data(), static_cast<uint32_t>(resultCount.size()));
        return true;
    }
    int flushAllResult(uint16_t count) override { return note("flushAllResult " + std::to_string(count)); }
    int readToolLock(ToolLocksBT&) override { return note("readToolLock"); }
    // The selection source is recorded next to the id because the command has to fill in both; the
    // rows below expect source 1.
    int selectPSet(PSetSelectBT* selection) override
    {
        return note("selectPSet " + std::to_string(selection->getUiId()) + " "
                    + std::to_string(selection->getSelectionSource()));
    }
    int selectAP(APSelectBT* selection) override { return note("selectAP " + std::to_string(selection->getUiId())); }
    int32_t deletePSet(RhpPositive number) override { return note("deletePSet " + std::to_string(number)); }
    int32_t deleteAP(RhpPositive number) override { return note("deleteAP " + std::to_string(number)); }
    int readBatteryInfos(RhpPositive& type, RhpPositive& version, RhpPositive& soc, RhpPositive& soh) override
    {
        // Type 2 is shown as "36V", while version 7 has no text and is shown as "ERROR", so one
        // answer covers a known and an unknown value.
        type = 2;
        version = 7;
        soc = 80;
        soh = 95;
        return note("readBatteryInfos");
    }
    int readBatterySerialNumber(OMString& serial) override
    {
        serial = "B-9";
        return note("readBatterySerialNumber");
    }
    int getStatusAfterMotorTuning(OMString& text) override
    {
        text = "tuned";
        return note("getStatusAfterMotorTuning");
    }
    int readTransducerTorque(RhpPositive& raw, RhpPositive& zero) override
    {
        raw = 12;
        zero = 3;
        return note("readTransducerTorque");
    }
    int setToolProtection() override { return note("setToolProtection"); }
    int checkToolProtection() override { return note("checkToolProtection"); }
    int getWirelessMode(bool& standalone) override
    {
        // Fixed to true, so the answer "Standalone Mode" proves that the output value was read and
        // not a default.
        standalone = true;
        return note("getWirelessMode");
    }
    int setWirelessMode(bool standalone) override { return note("setWirelessMode " + std::to_string(standalone)); }
    int writeToolParameter(Enum_DeviceParameterId id, const OMString& value) override
    {
        // Answers 5 and not `status`. The rows still expect "UWB Tracker declared", so the
        // command's answer does not depend on this result.
        note("writeToolParameter " + std::to_string(static_cast<int>(id)) + " " + value.str());
        return 5;
    }
    int32_t getPSetListGUID(UniqueIdentifier& identifier) override
    {
        // Each part is printed as eight hex digits, part 1 first: 0xAB and 1 give 000000AB,
        // sixteen zeros, 00000001.
        identifier.setPart1(0xAB);
        identifier.setPart4(1);
        return note("getPSetListGUID");
    }
    int32_t setRAListGUID(UniqueIdentifier* identifier) override
    {
        // The identifier is recorded as text, so a row can compare it with the typed one. A typed
        // text that is no GUID arrives as an empty string.
        return note("setRAListGUID " + identifier->getUUIDStringForceFormat(1).str());
    }
    // Two entries in each list, whatever the status.
    int32_t getAPList(APListBT& list) override
    {
        // Added as 9, then 2, while the answer lists 2 before 9, so the order by id is checked
        // too. Entry 2 gets no identifier and shows an empty GUID.
        list.newItsAPListIdsBT(9)->getItsUniqueIdentifier()->setPart4(0x1F);
        list.newItsAPListIdsBT(2);
        return note("getAPList");
    }
    int32_t getPSetList(PSetListBT& list) override
    {
        // Again the higher id goes in first. Entry 4 carries a GUID and a date, entry 1 keeps the
        // defaults for both.
        PSetListIdsBT* entry = list.newItsPSetListIdsBT(4);
        entry->getItsUniqueIdentifier()->setPart1(0xC0FFEE);
        entry->getTDateVersion()->setTime(86400 * 365);
        list.newItsPSetListIdsBT(1);
        return note("getPSetList");
    }
    // Pushed notifications: the reference, the count and the words as they came.
    std::vector<uint16_t> pushed;
    void subscriptionCallback(uint8_t reference, uint16_t* words, uint16_t count) override
    {
        // The words are copied because the buffer belongs to the caller. The note holds just the
        // reference and the count, so the content has to be compared through `pushed`.
        pushed.assign(words, words + count);
        note("subscriptionCallback " + std::to_string(reference) + " " + std::to_string(count));
    }

private:
    int note(const std::string& call)
    {
        // The call is recorded before the status is returned, so a failing operation is seen like
        // a successful one.
        seen.push_back(call);
        return status;
    }
};

// The mode operations are scripted too: each answers `status` and records its arguments in `seen`.
class CommandManager : public TestManager {
public:
    using TestManager::TestManager;
    // Separate from the session's `status`: the mode commands end in the manager's own operations,
    // the others in the session.
    int status = 0;
    std::vector<std::string> seen;

    int activateLegacyMode(bool legacy) override { return note("activateLegacyMode " + std::to_string(legacy)); }
    int enterMaintenanceMode(const OMList<uint32_t>& services, bool withLiveResult, bool fullMaintenance) override
    {
        // The services are written in the order of the list, which lets the tests check that order
        // along with the two flags.
        std::string call = "enterMaintenanceMode";
        for (std::size_t i = 0; i < services.getCount(); ++i)
            call += " " + std::to_string(services.getAt(i));
        return note(call + " live " + std::to_string(withLiveResult) + " full " + std::to_string(fullMaintenance));
    }
    int exitMaintenanceMode() override { return note("exitMaintenanceMode"); }

protected:
    Session* createSession(TarnStackSpecificationPkg::ITarnSession* stack) override
    {
        // The base class's factory is overridden so that processConnect builds a CommandSession;
        // the casts in the fixture's connect() rely on this. The session is also noted in
        // `created`, like the fixture's other sessions.
        auto* session = new CommandSession(this, stack, scripts[stack]);
        created.push_back(session);
        return session;
    }

private:
    int note(const std::string& call)
    {
        seen.push_back(call);
        return status;
    }
};

// 1 January 1971, in the full date form.
const std::string year1971 = [] {
    // 365 days of 86400 seconds after the start of 1970. The text comes from TimeValue itself, so
    // the expected answer follows its date format instead of repeating it.
    TimeValue date;
    date.setTime(86400 * 365);
    return date.toString(0).str();
}();

class ManagerTextCommandsTest : public ManagerFixture {
protected:
    ManagerTextCommandsTest()
    {
        // Replaces the manager the base fixture made. The new one knows nothing of the fixture, so
        // its relations, its callback and the bad data flag are set again here.
        manager.reset(new CommandManager(tuNumber));
        manager->setupRelations(&eventLog, nullptr, nullptr, nullptr);
        manager->setBatteryToolManagerCallBack(&callback);
        manager->setBToolHasBadData(false);
    }

    // The cast holds because the constructor put a CommandManager there; a test that replaces
    // `manager` by another type breaks it.
    CommandManager& commands() { return static_cast<CommandManager&>(*manager); }
    std::string run(std::vector<std::string> words)
    {
        // The first word is the command and the rest are its parameters, already split as the
        // dispatcher takes them. An empty list stands for an empty line.
        std::vector<OMString> line(words.begin(), words.end());
        return manager->executeCommand(line, nullptr).str();
    }
    CommandSession* connect(const ToolScript& script = {})
    {
        // The session is made inside processConnect by createSession above, which is why it can be
        // cast. Without a session the result is null, so callers check it first.
        manager->processConnect(stackSession(0x8001, script));
        return static_cast<CommandSession*>(manager->getItsBatteryToolManagerTarnSession());
    }
};

TEST_F(ManagerTextCommandsTest, TheHelpListsEveryCommandOnceAfterItsTitle)
{
    std::size_t count = 0;
    // The call also sets `count` to the length of the table.
    const Commands::Row* rows = Commands::rows(count);
    const std::string help = manager->getHelp().str();
    EXPECT_EQ(0u, help.find("BatteryToolTarnDeviceManager commands:\n"));
    EXPECT_NE(std::string::npos, help.find("\t- [L]Disable sleep mode\n"));
    std::set<std::string> names;
    std::size_t position = 0;
    for (std::size_t i = 0; i < count; ++i) {
        // insert() reports false for a name that is already in the set, which is how a duplicate
        // command is caught.
        EXPECT_TRUE(names.insert(rows[i].name).second) << rows[i].name;
        // The help of a row has to start with the name the dispatcher compares, or the list would
        // show a command that cannot be typed.
        EXPECT_EQ(0, std::string(rows[i].help).compare(0, std::string(rows[i].name).size(), rows[i].name));
        // The search goes on from the last hit, so the help texts must appear in the order of the
        // table.
        const std::size_t at = help.find(rows[i].help, position);
        ASSERT_NE(std::string::npos, at) << rows[i].name;
        position = at;
    }
    // The twelve lines [A] to [L] belong to the help of enterMaintenanceMode and are no commands
    // of their own.
    EXPECT_EQ(41u, count);
    // As many characters as the last row's help are cut from the end, so nothing may follow the
    // last command.
    EXPECT_EQ("activeTM [true/false]           - active time measures \n",
              help.substr(help.size() - std::string(rows[count - 1].help).size()));
    // The whole text is compared character by character, with its tabs, padding and trailing
    // spaces. Any change to a row's help has to be made here as well.
    const std::string expected
        = "BatteryToolTarnDeviceManager commands:\n"
          "statusAfterMotorTuning \t\t - Ref 19 & 22 : to get the status after a 'motor tuning' operation "
          "on Battery Tools\n"
          "readTransducerTorque            - Ref ALP 36 : Torque\n"
          "dt                              - display all tool parameters\n"
          "flushResult                     - flush results \n"
          "readResultCount                 - read result count (curve & result) \n"
          "readToolLock                    - read tool lock \n"
          "readToolMutex                   - read tool mutex \n"
          "readToolProtection              - read tool protection \n"
          "setToolProtection               - set tool protection \n"
          "readSelectedPset                - read PSet selected \n"
          "selectPSet [id]                 - select PSet (PSet Id) \n"
          "selectAP [id]                   - select AP (AP Id)\n"
          "getAPList                       - read AP List stored in tool \n"
          "getPSetList                     - read PSet List stored in tool \n"
          "deletePset [id]                 - delete PSet stored in tool (PSet Id) \n"
          "deleteAP [id]                   - delete AP stored in tool (PSet Id) \n"
          "readTraces                      - read traces stored in tool \n"
          "log                             - display log of last communication events \n"
          "testCrcCurve [nb]               - generate CRC curve error for next [nb] curves (#12964)\n"
          "testCrcResult [nb]              - generate CRC result error for next [nb] results (#17781)\n"
          "readBatInfos                    - read battery type, version, SOC and SOH\n"
          "readBatSerial                   - read battery V2 serial number\n"
          "readBatLevel                    - read the exact battery level in percent\n"
          "readComErr                      - read communication error\n"
          "resetComErr                     - reset communication error\n"
          "setTorqueCheck                  - set torque check\n"
          "maxReadSize [value]             - change read ALP refernce max size\n"
          "generateBarcode [identifier]    - generate fake barcode identifier\n"
          "getListGUID [Type]              - get ListGUID for type (0=AP 1=PSET 2=RA 3=LP)\n"
          "setListGUID [Type] [GUID]       - set ListGUID for type (0=AP 1=PSET 2=RA 3=LP) [GUID should "
          "be 32 char hex string]\n"
          "selectPSetInCalibMode [id]      - select PSet in calibration mode (PSet Id) \n"
          "setEndurancyMode [1/0]          - set endurancy mode to activate complete maintenance mode\n"
          "setWirelessMode [1/0]           - set wireless mode (0 = Default mode / 1 = Standalone mode)\n"
          "getWirelessMode                 - get wireless mode (0 = Default mode / 1 = Standalone mode)\n"
          "enterMaintenanceMode [option]   - enter in maintenance mode with different options\n"
          "\t- [A]Display maintenance led pattern\n"
          "\t- [B]Display maintenance idle screen\n"
          "\t- [C]Disable start trigger\n"
          "\t- [D]Disable front trigger\n"
          "\t- [E]Disable function trigger\n"
          "\t- [F]Disable reverse button\n"
          "\t- [G]Disable action buttons\n"
          "\t- [H]Disable store results and curves\n"
          "\t- [I]Disable result display\n"
          "\t- [J]Disable increment tightening counter\n"
          "\t- [K]Exit maintenance at disconnection\n"
          "\t- [L]Disable sleep mode\n"
          "exitMaintenanceMode             - exit maintenance mode\n"
          "setMaxGicLength [nb]            - set max GIC length\n"
          "getMaxGicLength                 - get max GIC length\n"
          "getCurrentGicLength             - get current GIC length\n"
          "declareUWBTracker [1/0]         - activate or not UWB Tracker\n"
          "activeTM [true/false]           - active time measures \n";
    EXPECT_EQ(expected, help);
}

TEST_F(ManagerTextCommandsTest, TheDispatcherRefusesWhileTheToolRunsAndExplainsEmptyAndUnknownCommands)
{
    const std::string help = manager->getHelp().str();
    EXPECT_EQ("Missing command!\r\n\r\n" + help, run({}));
    // Command names are case-sensitive: "dt" exists, "DT" does not.
    EXPECT_EQ("Invalid command!\r\n\r\n" + help, run({"DT"}));
    callback.toolRunning = true;
    // The check for a running tool comes before the one for an empty line, so even an empty
    // command gets the refusal and not the help.
    EXPECT_EQ("CLI disable during tightening operations !\r\n", run({}));
    EXPECT_EQ("CLI disable during tightening operations !\r\n", run({"readToolMutex"}));
    // Without a client nobody can say whether the tool runs, and the dispatcher then refuses too.
    // toolRunning is set back to false so that the refusal can only come from the missing
    // callback.
    manager->setBatteryToolManagerCallBack(nullptr);
    callback.toolRunning = false;
    EXPECT_EQ("CLI disable during tightening operations !\r\n", run({"readToolMutex"}));
}

// The rows fix which check comes first. selectPSet and setEndurancyMode look at the parameter
// count before the tool, so "selectPSet" alone is a bad count. getListGUID, setListGUID,
// maxReadSize and enterMaintenanceMode look for the tool first, so their missing or unknown
// parameters go unmentioned here.
TEST_F(ManagerTextCommandsTest, WithoutAToolEachCommandAnswersItsCountOrNoToolText)
{
    struct Row {
        std::vector<std::string> words;
        std::string answer;
    };
    // Some answers end with a line break (readTraces and the two commands that read a GIC length)
    // and others do not; the comparison is exact.
    const Row rows[] = {
        {{"readToolMutex"}, "No tool connected"},
        {{"selectPSet"}, "Bad number of parameters"},
        {{"selectPSet", "1", "2"}, "Bad number of parameters"},
        {{"selectPSet", "1"}, "No tool connected"},
        {{"deleteAP", "4"}, "No tool connected"},
        {{"readTraces"}, "No tool connected\n"},
        {{"getListGUID", "4"}, "No tool connected"},
        {{"setListGUID", "1"}, "No tool connected"},
        {{"maxReadSize"}, "No tool connected"},
        {{"declareUWBTracker"}, "No tool connected"},
        {{"getMaxGicLength"}, "No tool connected\n"},
        {{"getCurrentGicLength"}, "No tool connected\n"},
        {{"setMaxGicLength", "8"}, "No tool connected"},
        {{"readBatLevel"}, "No tool connected"},
        {{"testCrcCurve", "3"}, "No tool connected"},
        {{"activeTM"}, "invalid number of parameters!"},
        {{"dt"}, "No tool connected"},
        {{"getAPList"}, "No tool connected"},
        {{"getPSetList"}, "No tool connected"},
        {{"enterMaintenanceMode", "A"}, "No tool connected"},
        {{"enterMaintenanceMode"}, "No tool connected"},
        {{"exitMaintenanceMode"}, "No tool connected"},
        {{"generateBarcode", "X1"}, "No tool connected"},
        {{"setEndurancyMode"}, "Bad number of parameters"},
    };
    for (const Row& row : rows)
        EXPECT_EQ(row.answer, run(row.words)) << row.words[0];
    // None of the commands, the two for the maintenance mode included, may reach a mode operation
    // of the manager without a tool.
    EXPECT_TRUE(commands().seen.empty());
}

TEST_F(ManagerTextCommandsTest, ACrcTestCountSetWithoutAToolReachesTheNextTool)
{
    // The answer is a refusal, yet the manager keeps the count and gives it to the session that is
    // made next: 3 for curves, 2 for results.
    EXPECT_EQ("No tool connected", run({"testCrcCurve", "3"}));
    EXPECT_EQ("No tool connected", run({"testCrcResult", "2"}));
    CommandSession* session = connect();
    ASSERT_NE(nullptr, session);
    EXPECT_EQ(3u, session->getUiSimulatedCurveCrcErrors());
    EXPECT_EQ(2u, session->getUiSimulatedResultCrcErrors());
    // With a tool connected the count goes to the running session at once, replacing the 3, and 0
    // switches the test off.
    EXPECT_EQ("test <crc curve error> enabled for next 5 curves", run({"testCrcCurve", "5"}));
    EXPECT_EQ("test <crc result error> disabled", run({"testCrcResult", "0"}));
    EXPECT_EQ(5u, session->getUiSimulatedCurveCrcErrors());
    EXPECT_EQ(0u, session->getUiSimulatedResultCrcErrors());
}

// Each row runs against the same connected session with the scripted status, and checks the
// sentence shown as well as the last operation called with its arguments.
TEST_F(ManagerTextCommandsTest, WithAToolEachCommandCallsItsOperationAndAnswersItsSentence)
{
    struct Row {
        std::vector<std::string> words;
        int status; // what the session answers
        std::string answer;
        std::string call; // the session's last call, empty when none is recorded
    };
    // Parameters are read leniently. "x" becomes id 0, and "07" deletes PSet 7 while the answer
    // repeats "07". Wireless mode takes "1" or "true" as on, and "yes" is off. A maintenance
    // option is its letter's distance from A: "xACKaA" gives 0, 2 and 10, since x and the small a
    // are skipped and the second A adds nothing. The services come out ascending whatever order is
    // typed, and "mz" still enters the mode, with no service.
    const Row rows[] = {
        {{"selectPSet", "x"}, 0, "Select PSet returns Done uiId = 0", "selectPSet 0 1"},
        {{"selectPSet", "12"}, 9, "Select PSet returns error !", "selectPSet 12 1"},
        {{"selectAP", "4"}, 0, "Select AP returns Done uiId = 4", "selectAP 4"},
        {{"deletePset", "07"}, 0, "PSet 07 deleted", "deletePSet 7"},
        {{"deleteAP", "3"}, 1, "Delete AP return error !", "deleteAP 3"},
        {{"readToolLock"}, 4, "Read ToolLock returns error !", "readToolLock"},
        {{"readToolLock", "extra"}, 0, "Read ToolLock returns : nb tool locks : 0", "readToolLock"},
        {{"readBatInfos"},
         0,
         "Read battery infos returns Type <36V> Version <ERROR> SOC <80> SOH <95> ",
         "readBatteryInfos"},
        {{"readBatInfos"}, 2, "Read battery infos returns error !", "readBatteryInfos"},
        {{"readBatSerial"}, 0, "Read battery serial number returns B-9", "readBatterySerialNumber"},
        {{"statusAfterMotorTuning"}, 0, "Status After Motor Tuning returns: tuned", "getStatusAfterMotorTuning"},
        {{"readTransducerTorque"},
         0,
         "Read Transducter Torque RAW and Zero Point returns: 12and  3 ",
         "readTransducerTorque"},
        {{"setToolProtection"}, 3, "Error in Set Tool Protection !", "setToolProtection"},
        {{"readToolProtection"}, 0, "Read Tool Protection : protection found", "checkToolProtection"},
        {{"readToolProtection"}, 1, "Read Tool Protection : protection NOT found", "checkToolProtection"},
        {{"getWirelessMode"}, 0, "Standalone Mode", "getWirelessMode"},
        {{"getWirelessMode"}, 1, "getWirelessMode returns error", "getWirelessMode"},
        {{"setWirelessMode", "true"}, 0, "Standalone Mode enabled", "setWirelessMode 1"},
        {{"setWirelessMode", "yes"}, 0, "Wireless Mode enabled (default value)", "setWirelessMode 0"},
        {{"setWirelessMode", "1"}, 6, "setWirelessMode returns error", "setWirelessMode 1"},
        {{"declareUWBTracker", "2"}, 0, "UWB Tracker declared", "writeToolParameter 10050 true"},
        {{"declareUWBTracker", "0"}, 0, "UWB Tracker not declared", "writeToolParameter 10050 false"},
        {{"getListGUID", "1"}, 0, "000000AB000000000000000000000001", "getPSetListGUID"},
        {{"getListGUID", "1"}, 8, "Command Error", "getPSetListGUID"},
        {{"getListGUID", "4"}, 0, "Unknown type", ""},
        {{"getListGUID"}, 0, "Bad number of parameters", ""},
        {{"setListGUID", "2", "0000000100000002000000030000000A"},
         0,
         "Command Success",
         "setRAListGUID 0000000100000002000000030000000A"},
        {{"setListGUID", "2", "short"}, 0, "Command Success", "setRAListGUID "},
        {{"setListGUID", "9", "0000000100000002000000030000000A"}, 0, "Unknown type", ""},
        {{"maxReadSize", "512"}, 0, "Set ALP reference max read size", ""},
        {{"getAPList"},
         4,
         "AP list size : 2\nAP 2 GUID = \nAP 9 GUID = 0000000000000000000000000000001F\n",
         "getAPList"},
        {{"getPSetList"},
         0,
         "PSet list size : 2\nPSet 1 GUID =  DateVersion = " + TimeValue().toString(0).str()
             + "\nPSet 4 GUID = 00C0FFEE000000000000000000000000 DateVersion = " + year1971 + "\n",
         "getPSetList"},
        // The mode commands reach the manager's operations (recorded by the manager).
        {{"enterMaintenanceMode", "xACKaA"},
         0,
         "Enter in maintenance mode",
         "enterMaintenanceMode 0 2 10 live 1 full 0"},
        {{"enterMaintenanceMode", "LKJIHGFEDCBA"},
         0,
         "Enter in maintenance mode",
         "enterMaintenanceMode 0 1 2 3 4 5 6 7 8 9 10 11 live 1 full 0"},
        {{"enterMaintenanceMode", "mz"},
         2,
         "Error during enter in maintenance mode !",
         "enterMaintenanceMode live 1 full 0"},
        {{"enterMaintenanceMode"}, 0, "Bad number of parameters", ""},
        {{"exitMaintenanceMode", "extra"}, 0, "Exit maintenance mode", "exitMaintenanceMode"},
        {{"exitMaintenanceMode"}, 5, "Error during exit maintenance mode !", "exitMaintenanceMode"},
        {{"setEndurancyMode", "true"}, 0, "Activate endurancy mode", "activateLegacyMode 1"},
        {{"setEndurancyMode", "on"}, 3, "Error during activation of endurancy mode !", "activateLegacyMode 0"},
        {{"generateBarcode"}, 0, "Bad number of parameters", ""},
    };
    CommandSession* session = connect();
    ASSERT_NE(nullptr, session);
    for (const Row& row : rows) {
        // Both scripted statuses are set because the row does not say whether its command ends in
        // the session or in the manager.
        session->status = row.status;
        commands().status = row.status;
        // Both records are emptied, so a row that expects no call cannot be met by the call of the
        // row before it.
        session->seen.clear();
        commands().seen.clear();
        EXPECT_EQ(row.answer, run(row.words)) << row.words[0] << " " << row.status;
        // The session's record is used if it has one, otherwise the manager's. A row without any
        // call leaves both empty and compares with an empty string.
        const std::vector<std::string>& seen = session->seen.empty() ? commands().seen : session->seen;
        EXPECT_EQ(row.call, seen.empty() ? std::string() : seen.back()) << row.words[0];
    }
    // maxReadSize has no recorded call in its row, so its effect is checked on the session itself.
    // The value also has to survive the rows that follow it.
    EXPECT_EQ(512u, session->getUiMaxReadSize());
}

// The mode is stored whether or not its activation succeeds, and no tool is connected at any
// point.
TEST_F(ManagerTextCommandsTest, EndurancyModeIsSetWithoutAToolAndKeptWhenItsActivationFails)
{
    struct Row {
        std::string word;
        int status;
        bool mode;
    };
    // Every row after the first changes the mode left by the one before, so a command that did
    // nothing would be noticed. "true" fails with status 7 and still leaves the mode on; "TRUE" is
    // not recognised and switches it off.
    const Row rows[] = {{"1", 0, true}, {"0", 0, false}, {"true", 7, true}, {"TRUE", 0, false}};
    for (const Row& row : rows) {
        commands().status = row.status;
        run({"setEndurancyMode", row.word});
        EXPECT_EQ(row.mode, manager->getMbEnduranceMode()) << row.word;
    }
}

TEST_F(ManagerTextCommandsTest, TheToolParametersAreShownAsTheirDisplayText)
{
    CommandSession* session = connect();
    ASSERT_NE(nullptr, session);
    // The identification is changed in place on the session, so the command has a value of this
    // test to show.
    session->getItsToolIdentification().setSSerialNumber("SN-4711");
    const std::string answer = run({"dt"});
    EXPECT_EQ(session->getToolParameters().dump().str(), answer);
    // The comparison above would also hold for two empty texts; the serial number shows that the
    // dump has content.
    EXPECT_NE(std::string::npos, answer.find("SN-4711"));
}

TEST_F(ManagerTextCommandsTest, TheLogAndTheCommunicationReportAreTheManagersOwn)
{
    // Gives the report a counted error, so there is something for the reset to clear.
    manager->commErrorCallback(2);
    // The expected texts are asked of the manager each time, so this checks that the commands pass
    // its own texts on, not what they say. The extra word after "log" is ignored.
    EXPECT_EQ(manager->getLogListing().str(), run({"log", "extra"}));
    EXPECT_EQ(manager->getCommErrorReport().str(), run({"readComErr"}));
    EXPECT_EQ("Communication error reseted !", run({"resetComErr"}));
    EXPECT_EQ(manager->getCommErrorReport().str(), run({"readComErr"}));
}

// The identifier reaches the session as the scan engine's notification: the words decode to it.
TEST_F(ManagerTextCommandsTest, AGeneratedBarcodeReachesTheSessionAsAScannedIdentifier)
{
    using Identifier = BatteryToolTarnDeviceManagerImplementationPkg::BTManagerScannedIdentifier;
    CommandSession* session = connect();
    ASSERT_NE(nullptr, session);
    // Success is answered with an empty text; the effect shows in the session alone.
    EXPECT_EQ("", run({"generateBarcode", "ABC-12345"}));
    ASSERT_EQ("subscriptionCallback 180 122", session->seen.back());
    // The notification goes out under reference 180 with 122 words, for an identifier of just nine
    // characters. The words are compared with the encoder's own result, so the layout is not
    // repeated here.
    ASSERT_EQ(Identifier::words("ABC-12345"), session->pushed);
}

TEST_F(ManagerTextCommandsTest, TheRemoteControlSetUpSetsEndurancyModeAndEntersFullMaintenance)
{
    // Without a tool only the endurancy mode is set.
    manager->setInitialModeForRemoteControl();
    EXPECT_TRUE(manager->getMbEnduranceMode());
    // The list holds a single call: without a tool the maintenance mode is not even tried.
    EXPECT_EQ(std::vector<std::string>{"activateLegacyMode 1"}, commands().seen);
    // With a tool, also while the client reports it running (the set-up is no typed command).
    connect();
    // A typed command would be refused in this state, so the set-up must not go through the
    // dispatcher.
    callback.toolRunning = true;
    commands().seen.clear();
    manager->setInitialModeForRemoteControl();
    // The services match the typed options C to G, K and L (2 to 6, 10 and 11). Unlike the typed
    // command, which passes 0, the set-up asks for full maintenance.
    EXPECT_EQ((std::vector<std::string>{"activateLegacyMode 1", "enterMaintenanceMode 2 3 4 5 6 10 11 live 1 full 1"}),
              commands().seen);
}

TEST_F(ManagerTextCommandsTest, TheResultCountIsReadAndTheFlushHoldsTheResultAndCurveMutexBits)
{
    ToolScript script;
    // 0x9 has neither the result bit (2) nor the curve bit (4), so both the taking and the giving
    // back of these bits can be seen.
    script.mutexWord = 0x9;
    CommandSession* session = connect(script);
    ASSERT_NE(nullptr, session);
    // From the default bytes 05 01 02 00: 0x0105 = 261 results and 0x0002 = 2 curves.
    EXPECT_EQ("Read ResultCount returns : nbResult = 261\nRead ResultCount returns :  nbCurve = 2",
              run({"readResultCount"}));
    EXPECT_EQ("Flush All Result done !", run({"flushResult"}));
    const std::vector<std::string> calls = session->calls();
    // Guards the index below, since size() - 2 would wrap around on a shorter list.
    ASSERT_GE(calls.size(), 2u);
    // The flush first adds its two bits, 9 | 2 | 4 = 15, and afterwards writes the old word 9
    // back, so that bits held by others are kept.
    EXPECT_EQ("setToolMutex 15", calls[calls.size() - 2]);
    EXPECT_EQ("setToolMutex 9", calls.back());
    // The flush gets the number of results just read from the tool, not a fixed count.
    EXPECT_EQ("flushAllResult 261", session->seen.back());
    // The count is still read, as it does not follow `status`; only the flush fails. The old mutex
    // word has to come back all the same, or the result and curve bits would stay held on the
    // tool.
    session->status = 3;
    EXPECT_EQ("Flush All Result returns error !", run({"flushResult"}));
    EXPECT_EQ("setToolMutex 9", session->calls().back());
    // Now the read itself fails. The flush needs the count first, so it stops with the error text
    // of the read and not with its own.
    session->resultCount.clear();
    EXPECT_EQ("Read ResultCount returns error !", run({"readResultCount"}));
    EXPECT_EQ("Read ResultCount returns error !", run({"flushResult"}));
}

TEST_F(ManagerTextCommandsTest, TheToolMutexWordIsListedBitByBit)
{
    struct Row {
        uint32_t word;
        std::string answer;
    };
    // Bits add up: 5 is 1 + 4, listed as PG and CURVE, and 2 is RESULT alone. A word of 0 gets a
    // line of its own instead of an empty list.
    const Row rows[] = {
        {0, "Read ToolMutex returns : \n  - no TOOLMUTEX detected \n "},
        {5, "Read ToolMutex returns : \n  - TOOLMUTEX_PG \n  - TOOLMUTEX_CURVE \n "},
        {2, "Read ToolMutex returns : \n  - TOOLMUTEX_RESULT \n "},
    };
    for (const Row& row : rows) {
        // The mutex word belongs to the script of a stack session, so each row connects a tool of
        // its own.
        ToolScript script;
        script.mutexWord = row.word;
        CommandSession* session = connect(script);
        ASSERT_NE(nullptr, session);
        EXPECT_EQ(row.answer, run({"readToolMutex"})) << row.word;
        // The session is let go before the next row, so that the next connect makes a new one with
        // the next script.
        manager->deleteBatteryToolTarnSession();
    }
}

} // namespace managertextcommandstest

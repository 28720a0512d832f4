/*
 * Checks the configuration that holds the tightening units: storing and reading it, finding and
 * counting units by kind, collecting their ports and converting a unit to and from a MachineParam
 * record. The sample of three units supplies the golden text and the round trips, while cabledUnit
 * builds smaller units whose values follow from the tool number. The conversion tests first fill
 * the record with known values, so that what a conversion wrote can be told from what it left
 * alone.
 */
#include "TUMgrConfigSample.h"
#include "ToolConfigTestSupport.h"
#include "UnitPartTestSupport.h"

#include "toolconfig/MachineParam.h"
#include "toolconfig/TUConfigOpenProtocolForBrannic.h"
#include "toolconfig/TUConfigOpenProtocolForKorrin.h"
#include "toolconfig/TUConfigOpenProtocolForVORTELMC.h"
#include "toolconfig/ToolConfigPackage.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

// The file's own names, apart from those of the files compiled with it in one unity batch.
namespace tumgrconfigtest {

using namespace unitparttest;

namespace {

// Registers the package's classes before the tests run; only the side effect of the call matters.
const bool kRegistered = (registerToolConfigPackage(), true);

// Set KELVO_WRITE_GOLDEN=1 to write a missing golden file from the current output (then check it by eye).
std::string golden(const std::string& name, const std::string& current)
{
    const std::string path = toolconfigtest::goldenPath(name);
    // An existing file is never overwritten, even with the variable set, so a changed format makes
    // the test fail until the old file is removed. The text is read back from the file in either
    // case.
    if (std::getenv("KELVO_WRITE_GOLDEN") != nullptr && !std::ifstream(path).good())
        std::ofstream(path, std::ios::binary) << current;
    return toolconfigtest::readGolden(name);
}

// The ids come in list order, so comparing the result checks the order of the tools as well as
// their numbers.
std::vector<uint32_t> toolIds(const TUConfig& unit)
{
    std::vector<uint32_t> ids;
    for (const ToolConfig* tool : unit.getItsToolConfig())
        ids.push_back(tool->getUiToolId());
    return ids;
}

// A unit of type 1 with tools numbered as given, each with values of its own.
TUConfig* cabledUnit(TUMgrConfig& config, uint32_t id, const std::vector<uint32_t>& numbers)
{
    TUConfig* unit = config.newItsTUConfig(id, static_cast<TYPE_TU>(1));
    for (uint32_t number : numbers) {
        ToolConfig* tool = unit->newItsToolConfig();
        tool->setUiToolId(number);
        tool->setTTypeTool(TYPE_TOOL_CABLED);
        // The remainders keep the values within 0 to 2 and 0 to 5 for any tool number. Tool 50,
        // for example, gets 2 and 2.
        tool->setTEnableFrontLight(static_cast<CHECK_BOX_PARAM>(number % 3));
        tool->setTTriggerConfig(static_cast<TRIGGER_CONFIG>(number % 6));
        // The conversion test relies on these formulas: it expects 700 plus the tool number here,
        // and the 10 turns of tool 0 below. Change them in both places.
        tool->setUiTriggerSafetyTimeMs(700 + number);
        tool->getItsRunReverseParam().setIMaxNumberOfTurns(static_cast<int32_t>(number) + 10);
        tool->getItsReindexTubenutParam().setUiIndexTorque(number + 20);
    }
    return unit;
}

} // namespace

TEST(TUMgrConfig, GoldenMarkupOfAUnitOfEachKindAndItsRoundTripThroughEveryForm)
{
    const std::unique_ptr<TUMgrConfig> config = tumgrsample::threeUnits();
    const std::string text = markupText(*config);
    // The text is compared before it is read back. An error made alike by writer and reader would
    // survive the round trip, but not the comparison with the stored file.
    EXPECT_EQ(text, golden("TUMgrConfig.markup.txt", text));
    TUMgrConfig read;
    ASSERT_TRUE(readMarkupText(text, read));
    EXPECT_TRUE(read == *config);
    // An empty log is required too, since a value replaced by its default while reading would be
    // reported there.
    forEveryForm(*config, [&](const TUMgrConfig& again, const std::string& log) {
        EXPECT_TRUE(again == *config);
        EXPECT_EQ(log, "");
    });
    TUMgrConfig copy(*config);
    EXPECT_TRUE(copy == *config);
    // The sample sets this entry to 4. Changing it deep inside the copy must make the two differ,
    // which shows both that comparison reaches this level and that the copy does not share its
    // tools with the original.
    copy.getTUConfigById(0)->getItsToolConfig(1)->getItsIOToolAccessoryConfig().setAConfigurableIOsTypeArray(1, 5);
    EXPECT_FALSE(copy == *config);
}

TEST(TUMgrConfig, AStoredElementOfAnotherClassIsSkippedAndTheOthersLoad)
{
    TUMgrConfig stored;
    stored.newItsTUConfig(1, static_cast<TYPE_TU>(1));
    stored.newItsTUConfig(2, static_cast<TYPE_TU>(2));
    stored.newItsTUConfig(3, static_cast<TYPE_TU>(1));
    std::string text = markupText(stored);
    // The second unit becomes a "ToolConfig".
    const std::size_t second = text.find("<TUConfig>", text.find("<TUConfig>") + 1);
    ASSERT_NE(second, std::string::npos) << text;
    // 10 and 11 are the lengths of the opening and closing tag being replaced. Both have to be
    // renamed or the markup would no longer be well formed.
    text.replace(second, 10, "<ToolConfig>");
    const std::size_t end = text.find("</TUConfig>", text.find("</TUConfig>") + 1);
    text.replace(end, 11, "</ToolConfig>");
    SerializerFactoryScope factory;
    TUMgrConfig read;
    std::string logged;
    {
        LogCapture log;
        readMarkupText(text, read);
        logged = log.text();
    }
    // The skipped element leaves no gap or empty unit behind, and the reader carries on after it:
    // units 1 and 3 remain in their order.
    ASSERT_EQ(read.getItsTUConfig().getCount(), 2u);
    EXPECT_EQ(read.getItsTUConfig().getFirst()->getUiTUId(), 1u);
    EXPECT_EQ(read.getItsTUConfig().getLast()->getUiTUId(), 3u);
    EXPECT_NE(logged.find("Cannot unserialize unknown sCompNameitsTUConfig"), std::string::npos) << logged;
}

TEST(TUMgrConfig, UnitQueriesByKind)
{
    struct Case {
        int32_t type;
        bool battery;
        bool cabled;
        bool batteryOrOpenProtocol;
    };
    // The last column is true for the battery types 2 and 6 and the open-protocol types 4, 5, 8
    // and 11. Types 0 and 3 belong to no group.
    const Case cases[] = {{1, false, true, false},  {2, true, false, true},  {3, false, false, false},
                          {4, false, false, true},  {5, false, false, true}, {6, true, false, true},
                          {7, false, true, false},  {8, false, false, true}, {11, false, false, true},
                          {12, false, true, false}, {0, false, false, false}};
    TUMgrConfig config;
    std::vector<uint32_t> batteryIds;
    uint32_t cabled = 0, batteryOrOpenProtocol = 0;
    {
        LogCapture log; // types without a part log
        for (const Case& c : cases) {
            TUConfig* unit = config.newItsTUConfig();
            // The id is made from the type, so the unit of type 4 is 104 and can be addressed
            // below without a search.
            unit->setUiTUId(static_cast<uint32_t>(100 + c.type));
            unit->setTTypeTU(static_cast<TYPE_TU>(c.type));
            if (c.battery)
                batteryIds.push_back(unit->getUiTUId());
            cabled += c.cabled ? 1 : 0;
            batteryOrOpenProtocol += c.batteryOrOpenProtocol ? 1 : 0;
        }
    }
    std::vector<uint32_t> ids;
    config.getBatteryToolTUIds(ids);
    // The whole list is compared, so the ids must come in the order of the units: 102, then 106.
    EXPECT_EQ(ids, batteryIds);
    EXPECT_EQ(config.getNbCabledToolTUs(), cabled);
    EXPECT_EQ(config.getNbBatteryAndOpenProtocolTUs(), batteryOrOpenProtocol);
    EXPECT_TRUE(config.hasBatteryToolTU());
    EXPECT_TRUE(config.hasKorrinTU());
    // Unit 104 is the only one of type 4, so removing it must turn the query to false.
    config.removeTUConfigById(104);
    EXPECT_FALSE(config.hasKorrinTU());
    EXPECT_EQ(config.getTUConfigById(104), nullptr);
    config.removeTUConfigById(104); // nothing left to remove

    TUMgrConfig two;
    cabledUnit(two, 3, {0, 1});
    two.newItsTUConfig(4, static_cast<TYPE_TU>(2))->newItsToolConfig();
    EXPECT_EQ(two.getNbCableTools(3), 2u);
    // Unit 4 does have a tool, but its type is a battery one, so the tool is not counted as a
    // cable tool.
    EXPECT_EQ(two.getNbCableTools(4), 0u);
    EXPECT_EQ(two.getNbCableTools(99), 0u); // no such unit
    two.clearItsTUConfig();
    EXPECT_EQ(two.getItsTUConfig().getCount(), 0u);
}

TEST(TUMgrConfig, PortsOfTheUnitsInListOrder)
{
    TUMgrConfig config;
    config.newItsTUConfig(50, static_cast<TYPE_TU>(2))->getItsTUConfigBT()->setUiTCPListenerPort(7490);
    config.newItsTUConfig(0, static_cast<TYPE_TU>(1));
    config.newItsTUConfig(60, static_cast<TYPE_TU>(4))->getItsTUConfigOpenProtocolForKorrin()->setUiPairingPort(4545);
    config.newItsTUConfig(61, static_cast<TYPE_TU>(5))->getItsTUConfigOpenProtocol()->setUiPairingPort(4546);
    config.newItsTUConfig(62, static_cast<TYPE_TU>(8))->getItsTUConfigOpenProtocolForBrannic()->setUiPairingPort(4547);
    config.newItsTUConfig(63, static_cast<TYPE_TU>(11))
        ->getItsTUConfigOpenProtocolForVORTELMC()
        ->setUiPairingPort(4548);
    config.newItsTUConfig(51, static_cast<TYPE_TU>(6))->getItsTUConfigBT()->setUiTCPListenerPort(7491);
    TUConfig* bare = config.newItsTUConfig();
    // The unit was created without a type, and setting one later adds no part. It is thus a
    // battery unit that has no port to offer.
    bare->setTTypeTU(static_cast<TYPE_TU>(2));
    TUConfig* mismatched = config.newItsTUConfig(64, static_cast<TYPE_TU>(8));
    mismatched->setTTypeTU(static_cast<TYPE_TU>(4)); // a Brannic part in a Korrin unit
    // The list starts with an entry of its own, to show that the ports are appended and earlier
    // content stays.
    std::vector<uint32_t> ports{1};
    std::string logged;
    {
        LogCapture log;
        config.getAllPorts(ports);
        logged = log.text();
    }
    // The cabled unit contributes nothing, and neither do the type 5 unit with 4546, the unit
    // without a part and the one whose part does not fit its type. The remaining ports keep the
    // order of the units, not that of their values.
    EXPECT_EQ(ports, (std::vector<uint32_t>{1, 7490, 4545, 4547, 4548, 7491}));
    const std::string message = "TU type mismatched the specific configuration";
    std::size_t count = 0;
    for (std::size_t at = logged.find(message); at != std::string::npos; at = logged.find(message, at + 1))
        ++count;
    EXPECT_EQ(count, 2u) << logged;
}

TEST(TUMgrConfig, ConversionToTheUnitParameterRecord)
{
    struct Case {
        std::vector<uint32_t> numbers;
        bool converted;
        uint32_t entriesWritten;
        const char* message; // null: none
    };
    // Tool ids must equal their place in the list. With {0, 2} entry 0 is written, then place 1
    // meets tool 2 and the conversion stops with one entry done. With {50, 51} it stops at the
    // first tool, and 41 tools are refused before any entry is written.
    const Case cases[] = {
        {{0, 1, 2}, true, 3, nullptr},
        {{0, 2}, false, 1, "index != pToolConfig->getUiToolId()"},
        {{50, 51}, false, 0, "index != pToolConfig->getUiToolId()"},
        {{}, false, 0, "Current config has no tool in TU 0"},
        {std::vector<uint32_t>(41), false, 0, "more than the 40 spindles"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.numbers.size());
        std::vector<uint32_t> numbers = c.numbers;
        // The table holds 41 zeros only to give the number of tools. Numbering them 0 to 40 makes
        // the count the sole reason for the refusal.
        if (numbers.size() == 41)
            for (uint32_t i = 0; i < 41; ++i)
                numbers[i] = i;
        TUMgrConfig config;
        TUConfig* unit = cabledUnit(config, 6, numbers);
        unit->setSName("Station 6");
        unit->setSComment("Front");
        unit->setUiCurveOkStack(12);
        unit->setBAbortRunningAPWhenAnotherAPRequested(true);
        unit->setTPSetSelectionSource(static_cast<SOURCE_AP>(9));
        unit->setTRunningMode(Enum_TU_RUNNING_MODE_AP);
        MachineParam record;
        toolconfigtest::populate(record);
        // This copy keeps the filled-in values, which the entries not written must still have
        // after the conversion.
        const MachineParam before = record;
        bool converted = false;
        std::string logged;
        {
            LogCapture log;
            converted = config.ConvertToMachineParam(6, record);
            logged = log.text();
        }
        EXPECT_EQ(converted, c.converted);
        if (c.message == nullptr)
            EXPECT_EQ(logged, "");
        else
            EXPECT_NE(logged.find(c.message), std::string::npos) << logged;
        // The unit's values are written whatever follows; the fields the unit lacks keep theirs.
        EXPECT_EQ(record.getSMachineName(), "Station 6");
        EXPECT_EQ(record.getUiCurveOkStack(), 12u);
        EXPECT_EQ(record.getUiCurveNokStack(), 10u);
        EXPECT_TRUE(record.getBMainAbortRunningAPWhenAnotherAPRequested());
        EXPECT_EQ(record.getTMainPSetSelectionSource(), 9);
        EXPECT_EQ(record.getTMainRunningMode(), Enum_TU_RUNNING_MODE_AP);
        EXPECT_EQ(record.getTMainIsaGrafProgram(), -7);
        EXPECT_EQ(record.getTSecondaryRunningMode(), Enum_TU_RUNNING_MODE_AP);
        // The number of spindles is written only when the whole conversion succeeds. After a
        // failure the 6 from populate is still there, even if some entries have already changed.
        EXPECT_EQ(record.getINbOfSpindles(), c.converted ? static_cast<int32_t>(numbers.size()) : 6);
        for (uint32_t i = 0; i < MachineParam::kSpindleCount; ++i) {
            const SpindleParameter& entry = *record.getItsSpindleParameter(i);
            // Entries below entriesWritten hold the tool's 700 plus its number, and the others are
            // untouched. For {0, 2} entry 0 is 700 and entry 1 keeps its earlier value.
            const uint32_t expected = i < c.entriesWritten
                                          ? 700 + i
                                          : before.getItsSpindleParameter(i)->getUiTriggerSafetyTimeMs();
            EXPECT_EQ(entry.getUiTriggerSafetyTimeMs(), expected) << i;
        }
        // The record has one set of run-reverse parameters while each tool has its own. It gets
        // those of the first tool, 0 + 10 = 10, and keeps 42 if no entry was written.
        EXPECT_EQ(record.getItsRunReverseParam().getIMaxNumberOfTurns(), c.entriesWritten != 0 ? 10 : 42);
    }
    MachineParam record;
    std::string logged;
    {
        LogCapture log;
        EXPECT_FALSE(TUMgrConfig().ConvertToMachineParam(8, record));
        logged = log.text();
    }
    EXPECT_NE(logged.find("Tight unit 8 not found in the config"), std::string::npos) << logged;
}

TEST(TUMgrConfig, ConversionFromTheUnitParameterRecord)
{
    struct Case {
        uint32_t id;
        int32_t spindles;
        bool converted;
        int32_t type;
        std::vector<uint32_t> toolIds;
    };
    // Unit 52 becomes a battery unit whose tools count from 50, and unit 3 a cabled one whose
    // tools count from 0. A spindle count of 0 or below gives a unit without tools, while 41 is
    // refused.
    const Case cases[] = {
        {52, 2, true, 2, {50, 51}}, {3, 2, true, 1, {0, 1}}, {3, 0, true, 1, {}},
        {3, -4, true, 1, {}},       {3, 41, false, 0, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.id << " with " << c.spindles);
        MachineParam record;
        toolconfigtest::populate(record);
        record.setINbOfSpindles(c.spindles);
        TUMgrConfig config;
        // The former unit has the same id but another type and name, so any trace of it in the
        // result would show that it was changed in place and not replaced.
        TUConfig* former = config.newItsTUConfig(c.id, static_cast<TYPE_TU>(5));
        former->setSName("Former");
        // With a second unit behind the former one, the move of the replaced unit to the end of
        // the list can be seen.
        config.newItsTUConfig(77, static_cast<TYPE_TU>(1));
        bool converted = false;
        {
            LogCapture log;
            converted = config.ConvertFromMachineParam(c.id, record);
        }
        ASSERT_EQ(converted, c.converted);
        ASSERT_EQ(config.getItsTUConfig().getCount(), 2u);
        const TUConfig* unit = config.getTUConfigById(c.id);
        if (!c.converted) {
            // A refused record leaves the existing unit in place, so the check of the spindle
            // count has to come before the removal.
            EXPECT_EQ(unit->getSName(), "Former");
            continue;
        }
        EXPECT_EQ(config.getItsTUConfig().getLast(), unit);
        EXPECT_EQ(unit->getTTypeTU(), c.type);
        EXPECT_EQ(unit->getItsTUConfigSpecific()->getClassName(), c.type == 2 ? "TUConfigBT" : "TUConfigCabledTool");
        EXPECT_EQ(toolIds(*unit), c.toolIds);
        EXPECT_EQ(unit->getSName(), "Line 4 / Station 2");
        EXPECT_EQ(unit->getUiCurveOkStack(), 25u);
        EXPECT_EQ(unit->getEffectiveCurveNokStack(), 40u);
        EXPECT_EQ(unit->getTLockOnReject(), 3);
        EXPECT_TRUE(unit->getBAbortRunningAPWhenAnotherAPRequested());
        EXPECT_EQ(unit->getTPSetSelectionSource(), 14);
        EXPECT_EQ(unit->getIIdMasterToolForTriggers(), -1);
        uint32_t i = 0;
        for (const ToolConfig* tool : unit->getItsToolConfig()) {
            EXPECT_EQ(tool->getTTypeTool(), c.type == 2 ? TYPE_TOOL_BATTERY : TYPE_TOOL_CABLED);
            // The values follow the place in the record, not the tool id: tool 50 is the first
            // tool and takes entry 0 with 500, tool 51 takes entry 1 with 501.
            EXPECT_EQ(tool->getUiTriggerSafetyTimeMs(), 500 + i);
            EXPECT_EQ(tool->getTTriggerConfig(), static_cast<int32_t>(i % 6));
            // The record's single set of run-reverse parameters is copied to every tool, the
            // reverse of the other direction, where the first tool supplies it.
            EXPECT_TRUE(tool->getItsRunReverseParam() == record.getItsRunReverseParam());
            EXPECT_EQ(tool->getItsReindexTubenutParam().getUiIndexTorque(), i + 1);
            ++i;
        }
    }
    // Back and forth: a cabled unit's record survives, but for the fields a unit does not hold.
    MachineParam record;
    toolconfigtest::populate(record);
    TUMgrConfig config;
    // There is no unit 5 in this empty configuration, so the conversion creates it instead of
    // replacing one.
    ASSERT_TRUE(config.ConvertFromMachineParam(5, record));
    // A fresh record is used, so the values checked below can only have come through the unit.
    MachineParam again;
    ASSERT_TRUE(config.ConvertToMachineParam(5, again));
    EXPECT_EQ(again.getINbOfSpindles(), 6);
    EXPECT_EQ(again.getSComment(), record.getSComment());
    EXPECT_EQ(again.getTMainLockOnReject(), record.getTMainLockOnReject());
    // Entry 5 is the last of the six spindles and went through tool 5 and back with its value 500
    // + 5.
    EXPECT_EQ(again.getItsSpindleParameter(5)->getUiTriggerSafetyTimeMs(), 505u);
    EXPECT_TRUE(again.getItsRunReverseParam() == record.getItsRunReverseParam());
}

} // namespace tumgrconfigtest

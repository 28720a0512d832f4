// The PSets offered for calibration by each tool family and their load in calibration mode.
#include "ProgramSessionFixture.h"

#include "../toolframes/LocalProgramFixture.h"

#include "toolframes/BatteryToolAPIAdapter.h"
#include "toolframes/PSetBTForCalibrationList.h"

#include <map>
#include <string>

namespace sessioncalibrationpsettest {

namespace {

using Offered = std::map<uint32_t, std::string>;

// Turns the list into a map from PSet number to description, so one comparison checks the whole
// offer, missing and extra entries included. The map sorts by number: the order of the list is not
// checked, and two entries with the same number would show up as one, the later.
Offered offered(const PSetBTForCalibrationList& list)
{
    Offered out;
    for (const auto& entry : list)
        out[entry.first] = entry.second->getDescription().c_str();
    return out;
}

} // namespace

// Prepares a tool's memory and mode answers, makes a session for a version and a tool family, then
// checks what the session offers for calibration or writes to Mode. The stored items and the mode
// answers are shared fixture state that the session reads through the fake tool.
class SessionCalibrationPSetTest : public ProgramSessionFixture {
protected:
    // Local programs 1 to 6 on a LunetA tool of that version: disabled ones skipped, one number unreadable.
    void storeLocalPrograms(int version, uint32_t disabled, uint32_t unreadable)
    {
        // The adapter encodes the records for the given version, so the session made afterwards
        // has to use the same version to decode them.
        BatteryToolAPIAdapter writer(static_cast<Enum_BTAPIVersion>(version));
        for (uint16_t number = 1; number <= 6; ++number) {
            LocalProgramFixture local;
            local.program->setSDescription(("Program " + std::to_string(number)).c_str());
            // A disabled program is still stored in full; its flag alone keeps it out of the
            // offer. Numbers start at 1, so passing 0 for disabled or unreadable selects no
            // program.
            local.program->setBEnabled(number != disabled);
            RhpBinary record;
            ASSERT_EQ(
                writer.buildFrameLocalProgram(record, *local.program, local.tool, 1, local.report, local.runReverse),
                0);
            sizeAccessForLocalPrograms(record.getLength());
            // An unreadable program keeps its place in the store but holds two 0xFF bytes instead
            // of a record, so the item is found and its decoding fails.
            storedItems[{68, number}] = number == unreadable ? std::vector<uint8_t>{0xFF, 0xFF} : bytesOf(record);
        }
    }
};

TEST_F(SessionCalibrationPSetTest, LunetOffersPSetOneWithoutAskingTheTool)
{
    Session& s = makeProgramSession(56, 5);
    PSetBTForCalibrationList list;
    // The single entry comes from the session itself: the empty call record below shows that
    // nothing was asked of the tool.
    EXPECT_EQ(s.getPSetListForCalibration(list), 0);
    EXPECT_EQ(offered(list), (Offered{{1, "No Description"}}));
    EXPECT_TRUE(tool.allCalls().empty());
}

TEST_F(SessionCalibrationPSetTest, LunetAOffersItsEnabledLocalPrograms)
{
    struct Case {
        const char* name;
        uint32_t disabled;
        uint32_t unreadable;
        Offered expected;
    };
    // A disabled program leaves a gap, while an unreadable one ends the list: with number 4
    // unreadable, 5 and 6 are stored and enabled but not offered. The status is 0 in both cases.
    const Case cases[] = {
        {"program 3 disabled",
         3,
         0,
         {{1, "Program 1"}, {2, "Program 2"}, {4, "Program 4"}, {5, "Program 5"}, {6, "Program 6"}}},
        {"program 4 unreadable", 0, 4, {{1, "Program 1"}, {2, "Program 2"}, {3, "Program 3"}}},
    };
    for (const Case& c : cases) {
        storedItems.clear();
        storeLocalPrograms(58, c.disabled, c.unreadable);
        Session& s = makeProgramSession(58, 6);
        PSetBTForCalibrationList list;
        EXPECT_EQ(s.getPSetListForCalibration(list), 0) << c.name;
        EXPECT_EQ(offered(list), c.expected) << c.name;
        // The log is not cleared in this loop, so the case that expects the record has to come
        // after the one that must not have it.
        EXPECT_EQ(logs.contains("Failed to read Pset 4"), c.unreadable == 4) << c.name;
    }
}

TEST_F(SessionCalibrationPSetTest, LunetComOffersThePSetsWithoutGuid)
{
    Session& s = makeProgramSession(56, 4);
    // The answer 0 makes this a tool that is not standalone; with 1 the same family is handled
    // through its local programs.
    modeAnswers = {{0x0010, 0}};
    // Five slots of 24 bytes, one per PSet number. Slots 1, 3 and 4 stay zero and give no PSet.
    // PSet 5 starts at 4 * 24 = 96, with its number at byte 99 and its date at 112.
    std::vector<uint8_t> psetList(24 * 5, 0);
    for (uint32_t number : {2u, 5u}) {
        psetList[(number - 1) * 24 + 3] = static_cast<uint8_t>(number);
        const std::vector<uint8_t> date = {0x00, 0x30, 0x12, 0x01, 0x15, 0x06, 0x24, 0x00};
        std::copy(date.begin(), date.end(), psetList.begin() + (number - 1) * 24 + 16);
    }
    presentBytes("PSetList", psetList);
    itemReference[80] = "PSet";
    for (uint16_t number : {2, 5}) {
        std::vector<uint8_t> head(76, 0);
        const std::string text = "PSet " + std::to_string(number);
        std::copy(text.begin(), text.end(), head.begin() + 28);
        // This byte is the one difference between the two heads apart from the number in the text,
        // so it is what keeps PSet 5 out of the offer.
        head[60] = number == 5 ? 0x55 : 0x00;
        storedItems[{80, number}] = head;
    }
    PSetBTForCalibrationList list;
    EXPECT_EQ(s.getPSetListForCalibration(list), 0);
    EXPECT_EQ(offered(list), (Offered{{2, "PSet 2"}}));

    // A failed head read ends the list with its status.
    tool.scriptWrites(numberOf("AccessStoredData"), {3, 3, 3, 3});
    PSetBTForCalibrationList failed;
    EXPECT_EQ(s.getPSetListForCalibration(failed), 1);
    EXPECT_TRUE(logs.contains("Failed to read Pset 2"));
    // PSet 2 is the first head read, so the failure comes before anything was added.
    EXPECT_EQ(failed.getNbPSetBTForCalibration(), 0u);
}

TEST_F(SessionCalibrationPSetTest, StandaloneLunetComIsTreatedAsLunetA)
{
    storeLocalPrograms(56, 0, 0);
    Session& s = makeProgramSession(56, 4);
    modeAnswers = {{0x0010, 1}};
    PSetBTForCalibrationList list;
    EXPECT_EQ(s.getPSetListForCalibration(list), 0);
    EXPECT_EQ(list.getNbPSetBTForCalibration(), 6u);
    // Six programs in the list and no read of PSetList together show that the local program path
    // was taken.
    EXPECT_TRUE(toolReads("PSetList").empty());
}

TEST_F(SessionCalibrationPSetTest, CalibrationLoadNumbersByFamily)
{
    struct Case {
        int32_t family;
        bool standalone;
        RhpPositive number;
        uint16_t loaded;
    };
    // Family 4 loads the number as given, while families 5 and 6 and a standalone family 4 add
    // 300, so 7 becomes 307. The number 254 is passed on unchanged by each of the three families.
    const Case cases[] = {
        {4, false, 7, 7},     {5, false, 7, 307},   {6, false, 7, 307},   {4, true, 7, 307},
        {4, false, 254, 254}, {5, false, 254, 254}, {6, false, 254, 254},
    };
    for (const Case& c : cases) {
        Session& s = makeProgramSession(56, c.family);
        modeAnswers = {{0x0010, c.standalone ? 1 : 0}};
        EXPECT_EQ(s.LoadPsetInCalibrationMode(c.number), 0) << c.family << " " << c.number;
        // The number goes out high byte first: 307 is 0x0133, which gives 03 00 01 33.
        const std::vector<uint8_t> expected = {0x03, 0x00, static_cast<uint8_t>(c.loaded >> 8),
                                               static_cast<uint8_t>(c.loaded & 0xFF)};
        EXPECT_EQ(writtenBytes("Mode").back(), expected) << c.family << " " << c.number;
    }
}

TEST_F(SessionCalibrationPSetTest, UnknownFamilyIsRefused)
{
    Session& s = makeProgramSession(56, 0);
    PSetBTForCalibrationList list;
    // The two operations refuse with different codes, 1 and 5, but log the same message, hence the
    // count of 2 below.
    EXPECT_EQ(s.getPSetListForCalibration(list), 1);
    EXPECT_EQ(s.LoadPsetInCalibrationMode(7), 5);
    EXPECT_EQ(logs.count("Tool Family not handled: 0"), 2);
    EXPECT_EQ(list.getNbPSetBTForCalibration(), 0u);
    EXPECT_TRUE(tool.allCalls().empty());
}

} // namespace sessioncalibrationpsettest

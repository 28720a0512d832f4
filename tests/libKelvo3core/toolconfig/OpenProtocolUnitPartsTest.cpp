/*
 * Checks the four open-protocol unit parts, each chosen by a unit type, against golden markup and
 * through every serialized form. Here the owner holds the type: reading finds the class by its
 * stored name, while copy and comparison look it up by the owner's type. The Brannic part is built
 * with other values than its reset gives, so the result of a missing attribute depends on whether
 * the part was made new or reset before the read. Enumerations with a checked range swap a bad
 * value for a default and log it. Pairing checks shared with other tests cover port and address.
 */
#include "PairingTestSupport.h"
#include "ToolConfigTestSupport.h"
#include "UnitPartTestSupport.h"

#include "toolconfig/ConfigPartKindRow.h"
#include "toolconfig/TUConfigOpenProtocol.h"
#include "toolconfig/TUConfigOpenProtocolForBrannic.h"
#include "toolconfig/TUConfigOpenProtocolForKorrin.h"
#include "toolconfig/TUConfigOpenProtocolForVORTELMC.h"
#include "toolconfig/ToolConfigPackage.h"
#include "toolconfig/UnitKindParts.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

// The file's own names, apart from those of the files compiled with it in one unity batch.
namespace openprotocolunitpartstest {

using namespace unitparttest;
using namespace toolconfigtest;

namespace {

// Done during static initialisation, so no test has to call the registration itself.
const bool kRegistered = (registerToolConfigPackage(), true);

// An owner of one unit-kind part whose class its unit type gives, as a unit configuration holds it.
class UnitPartHolder : public SerializableTable<UnitPartHolder> {
public:
    UnitPartHolder() { resetToDefault(); }
    explicit UnitPartHolder(int32_t type) : UnitPartHolder()
    {
        // Type and part are set together because copy and comparison look the class up by iType; a
        // part under another type would be taken for the wrong class.
        iType = type;
        itsPart = UnitKindParts::table().make(type);
    }
    SERIALIZABLE_TABLE_COPY(UnitPartHolder)
    static void declareTable(SerializableClassTable<UnitPartHolder>& table)
    {
        // Unlike a tool part, which reports its own code, this part gets its class from a field of
        // the owner. The row is therefore given one function to fetch the code from the holder and
        // one to put a code back into it.
        table.name("UnitPartHolder")
            .attribute(1, "iType", &UnitPartHolder::iType, 0)
            .compositionRow(new ConfigPartKindRow<UnitPartHolder, TUConfigSpecific>(
                "itsPart", &UnitPartHolder::itsPart, UnitKindParts::table(), &codeOf, &adopt,
                "Cannot unserialize itsPart because classname is unknown:",
                "Unknown type of TUConfigSpecific (iType="));
    }
    // The part is left unnamed because the answer does not depend on it.
    static int32_t codeOf(const UnitPartHolder& holder, const TUConfigSpecific&) { return holder.iType; }
    // Keeps iType in step with the class of the part, so that later lookups by type find the right
    // row.
    static void adopt(UnitPartHolder& holder, TUConfigSpecific&, int32_t code) { holder.iType = code; }

    int32_t iType;
    SerializableOwnedPointer<TUConfigSpecific> itsPart;
};

// The markup of an object without the lines of the named attributes.
std::string withoutAttributes(std::string text, const std::vector<std::string>& names)
{
    // Each name is searched from the start of the text and the line of its first match is removed,
    // newline included. A name passed in must therefore not occur earlier as a piece of something
    // else.
    for (const std::string& name : names) {
        const std::size_t at = text.find(name);
        EXPECT_NE(at, std::string::npos) << name << "\n" << text;
        const std::size_t lineStart = text.rfind('\n', at) + 1;
        text.erase(lineStart, text.find('\n', at) + 1 - lineStart);
    }
    return text;
}

struct KindCase {
    int32_t unitType;
    const char* className;
    const char* golden;
};
// These are unit types, not the codes of the tool kinds. Brannic is 8 here but 5 as a tool, and 8
// as a tool is VORTELMC, so mixing up the two tables would give a wrong class and not an error.
const KindCase kKinds[] = {{4, "TUConfigOpenProtocolForKorrin", "TUConfigOpenProtocolForKorrin.markup.txt"},
                           {5, "TUConfigOpenProtocol", "TUConfigOpenProtocol.markup.txt"},
                           {8, "TUConfigOpenProtocolForBrannic", "TUConfigOpenProtocolForBrannic.markup.txt"},
                           {11, "TUConfigOpenProtocolForVORTELMC", "TUConfigOpenProtocolForVORTELMC.markup.txt"}};

} // namespace

TEST(OpenProtocolUnitParts, EachUnitTypeMakesItsClassWrittenWithItsDefaultsInItsOrder)
{
    for (const KindCase& kind : kKinds) {
        SCOPED_TRACE(kind.className);
        std::unique_ptr<TUConfigSpecific> part(UnitKindParts::table().make(kind.unitType));
        ASSERT_NE(part, nullptr);
        EXPECT_EQ(part->getClassName(), kind.className);
        EXPECT_EQ(UnitKindParts::table().byClassName(kind.className)->code, kind.unitType);
        EXPECT_EQ(part->reservedQuery1(), 0);
        EXPECT_EQ(part->reservedQuery2(), -1);
        // The class name, then bCurveEnabled, the open-protocol settings and the tool line's own attributes.
        EXPECT_EQ(markupText(*part), readGolden(kind.golden));
    }
}

TEST(OpenProtocolUnitParts, TheBrannicPartIsNewWithOtherValuesThanAfterItsReset)
{
    TUConfigOpenProtocolForBrannic part;
    EXPECT_TRUE(part.getBBlockIfResultFifoFull());
    EXPECT_EQ(part.getTToolHardwareIdentification(), 2);
    // Fills the fields with generated values first, so that the checks below see the reset at work
    // and not what construction left.
    part.fillWithGeneratedValues(5);
    part.resetToDefault();
    EXPECT_FALSE(part.getBBlockIfResultFifoFull());
    EXPECT_EQ(part.getTToolHardwareIdentification(), 0);
    EXPECT_TRUE(part.getBEnableGyroscopeOverspeedDetection());
    EXPECT_EQ(part.getUiNumberOfflineResults(), 500u);
    EXPECT_EQ(part.getUiPairingPort(), 7477u);
    EXPECT_EQ(part.getSPairingIPAddress(), "192.168.7.221");
    TUConfigOpenProtocolForBrannic fresh;
    // Once these two fields are brought to their reset values, a new part equals a reset one. So
    // they are the whole difference between the two states, as far as equality can see.
    fresh.setBBlockIfResultFifoFull(false);
    fresh.setTToolHardwareIdentification(0);
    EXPECT_TRUE(part == fresh);
}

TEST(OpenProtocolUnitParts, AStoredPartWithoutItsOwnAttributesReadsFromItsStartValues)
{
    // The Brannic attributes and the address mode left out of the stored form.
    const std::vector<std::string> kLeftOut = {"tPairingIPAddressMode",
                                               "bBlockIfResultFifoFull",
                                               "bEnableEndFittingForAllPSet",
                                               "bEnableGyroscopeOverspeedDetection",
                                               "bEnableRemoveFastenerTorqueLimit",
                                               "bTighteningOfflineProhibited",
                                               "tToolHardwareIdentification",
                                               "uiNumberOfflineResults",
                                               "uiToolDisplaySwitchOff",
                                               "uiToolPowerOffTime",
                                               "bEnableSound"};
    UnitPartHolder stored(8);
    // The cast relies on unit type 8 making exactly this class.
    TUConfigOpenProtocolForBrannic& storedPart = static_cast<TUConfigOpenProtocolForBrannic&>(*stored.itsPart.get());
    // 0 is a mode that reading would keep, and it differs from the default 1. Getting 1 back shows
    // that the line was really missing.
    storedPart.setTPairingIPAddressMode(static_cast<IP_ADDRESS_MODE>(0));
    // The one changed value that stays in the text. It shows that the rest of the part is still
    // read when many of its lines are gone.
    storedPart.setUiPairingPort(9000);

    // As a unit's part it is made new for the reading; the enumerations take their reading defaults.
    UnitPartHolder asPart;
    // On its own it is reset first: a part holding other values gets the reset ones.
    TUConfigOpenProtocolForBrannic alone;
    alone.fillWithGeneratedValues(3);
    SerializerFactoryScope factory;
    {
        LogCapture log;
        // The part's lines are nested inside the holder's markup, so the same removal works on
        // both texts.
        ASSERT_TRUE(readMarkupText(withoutAttributes(markupText(stored), kLeftOut), asPart));
        ASSERT_TRUE(readMarkupText(withoutAttributes(markupText(storedPart), kLeftOut), alone));
        EXPECT_EQ(log.text(), "");
    }
    ASSERT_NE(dynamic_cast<TUConfigOpenProtocolForBrannic*>(asPart.itsPart.get()), nullptr);
    const auto& readPart = static_cast<const TUConfigOpenProtocolForBrannic&>(*asPart.itsPart.get());
    const struct {
        const TUConfigOpenProtocolForBrannic* part;
        bool blocks;
    } kReads[] = {{&readPart, true}, {&alone, false}};
    // The two reads differ in one expectation. bBlockIfResultFifoFull keeps the true of a new part
    // in the first and the false of the reset in the second. The hardware identification is 0 in
    // both, although a new part starts with 2, because a checked enumeration without a line takes
    // its reading default.
    for (const auto& read : kReads) {
        SCOPED_TRACE(read.blocks);
        EXPECT_EQ(read.part->getBBlockIfResultFifoFull(), read.blocks);
        EXPECT_EQ(read.part->getTToolHardwareIdentification(), 0);
        EXPECT_EQ(read.part->getTPairingIPAddressMode(), 1);
        EXPECT_TRUE(read.part->getBEnableGyroscopeOverspeedDetection());
        EXPECT_EQ(read.part->getUiToolPowerOffTime(), 30u);
        EXPECT_EQ(read.part->getUiPairingPort(), 9000u); // stored, so read
        // At the least the port, 9000 against 7477, and the hardware identification, 0 against 2,
        // set these parts apart from a new one.
        EXPECT_FALSE(*read.part == TUConfigOpenProtocolForBrannic());
    }
}

TEST(OpenProtocolUnitParts, CheckedEnumerationsFallBackToTheirDefaultWithTheirMessage)
{
    // Holds the accessors as plain function pointers, so that one loop can serve both
    // enumerations; lambdas without captures convert to them.
    struct Case {
        const char* name;
        void (*set)(TUConfigOpenProtocolForBrannic&, int32_t);
        int32_t (*get)(const TUConfigOpenProtocolForBrannic&);
        int32_t stored;
        int32_t read;
        const char* message; // null: kept without a message
    };
    typedef TUConfigOpenProtocolForBrannic B;
    // The cast puts numbers outside the valid modes into the part. The setter takes them as they
    // are; the range is checked on reading.
    auto setMode = [](B& u, int32_t v) { u.setTPairingIPAddressMode(static_cast<IP_ADDRESS_MODE>(v)); };
    auto getMode = [](const B& u) -> int32_t { return u.getTPairingIPAddressMode(); };
    auto setHardware = [](B& u, int32_t v) { u.setTToolHardwareIdentification(v); };
    auto getHardware = [](const B& u) { return u.getTToolHardwareIdentification(); };
    const char* const kModeMessage = "|unserializeAttributes|Reading Error param : tPairingIPAddressMode set to "
                                     "default value : IP_ADDRESS_MODE_STATIC\n";
    const char* const kHardwareMessage = "|unserializeAttributes|Reading Error param : tToolHardwareIdentification "
                                         "set to default value : Enum_TOOL_HARDWARE_ID_UNKNOWN\n";
    // Both enumerations keep 0 to 2 and replace 3 and -1, the mode by 1 and the hardware
    // identification by 0. In the row "hardware 0" the kept value equals the fallback, so the
    // empty log alone tells that nothing was replaced.
    const Case kCases[] = {{"mode 0", setMode, getMode, 0, 0, nullptr},
                           {"mode 2", setMode, getMode, 2, 2, nullptr},
                           {"mode 3", setMode, getMode, 3, 1, kModeMessage},
                           {"mode -1", setMode, getMode, -1, 1, kModeMessage},
                           {"hardware 0", setHardware, getHardware, 0, 0, nullptr},
                           {"hardware 1", setHardware, getHardware, 1, 1, nullptr},
                           {"hardware 2", setHardware, getHardware, 2, 2, nullptr},
                           {"hardware 3", setHardware, getHardware, 3, 0, kHardwareMessage},
                           {"hardware -1", setHardware, getHardware, -1, 0, kHardwareMessage}};
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        B part;
        c.set(part, c.stored);
        // The callback gets the part that was read back together with the text logged for it.
        forEveryForm(part, [&](const B& read, const std::string& log) {
            EXPECT_EQ(c.get(read), c.read);
            if (c.message == nullptr) {
                // Leaves the callback only, not the test.
                EXPECT_EQ(log, "");
                return;
            }
            // One message, under the class that declares the attribute.
            EXPECT_EQ(std::count(log.begin(), log.end(), '\n'), 1) << log;
            // A replaced value is logged as an error, even though the part is still delivered with
            // its default.
            EXPECT_NE(log.find("ERROR | "), std::string::npos) << log;
            EXPECT_NE(log.find(c.message), std::string::npos) << log;
        });
    }
}

TEST(OpenProtocolUnitParts, PairingPortCheckFillsTheReport)
{
    pairingtest::expectPortCheck<TUConfigOpenProtocol>(&TUConfigOpenProtocol::setUiPairingPort, "uiPairingPort",
                                                       "TUConfigOpenProtocol.cpp");
}

TEST(OpenProtocolUnitParts, EveryToolLinePartPicksADefaultPairingAddressAndPort)
{
    // All three classes are checked with the same file name, TUConfigOpenProtocolForWifi.cpp, and
    // not with one made from their own class name.
    pairingtest::expectDefaultPairingValues<TUConfigOpenProtocolForKorrin>(
        &TUConfigOpenProtocolForKorrin::getUiPairingPort, "TUConfigOpenProtocolForWifi.cpp");
    pairingtest::expectDefaultPairingValues<TUConfigOpenProtocolForBrannic>(
        &TUConfigOpenProtocolForBrannic::getUiPairingPort, "TUConfigOpenProtocolForWifi.cpp");
    pairingtest::expectDefaultPairingValues<TUConfigOpenProtocolForVORTELMC>(
        &TUConfigOpenProtocolForVORTELMC::getUiPairingPort, "TUConfigOpenProtocolForWifi.cpp");
}

TEST(OpenProtocolUnitParts, CopyAndComparisonSeeEveryAttributeAndTheClass)
{
    TUConfigOpenProtocolForBrannic one, other;
    other.setBEnableSound(true);
    // Checked from both sides, because a comparison that looked at one operand's attributes alone
    // could pass in one direction.
    EXPECT_TRUE(one != other);
    EXPECT_TRUE(other != one);
    one = other;
    EXPECT_TRUE(one == other);
    one = one; // self-assignment changes nothing
    EXPECT_TRUE(one.getBEnableSound());

    TUConfigOpenProtocol base;
    base.setSHostname("op-3");
    TUConfigOpenProtocol copy(base);
    EXPECT_EQ(copy.getSHostname(), "op-3");
    EXPECT_TRUE(copy == base);

    // Parts of different classes differ even where every value they share is equal.
    const TUConfigOpenProtocolForKorrin korrin;
    const TUConfigOpenProtocolForVORTELMC vortel;
    // Seen through the base class, a part can be compared with one of any other class. The last
    // check of the group has equal class and equal values, which proves that the comparison does
    // not simply refuse everything.
    const TUConfigSpecific& asPart = korrin;
    EXPECT_FALSE(asPart == vortel);
    EXPECT_FALSE(asPart == TUConfigOpenProtocol());
    EXPECT_TRUE(asPart == TUConfigOpenProtocolForKorrin());
}

TEST(OpenProtocolUnitParts, AUnitsPartIsReadCopiedAndComparedByItsUnitType)
{
    SerializerFactoryScope factory;
    for (const KindCase& kind : kKinds) {
        SCOPED_TRACE(kind.className);
        UnitPartHolder holder(kind.unitType);
        // The unit type doubles as the number the values are generated from, so the parts are not
        // filled from one common number.
        holder.itsPart->fillWithGeneratedValues(static_cast<uint32_t>(kind.unitType));
        for (Enum_SerializationType type : serializationForms()) {
            // Starts with type 0 and no part, so both have to come from the stored form.
            UnitPartHolder read;
            LogCapture log;
            ASSERT_TRUE(roundTrip(type, holder, read)) << type;
            ASSERT_NE(read.itsPart.get(), nullptr) << type;
            EXPECT_EQ(read.itsPart->getClassName(), kind.className) << type;
            EXPECT_TRUE(read == holder) << type;
            EXPECT_EQ(log.text(), "") << type;
        }
        UnitPartHolder copy(holder);
        ASSERT_NE(copy.itsPart.get(), nullptr);
        // Different addresses with equal contents: the copy has a part of its own, since two
        // holders must not own the same object.
        EXPECT_NE(copy.itsPart.get(), holder.itsPart.get());
        EXPECT_EQ(copy.itsPart->getClassName(), kind.className);
        EXPECT_TRUE(copy == holder);
        // Negating the holder's flag makes a difference certain, whatever value was generated. The
        // unit types stay equal, so the comparison has to look into the parts to notice it.
        copy.itsPart->setBCurveEnabled(!holder.itsPart->getBCurveEnabled());
        EXPECT_FALSE(copy == holder);
    }
}

} // namespace openprotocolunitpartstest

/*
 * Checks how a piece of user information gets its code, its GUID and its place, and how these
 * survive copying and storing. UsrInfo combines an InfoItem, which gives the kind, with a
 * UsrInfoId, which gives the place, and holds its GUID both as an identifier and as text that can
 * be set separately. Reading resets the object first, so an attribute absent from the stored text
 * ends with its reset value, which often differs from that of a new object. The helpers cut or
 * change single lines of the markup text to produce such input.
 */
#include "LogCapture.h"
#include "SerializationForms.h"

#include "serialization/markup/MarkupSerializer.h"
#include "toolparams/UsrInfo.h"

#include <gtest/gtest.h>

#include <cctype>
#include <string>
#include <vector>

// The file's own names, apart from those of the files compiled with it in one unity batch.
namespace userinformationtest {

namespace {

// This works without a SerializerFactoryScope because the serializer is created here.
std::string markupOf(const Serializable& object)
{
    RhpString text;
    EXPECT_TRUE(MarkupSerializer().serialize(object, text, OMString()));
    return text.str();
}

// The form is detected from the text. The callers hold a SerializerFactoryScope while reading, as
// this goes through the object's own unserialize.
bool readMarkup(Serializable& into, const std::string& text)
{
    Enum_SerializationType detect = SERIALIZATION_AUTODETECTION;
    return into.unserialize(RhpString(text), detect);
}

// The text without the line of one attribute, or with another value on it.
std::string withoutLine(std::string text, const std::string& name)
{
    // The leading newline ties the name to the start of a line, so a longer name that ends the
    // same way is not matched. The newline after the line is left in place: cutting b from "\na :
    // 1\nb : 2\nc : 3" leaves "\na : 1\nc : 3".
    const std::size_t at = text.find("\n" + name + " : ");
    EXPECT_NE(at, std::string::npos) << name;
    text.erase(at, text.find('\n', at + 1) - at);
    return text;
}
std::string withValue(std::string text, const std::string& name, const std::string& value)
{
    const std::size_t at = text.find("\n" + name + " : ");
    EXPECT_NE(at, std::string::npos) << name;
    // The 4 covers the newline in front of the name and the three characters of " : " after it, so
    // begin is the first character of the value.
    const std::size_t begin = at + name.size() + 4;
    text.replace(begin, text.find('\n', begin) - begin, value);
    return text;
}

bool isUpperHex(const std::string& text)
{
    for (char c : text) {
        // isxdigit accepts both cases, so islower has to refuse a to f. The casts are needed
        // because these functions are undefined for a negative char.
        if (!std::isxdigit(static_cast<unsigned char>(c)) || std::islower(static_cast<unsigned char>(c)))
            return false;
    }
    // 32 digits are the 128 bits of a GUID. An empty text passes the loop and is refused here.
    return text.size() == 32;
}

} // namespace

TEST(UsrInfo, CodeIsTheClassLetterAndAtLeastThreeDigits)
{
    struct Case {
        int32_t infoClass, code;
        const char* expected;
    };
    // Classes 0, 1 and 2 give I, W and E, and the others tried here, -1 included, give X. Padding
    // goes up to three digits and cuts nothing: 7 becomes 007 and 1234 stays whole.
    for (const Case& c : std::vector<Case>{
             {2, 7, "E007"}, {5, 1234, "X1234"}, {0, 12, "I012"}, {1, 0, "W000"}, {-1, 3, "X003"}, {3, 999, "X999"}}) {
        InfoItem item;
        item.setTUsrInfoClass(c.infoClass);
        item.setTUsrInfo(c.code);
        const UsrInfo info(item, 1, 2, 0, "");
        EXPECT_EQ(info.getCode(), c.expected) << c.infoClass << "/" << c.code;
        EXPECT_EQ(info.getUsrInfoClass(), c.infoClass);
    }
}

TEST(UsrInfo, GuidOfNewInformationAndOfTheTextGiven)
{
    // A default constructed object generates its own GUID, so two of them differ even with all
    // else equal.
    const UsrInfo a, b;
    EXPECT_FALSE(a.getItsUniqueIdentifier().isNull());
    EXPECT_TRUE(isUpperHex(a.getSGUID().str())) << a.getSGUID().str();
    EXPECT_EQ(a.getSGUID(), a.getItsUniqueIdentifier().getUUIDStringForceFormat(1));
    EXPECT_TRUE(a != b) << "each new information has its own GUID";
    // A new place is unknown.
    EXPECT_EQ(a.getITU(), -1);
    EXPECT_EQ(a.getISpindleId(), -1);
    EXPECT_EQ(a.getItsUsrInfoId().getSTUName(), "undefined");

    struct Case {
        const char* given;
        const char* sGUID; // "*": a generated GUID
    };
    // The text is accepted with exactly 32 hexadecimal digits and kept in upper case. With 31 or
    // 33 digits, or with a g among them, the GUID stays null and its text empty. An empty argument
    // is the one case that asks for a new GUID.
    const std::vector<Case> cases = {
        {"0123456789abcdef0123456789abcdef", "0123456789ABCDEF0123456789ABCDEF"},
        {"0123456789ABCDEF0123456789ABCDEF", "0123456789ABCDEF0123456789ABCDEF"},
        {"0123456789abcdef0123456789abcde", ""},
        {"0123456789abcdef0123456789abcdef0", ""},
        {"0123456789abcdeg0123456789abcdef", ""},
        {"", "*"},
    };
    InfoItem item;
    item.setTUsrInfo(2);
    item.setBAcknowledgeable(true);
    item.setSDescriptionDicoValue("DICO_TOOL_CONNECTED");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.given);
        const UsrInfo info(item, 3, 4, 77, c.given);
        if (std::string(c.sGUID) == "*") {
            EXPECT_TRUE(isUpperHex(info.getSGUID().str()));
            EXPECT_FALSE(info.getItsUniqueIdentifier().isNull());
        } else {
            EXPECT_EQ(info.getSGUID(), c.sGUID);
            // A null identifier is expected exactly when the expected text is empty.
            EXPECT_EQ(info.getItsUniqueIdentifier().isNull(), *c.sGUID == '\0');
        }
        // The place of the information, its kind and its datum.
        EXPECT_EQ(info.getITU(), 3);
        EXPECT_EQ(info.getISpindleId(), 4);
        EXPECT_EQ(info.getTUsrInfo(), 2);
        EXPECT_EQ(info.getItsUsrInfoId().getSSpindleSerialNumber(), "undefined");
        EXPECT_EQ(info.getIData1(), 77);
        EXPECT_TRUE(info.isAcknowledgeable());
        EXPECT_EQ(info.getDescriptionDicoValue(), "DICO_TOOL_CONNECTED");
        EXPECT_TRUE(info.getItsInfoItem() == item);
    }
}

TEST(UsrInfo, CopyTakesTheTextOfTheCopiedIdentifier)
{
    UsrInfo a, b;
    // This changes the text alone; the identifier behind it stays as generated.
    b.setSGUID("some other text");
    b.setSUsrInfoTxt("Tool connected");
    b.getTDate().setTime(1700000000);
    b.getItsUsrInfoId().setSTUName("Unit 1");
    // Assignment copies the identifier and builds the text anew from it, so "some other text"
    // doesn't reach a. Equality compares the texts as well, which is why the two still differ
    // afterwards.
    a = b;
    EXPECT_EQ(a.getSGUID(), b.getItsUniqueIdentifier().getUUIDStringForceFormat(1));
    EXPECT_TRUE(a.getItsUniqueIdentifier() == b.getItsUniqueIdentifier());
    EXPECT_EQ(a.getSUsrInfoTxt(), "Tool connected");
    EXPECT_EQ(a.getTDate().getTime(), 1700000000);
    EXPECT_EQ(a.getItsUsrInfoId().getSTUName(), "Unit 1");
    EXPECT_TRUE(a != b) << "the texts of the GUID differ";
    // Once b has the text that belongs to its identifier, both sides agree.
    b.setSGUID(b.getItsUniqueIdentifier().getUUIDStringForceFormat(1));
    EXPECT_TRUE(a == b);
    const UsrInfo c(b);
    EXPECT_TRUE(c == b);
}

TEST(UsrInfo, ReadBackFromEveryFormAndResetBeforeReading)
{
    InfoItem item;
    item.setTUsrInfoClass(2);
    item.setTUsrInfo(3);
    item.setTUsrInfoLevel(2);
    item.setTUsrInfoRaisedBy(3);
    // The value is above 2147483647, the largest signed 32-bit number, so a form that handled it
    // as signed would change it.
    item.setTUsrInfoTarget(4000000000u);
    item.setTVWXMLClass(-1);
    UsrInfo stored(item, 1, 5, -9, "00000000000000010000000200000003");
    stored.setSProcedureTxt("Check the cable");
    stored.getTDate().setTime(-86400); // before 1970: written as an unsigned count, still read back
    stored.getTDate().setNanoseconds(500000000); // not stored, not compared
    stored.getItsUsrInfoId().setSSpindleSerialNumber("B123");
    for (Enum_SerializationType type : serializationForms()) {
        // The scope ends with each pass, before the next one opens its own.
        SerializerFactoryScope factory;
        UsrInfo read;
        // stored has no vision text, so this leftover would break the comparison if reading didn't
        // clear it.
        read.setSUsrInfoVisionTxt("kept?");
        LogCapture log;
        ASSERT_TRUE(roundTrip(type, stored, read)) << type;
        EXPECT_TRUE(read == stored) << type;
        EXPECT_EQ(read.getTDate().getTime(), -86400) << type;
        EXPECT_EQ(read.getSUsrInfoVisionTxt(), "") << type;
        // The code isn't set on read; it follows from class 2 and number 3, which were read back.
        EXPECT_EQ(read.getCode(), "E003");
        EXPECT_EQ(log.text(), "") << type;
    }

    // What the stored form lacks keeps the reset value: no GUID, a place of 0 and empty texts.
    SerializerFactoryScope factory;
    UsrInfo read;
    // A new object would have a generated GUID, the place -1 and the name "undefined". After
    // reading without these lines it has the reset values instead, while the spindle 5 still comes
    // from the text.
    ASSERT_TRUE(readMarkup(read, withoutLine(withoutLine(withoutLine(markupOf(stored), "sGUID"), "sTUName"), "iTU")));
    EXPECT_EQ(read.getSGUID(), "");
    EXPECT_EQ(read.getITU(), 0);
    EXPECT_EQ(read.getItsUsrInfoId().getSTUName(), "");
    EXPECT_EQ(read.getISpindleId(), 5);
    read.resetToDefault();
    EXPECT_TRUE(read.getItsUniqueIdentifier().isNull());
    EXPECT_EQ(read.getISpindleId(), 0);
    EXPECT_EQ(read.getSProcedureTxt(), "");
}

TEST(InfoItem, LevelDecidesUnitOrSpindle)
{
    struct Case {
        int32_t level;
        bool byTU, bySpindle;
    };
    for (const Case& c : std::vector<Case>{{1, true, false}, {2, false, true}, {0, false, false}, {3, false, false}}) {
        InfoItem item;
        // Level 2 is set first so that a spindle flag left over from it would show. Levels 0 and 3
        // must clear both flags, though the level itself is kept as given.
        item.setTUsrInfoLevel(2);
        item.setTUsrInfoLevel(c.level);
        EXPECT_EQ(item.getTUsrInfoLevel(), c.level);
        EXPECT_EQ(item.getBByTU(), c.byTU) << c.level;
        EXPECT_EQ(item.getBBySpindle(), c.bySpindle) << c.level;
    }
    const InfoItem defaults;
    EXPECT_TRUE(defaults.getBDisplayableOnPrimary());
    EXPECT_EQ(defaults.getTVWXMLClass(), -1);
    EXPECT_EQ(defaults.getTUsrInfoRaisedBy(), 1);
    EXPECT_EQ(defaults.getTypeName(), "InfoItem");
}

TEST(InfoItem, WhoRaisedItFallsBackToOneSilently)
{
    InfoItem stored;
    stored.setTUsrInfoRaisedBy(2);
    stored.setTUsrInfoTarget(9);
    const std::string text = markupOf(stored);
    // Ids 12, 14, 13, 15, 16 in this order.
    EXPECT_LT(text.find("tUsrInfoClass"), text.find("tUsrInfoLevel"));
    EXPECT_LT(text.find("tUsrInfoLevel"), text.find("tVWXMLClass"));
    EXPECT_LT(text.find("tVWXMLClass"), text.find("tUsrInfoTarget"));
    EXPECT_LT(text.find("tUsrInfoTarget"), text.find("tUsrInfoRaisedBy"));

    struct Case {
        const char* stored; // null: not stored
        int32_t read;
    };
    SerializerFactoryScope factory;
    // The accepted values reach up to 3; 0, 4 and -2 are replaced by 1. The object starts with 2,
    // so a 1 can't be left over from before, and the empty log shows that the replacement is not
    // reported.
    for (const Case& c : std::vector<Case>{{"0", 1}, {"4", 1}, {"3", 3}, {"1", 1}, {"-2", 1}, {nullptr, 1}}) {
        SCOPED_TRACE(c.stored == nullptr ? "missing" : c.stored);
        InfoItem read;
        read.setTUsrInfoRaisedBy(2);
        LogCapture log;
        ASSERT_TRUE(readMarkup(read, c.stored == nullptr ? withoutLine(text, "tUsrInfoRaisedBy")
                                                         : withValue(text, "tUsrInfoRaisedBy", c.stored)));
        EXPECT_EQ(read.getTUsrInfoRaisedBy(), c.read);
        EXPECT_EQ(read.getTUsrInfoTarget(), 9u);
        EXPECT_EQ(log.text(), "");
    }
    InfoItem read;
    read.setTUsrInfoTarget(9);
    // The 9 set before doesn't survive: a missing target reads as 0.
    ASSERT_TRUE(readMarkup(read, withoutLine(text, "tUsrInfoTarget")));
    EXPECT_EQ(read.getTUsrInfoTarget(), 0u);
}

TEST(UsrInfoId, NewPlaceIsUnknownButAReadOneLacksNothing)
{
    const UsrInfoId fresh;
    EXPECT_EQ(fresh.getSTUName(), "undefined");
    EXPECT_EQ(fresh.getITU(), -1);
    // The constructor sets the three numbers and leaves both names "undefined".
    const UsrInfoId placed(2, 7, 3);
    EXPECT_EQ(placed.getITU(), 2);
    EXPECT_EQ(placed.getISpindleId(), 7);
    EXPECT_EQ(placed.getTUsrInfo(), 3);
    EXPECT_EQ(placed.getSSpindleSerialNumber(), "undefined");

    SerializerFactoryScope factory;
    UsrInfoId read;
    // "undefined" was written for the serial number as ordinary text, so it comes back. The name
    // whose line was cut is empty instead.
    ASSERT_TRUE(readMarkup(read, withoutLine(withoutLine(markupOf(placed), "sTUName"), "iTU")));
    EXPECT_EQ(read.getSTUName(), "");
    EXPECT_EQ(read.getITU(), 0);
    EXPECT_EQ(read.getISpindleId(), 7);
    EXPECT_EQ(read.getSSpindleSerialNumber(), "undefined");
    UsrInfoId other(placed);
    EXPECT_TRUE(other == placed);
    other.setSTUName("Unit 2");
    EXPECT_TRUE(other != placed);
}

} // namespace userinformationtest

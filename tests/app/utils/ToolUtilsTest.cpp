/*
 * Fixes the answers of the ToolUtils helpers with tables of inputs and expected values. Tests
 * about tools describe one in a few fields, let makeTool turn them into a ToolParameters record
 * and pass that to the helpers. The other tests give codes, version texts or spindle texts
 * directly. Spindle helpers are checked in both directions, from text to list and from list to
 * text.
 */
#include "AppTestSupport.h"
#include "LogCapture.h"
#include "LogLevelScope.h"

#include "toolparams/ToolParameters.h"
#include "utils/ToolUtils.h"

#include <gtest/gtest.h>

namespace toolutilstest {

// The defaults describe a tool for which every kind test in KindTests is false, so a row needs to
// name only what sets its tool apart. Tables fill the members by position.
struct ToolKind {
    int family = 3;
    int type = 0;
    bool pulse = false;
    bool winch = false;
    bool noDisplay = false;
};

ToolParameters makeTool(const ToolKind& kind)
{
    ToolParameters tool;
    // A reference into tool, so the setters below write into the record that is returned. A copy
    // here would lose them.
    ToolCharacteristics& c = tool.getItsToolCharacteristics();
    c.setTToolFamily(kind.family);
    c.setTToolType(kind.type);
    c.setIsPulseSupported(kind.pulse);
    c.setIsToolKelvo2WithWinch(kind.winch);
    c.setIsToolDisplayNotSupported(kind.noDisplay);
    return tool;
}

TEST(ToolUtils, TypeFamilyAndMotorTexts)
{
    apptest::application();
    struct Case {
        QString text;
        QString expected;
    };
    // The two flags of getSToolFamily change the text: family 4 is "LunetCom" without the first
    // and "TIRVOC" with it, and the second adds the high torque label to family 2. Families 1 and
    // 10 give an empty text, while family 0 gives the unknown label.
    const Case cases[] = {
        {ToolUtils::getSToolType(TOOL_TYPE_FIXTURE), QStringLiteral("DCT_MOT_FIXTURE")},
        {ToolUtils::getSToolType(Enum_ToolType(5)), QStringLiteral("DCT_MOT_UNKNOWN")},
        {ToolUtils::getSToolFamily(Enum_ToolFamily(2), false, true), QStringLiteral("Kelvo2 DCT_MOT_HIGH_TORQUE")},
        {ToolUtils::getSToolFamily(Enum_ToolFamily(2), true, false), QStringLiteral("Kelvo2")},
        {ToolUtils::getSToolFamily(Enum_ToolFamily(1), false, false), QString()},
        {ToolUtils::getSToolFamily(Enum_ToolFamily(10), true, false), QString()},
        {ToolUtils::getSToolFamily(Enum_ToolFamily(0), true, false), QStringLiteral("DCT_MOT_UNKNOWN")},
        {ToolUtils::getSToolFamily(Enum_ToolFamily(4), false, false), QStringLiteral("LunetCom")},
        {ToolUtils::getSToolFamily(Enum_ToolFamily(4), true, false), QStringLiteral("TIRVOC")},
        {ToolUtils::getSToolFamily(Enum_ToolFamily(5), true, false), QStringLiteral("TIRVO")},
        {ToolUtils::getSToolFamily(Enum_ToolFamily(6), true, false), QStringLiteral("TIRVOA")},
        {ToolUtils::getSToolFamily(Enum_ToolFamily(8), true, false), QStringLiteral("DIGITAL WRENCH")},
        {ToolUtils::getSMotorType(Enum_MotorType(0)), QStringLiteral("DCT_MOT_UNDEFINED")},
        {ToolUtils::getSMotorType(Enum_MotorType(16)), QStringLiteral("DCT_MOT_UNDEFINED")},
        {ToolUtils::getSMotorType(Enum_MotorType(108)), ToolUtils::getSMotorType(Enum_MotorType(112))},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.text, c.expected);
    // Every defined motor has a label of its own; only 108 and 112 share one.
    QStringList labels;
    // 112 is left out because its label equals that of 108 and would count as a repeat. The list
    // grows with each round, so every label is compared with all those before it.
    for (int code :
         {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 88, 108, 109, 110, 111, 113, 401, 402, 403, 404, 405}) {
        const QString label = ToolUtils::getSMotorType(Enum_MotorType(code));
        EXPECT_NE(label, QStringLiteral("DCT_MOT_UNDEFINED")) << code;
        EXPECT_FALSE(labels.contains(label)) << code;
        labels << label;
    }
}

TEST(ToolUtils, KindTests)
{
    struct Case {
        const char* what;
        ToolKind kind;
        // The expected answers stand in the order of the checks in the loop below. A new kind test
        // needs its value at the same position in every row.
        bool pulse, com, flex, advanced, lunet, small, zarko, hovra, brannic, display;
    };
    // The two LunetCom fixture rows differ only in pulse support, which turns the pulse answer on
    // and the hovra answer off. A display is not just the absence of the noDisplay flag: families
    // 2, 3 and 8 have none even with the flag unset.
    const Case cases[] = {
        {"Kelvo3", {3, 0, false, false, false}, false, false, false, false, false, false, false, false, false, false},
        {"LunetCom fixture, pulse",
         {4, 3, true, false, false},
         true,
         true,
         false,
         false,
         true,
         false,
         false,
         false,
         false,
         true},
        {"LunetCom fixture",
         {4, 3, false, false, false},
         false,
         true,
         false,
         false,
         true,
         false,
         false,
         true,
         false,
         true},
        {"Lunet without display",
         {5, 0, false, false, true},
         false,
         false,
         true,
         false,
         true,
         true,
         false,
         false,
         false,
         false},
        {"LunetA", {6, 1, false, false, false}, false, false, false, true, true, false, false, false, false, true},
        {"Kelvo2 with winch",
         {2, 0, false, true, false},
         false,
         false,
         false,
         false,
         false,
         false,
         true,
         false,
         false,
         false},
        {"wrench", {8, 0, false, false, false}, false, false, false, false, false, false, false, false, true, false},
    };
    for (const Case& c : cases) {
        ToolParameters tool = makeTool(c.kind);
        EXPECT_EQ(ToolUtils::isPulseTool(&tool), c.pulse) << c.what;
        EXPECT_EQ(ToolUtils::isLunetComTool(&tool), c.com) << c.what;
        EXPECT_EQ(ToolUtils::isLunetFlexTool(&tool), c.flex) << c.what;
        EXPECT_EQ(ToolUtils::isLunetAdvancedTool(&tool), c.advanced) << c.what;
        EXPECT_EQ(ToolUtils::isLunetTool(tool), c.lunet) << c.what;
        EXPECT_EQ(ToolUtils::isLunetSmallTool(&tool), c.small) << c.what;
        EXPECT_EQ(ToolUtils::isZarkoTool(&tool), c.zarko) << c.what;
        EXPECT_EQ(ToolUtils::isHOVRATool(&tool), c.hovra) << c.what;
        EXPECT_EQ(ToolUtils::isBrannicTool(tool), c.brannic) << c.what;
        EXPECT_EQ(ToolUtils::isToolEquippedWithDisplay(&tool), c.display) << c.what;
    }
}

TEST(ToolUtils, NullToolsAnswerFalseAndAreLogged)
{
    // The level and the capture are both in place before the first call, as the capture cannot
    // hold a message logged earlier.
    LogLevelScope level(Loggable::DEBUG1);
    LogCapture log;
    EXPECT_FALSE(ToolUtils::isPulseMode(nullptr));
    EXPECT_FALSE(ToolUtils::isPulseTool(nullptr));
    // The cast gives the null a type, so that the call is bound to the form that takes a
    // ToolParameters pointer.
    EXPECT_FALSE(ToolUtils::isLunetComTool(static_cast<ToolParameters*>(nullptr)));
    EXPECT_FALSE(ToolUtils::isToolEquippedWithDisplay(static_cast<ToolParameters*>(nullptr)));
    // The texts are looked up after all four calls, so they show that each message was logged, not
    // which call logged it.
    EXPECT_TRUE(log.contains(" : pToolCharacteristics is NULL !"));
    EXPECT_TRUE(log.contains(" : pToolParameters is NULL !"));
    EXPECT_TRUE(log.contains("ToolParameters not available"));
}

TEST(ToolUtils, ControllerCodesAndDefaultValues)
{
    EXPECT_TRUE(ToolUtils::isKelvo3ControllerCode(0));
    EXPECT_TRUE(ToolUtils::isKelvo3ControllerCode(49));
    EXPECT_FALSE(ToolUtils::isKelvo3ControllerCode(50));
    EXPECT_FALSE(ToolUtils::isKelvo3ControllerCode(-1));
    // The position in the array is the code: code 3 gives 40, and code 6 gives -1.
    const QVariant expected[] = {QVariant(true), QVariant(1.0), QVariant(true), QVariant(40),
                                 QVariant(2),    QVariant(0),   QVariant(-1)};
    for (int code = 0; code < 7; ++code) {
        EXPECT_EQ(ToolUtils::getDefaultValue(code), expected[code]) << code;
        // QVariant compares numbers of different types by value, so an int 1 would pass for the
        // expected 1.0. The type is therefore checked apart.
        EXPECT_EQ(ToolUtils::getDefaultValue(code).type(), expected[code].type()) << code;
    }
}

TEST(ToolUtils, ToolGenerations)
{
    struct Case {
        const char* version;
        int generation;
    };
    // The first number decides: below 3 is generation 1, from 3 on generation 2. "10" shows that
    // it is compared as a number, since as text it would sort before "3". A text that does not
    // begin with a number gives 0.
    const Case cases[] = {{"2.9.1", 1}, {"3.0.0", 2}, {"", 0}, {"x.1", 0}, {"10", 2}};
    for (const Case& c : cases)
        EXPECT_EQ(ToolUtils::getToolGen(QString::fromLatin1(c.version)), c.generation) << c.version;
}

// A battery tool's version begins with its family letter (and may end with a release suffix): its
// generation and its comparison read the numbers after the letter.
TEST(ToolUtils, SoftwareVersionsAreComparedAfterTheFamilyLetter)
{
    struct Case {
        const char* what;
        int family;
        int version, revision, build, rc;
        bool supported;
        int generation;
    };
    // Each generation has its own lowest version, 2.6.2 for the first and 5.3.0 for the second, so
    // 5.2.9 is refused although it is higher than 2.6.2. The release number does not lift a
    // version over the limit: 5.2.9 with rc 99 is still refused. An rc value of 105 stands for the
    // suffix sp05, while 2 stands for rc02.
    const Case cases[] = {
        {"cabled 5.3.0", 3, 5, 3, 0, 0, true, 2},          {"cabled 5.2.9", 3, 5, 2, 9, 0, false, 2},
        {"cabled 2.6.2", 3, 2, 6, 2, 0, true, 1},          {"cabled 2.6.1", 3, 2, 6, 1, 0, false, 1},
        {"battery A5.3.0", 4, 5, 3, 0, 0, true, 2},        {"battery B5.2.9", 5, 5, 2, 9, 0, false, 2},
        {"battery C2.7.0", 6, 2, 7, 0, 0, true, 1},        {"battery A2.6.1", 4, 2, 6, 1, 0, false, 1},
        {"battery A5.3.0-rc02", 4, 5, 3, 0, 2, true, 2},   {"battery C5.3.1-sp05", 6, 5, 3, 1, 105, true, 2},
        {"battery A5.2.9-rc99", 4, 5, 2, 9, 99, false, 2},
    };
    for (const Case& c : cases) {
        // The inner braces set only the family and leave the other members of ToolKind at their
        // defaults.
        ToolParameters tool = makeTool({c.family});
        ToolIdentification& id = tool.getItsToolIdentification();
        id.setUsApplicationVersion(static_cast<uint16_t>(c.version));
        id.setUsApplicationRevision(static_cast<uint16_t>(c.revision));
        id.setUsApplicationBuild(static_cast<uint16_t>(c.build));
        id.setUsRCnumber(static_cast<uint16_t>(c.rc));
        // No row expects -1, so a call that leaves the generation unset fails the check below.
        int generation = -1;
        EXPECT_EQ(ToolUtils::isToolSoftwareVersionSupported(&tool, &generation), c.supported)
            << c.what << " read as " << tool.getSoftwareVersion().c_str();
        EXPECT_EQ(generation, c.generation) << c.what;
    }
    // Null and Kelvo2 tools are supported and leave the generation alone.
    int generation = 7;
    EXPECT_TRUE(ToolUtils::isToolSoftwareVersionSupported(nullptr, &generation));
    ToolParameters kelvo2 = makeTool({2});
    EXPECT_TRUE(ToolUtils::isToolSoftwareVersionSupported(&kelvo2, &generation));
    EXPECT_EQ(generation, 7);
}

TEST(ToolUtils, SpindleTexts)
{
    struct ListCase {
        const char* text;
        QList<int> spindles;
    };
    // A range includes both ends, and one that runs downwards adds nothing. A range with one end
    // missing gives the other end alone, and a part that is no number counts as 0. Order and
    // repeats are kept, as in "2,1,1". In the last row a counter that steps past the upper end
    // would overflow an int.
    const ListCase lists[] = {{"1,3-5", {1, 3, 4, 5}},
                              {"5-3", {}},
                              {"3-", {3}},
                              {"-4", {4}},
                              {"1,,2", {1, 2}},
                              {"2,1,1", {2, 1, 1}},
                              {"", {}},
                              {"x,2", {0, 2}},
                              // a range that is no tool list adds nothing; a range up to the largest number ends
                              {"1,0-2147483647,3", {1, 3}},
                              {"2147483646-2147483647", {2147483646, 2147483647}}};
    for (const ListCase& c : lists)
        EXPECT_EQ(ToolUtils::getSpindleListFromText(QString::fromLatin1(c.text)), c.spindles) << c.text;

    struct TextCase {
        QList<int> spindles;
        const char* text;
    };
    // The numbers are sorted first: 5, 1, 2, 3, 7, 8 becomes 1, 2, 3, 5, 7, 8. Three in a row are
    // joined to "1-3", but the pair 7 and 8 stays "7,8". Repeated numbers are kept.
    const TextCase texts[] = {{{5, 1, 2, 3, 7, 8}, "1-3,5,7,8"}, {{1, 1, 2}, "1,1,2"}, {{4}, "4"}, {{}, ""}};
    for (const TextCase& c : texts)
        EXPECT_EQ(ToolUtils::getTextFromSpindleList(c.spindles), QString::fromLatin1(c.text)) << c.text;

    struct ConvertCase {
        const char* in;
        const char* out;
    };
    // Each number in the text goes up by one and the separators stay. "3-1" becomes "4-2",
    // although getSpindleListFromText would drop such a range. An empty text gives "1" and not an
    // empty text.
    const ConvertCase converted[] = {{"0,2-4", "1,3-5"}, {"3-1", "4-2"}, {"", "1"}};
    for (const ConvertCase& c : converted)
        EXPECT_EQ(ToolUtils::convertEnabledSpindle(QString::fromLatin1(c.in)), QString::fromLatin1(c.out)) << c.in;

    EXPECT_EQ(ToolUtils::shiftSpindleText(QStringLiteral("0-2,5"), 1), QStringLiteral("1-3,6"));
    // "0-3" and {2, 0, 7} share 0 and 2, and the result is written one higher, as "1,3".
    EXPECT_EQ(ToolUtils::intersectSpindleText(QStringLiteral("0-3"), {2, 0, 7}), QStringLiteral("1,3"));
    // The comparison is one of texts: the list {1, 2} is written "1,2", so "1-2" counts as
    // different although it names the same spindles. "ALL" does not count as different from this
    // list.
    EXPECT_TRUE(ToolUtils::isSpindleTextDifferent(QStringLiteral("1-2"), {1, 2}));
    EXPECT_FALSE(ToolUtils::isSpindleTextDifferent(QStringLiteral("1,2"), {1, 2}));
    EXPECT_FALSE(ToolUtils::isSpindleTextDifferent(QStringLiteral("ALL"), {1, 2}));
}

} // namespace toolutilstest

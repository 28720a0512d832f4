// The fieldbus label dictionary: every PLC input and output item code gives its key (and the number of its series member)
// in the context "FBTranslatorPC", codes without a row give the fallback with the code, group titles match
// exactly; with no translator, with a marking one, and with the analyzer's English translation.
#include "labels/FBTranslatorPC.h"

#include "LabelTestSupport.h"

#include <QTranslator>

#include <gtest/gtest.h>

namespace fbtranslatortest {

using labelstest::ExpectedRange;
using labelstest::noNumber;

// PLC input items by range of codes (no row for 0 and 1).
const ExpectedRange kInputs[] = {
    {2, 2, "DCT_MOT_FIELDBUS_PLC_IN_CONSTANT", noNumber},
    {3, 3, "DCT_MOT_FIELDBUS_PLC_IN_KELVO3_OUTPUTS", noNumber},
    {4, 4, "DCT_MOT_FIELDBUS_PLC_IN_PSET_SELECTED", noNumber},
    {5, 5, "DCT_MOT_FIELDBUS_PLC_IN_AP_SELECTED", noNumber},
    {6, 6, "DCT_MOT_FIELDBUS_PLC_IN_FINAL_TORQUE", noNumber},
    {7, 7, "DCT_MOT_FIELDBUS_PLC_IN_TARGET_TORQUE", noNumber},
    {8, 8, "DCT_MOT_FIELDBUS_PLC_IN_MIN_TORQUE", noNumber},
    {9, 9, "DCT_MOT_FIELDBUS_PLC_IN_MAX_TORQUE", noNumber},
    {10, 10, "DCT_MOT_FIELDBUS_PLC_IN_TORQUE_TREND", noNumber},
    {11, 11, "DCT_MOT_FIELDBUS_PLC_IN_FINAL_ANGLE", noNumber},
    {12, 12, "DCT_MOT_FIELDBUS_PLC_IN_TARGET_ANGLE", noNumber},
    {13, 13, "DCT_MOT_FIELDBUS_PLC_IN_MIN_ANGLE", noNumber},
    {14, 14, "DCT_MOT_FIELDBUS_PLC_IN_MAX_ANGLE", noNumber},
    {15, 15, "DCT_MOT_FIELDBUS_PLC_IN_ANGLE_TREND", noNumber},
    {16, 16, "DCT_MOT_FIELDBUS_PLC_IN_FINAL_CURRENT", noNumber},
    {17, 17, "DCT_MOT_FIELDBUS_PLC_IN_MIN_CURRENT", noNumber},
    {18, 18, "DCT_MOT_FIELDBUS_PLC_IN_MAX_CURRENT", noNumber},
    {19, 19, "DCT_MOT_FIELDBUS_PLC_IN_CURRENT_TREND", noNumber},
    {20, 20, "DCT_MOT_FIELDBUS_PLC_IN_TIGHTENING_RESULT", noNumber},
    {21, 21, "DCT_MOT_FIELDBUS_PLC_IN_FINAL_CURRENT_100", noNumber},
    {22, 22, "DCT_MOT_FIELDBUS_PLC_IN_MIN_CURRENT_100", noNumber},
    {23, 23, "DCT_MOT_FIELDBUS_PLC_IN_MAX_CURRENT_100", noNumber},
    {24, 24, "DCT_MOT_FIELDBUS_PLC_IN_TOOL_SN", noNumber},
    {25, 25, "DCT_MOT_FIELDBUS_PLC_IN_RUNDOWN_SPEED", noNumber},
    {26, 26, "DCT_MOT_FIELDBUS_PLC_IN_DOWNSHIFT_SPEED", noNumber},
    {27, 27, "DCT_MOT_FIELDBUS_PLC_IN_DOWNSHIFT_TORQUE", noNumber},
    {28, 28, "DCT_MOT_FIELDBUS_PLC_IN_ANGLE_THRESHOLD", noNumber},
    {29, 29, "DCT_MOT_FIELDBUS_PLC_IN_SPINDLE_COMMENT", noNumber},
    {30, 30, "DCT_MOT_FIELDBUS_PLC_IN_TOOL_MODEL", noNumber},
    {31, 31, "DCT_MOT_FIELDBUS_PLC_IN_TOOL_MAX_TORQUE", noNumber},
    {32, 32, "DCT_MOT_FIELDBUS_PLC_IN_CALIBRATION_VALUE_1", noNumber},
    {33, 33, "DCT_MOT_FIELDBUS_PLC_IN_CALIBRATION_VALUE_2", noNumber},
    {34, 34, "DCT_MOT_FIELDBUS_PLC_IN_TOOL_MAX_SPEED", noNumber},
    {35, 35, "DCT_MOT_FIELDBUS_PLC_IN_RESULT_TYPE", noNumber},
    {36, 36, "DCT_MOT_FIELDBUS_PLC_IN_USER_INFO_CODE", noNumber},
    {37, 37, "DCT_MOT_FIELDBUS_PLC_IN_KEEP_ALIVE_VALUE_ACK", noNumber},
    {38, 38, "DCT_MOT_FIELDBUS_PLC_IN_USER_VARIABLE_1_ACK", noNumber},
    {39, 39, "DCT_MOT_FIELDBUS_PLC_IN_CONTROLLER_NAME", noNumber},
    {40, 40, "DCT_MOT_FIELDBUS_PLC_IN_TIGHTENING_UNIT_NAME", noNumber},
    {41, 41, "DCT_MOT_FIELDBUS_PLC_IN_SOCKET_LIFTED", noNumber},
    {42, 45, "DCT_MOT_FIELDBUS_PLC_IN_IDENTIFIER_PERCENT_1", 1},
    {46, 46, "DCT_MOT_FIELDBUS_PLC_IN_SOCKET_LIFTED_AND_ADDRESS", noNumber},
    {47, 47, "DCT_MOT_FIELDBUS_PLC_IN_SOCKET_LIFTED_AS_BIT", noNumber},
    {48, 48, "DCT_MOT_FIELDBUS_PLC_IN_VWXML_Q_PRG", noNumber},
    {49, 49, "DCT_MOT_FIELDBUS_PLC_IN_VWXML_IIO_INO", noNumber},
    {50, 50, "DCT_MOT_FIELDBUS_PLC_IN_VWXML_TSC", noNumber},
    {51, 51, "DCT_MOT_FIELDBUS_PLC_IN_VWXML_Q_PI1", noNumber},
    {52, 52, "DCT_MOT_FIELDBUS_PLC_IN_VWXML_Q_FNR", noNumber},
    {53, 53, "DCT_MOT_FIELDBUS_PLC_IN_VWXML_Q_TNR", noNumber},
    {54, 54, "DCT_MOT_FIELDBUS_PLC_IN_VWXML_ECL", noNumber},
    {55, 55, "DCT_MOT_FIELDBUS_PLC_IN_VWXML_ERC", noNumber},
    {56, 56, "DCT_MOT_FIELDBUS_PLC_IN_VWXML_VEN", noNumber},
    {57, 57, "DCT_MOT_FIELDBUS_PLC_IN_VWXML_TYP", noNumber},
    {58, 58, "DCT_MOT_FIELDBUS_PLC_IN_TORQUE_OFFSET", noNumber},
    {59, 59, "DCT_MOT_FIELDBUS_PLC_IN_FINAL_TORQUE_WITHOUT_OFFSET", noNumber},
    {60, 159, "DCT_MOT_FIELDBUS_PLC_IN_PLEXRULE_PERCENT_1", 1},
    {160, 160, "DCT_MOT_FIELDBUS_PLC_IN_MIN_TORQUERATE", noNumber},
    {161, 161, "DCT_MOT_FIELDBUS_PLC_IN_TARGET_TORQUERATE", noNumber},
    {162, 162, "DCT_MOT_FIELDBUS_PLC_IN_MAX_TORQUERATE", noNumber},
    {163, 163, "DCT_MOT_FIELDBUS_PLC_IN_FINAL_TORQUERATE", noNumber},
    {164, 164, "DCT_MOT_FIELDBUS_PLC_IN_TORQUERATE_TREND", noNumber},
    {165, 165, "DCT_MOT_FIELDBUS_PLC_IN_YIELDRATIO", noNumber},
    {166, 166, "DCT_MOT_FIELDBUS_PLC_IN_MIN_PREVAILING_SETTING", noNumber},
    {167, 167, "DCT_MOT_FIELDBUS_PLC_IN_MAX_PREVAILING_SETTING", noNumber},
    {168, 168, "DCT_MOT_FIELDBUS_PLC_IN_FINAL_PREVAILING", noNumber},
    {169, 169, "DCT_MOT_FIELDBUS_PLC_IN_PREVAILING_TREND", noNumber},
    {170, 170, "DCT_MOT_FIELDBUS_PLC_IN_BATCH_SIZE", noNumber},
    {171, 171, "DCT_MOT_FIELDBUS_PLC_IN_BATCH_COUNT", noNumber},
    {172, 172, "DCT_MOT_FIELDBUS_PLC_IN_BATCH_REMAINING", noNumber},
    {173, 173, "DCT_MOT_FIELDBUS_PLC_IN_USER_VARIABLE_2_ACK", noNumber},
    {174, 174, "DCT_MOT_FIELDBUS_PLC_IN_IDENTIFIER_ECHO", noNumber},
    {175, 175, "DCT_MOT_FIELDBUS_PLC_IN_FINAL_TORQUE_MONITORING_SENSOR", noNumber},
    {176, 176, "DCT_MOT_FIELDBUS_PLC_IN_TORQUE_TREND_MONITORING_SENSOR", noNumber},
    {177, 177, "DCT_MOT_FIELDBUS_PLC_IN_FINAL_ANGLE_MONITORING_SENSOR", noNumber},
    {178, 178, "DCT_MOT_FIELDBUS_PLC_IN_ANGLE_TREND_MONITORING_SENSOR", noNumber},
    {179, 179, "DCT_MOT_FIELDBUS_PLC_IN_RESULT_ID", noNumber},
    {180, 180, "DCT_MOT_FIELDBUS_PLC_IN_MIN_PREVAILING", noNumber},
    {181, 181, "DCT_MOT_FIELDBUS_PLC_IN_MAX_PREVAILING", noNumber},
    {182, 182, "DCT_MOT_FIELDBUS_PLC_IN_STEP_NUMBER", noNumber},
    {183, 183, "DCT_MOT_FIELDBUS_PLC_IN_NB_PULSES", noNumber},
    {184, 184, "DCT_MOT_FIELDBUS_PLC_IN_2ND_PART_ANGLE_1", noNumber},
    {185, 185, "DCT_MOT_FIELDBUS_PLC_IN_2ND_PART_ANGLE_2", noNumber},
    {186, 186, "DCT_MOT_FIELDBUS_PLC_IN_CURRENT_STEP_NUMBER_DONE", noNumber},
    {187, 187, "DCT_MOT_FIELDBUS_PLC_IN_PULSES_TREND", noNumber},
    {188, 188, "DCT_MOT_FIELDBUS_PLC_IN_NB_PULSES_MIN", noNumber},
    {189, 189, "DCT_MOT_FIELDBUS_PLC_IN_NB_PULSES_MAX", noNumber},
    {190, 190, "DCT_MOT_FIELDBUS_PLC_IN_FINAL_OVERALL_ANGLE", noNumber},
    {191, 191, "DCT_MOT_FIELDBUS_PLC_IN_USER_INFO_CODE_ON_TIGHTENING", noNumber},
    {192, 192, "DCT_MOT_FIELDBUS_PLC_IN_STEP_TYPE", noNumber},
    {193, 193, "DCT_MOT_FIELDBUS_PLC_IN_PSET_DESCRIPTION", noNumber},
    {194, 194, "DCT_MOT_FIELDBUS_PLC_IN_AP_DESCRIPTION", noNumber},
    {195, 195, "DCT_MOT_FIELDBUS_PLC_IN_DETECTED_YIELDRATIO", noNumber},
    {196, 196, "DCT_MOT_FIELDBUS_PLC_IN_REF_TORQUERATE", noNumber},
};

// PLC output items by range of codes.
const ExpectedRange kOutputs[] = {
    {10002, 10002, "DCT_MOT_FIELDBUS_PLC_OUT_KELVO3_INPUTS", noNumber},
    {10003, 10003, "DCT_MOT_FIELDBUS_PLC_OUT_PSET_SELECTION", noNumber},
    {10004, 10004, "DCT_MOT_FIELDBUS_PLC_OUT_AP_SELECTION", noNumber},
    {10005, 10005, "DCT_MOT_FIELDBUS_PLC_OUT_IDENTIFIER", noNumber},
    {10006, 10006, "DCT_MOT_FIELDBUS_PLC_OUT_KEEP_ALIVE_VALUE", noNumber},
    {10007, 10007, "DCT_MOT_FIELDBUS_PLC_OUT_USER_VARIABLE_1", noNumber},
    {10008, 10008, "DCT_MOT_FIELDBUS_PLC_OUT_SOCKET_GREEN_LED_AS_BIT", noNumber},
    {10009, 10009, "DCT_MOT_FIELDBUS_PLC_OUT_SOCKET_RED_LED_AS_BIT", noNumber},
    {10010, 10010, "DCT_MOT_FIELDBUS_PLC_OUT_VWXML_PRG", noNumber},
    {10011, 10011, "DCT_MOT_FIELDBUS_PLC_OUT_VWXML_SIO_MNO", noNumber},
    {10012, 10012, "DCT_MOT_FIELDBUS_PLC_OUT_VWXML_CIO_CNO", noNumber},
    {10013, 10013, "DCT_MOT_FIELDBUS_PLC_OUT_VWXML_PRT", noNumber},
    {10014, 10014, "DCT_MOT_FIELDBUS_PLC_OUT_VWXML_PI1", noNumber},
    {10015, 10015, "DCT_MOT_FIELDBUS_PLC_OUT_VWXML_STC_VAR", noNumber},
    {10016, 10016, "DCT_MOT_FIELDBUS_PLC_OUT_VWXML_FNR", noNumber},
    {10017, 10017, "DCT_MOT_FIELDBUS_PLC_OUT_VWXML_TNR", noNumber},
    {10018, 10018, "DCT_MOT_FIELDBUS_PLC_OUT_VWXML_WID", noNumber},
    {10019, 10019, "DCT_MOT_FIELDBUS_PLC_OUT_VWXML_PNR", noNumber},
    {10020, 10020, "DCT_MOT_FIELDBUS_PLC_OUT_DATE_SYNCHRO_DATA", noNumber},
    {10021, 10021, "DCT_MOT_FIELDBUS_PLC_OUT_TIME_SYNCHRO_DATA", noNumber},
    {10022, 10121, "DCT_MOT_FIELDBUS_PLC_OUT_PLEXRULE_PERCENT_1", 1},
    {10122, 10122, "DCT_MOT_FIELDBUS_PLC_OUT_USER_VARIABLE_2", noNumber},
};

// Expected for an input code in no row, here 0, 1 and anything past 196; the code itself becomes
// the number. Inside a row the number is start + code - first code, and noNumber marks the single
// items. PLEXRULE covers 60 to 159 from 1, so code 60 gives 1 and code 159 gives 100.
const char kInputFallback[] = "DCT_MOT_EVENT_INPUT_PERCENT_1";
// Output rows start at 10002 and end at 10122, so a small code that is valid as an input, such as
// 6, has no output row and falls back to this key.
const char kOutputFallback[] = "DCT_MOT_EVENT_OUTPUT_PERCENT_1";

// GoogleTest builds a new fixture object for each test, so the application scope and both expected
// tables are made afresh, and one test leaves nothing behind in them for the next.
class FBTranslatorPCTest : public ::testing::Test {
protected:
    // Declared before itsChecks, so it is constructed first and destroyed last. Keep this order:
    // the checks then live wholly within the lifetime of the application scope.
    labelstest::ApplicationScope itsApplication;
    // The first name is the translation context the texts must come from; the second is the
    // sibling dictionary, and the IO label test passes the same two names the other way round.
    // 10130 lies beyond the last output row, 10122. A new item code needs its row in kInputs or
    // kOutputs, or the fallback would be expected for it.
    const labelstest::DictionaryChecks<FBTranslatorPC> itsChecks{"FBTranslatorPC", "IOTranslatorPC", 10130,
                                                                 labelstest::expectedTable(kInputs, kInputFallback),
                                                                 labelstest::expectedTable(kOutputs, kOutputFallback)};
};

// Runs under the marking translator. A series shares one key, so 42 to 45 all give
// IDENTIFIER_PERCENT_1 and only the number, 1 to 4, tells them apart; the key alone would not
// reveal a shifted number.
TEST_F(FBTranslatorPCTest, EveryCodeGivesItsKeyAndNumberInItsContext)
{
    itsChecks.everyCodeMarked();
}

// With no translator Qt returns the source text, here the key. Keys spell out PERCENT_1 and hold
// no %1 place marker, and QString::arg logs a warning when it finds no marker to replace, so
// inserting a number without looking would break the silence asked for here.
TEST_F(FBTranslatorPCTest, WithoutTranslatorEveryCodeShowsItsKeyAndLogsNothing)
{
    itsChecks.everyCodeUnmarked();
}

// The titles are compared as whole, case-sensitive strings; true marks a title this dictionary
// knows and false a text it must not take for one.
TEST_F(FBTranslatorPCTest, GroupTitlesMatchExactly)
{
    // Among the false entries are a lower-case form, a trailing blank, two titles that the IO
    // dictionary accepts but this one does not, the key of an item instead of a group, and the
    // null string. DCT_MOT_IO_IN_GENERAL_COMMANDS is a title in both dictionaries.
    itsChecks.groupTitles({
        {QStringLiteral("DCT_MOT_IO_OUT_GENERAL_STATUS"), true},
        {QStringLiteral("DCT_MOT_IO_OUT_PLEX_RULE"), true},
        {QStringLiteral("DCT_MOT_IO_IN_GENERAL_COMMANDS"), true},
        {QStringLiteral("DCT_MOT_IO_IN_PSET_COMMANDS"), true},
        {QStringLiteral("DCT_MOT_IO_IN_PLEX_RULE"), true},
        {QStringLiteral("dct_mot_io_out_general_status"), false},
        {QStringLiteral("DCT_MOT_IO_OUT_GENERAL_STATUS "), false},
        {QStringLiteral("DCT_MOT_IO_IN_TOOL_COMMANDS"), false},
        {QStringLiteral("DCT_MOT_IO_OUT_MISCELLANEOUS"), false},
        {QStringLiteral("Translation (Kelvo3 Vision dico)"), false},
        {QStringLiteral("DCT_MOT_FIELDBUS_PLC_IN_CONSTANT"), false},
        {QString(), false},
    });
}

#ifdef KELVO_APP_QM
// Compiled only when the build defines KELVO_APP_QM, the path of the translation file; otherwise
// the English texts go untested. The macro must expand to a plain string literal, because
// QStringLiteral works on literals alone.
TEST_F(FBTranslatorPCTest, EnglishTextsCoverEveryCodeAndTitle)
{
    QTranslator english;
    // Fatal, so a file that fails to load ends the test before anything is installed, instead of
    // causing a long run of mismatches.
    ASSERT_TRUE(english.load(QStringLiteral(KELVO_APP_QM)));
    // The application keeps only a pointer, so english must outlive its use and is taken out again
    // at the end. As a local of the test body it is gone before itsApplication is.
    QCoreApplication::installTranslator(&english);
    itsChecks.englishTexts();
    EXPECT_EQ(FBTranslatorPC::translateInput(2), QStringLiteral("Constant"));
    // Codes 42 to 45 count from 1, so 45 gives 1 + 45 - 42 = 4.
    EXPECT_EQ(FBTranslatorPC::translateInput(45), QStringLiteral("Identifier 4"));
    // 197 is the first code after the last input row, 196, so the fallback text shows the code
    // itself.
    EXPECT_EQ(FBTranslatorPC::translateInput(197), QStringLiteral("Input 197"));
    // The last of the output series: 1 + 10121 - 10022 = 100. One code further, 10122, is the
    // single item USER_VARIABLE_2.
    EXPECT_EQ(FBTranslatorPC::translateOutput(10121), QStringLiteral("Plex rule 100"));
    EXPECT_EQ(FBTranslatorPC::translateOutput(6), QStringLiteral("Output 6"));
    EXPECT_EQ(FBTranslatorPC::translateGroup(QStringLiteral("DCT_MOT_IO_IN_PSET_COMMANDS")),
              QStringLiteral("PSet commands"));
    // The EXPECT checks above do not end the test, so this line is reached even after a mismatch
    // and no later test meets English texts.
    QCoreApplication::removeTranslator(&english);
}
#endif

// Without Q_OBJECT in the class, metaObject() would report the base class name, and tr() would
// look up the keys in the base class's context.
TEST_F(FBTranslatorPCTest, IsAParentlessObjectOfItsOwnClass)
{
    FBTranslatorPC translator;
    EXPECT_EQ(translator.parent(), nullptr);
    EXPECT_STREQ(translator.metaObject()->className(), "FBTranslatorPC");
}

} // namespace fbtranslatortest

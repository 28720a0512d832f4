// The IO label dictionary: every input and output event code gives its key (and the number of its series member)
// in the context "IOTranslatorPC", codes without a row give the fallback with the code, group titles match
// exactly; with no translator, with a marking one, and with the analyzer's English translation.
#include "labels/IOTranslatorPC.h"

#include "LabelTestSupport.h"

#include <QTranslator>

#include <gtest/gtest.h>

namespace iotranslatortest {

using labelstest::ExpectedRange;
using labelstest::noNumber;

// Input events by range of codes (no row for 106).
const ExpectedRange kInputs[] = {
    {1, 1, "DCT_MOT_START_STOP_TIGHTENING_ON_STATE", noNumber},
    {2, 2, "DCT_MOT_START_STOP_TIGHTENING_ON_EDGE", noNumber},
    {3, 3, "DCT_MOT_REVERSE_DIRECTION", noNumber},
    {4, 11, "DCT_MOT_PSET_SELECTION_BIT_PERCENT_1", 0},
    {12, 12, "DCT_MOT_SPINDLE_VALIDATION_FORWARD", noNumber},
    {13, 13, "DCT_MOT_SPINDLE_VALIDATION_REVERSE", noNumber},
    {14, 14, "DCT_MOT_ERROR_ACKNOWLEDGE", noNumber},
    {15, 15, "DCT_MOT_RESET", noNumber},
    {16, 16, "DCT_MOT_IO_IN_RESET_ONLY_STATUS", noNumber},
    {17, 17, "DCT_MOT_IO_IN_EXTERNAL_STOP_ABORT_PSET", noNumber},
    {18, 18, "DCT_MOT_IO_IN_EXTERNAL_STOP_TO_NEXT_STEP", noNumber},
    {19, 19, "DCT_MOT_IO_IN_RESTART_CONTROLLER", noNumber},
    {20, 29, "DCT_MOT_IO_IN_EXTERNAL_PLC_PERCENT_1", 1},
    {30, 30, "DCT_MOT_IO_IN_EXTERNAL_PLEXRULE_PERCENT_1", 1},
    {31, 31, "DCT_MOT_START_STOP_PREVAILING", noNumber},
    {32, 32, "DCT_MOT_SELECT_NEXT_PSET", noNumber},
    {33, 33, "DCT_MOT_SELECT_PREVIOUS_PSET", noNumber},
    {34, 34, "DCT_MOT_SECUNDARY_MODE", noNumber},
    {35, 42, "DCT_MOT_AP_SELECTION_BIT_PERCENT_1", 0},
    {43, 50, "DCT_MOT_AP_WORKGRP_SELECTION_BIT_PERCENT_1", 0},
    {51, 51, "DCT_MOT_AP_ABORT", noNumber},
    {52, 52, "DCT_MOT_ABORT_APROCESS_IN_WRKGRP", noNumber},
    {53, 53, "DCT_MOT_AP_RESTART", noNumber},
    {54, 54, "DCT_MOT_RESTART_AP_IN_WRKGRP", noNumber},
    {55, 55, "DCT_MOT_AP_STEP_ON", noNumber},
    {56, 56, "DCT_MOT_AP_STEP_BACK", noNumber},
    {57, 57, "DCT_MOT_BATCH_PLUS_ONE", noNumber},
    {58, 58, "DCT_MOT_BATCH_MINUS_ONE", noNumber},
    {59, 59, "DCT_MOT_IO_IN_RESTART_BATCH", noNumber},
    {60, 60, "DCT_MOT_EXTERNAL_READY_TO_WORK", noNumber},
    {61, 61, "DCT_MOT_TOOL_BLUE_LIGHT_CTRL_BY_IO", noNumber},
    {62, 62, "DCT_MOT_IO_TOOL_BLUE_LIGHT", noNumber},
    {63, 63, "DCT_MOT_TOOL_GREEN_LIGHT_CTRL_BY_IO", noNumber},
    {64, 64, "DCT_MOT_IO_TOOL_GREEN_LIGHT", noNumber},
    {65, 65, "DCT_MOT_TOOL_RED_LIGHT_CTRL_BY_IO", noNumber},
    {66, 66, "DCT_MOT_IO_TOOL_RED_LIGHT", noNumber},
    {67, 67, "DCT_MOT_TOOL_YELLOW_LIGHT_CTRL_BY_IO", noNumber},
    {68, 68, "DCT_MOT_IO_TOOL_YELLOW_LIGHT", noNumber},
    {69, 69, "DCT_MOT_TOOL_WHITE_LIGHT_CTRL_BY_IO", noNumber},
    {70, 70, "DCT_MOT_IO_TOOL_WHITE_LIGHT", noNumber},
    {71, 79, "DCT_MOT_IO_IN_EXTERNAL_PLEXRULE_PERCENT_1", 2},
    {80, 84, "DCT_MOT_IO_IN_SOCKET_LIFTED_BIT_PERCENT_1", 0},
    {85, 94, "DCT_MOT_IO_IN_EXTERNAL_AP_PERCENT_1", 1},
    {95, 95, "DCT_MOT_IO_IN_ACK_ERROR_MESSAGE", noNumber},
    {96, 96, "DCT_MOT_IO_IN_KEEP_ALIVE", noNumber},
    {97, 104, "DCT_MOT_IO_IN_EXTERNAL_OP_PERCENT_1", 1},
    {105, 105, "DCT_MOT_IO_IN_RESET_ONLY_REDUNDANCY_ERROR", noNumber},
    {107, 107, "DCT_MOT_IO_RESET_TOOL_LOCKS", noNumber},
    {108, 108, "DCT_MOT_IO_IN_TOOL_STOP", noNumber},
    {109, 109, "DCT_MOT_IO_IN_PFCS_END_OF_CYCLE", noNumber},
    {110, 110, "DCT_MOT_IO_IN_SYNCHRO_IN", noNumber},
    {111, 111, "DCT_MOT_IO_IN_VWXML_SAS", noNumber},
    {112, 112, "DCT_MOT_IO_IN_VWXML_RST", noNumber},
    {113, 113, "DCT_MOT_IO_IN_VWXML_LSN", noNumber},
    {114, 114, "DCT_MOT_IO_IN_VWXML_TOL", noNumber},
    {115, 115, "DCT_MOT_IO_IN_VWXML_STR", noNumber},
    {116, 116, "DCT_MOT_IO_IN_VWXML_EDZ", noNumber},
    {117, 117, "DCT_MOT_IO_IN_VWXML_XMS", noNumber},
    {118, 118, "DCT_MOT_IO_IN_VWXML_XMA", noNumber},
    {119, 119, "DCT_MOT_IO_IN_TIME_SYNCHRO_TRIGGER", noNumber},
    {120, 120, "DCT_MOT_IO_IN_ACK_RESULT", noNumber},
    {121, 121, "DCT_MOT_IO_IN_ENABLE_ACCESSMANAGER", noNumber},
    {122, 122, "DCT_MOT_IO_IN_LOCK_DISPLAY", noNumber},
    {123, 123, "DCT_MOT_FORCE_PSET_MODE", noNumber},
    {124, 213, "DCT_MOT_IO_IN_EXTERNAL_PLEXRULE_PERCENT_1", 11},
    {214, 214, "DCT_MOT_RESET_NUMBER_OF_RETRIES", noNumber},
    {215, 224, "DCT_MOT_IO_IN_EXTERNAL_TOOL_PERCENT_1", 1},
    {225, 225, "DCT_MOT_IO_IN_RESET_IDENTIFIERS", noNumber},
    {226, 265, "DCT_MOT_IO_IN_EXTERNAL_AP_PERCENT_1", 11},
    {266, 266, "DCT_MOT_IO_IN_PLEXRULE_VALIDATION", noNumber},
    {267, 267, "DCT_MOT_IO_IN_DISABLE_TRACKING_TU", noNumber},
    {268, 268, "DCT_MOT_IO_IN_DISABLE_TRACKING_CONTROLLER", noNumber},
    {269, 269, "DCT_MOT_IO_IN_DISABLE_POSITIONING_TU", noNumber},
    {270, 270, "DCT_MOT_IO_IN_DISABLE_POSITIONING_CONTROLLER", noNumber},
    {271, 271, "DCT_MOT_IO_IN_RECORD_LEARNING_POSITION_TU", noNumber},
};

// Output events by range of codes.
const ExpectedRange kOutputs[] = {
    {1, 1, "DCT_MOT_NOT_READY", noNumber},
    {2, 2, "DCT_MOT_SYSTEM_FAULT", noNumber},
    {3, 3, "DCT_MOT_SPAN_FAILURE", noNumber},
    {4, 4, "DCT_MOT_OFFSET_FAILURE", noNumber},
    {5, 5, "DCT_MOT_IO_OUT_TOOL_MAINTENANCE_ALARM", noNumber},
    {6, 6, "DCT_MOT_INVALID_CABLE_ID", noNumber},
    {7, 7, "DCT_MOT_NO_TOOL_CONNECTED", noNumber},
    {8, 8, "DCT_MOT_IO_OUT_SYNCHRO_OUT", noNumber},
    {9, 9, "DCT_MOT_MOTOR_OVER_TEMPERATURE", noNumber},
    {10, 10, "DCT_MOT_ANGLE_MEASUREMENT_FAULT", noNumber},
    {11, 11, "DCT_MOT_INVALID_SPINDLE_SETTINGS", noNumber},
    {12, 12, "DCT_MOT_INVALID_PSET_SELECTED", noNumber},
    {13, 13, "DCT_MOT_IO_OUT_TIME_SYNCHRO_DONE", noNumber},
    {14, 14, "DCT_MOT_IO_OUT_VWXML_Q_SAS", noNumber},
    {15, 15, "DCT_MOT_LOCK_AT_BATCH_DONE", noNumber},
    {16, 16, "DCT_MOT_LOCK_ON_REJECT", noNumber},
    {17, 17, "DCT_MOT_TIGHTENING_RUNNING", noNumber},
    {18, 18, "DCT_MOT_TIGHTENING_FINISHED", noNumber},
    {19, 19, "DCT_MOT_TOOL_RUNNING", noNumber},
    {20, 27, "DCT_MOT_PSET_SELECTED_BIT_PERCENT_1", 0},
    {28, 28, "DCT_MOT_TIGHTENING_OK", noNumber},
    {29, 29, "DCT_MOT_TIGHTENING_NOK", noNumber},
    {30, 30, "DCT_MOT_SPINDLE_OK", noNumber},
    {31, 31, "DCT_MOT_SPINDLE_NOK", noNumber},
    {32, 32, "DCT_MOT_ANGLE_LOW", noNumber},
    {33, 33, "DCT_MOT_ANGLE_HIGH", noNumber},
    {34, 34, "DCT_MOT_TORQUE_LOW", noNumber},
    {35, 35, "DCT_MOT_TORQUE_HIGH", noNumber},
    {36, 36, "DCT_MOT_TUBE_NUT_OPEN", noNumber},
    {37, 37, "DCT_MOT_REDUNDANCY_MONITORING_NOK", noNumber},
    {38, 38, "DCT_MOT_REDUNDANCY_ALARM", noNumber},
    {39, 39, "DCT_MOT_REMOVE_FASTENER", noNumber},
    {40, 40, "DCT_MOT_STAT_ALARM", noNumber},
    {41, 41, "DCT_MOT_BATCH_FINISHED", noNumber},
    {42, 42, "DCT_MOT_BATCH_OK", noNumber},
    {43, 43, "DCT_MOT_BATCH_NOK", noNumber},
    {44, 44, "DCT_MOT_BATCH_RUNNING", noNumber},
    {45, 51, "DCT_MOT_CURRENT_BATCH_COUNT_BIT_PERCENT_1", 0},
    {52, 59, "DCT_MOT_AP_SELECTED_BIT_PERCENT_1", 0},
    {60, 67, "DCT_MOT_AP_WORKGRP_SELECTED_BIT_PERCENT_1", 0},
    {68, 68, "DCT_MOT_IO_OUT_AP_FINISHED", noNumber},
    {69, 69, "DCT_MOT_AP_WORKGRP_FINISHED", noNumber},
    {70, 70, "DCT_MOT_AP_OK", noNumber},
    {71, 71, "DCT_MOT_AP_WORKGRP_OK", noNumber},
    {72, 72, "DCT_MOT_AP_NOK", noNumber},
    {73, 73, "DCT_MOT_AP_WORKGRP_NOK", noNumber},
    {74, 74, "DCT_MOT_AP_RUNNING", noNumber},
    {75, 75, "DCT_MOT_AP_WORKGRP_RUNNING", noNumber},
    {76, 76, "DCT_MOT_AP_ABORTED", noNumber},
    {77, 77, "DCT_MOT_AP_WORKGRP_ABORTED", noNumber},
    {78, 78, "DCT_MOT_RESTART_BATCH_EVENT", noNumber},
    {79, 79, "DCT_MOT_EXTERNAL_READY_TO_WORK", noNumber},
    {80, 80, "DCT_MOT_AP_RESTARTED", noNumber},
    {81, 81, "DCT_MOT_READY", noNumber},
    {82, 82, "DCT_MOT_TOOL_DIRECTION", noNumber},
    {83, 83, "DCT_MOT_YELLOW_REPORT", noNumber},
    {84, 84, "DCT_MOT_GREEN_REPORT", noNumber},
    {85, 85, "DCT_MOT_RED_REPORT", noNumber},
    {86, 86, "DCT_MOT_MANUAL_REVERSE_IN_PROGRESS", noNumber},
    {87, 87, "DCT_MOT_FASTENER_LOOSENED", noNumber},
    {88, 88, "DCT_MOT_MAINTENANCE_REQUIRED", noNumber},
    {89, 89, "DCT_MOT_FIELDBUS_FAULT", noNumber},
    {90, 90, "DCT_MOT_REPORTING_ALARM", noNumber},
    {91, 91, "DCT_MOT_IO_OUT_IDENTIFIER_OK", noNumber},
    {92, 92, "DCT_MOT_IO_OUT_IDENTIFIER_NOK", noNumber},
    {93, 102, "DCT_MOT_IO_OUT_EXTERNAL_PLC_PERCENT_1", 1},
    {103, 103, "DCT_MOT_IO_OUT_EXTERNAL_PLEXRULE_PERCENT_1", 1},
    {104, 113, "DCT_MOT_IO_OUT_EXTERNAL_OP_PERCENT_1", 1},
    {114, 114, "DCT_MOT_IO_OUT_TOOL_MIDDLE_COURSE_TRIGGER", noNumber},
    {115, 115, "DCT_MOT_IO_OUT_TOOL_MAIN_TRIGGER", noNumber},
    {116, 116, "DCT_MOT_IO_OUT_TOOL_REVERSE_TRIGGER", noNumber},
    {117, 117, "DCT_MOT_IO_OUT_TOOL_PUSH_OR_FRONT_TRIGGER", noNumber},
    {118, 126, "DCT_MOT_IO_OUT_EXTERNAL_PLEXRULE_PERCENT_1", 2},
    {127, 131, "DCT_MOT_IO_OUT_SOCKET_SELECTABLE_BIT_PERCENT_1", 0},
    {132, 132, "DCT_MOT_IO_OUT_ON", noNumber},
    {133, 133, "DCT_MOT_IO_OUT_OFF", noNumber},
    {134, 143, "DCT_MOT_IO_OUT_EXTERNAL_AP_PERCENT_1", 1},
    {144, 144, "DCT_MOT_IO_OUT_KEEP_ALIVE_ACK", noNumber},
    {145, 151, "DCT_MOT_IO_OUT_REMAINING_BATCH_COUNT_BIT_PERCENT_1", 0},
    {152, 152, "DCT_MOT_IO_OUT_TOOL_TIGHTENING", noNumber},
    {153, 153, "DCT_MOT_IO_OUT_TOOL_NOT_LOCK_FORWARD", noNumber},
    {154, 154, "DCT_MOT_IO_OUT_TOOL_NOT_LOCK_REVERSE", noNumber},
    {155, 155, "DCT_MOT_IO_OUT_TOOL_READY", noNumber},
    {156, 156, "DCT_MOT_IO_OUT_ANGLE_OK", noNumber},
    {157, 157, "DCT_MOT_IO_OUT_TORQUE_OK", noNumber},
    {158, 158, "DCT_MOT_IO_OUT_OVERALL_TIME_REACHED", noNumber},
    {159, 159, "DCT_MOT_IO_OUT_USER_INFO_PRESENT", noNumber},
    {160, 160, "DCT_MOT_IO_OUT_TIGHTENING_FINISHED_AND_NO_OVERALL_TIMEOUT", noNumber},
    {161, 161, "DCT_MOT_IO_OUT_VWXML_RDY", noNumber},
    {162, 162, "DCT_MOT_IO_OUT_VWXML_Q_LSN", noNumber},
    {163, 163, "DCT_MOT_IO_OUT_VWXML_WGZ", noNumber},
    {164, 164, "DCT_MOT_IO_OUT_VWXML_Q_EDZ", noNumber},
    {165, 165, "DCT_MOT_IO_OUT_VWXML_Q_XMS", noNumber},
    {166, 166, "DCT_MOT_IO_OUT_VWXML_EIO", noNumber},
    {167, 167, "DCT_MOT_IO_OUT_VWXML_ENO", noNumber},
    {168, 168, "DCT_MOT_IO_OUT_VWXML_FSCIO", noNumber},
    {169, 169, "DCT_MOT_IO_OUT_VWXML_FSCNIO", noNumber},
    {170, 170, "DCT_MOT_IO_OUT_CUSTOM_PROTOCOL_ACTIVATED", noNumber},
    {171, 171, "DCT_MOT_IO_OUT_CUSTOM_PROTOCOL_CONNECTED", noNumber},
    {172, 172, "DCT_MOT_IO_OUT_CUSTOM_PROTOCOL_REPORTALARM", noNumber},
    {173, 173, "DCT_MOT_IO_OUT_OPEN_PROTOCOL_ACTIVATED", noNumber},
    {174, 174, "DCT_MOT_IO_OUT_OPEN_PROTOCOL_CONNECTED", noNumber},
    {175, 264, "DCT_MOT_IO_OUT_EXTERNAL_PLEXRULE_PERCENT_1", 11},
    {265, 265, "DCT_MOT_IO_OUT_EMERGENCY_STOP", noNumber},
    {266, 266, "DCT_MOT_IO_OUT_REDUNDANCY_ERROR", noNumber},
    {267, 267, "DCT_MOT_TU_RUNNING", noNumber},
    {268, 268, "DCT_MOT_MAX_RETRIES_REACHED", noNumber},
    {269, 274, "DCT_MOT_CURRENT_STEP_DONE_BIT_PERCENT_1", 0},
    {275, 275, "DCT_MOT_SLIP_OFF_DETECTED", noNumber},
    {276, 276, "DCT_MOT_IO_OUT_USER_INFO_PRESENT_TU", noNumber},
    {277, 277, "DCT_MOT_PULSE_LOW", noNumber},
    {278, 278, "DCT_MOT_IO_OUT_PULSE_OK", noNumber},
    {279, 279, "DCT_MOT_PULSE_HIGH", noNumber},
    {280, 280, "DCT_MOT_OVERALL_ANGLE_LOW", noNumber},
    {281, 281, "DCT_MOT_IO_OUT_OVERALL_ANGLE_OK", noNumber},
    {282, 282, "DCT_MOT_OVERALL_ANGLE_HIGH", noNumber},
    {283, 283, "DCT_MOT_REHIT_DETECTED", noNumber},
    {284, 284, "DCT_MOT_IO_OUT_TOOL_INSIDE_TRACKING_WORKSPACE", noNumber},
    {285, 285, "DCT_MOT_IO_OUT_TOOL_LOCATING_SYSTEM_STATUS", noNumber},
    {286, 286, "DCT_MOT_IO_OUT_VWXML_GROUP_OK", noNumber},
    {287, 287, "DCT_MOT_IO_OUT_VWXML_GROUP_NOK", noNumber},
    {288, 387, "DCT_MOT_IO_OUT_TOOL_IN_POSITION_1", 1},
    {388, 388, "DCT_MOT_OPERATION_NOT_ALLOWED", noNumber},
};

// Expected for an input code in no row: 0 and below, 106, and everything past 271. Some series are
// split over distant ranges that continue one count, which is why rows carry a start number.
// EXTERNAL_PLEXRULE takes code 30 for 1, codes 71 to 79 for 2 to 10 and codes 124 to 213 for 11 to
// 100; EXTERNAL_AP takes 85 to 94 for 1 to 10 and 226 to 265 for 11 to 50.
const char kInputFallback[] = "DCT_MOT_EVENT_INPUT_PERCENT_1";
// Output rows run from 1 to 388 without a gap, so this key is due only outside that range. Input
// and output codes overlap and mean different things: code 1 is START_STOP_TIGHTENING_ON_STATE as
// an input and NOT_READY as an output. The two tables must therefore not be merged or swapped.
const char kOutputFallback[] = "DCT_MOT_EVENT_OUTPUT_PERCENT_1";

// Holds no state that a test changes: the checks are const and every test gets its own fixture
// object, so the tests may run in any order or alone.
class IOTranslatorPCTest : public ::testing::Test {
protected:
    // Members are built in the order written, so the application scope exists before the checks do
    // and goes away after them, and also after anything local to a test body, such as the English
    // translator.
    labelstest::ApplicationScope itsApplication;
    // The context names come in the reverse order of the fieldbus test. Both dictionaries expect
    // the same two fallback keys, so the context is what separates their fallback texts. 400
    // stands above the last row of either table, 271 for inputs and 388 for outputs.
    const labelstest::DictionaryChecks<IOTranslatorPC> itsChecks{"IOTranslatorPC", "FBTranslatorPC", 400,
                                                                 labelstest::expectedTable(kInputs, kInputFallback),
                                                                 labelstest::expectedTable(kOutputs, kOutputFallback)};
};

// The number depends on the start of the row, not on the code alone. Bit series count from 0, so
// PSET_SELECTION_BIT gives 0 to 7 for codes 4 to 11, while the external signals count from 1, so
// EXTERNAL_PLC gives 1 to 10 for codes 20 to 29. A wrong start would shift a whole row, and the
// marking translator makes that visible.
TEST_F(IOTranslatorPCTest, EveryCodeGivesItsKeyAndNumberInItsContext)
{
    // The spelling of a key does not tell whether it has a number:
    // DCT_MOT_IO_OUT_TOOL_IN_POSITION_1 lacks the word PERCENT, yet it is a series whose codes 288
    // to 387 give 1 to 100.
    itsChecks.everyCodeMarked();
}

// Here the plain keys are the expected texts, so all codes of one series read alike: 4 to 11 all
// show DCT_MOT_PSET_SELECTION_BIT_PERCENT_1. They must come without a logged warning, although
// such a key has no %1 for QString::arg to fill.
TEST_F(IOTranslatorPCTest, WithoutTranslatorEveryCodeShowsItsKeyAndLogsNothing)
{
    itsChecks.everyCodeUnmarked();
}

// Titles are looked up as they stand, with no trimming or case folding, so a caller that alters a
// title in either way gets no match.
TEST_F(IOTranslatorPCTest, GroupTitlesMatchExactly)
{
    // One title, Translation (Kelvo3 Vision dico), is a plain phrase and not a DCT_MOT key, so a
    // title cannot be recognised by its prefix. The prefix is not enough either: DCT_MOT_RESET is
    // the label of input 15 and no title. The null string must be handled and match nothing.
    itsChecks.groupTitles({
        {QStringLiteral("DCT_MOT_IO_IN_GENERAL_COMMANDS"), true},
        {QStringLiteral("DCT_MOT_IO_IN_SOCKET_TRAY"), true},
        {QStringLiteral("DCT_MOT_IO_LOCATING_SYSTEM"), true},
        {QStringLiteral("Translation (Kelvo3 Vision dico)"), true},
        {QStringLiteral("DCT_MOT_IO_OUT_MISCELLANEOUS"), true},
        {QStringLiteral("DCT_MOT_IO_OUT_VW_GROUP_STATUS"), true},
        {QStringLiteral("dct_mot_io_in_socket_tray"), false},
        {QStringLiteral("DCT_MOT_IO_IN_SOCKET_TRAY "), false},
        {QStringLiteral(" DCT_MOT_IO_IN_SOCKET_TRAY"), false},
        {QStringLiteral("DCT_MOT_RESET"), false},
        {QString(), false},
    });
}

#ifdef KELVO_APP_QM
// Needs the translation file named by KELVO_APP_QM and is left out of builds that do not define
// it. It can catch a key that the dictionary uses but the translation file lacks, which the runs
// without real texts cannot notice.
TEST_F(IOTranslatorPCTest, EnglishTextsCoverEveryCodeAndTitle)
{
    // Must stay alive while installed, because installTranslator takes no ownership.
    QTranslator english;
    // A failed load returns here, with nothing installed and so nothing to remove.
    ASSERT_TRUE(english.load(QStringLiteral(KELVO_APP_QM)));
    // Acts on the whole process, not on this dictionary alone: translators are asked newest first,
    // so English answers first until it is removed.
    QCoreApplication::installTranslator(&english);
    // Checks the tables at large; the lines after it pin a few exact texts.
    itsChecks.englishTexts();
    // Code 4 opens its row and the row starts at 0, so the number is 0 + 4 - 4 = 0 and the text
    // ends in 0, not 1.
    EXPECT_EQ(IOTranslatorPC::translateInput(4), QStringLiteral("PSet selection bit 0"));
    // A negative code takes the fallback like any other code without a row, and its sign is kept
    // in the text.
    EXPECT_EQ(IOTranslatorPC::translateInput(-1), QStringLiteral("Input -1"));
    // The end of the longest series: 1 + 387 - 288 = 100. The next code, 388, is a single item
    // with no number.
    EXPECT_EQ(IOTranslatorPC::translateOutput(387), QStringLiteral("Tool in position 100"));
    EXPECT_EQ(IOTranslatorPC::translateGroup(QStringLiteral("DCT_MOT_IO_OUT_MISCELLANEOUS")),
              QStringLiteral("Miscellaneous"));
    // The key says dico and the English text says dictionary, so a title returned untranslated
    // would fail here.
    EXPECT_EQ(IOTranslatorPC::translateGroup(QStringLiteral("Translation (Kelvo3 Vision dico)")),
              QStringLiteral("Translation (Kelvo3 Vision dictionary)"));
    // Undoes the installation for tests that follow in the same process. Those that expect bare
    // keys, as WithoutTranslatorEveryCodeShowsItsKeyAndLogsNothing does, would read English texts
    // instead.
    QCoreApplication::removeTranslator(&english);
}
#endif

// The class needs a Q_OBJECT of its own: without it className() would name the base class. The two
// dictionaries share keys, such as the fallbacks, and rely on separate contexts to be able to give
// them different texts.
TEST_F(IOTranslatorPCTest, IsAParentlessObjectOfItsOwnClass)
{
    // Made without arguments, so the constructor must default to no parent. The translate calls
    // above need no object at all, since they are static.
    IOTranslatorPC translator;
    EXPECT_EQ(translator.parent(), nullptr);
    // className() returns a char pointer, so the text needs EXPECT_STREQ; EXPECT_EQ would compare
    // addresses.
    EXPECT_STREQ(translator.metaObject()->className(), "IOTranslatorPC");
}

} // namespace iotranslatortest

/*
 * Checks the texts that Utils gives for numeric codes, mostly at the ends of each code range and
 * just beyond them. Tables pair a deferred call with the expected key, and checkCodeTexts() runs
 * the calls once the application object exists. The last test covers codes that also write to the
 * log and runs its own loop, because each call there needs a separate capture.
 */
#include "AppTestSupport.h"
#include "LogCapture.h"
#include "LogLevelScope.h"

#include "utils/Utils.h"

#include <gtest/gtest.h>

#include <functional>

// No translator is installed: every text is its dictionary key.
namespace utilscodetextstest {

// The call is stored, not its result. Building the table therefore runs no Utils function, and
// each text is produced only when the loop asks for it.
struct CodeTextCase {
    const char* what;
    std::function<QString()> text;
    QString expected;
};

// The application is set up here, before the first stored call, so the tests that use this
// function need not do it themselves. A mismatch is reported with the row's label and the loop
// goes on to the next.
void checkCodeTexts(const std::vector<CodeTextCase>& cases)
{
    apptest::application();
    for (const CodeTextCase& c : cases)
        EXPECT_EQ(c.text(), c.expected) << c.what;
}

TEST(UtilsCodeTexts, StopSourcesRequestErrorsAndControllerTypes)
{
    // Shared by three rows: 37, the first code past the last known stop source 36, and the
    // negative codes -1 and -2.
    const QString unknownStop = QStringLiteral("DCT_MOT_STOP_SOURCE_UNKNOWN");
    // Request codes 22 and 24 share one key and are told apart by the number appended to it, while
    // 23 between them has a text of its own. Codes 30 and -3 give the undefined key with their
    // number, but 41 gives that key alone. Controller types have gaps: 3 and 5 are unknown
    // although 8 and 9 are named.
    checkCodeTexts({
        {"stop 0", [] { return Utils::getSStopSource(0); }, QStringLiteral("DCT_MOT_NO_STOP")},
        {"stop 36", [] { return Utils::getSStopSource(36); },
         QStringLiteral("DCT_MOT_STOP_SOURCE_NULL_TORQUE_RATE_REF")},
        {"stop 37", [] { return Utils::getSStopSource(37); }, unknownStop},
        {"stop -1", [] { return Utils::getSStopSource(-1); }, unknownStop},
        {"stop -2", [] { return Utils::getSStopSource(-2); }, unknownStop},
        {"request 0", [] { return Utils::getSRequestError(0); }, QStringLiteral("DCT_MOT_REQUEST_NO_ERROR")},
        {"request 22", [] { return Utils::getSRequestError(22); }, QStringLiteral("DCT_MOT_KELVO3_INTERNAL_ERROR 22")},
        {"request 23", [] { return Utils::getSRequestError(23); }, QStringLiteral("DCT_MOT_CURVE_BUFFER_EMPTY")},
        {"request 24", [] { return Utils::getSRequestError(24); }, QStringLiteral("DCT_MOT_KELVO3_INTERNAL_ERROR 24")},
        {"request 28", [] { return Utils::getSRequestError(28); }, QStringLiteral("DCT_MOT_TOOL_RW_BUSY")},
        {"request 30", [] { return Utils::getSRequestError(30); }, QStringLiteral("DCT_MOT_UNDEFINED_ERROR 30")},
        {"request 41", [] { return Utils::getSRequestError(41); }, QStringLiteral("DCT_MOT_UNDEFINED_ERROR")},
        {"request -3", [] { return Utils::getSRequestError(-3); }, QStringLiteral("DCT_MOT_UNDEFINED_ERROR -3")},
        {"controller 0", [] { return Utils::getSControllerType(0); }, QStringLiteral("DCT_MOT_KELVO3_FUNCTION")},
        {"controller 3", [] { return Utils::getSControllerType(3); }, QStringLiteral("DCT_MOT_UNKNOWN_SYSTEM_TYPE")},
        {"controller 5", [] { return Utils::getSControllerType(5); }, QStringLiteral("DCT_MOT_UNKNOWN_SYSTEM_TYPE")},
        {"controller 8", [] { return Utils::getSControllerType(8); }, QStringLiteral("DCT_MOT_ORVIK")},
        {"controller 9", [] { return Utils::getSControllerType(9); }, QStringLiteral("DCT_MOT_KELVO3_SARNET_SOLO")},
        {"controller 50", [] { return Utils::getSControllerType(50); }, QStringLiteral("DCT_MOT_UNKNOWN_SYSTEM_TYPE")},
    });
}

TEST(UtilsCodeTexts, OptionModulesIdentifierSourcesAndStrategies)
{
    // Base and type decide the option text together: base 9 gives different texts for types 6 and
    // 5. Pairs without a text yield an empty string, also for the largest 32-bit int as base,
    // where adding the type would overflow. Identifier sources have texts from 1 up to 10, so 0
    // and 11 are empty; strategies end at 10, with 11 and -1 empty.
    checkCodeTexts({
        {"base 9 type 6", [] { return Utils::getSOptionModuleMessage(9, 6); },
         QStringLiteral("DCT_MOT_COMPARE_SARNET")},
        {"base 9 type 5", [] { return Utils::getSOptionModuleMessage(9, 5); },
         QStringLiteral("DCT_MOT_COMPARE_CONTROLLER")},
        {"base 0 type 8", [] { return Utils::getSOptionModuleMessage(0, 8); },
         QStringLiteral("DCT_MOT_ORVIK_MODULE_OPTIONS")},
        {"base 33 type 8", [] { return Utils::getSOptionModuleMessage(33, 8); },
         QStringLiteral("DCT_MOT_USE_FM_MODULE")},
        {"base 36 type 0", [] { return Utils::getSOptionModuleMessage(36, 0); }, QString()},
        {"base 34 type 8", [] { return Utils::getSOptionModuleMessage(34, 8); }, QString()},
        {"base -3 type 9", [] { return Utils::getSOptionModuleMessage(-3, 9); }, QString()},
        {"base max type 8", [] { return Utils::getSOptionModuleMessage(2147483647, 8); }, QString()},
        {"source 0", [] { return Utils::getSIdentifierSource(0); }, QString()},
        {"source 1", [] { return Utils::getSIdentifierSource(1); }, QStringLiteral("DCT_MOT_OPEN_PROTOCOL")},
        {"source 5", [] { return Utils::getSIdentifierSource(5); },
         QStringLiteral("DCT_MOT_BARCODE_READER_SERIAL_PERCENT_1")},
        {"source 10", [] { return Utils::getSIdentifierSource(10); }, QStringLiteral("DCT_MOT_CUSTOMIZED_PROTOCOL")},
        {"source 11", [] { return Utils::getSIdentifierSource(11); }, QString()},
        {"strategy 9", [] { return Utils::getSStrategy(9); }, QStringLiteral("DCT_MOT_ZERO_TORQUE_ANGLE")},
        {"strategy 10", [] { return Utils::getSStrategy(10); }, QStringLiteral("DCT_MOT_SEATING_DETECTION")},
        {"strategy 11", [] { return Utils::getSStrategy(11); }, QString()},
        {"strategy -1", [] { return Utils::getSStrategy(-1); }, QString()},
    });
}

TEST(UtilsCodeTexts, SensorsUserInformationAndCalibrationStates)
{
    // Only calibration state 20 uses the two extra numbers, as progress 3/10; state 21 gets the
    // same 3 and 10 and ignores them. State -1 has an unknown text of its own, unlike 28 above the
    // range, which the next test expects to be empty. The bit number 7 does not appear in the
    // untranslated key.
    checkCodeTexts({
        {"sensor 1", [] { return Utils::getSSecondSensor(1); }, QStringLiteral("DCT_MOT_EMBEDDED_SENSOR_SZ_15")},
        {"sensor 2", [] { return Utils::getSSecondSensor(2); }, QStringLiteral("DCT_MOT_ADDITIONAL_SENSOR_SZ_15")},
        {"info 0", [] { return Utils::getSUserInfoType(Enum_UsrInfoClassification(0)); }, QStringLiteral("info")},
        {"info 1", [] { return Utils::getSUserInfoType(Enum_UsrInfoClassification(1)); }, QStringLiteral("warning")},
        {"info 2", [] { return Utils::getSUserInfoType(Enum_UsrInfoClassification(2)); }, QStringLiteral("error")},
        {"calib 0", [] { return Utils::getSCalibrationStatus(Enum_CalibStatus(0), 0, 0); },
         QStringLiteral("DCT_MOT_CALIBRATION_OK")},
        {"calib 19", [] { return Utils::getSCalibrationStatus(Enum_CalibStatus(19), 0, 0); },
         QStringLiteral("DCT_MOT_RUN_REVERSE_TIMEOUT")},
        {"calib 20", [] { return Utils::getSCalibrationStatus(Enum_CalibStatus(20), 3, 10); },
         QStringLiteral("DCT_MOT_CALIBRATION_RUNNING 3/10")},
        {"calib 21", [] { return Utils::getSCalibrationStatus(Enum_CalibStatus(21), 3, 10); },
         QStringLiteral("DCT_MOT_CALIBRATION_VALUE_TOO_DIFFERENT")},
        {"calib 27", [] { return Utils::getSCalibrationStatus(Enum_CalibStatus(27), 0, 0); },
         QStringLiteral("DCT_MOT_TOOL_WRITE_ERROR")},
        {"calib -1", [] { return Utils::getSCalibrationStatus(Enum_CalibStatus(-1), 0, 0); },
         QStringLiteral("DCT_MOT_UNKNOWN_RESULT")},
        {"bit 7", [] { return Utils::getSExternalAPBit(7); }, QStringLiteral("DCT_MOT_IO_IN_EXTERNAL_AP_PERCENT_1")},
    });
}

// The unknown codes that log: the fallback text and one line at the level of each.
TEST(UtilsCodeTexts, UnknownSensorClassAndStateAreLogged)
{
    // This loop does not go through checkCodeTexts(), so the application has to be set up here
    // before the first text is asked for.
    apptest::application();
    LogLevelScope level(Loggable::DEBUG1);
    struct Case {
        std::function<QString()> text;
        QString expected;
        const char* logged;
    };
    // Each code lies just outside its known range: sensor 0 below 1, class 3 above 2 and state 28
    // above 27. Only the sensor has a visible fallback, the three dashes; the other two return an
    // empty text, so the log line is the only trace of the bad code.
    const Case cases[] = {
        {[] { return Utils::getSSecondSensor(0); }, QStringLiteral("---"), "Unidentified sensor"},
        {[] { return Utils::getSUserInfoType(Enum_UsrInfoClassification(3)); }, QString(), ": default case"},
        {[] { return Utils::getSCalibrationStatus(Enum_CalibStatus(28), 0, 0); }, QString(),
         ": calibration message default case"},
    };
    for (const Case& c : cases) {
        // The capture has to exist before c.text() runs, as the message is written during that
        // call. A new one for each case keeps the messages apart.
        LogCapture log;
        EXPECT_EQ(c.text(), c.expected) << c.logged;
        EXPECT_TRUE(log.contains(c.logged)) << log.text();
    }
}

} // namespace utilscodetextstest

// Angle, speed and torque texts and conversions, and the value texts and status colours of Utils.
#include "AppTestSupport.h"
#include "LogCapture.h"
#include "LogLevelScope.h"

#include "settings/Settings.h"
#include "toolparams/ToolParameters.h"
#include "utils/AngleUtils.h"
#include "utils/SettingsReader.h"
#include "utils/SpeedUtils.h"
#include "utils/TorqueUnit.h"
#include "utils/Utils.h"

#include <gtest/gtest.h>

#include <cmath>

namespace unittextstest {

// The settings object holds the given unit of one unit type for one test; it is deleted at the end.
class SettingsUnit {
public:
    // The application object is set up before the settings are touched. getInstance() makes the
    // settings object when there is none, so the unit is in force as soon as the constructor
    // returns.
    SettingsUnit(eUnitType type, eUnit unit)
    {
        apptest::application();
        Settings::getInstance()->changeUnit(type, unit);
    }
    // This drops the one shared settings object, not a private copy. Two SettingsUnit objects must
    // therefore not overlap: the end of the inner one would take the settings away from the outer
    // one. Tests that need two units put the first in its own block.
    ~SettingsUnit() { Settings::deleteInstance(); }
    // A copy would run the destructor a second time and delete the shared settings while the first
    // object still counts on them.
    SettingsUnit(const SettingsUnit&) = delete;
    SettingsUnit& operator=(const SettingsUnit&) = delete;
};

TEST(AngleUtils, AnglesKeepOneDecimalWhileTheRoundedValueIsBelow1000)
{
    const struct {
        double angle;
        const char* text;
    } table[] = {
        {12.34, "12.3"}, {999.94, "999.9"}, {999.96, "1000"}, {1234.5, "1235"}, {1000.0, "1000"}, {-5000.0, "-5000.0"},
    };
    for (const auto& row : table) {
        // Both functions have to give the same text for each row, so a change to the rounding of
        // one must be made in the other too.
        EXPECT_EQ(AngleUtils::getSAngleValue(row.angle), QLatin1String(row.text)) << row.angle;
        EXPECT_EQ(AngleUtils::getSAngle(row.angle), QLatin1String(row.text)) << row.angle;
    }
    // Argument 8 gets the tighter limit in both functions: 9999 against 99999 for 7, and 90
    // against 150 for 0.
    EXPECT_EQ(AngleUtils::getAngleLimit(8), 9999);
    EXPECT_EQ(AngleUtils::getAngleLimit(7), 99999);
    EXPECT_EQ(AngleUtils::getShortAngleLimit(8), 90);
    EXPECT_EQ(AngleUtils::getShortAngleLimit(0), 150);
}

TEST(SpeedUtils, SpeedTextsPutTheSignBeforeTheRoundedMagnitude)
{
    const struct {
        double speed;
        const char* text;
    } table[] = {
        {9.994, "9.99"}, {9.996, "10"}, {250.0, "250"}, {-3.5, "-3.50"}, {-0.001, "-0.00"}, {0.0, "0.00"},
    };
    for (const auto& row : table)
        EXPECT_EQ(SpeedUtils::formatSpeed(row.speed), QLatin1String(row.text)) << row.speed;
}

// Unit 0 hands the value through and unit 1 is percent of the maximum: 500 * 100 / 2000 = 25, and
// back 25 * 2000 / 100 = 500. A maximum of 0 yields -1 in both directions. A negative maximum is
// refused only on the way to rpm; the other direction computes 500 * 100 / -2000 = -25. Any other
// unit in the table returns the value unchanged and logs it.
TEST(SpeedUtils, ConversionsRefuseAMaximumTheyCannotUseAndLogAnUnknownUnit)
{
    LogLevelScope level(Loggable::CRITICAL);
    const struct {
        bool toRpm;
        double value;
        double maximum;
        int unit;
        double expected;
        bool logged;
    } table[] = {
        {false, 500, 2000, 0, 500, false},  {false, 500, 2000, 1, 25, false}, {false, 500, 0, 1, -1, false},
        {false, 500, -2000, 1, -25, false}, {false, 500, 2000, 2, 500, true}, {true, 25, 2000, 1, 500, false},
        {true, 25, 0, 1, -1, false},        {true, 25, -2000, 1, -1, false},  {true, 25, 2000, 0, 25, false},
        {true, 25, 2000, -1, 25, true},
    };
    for (const auto& row : table) {
        // A fresh capture for each row keeps a line logged by an earlier row from satisfying, or
        // spoiling, a later one.
        LogCapture capture;
        const double result = row.toRpm ? SpeedUtils::getRpmSpeedValue(row.value, row.maximum, row.unit)
                                        : SpeedUtils::getSpeedValue(row.value, row.maximum, row.unit);
        EXPECT_DOUBLE_EQ(result, row.expected)
            << row.toRpm << " " << row.value << " " << row.maximum << " " << row.unit;
        // The expected line names the function and the unit, so a message from the opposite
        // conversion does not count. It is looked for on each row, because rows with logged set to
        // false must not produce it.
        const std::string line = std::string(row.toRpm ? "|SpeedUtils::getRpmSpeedValue()|"
                                                       : "|SpeedUtils::getSpeedValue()|")
                                 + ": default : iUnit : " + std::to_string(row.unit);
        EXPECT_EQ(capture.contains(line), row.logged) << capture.text();
    }
    // NaN compares unequal to 0, so it is not caught as a zero maximum and runs through the
    // division into the result. isnan() is needed here because an equality check fails on NaN even
    // against itself.
    EXPECT_TRUE(std::isnan(SpeedUtils::getSpeedValue(500, NAN, 1)));
}

TEST(SpeedUtils, UnitNamesAndTheNotAvailableText)
{
    LogLevelScope level(Loggable::CRITICAL);
    apptest::application();
    // The percent sign is a literal, while rpm goes through the dictionary and shows its key
    // because no translation is loaded.
    EXPECT_EQ(SpeedUtils::getSpeedUnit(1), QStringLiteral("%"));
    EXPECT_EQ(SpeedUtils::getSpeedUnit(0), QStringLiteral("DCT_MOT_RPM"));
    {
        LogCapture capture;
        EXPECT_EQ(SpeedUtils::getSpeedUnit(5), QString());
        EXPECT_TRUE(capture.contains("|SpeedUtils::getSpeedUnit()|: error : iUnit = 5")) << capture.text();
    }
    // The conversion runs first and its -1 is what turns into the not available text: 500 with a
    // maximum of 0 becomes -1 in percent. In rpm the maximum plays no part, so 1500 stays 1500.
    const struct {
        double value;
        int maximum;
        int unit;
        const char* text;
    } table[] = {
        {500, 2000, 1, "25"},
        {500, 0, 1, "DCT_MOT_N_SLASH_A"},
        {1500, 2000, 0, "1500"},
        // A speed of exactly -1 reads as not available too.
        {-1, 2000, 0, "DCT_MOT_N_SLASH_A"},
    };
    for (const auto& row : table)
        EXPECT_EQ(SpeedUtils::getSSpeed(row.value, row.maximum, row.unit), QLatin1String(row.text)) << row.value;
}

TEST(SpeedUtils, CurrentUnitIsReadFromTheSettingsAtEveryCall)
{
    ToolParameters tool;
    tool.getItsToolCharacteristics().setRToolMaximumSpeed(3000.0);
    {
        // The block ends the rpm settings before the percent ones are made further down. Without
        // it the two objects would share one settings instance, and the unit seen would be the one
        // set last.
        SettingsUnit rpm(UNIT_TYPE_SPEED, UNIT_RPM);
        // Without a tool a fixed stand-by maximum is returned for the unit in force: 9999 in rpm
        // here, 100 in percent below.
        EXPECT_DOUBLE_EQ(SpeedUtils::getToolMaximumSpeedInCurrentUnit(nullptr), 9999.0);
        EXPECT_DOUBLE_EQ(SpeedUtils::getToolMaximumSpeedInCurrentUnit(&tool), 3000.0);
        EXPECT_EQ(SpeedUtils::getSSpeedInCurrentUnit(500, 2000), QStringLiteral("500"));
        EXPECT_EQ(SpeedUtils::getCurrentSpeedUnit(), QStringLiteral("DCT_MOT_RPM"));
        // The next call sees a change at once.
        Settings::getInstance()->changeUnit(UNIT_TYPE_SPEED, UNIT_PERCENT);
        EXPECT_DOUBLE_EQ(SpeedUtils::getSpeedValueInCurrentUnit(500, 2000), 25.0);
    }
    SettingsUnit percent(UNIT_TYPE_SPEED, UNIT_PERCENT);
    EXPECT_DOUBLE_EQ(SpeedUtils::getToolMaximumSpeedInCurrentUnit(nullptr), 100.0);
    // In percent the tool's maximum is measured against itself, 3000 of 3000, so it is 100
    // whatever the speed. With a maximum of 0, as in the standing tool, there is nothing to divide
    // by and the result is the -1 of a refused conversion.
    EXPECT_DOUBLE_EQ(SpeedUtils::getToolMaximumSpeedInCurrentUnit(&tool), 100.0);
    ToolParameters standing;
    standing.getItsToolCharacteristics().setRToolMaximumSpeed(0.0);
    EXPECT_DOUBLE_EQ(SpeedUtils::getToolMaximumSpeedInCurrentUnit(&standing), -1.0);
    EXPECT_DOUBLE_EQ(SpeedUtils::getRpmSpeedValueFromCurrentUnit(25, 2000), 500.0);
    EXPECT_EQ(SpeedUtils::getSSpeedWithUnit(500, 2000), QStringLiteral("25 %"));
    EXPECT_EQ(SpeedUtils::getSSpeedInCurrentUnit(500, 0), QStringLiteral("DCT_MOT_N_SLASH_A"));
}

TEST(SpeedUtils, WithoutASettingsObjectTheUnitsAreThoseBeforeLoading)
{
    apptest::application();
    // An object left by an earlier test would supply its own units, so it is removed first. The
    // assertion then stops the test if a reader is still registered, since the defaults below
    // could not be judged.
    Settings::deleteInstance();
    ASSERT_EQ(SettingsReader::current(), nullptr);
    EXPECT_EQ(SpeedUtils::getCurrentSpeedUnit(), QStringLiteral("DCT_MOT_RPM"));
    EXPECT_EQ(TorqueUnit::getCurrentTorqueUnit(), TORQUE_UNIT_N_M);
    EXPECT_EQ(SettingsReader::softVersion(), QString());
    // The settings object is the reader while it lives.
    Settings* settings = Settings::getInstance();
    EXPECT_EQ(SettingsReader::current(), settings);
    Settings::deleteInstance();
    // Deleting the settings must also clear the reader; otherwise current() would hand out a
    // pointer to a destroyed object.
    EXPECT_EQ(SettingsReader::current(), nullptr);
}

// With precision 3 the decimals shrink as the rounded magnitude grows: 1.23456 gives 1.235,
// -12.3456 gives -12.35, 123.456 gives 123.5 and -1500.4 gives -1500. The step is taken after
// rounding, so 9.9996, which would read 10.000, moves on to 10.00. Magnitudes below 0.001 become
// 0.000 and lose their sign, as -0.0009 shows, while 0.001 itself is still displayed.
TEST(TorqueUnit, AdaptiveTextsTakeTheCoarserFormOnAThreshold)
{
    const struct {
        double value;
        int precision;
        const char* text;
    } table[] = {
        {0.0004, 1, "0.000"},  {-0.0009, 3, "0.000"}, {0.001, 3, "0.001"},   {-12.3456, 3, "-12.35"},
        {999.96, 3, "1000"},   {9.9996, 3, "10.00"},  {1.23456, 3, "1.235"}, {99.996, 3, "100.0"},
        {123.456, 3, "123.5"}, {-1500.4, 3, "-1500"}, {5.0, 0, "5"},         {9.96, 1, "9.96"},
    };
    for (const auto& row : table)
        EXPECT_EQ(TorqueUnit::formatDoubleAdaptive(row.value, row.precision), QLatin1String(row.text))
            << row.value << " " << row.precision;
    // Each member is rounded by its own size, not by a precision common to the pair: 1.23456
    // becomes 1.235 and 999.96 becomes 1000. The numbers then equal what the texts show.
    const QPair<double, double> shown = TorqueUnit::roundPairAsShown(qMakePair(1.23456, 999.96), 3);
    EXPECT_DOUBLE_EQ(shown.first, 1.235);
    EXPECT_DOUBLE_EQ(shown.second, 1000.0);
}

TEST(TorqueUnit, UnitsConvertFromAndToNewtonMetres)
{
    LogLevelScope level(Loggable::ERROR);
    apptest::application();
    // The rows follow the order of kUnits, which the loop compares by index; a unit inserted in
    // one has to be inserted at the same place in the other. The settings codes run in a different
    // order, so they cannot be derived from the position. The factor is the amount of the unit in
    // one newton metre.
    const struct {
        Enum_TorqueUnit unit;
        int settingsCode;
        double factor;
        const char* key;
    } table[] = {
        {TORQUE_UNIT_N_M, 2, 1.0, "DCT_MOT_N_DOT_M"},
        {TORQUE_UNIT_FT_LB, 5, 0.73756, "DCT_MOT_FT_DOT_LB"},
        {TORQUE_UNIT_IN_LB, 6, 8.85074, "DCT_MOT_IN_DOT_LB"},
        {TORQUE_UNIT_KG_M, 3, 0.10197162129779283, "DCT_MOT_KG_DOT_M"},
        {TORQUE_UNIT_KG_CM, 4, 10.197162129779283, "DCT_MOT_KG_DOT_CM"},
        {TORQUE_UNIT_OZ_IN, 7, 141.61192, "DCT_MOT_OZ_DOT_IN"},
        {TORQUE_UNIT_DN_M, 8, 10.0, "DCT_MOT_DN_DOT_M"},
        {TORQUE_UNIT_N_CM, 9, 100.0, "DCT_MOT_N_DOT_CM"},
    };
    int index = 0;
    for (const auto& row : table) {
        EXPECT_EQ(TorqueUnit::kUnits[index++], row.unit);
        EXPECT_EQ(TorqueUnit::toTorqueUnit(static_cast<eUnit>(row.settingsCode)), row.unit) << row.key;
        EXPECT_DOUBLE_EQ(TorqueUnit::fromNm(2.0, row.unit), 2.0 * row.factor) << row.key;
        EXPECT_DOUBLE_EQ(TorqueUnit::toNm(2.0 * row.factor, row.unit), 2.0) << row.key;
        EXPECT_DOUBLE_EQ(TorqueUnit::fromNmBySettingsUnit(2.0, row.settingsCode), 2.0 * row.factor) << row.key;
        EXPECT_EQ(TorqueUnit::getUnitName(row.unit), QLatin1String(row.key));
    }
    // After the loop index is 8, one past the last real unit, and that entry has to be the end
    // marker.
    EXPECT_EQ(TorqueUnit::kUnits[index], TORQUE_UNIT_NONE);
    EXPECT_DOUBLE_EQ(TorqueUnit::fromNm(1.0, TORQUE_UNIT_FT_LB), 0.73756);
    EXPECT_DOUBLE_EQ(TorqueUnit::toNm(100.0, TORQUE_UNIT_N_CM), 1.0);
    // Outside 0 to 7: the unknown name, and 0 with the converter's error line.
    for (int unit : {8, -1, 9}) {
        LogCapture capture;
        EXPECT_EQ(TorqueUnit::getUnitName(static_cast<Enum_TorqueUnit>(unit)), QStringLiteral("DCT_MOT_UNKNOWN"));
        // An unknown torque unit gives 0 in both directions, unlike the speed conversions, which
        // return the value unchanged for an unknown unit.
        EXPECT_DOUBLE_EQ(TorqueUnit::fromNm(5.0, static_cast<Enum_TorqueUnit>(unit)), 0.0);
        EXPECT_DOUBLE_EQ(TorqueUnit::toNm(5.0, static_cast<Enum_TorqueUnit>(unit)), 0.0);
        EXPECT_TRUE(capture.contains(" Error during conversion, Torque Unit unknown")) << capture.text();
    }
    EXPECT_EQ(TorqueUnit::toTorqueUnit(UNIT_AMPERE), TORQUE_UNIT_NONE);
    {
        LogCapture capture;
        // Code 10 is one above the highest settings code of the table and converts to 0, just as
        // an unknown unit does.
        EXPECT_DOUBLE_EQ(TorqueUnit::fromNmBySettingsUnit(5.0, 10), 0.0);
    }
    // One newton metre is 8.85074 in.lb, shown as 8.85 with 2 as the last argument and with all
    // its digits by the general form. 0.73756 ft.lb rounds to 0.7376 at four decimals.
    EXPECT_EQ(TorqueUnit::getSValue(1.0, TORQUE_UNIT_IN_LB, 2), QStringLiteral("8.85"));
    EXPECT_EQ(TorqueUnit::getSValueWithUnit(1.0, TORQUE_UNIT_N_CM), QStringLiteral("100.0 DCT_MOT_N_DOT_CM"));
    EXPECT_EQ(TorqueUnit::getSValueFixed4(1.0, TORQUE_UNIT_FT_LB), QStringLiteral("0.7376"));
    EXPECT_EQ(TorqueUnit::getSValueGeneral(1.0, TORQUE_UNIT_IN_LB), QStringLiteral("8.85074"));
}

TEST(TorqueUnit, CurrentUnitFallsBackToNewtonMetreForANonTorqueCode)
{
    {
        // Ampere can be stored as the unit of the torque type but maps to no torque unit. The
        // current unit then becomes N.m rather than TORQUE_UNIT_NONE, so that conversions without
        // a unit argument still have a factor to use.
        SettingsUnit ampere(UNIT_TYPE_TORQUE, UNIT_AMPERE);
        EXPECT_EQ(TorqueUnit::getCurrentTorqueUnit(), TORQUE_UNIT_N_M);
        EXPECT_EQ(TorqueUnit::getCurrentUnitName(), QStringLiteral("DCT_MOT_N_DOT_M"));
    }
    SettingsUnit centimetre(UNIT_TYPE_TORQUE, UNIT_N_CM);
    EXPECT_EQ(TorqueUnit::getCurrentTorqueUnit(), TORQUE_UNIT_N_CM);
    // The forms without a unit argument use the unit from the settings: 2 N.m is 200 N.cm. The
    // text below converts first and rounds afterwards, 0.12345 to 12.345 to 12.35.
    EXPECT_DOUBLE_EQ(TorqueUnit::fromNm(2.0), 200.0);
    EXPECT_DOUBLE_EQ(TorqueUnit::toNm(200.0), 2.0);
    EXPECT_EQ(TorqueUnit::getSValueInCurrentUnit(0.12345), QStringLiteral("12.35"));
}

TEST(TorqueUnit, ToolTorquesInTheCurrentUnit)
{
    SettingsUnit decinewton(UNIT_TYPE_TORQUE, UNIT_DN_M);
    ToolParameters tool;
    tool.getItsToolCharacteristics().setRToolMaximumTorque(50.0);
    tool.getItsToolCharacteristics().setRToolContinuousTorque(20.0);
    // The value for a missing tool is expressed in the current unit too: 9999990 dN.m is 999999
    // N.m.
    EXPECT_DOUBLE_EQ(TorqueUnit::getToolMaxTorque(nullptr), 9999990.0);
    EXPECT_DOUBLE_EQ(TorqueUnit::getToolContinuousTorque(nullptr), 9999990.0);
    EXPECT_DOUBLE_EQ(TorqueUnit::getToolMaxTorqueLimit(nullptr, 0), 9999990.0);
    EXPECT_DOUBLE_EQ(TorqueUnit::getToolMaxTorque(&tool), 500.0);
    EXPECT_DOUBLE_EQ(TorqueUnit::getToolContinuousTorque(&tool), 200.0);
    // Family 3 with kind 0, 2, 3 or 7 gets a tenth more than the tool maximum: 50 N.m is 500 dN.m,
    // and the limit is 550. Kinds 1, 8 and -1 stay at 500, and so do the rows of families 2 and 4,
    // although their kinds 0 and 7 earn the extra in family 3.
    const struct {
        int family;
        int kind;
        double limit;
    } table[] = {
        {3, 0, 550.0}, {3, 2, 550.0},  {3, 3, 550.0}, {3, 7, 550.0}, {3, 1, 500.0},
        {3, 8, 500.0}, {3, -1, 500.0}, {2, 0, 500.0}, {4, 7, 500.0},
    };
    for (const auto& row : table) {
        tool.getItsToolCharacteristics().setTToolFamily(row.family);
        EXPECT_DOUBLE_EQ(TorqueUnit::getToolMaxTorqueLimit(&tool, row.kind), row.limit)
            << row.family << " " << row.kind;
    }
}

TEST(Utils, ValueTextsByUnitType)
{
    // Types 0, 5, 9, 12 and -1 use the adaptive torque form, type 1 the angle form and type 2 the
    // speed form. Types 3 and 4 change form at 100 and compare with the sign, so -150.0 keeps the
    // decimals of a small value. Type 6 has four decimals, and type 7 has none: 41.6 gives 42.
    const struct {
        double value;
        int unitType;
        const char* text;
    } table[] = {
        {0.0004, 0, "0.000"},   {1.23456, 0, "1.235"},   {1234.5678, 0, "1235"},  {0.0004, 12, "0.000"},
        {12.3456, 9, "12.35"},  {-3.0, -1, "-3.000"},    {1000.0, 1, "1000"},     {999.94, 1, "999.9"},
        {999.96, 1, "1000"},    {-12.7, 2, "-13"},       {-9.994, 2, "-9.99"},    {5.0, 2, "5.00"},
        {99.9996, 3, "100.00"}, {12.34567, 3, "12.346"}, {-150.0, 3, "-150.000"}, {99.9, 4, "99.9"},
        {99.9996, 4, "100"},    {-150.0, 4, "-150.0"},   {1.23456, 5, "1.235"},   {1.23456, 6, "1.2346"},
        {41.6, 7, "42"},
    };
    for (const auto& row : table) {
        EXPECT_EQ(Utils::getSValueByUnitType(row.value, row.unitType), QLatin1String(row.text))
            << row.value << " " << row.unitType;
        // The second entry point must agree with the first on each row, angles included.
        EXPECT_EQ(Utils::getSValueByUnitTypeAngleFirst(row.value, row.unitType), QLatin1String(row.text))
            << row.value << " " << row.unitType;
    }
    EXPECT_EQ(Utils::getSCurrentValue(-150.0), QStringLiteral("-150.000"));
    EXPECT_EQ(Utils::getSSpeedValue(-150.0), QStringLiteral("-150.0"));
}

TEST(Utils, StatusColoursAndTexts)
{
    apptest::application();
    // Codes outside 1 to 4 fall to grey, tried on both sides with 0, -1 and 5. Qt::green is full
    // green, which style sheets call lime; their green is darker. Only the black background
    // switches to white text, as black on black could not be read.
    const struct {
        int status;
        const char* name;
        QColor color;
        const char* styleSheet;
    } values[] = {
        {1, "yellow", QColor(Qt::yellow), "color:black; background-color:yellow"},
        {2, "lime", QColor(Qt::green), "color:black; background-color:lime"},
        {3, "red", QColor(Qt::red), "color:black; background-color:red"},
        {4, "black", QColor(0, 0, 0, 255), "color:white; background-color:black"},
        {0, "grey", QColor(Qt::gray), "color:black; background-color:grey"},
        {-1, "grey", QColor(Qt::gray), "color:black; background-color:grey"},
        {5, "grey", QColor(Qt::gray), "color:black; background-color:grey"},
    };
    for (const auto& row : values) {
        EXPECT_EQ(Utils::getSValueStatusColorName(row.status), QLatin1String(row.name)) << row.status;
        EXPECT_EQ(Utils::getValueStatusColor(row.status), row.color) << row.status;
        EXPECT_EQ(Utils::getValueStatusStyleSheet(row.status), QLatin1String(row.styleSheet)) << row.status;
    }
    // Name and colour do not always match here: 0 is named lightblue and 2 is named error, yet
    // both give Qt::gray. Code that needs a paintable colour must use getResultStatusColor(),
    // since error is no colour name.
    const struct {
        int status;
        const char* name;
        QColor color;
        const char* key;
    } results[] = {
        {1, "lime", QColor(Qt::green), "DCT_MOT_OK"},
        {-1, "red", QColor(Qt::red), "DCT_MOT_NOK"},
        {0, "lightblue", QColor(Qt::gray), "DCT_MOT_NOT_STARTED"},
        {2, "error", QColor(Qt::gray), "DCT_MOT_UNKNOWN"},
    };
    for (const auto& row : results) {
        EXPECT_EQ(Utils::getSResultStatusColorName(row.status), QLatin1String(row.name)) << row.status;
        EXPECT_EQ(Utils::getResultStatusColor(row.status), row.color) << row.status;
        EXPECT_EQ(Utils::getSResultStatus(row.status), QLatin1String(row.key)) << row.status;
    }
    EXPECT_EQ(Utils::getSPulseValue(12), QStringLiteral("12 DCT_MOT_PULSE_UNIT_SZ_1"));
}

TEST(Utils, DeviationTextsOfASecondSensor)
{
    LogLevelScope level(Loggable::CRITICAL);
    // The percentage is the deviation over the reference, with one decimal and an explicit plus: 1
    // / 8 gives +12.5 and 1 / 3 gives +33.3. The embedded sensor takes the first value as
    // reference, the additional one the second. A deviation of 0 has neither sign nor decimal.
    // Modes other than compared return an empty text before any division, so the last row logs
    // nothing although both values are 0.
    const struct {
        Enum_SecondSensorMode mode;
        Enum_SensorId sensor;
        double first;
        double second;
        double deviation;
        const char* text;
        bool logged;
    } table[] = {
        {SECOND_SENSOR_COMPARED, SENSOR_EMBEDDED, 8.0, 0.0, 1.0, " (+12.5 %)", false},
        {SECOND_SENSOR_COMPARED, SENSOR_ADDITIONAL, 0.0, 8.0, -1.0, " (-12.5 %)", false},
        {SECOND_SENSOR_COMPARED, SENSOR_EMBEDDED, 8.0, 5.0, 0.0, " (0 %)", false},
        {SECOND_SENSOR_COMPARED, SENSOR_EMBEDDED, 3.0, 5.0, 1.0, " (+33.3 %)", false},
        // The reference is the first value: a second value does not help.
        {SECOND_SENSOR_COMPARED, SENSOR_EMBEDDED, 0.0, 8.0, 1.0, " (N/A %)", true},
        {SECOND_SENSOR_COMPARED, SENSOR_ADDITIONAL, 8.0, 0.0, 1.0, " (N/A %)", true},
        {SECOND_SENSOR_DISPLAYED, SENSOR_EMBEDDED, 8.0, 0.0, 1.0, "", false},
        {SECOND_SENSOR_NOT_USED, SENSOR_EMBEDDED, 0.0, 0.0, 1.0, "", false},
    };
    for (const auto& row : table) {
        LogCapture capture;
        EXPECT_EQ(Utils::getDeltaStringValue(row.mode, row.sensor, row.first, row.second, row.deviation),
                  QLatin1String(row.text))
            << row.mode << " " << row.sensor << " " << row.first;
        EXPECT_EQ(capture.contains("|Utils::getDeltaStringValue()| error : division by 0 !"), row.logged)
            << capture.text();
    }
}

} // namespace unittextstest

/*
 * Checks the Utils functions that read the controller characteristics, repair tightening unit
 * markup, and convert the bounds of a check finding. A ControllerCharacteristics object becomes
 * the one Utils finds as soon as it is constructed, so the order of declaration decides whether a
 * call sees defaults or reported values. The markup inputs are made by storing real objects, which
 * is why a SerializerFactoryScope comes before them. The bounds tests pass a CheckMsg through
 * setMinMaxValue(), which returns the converted pair and hands back the unit type through its last
 * argument.
 */
#include "AppTestSupport.h"
#include "LogCapture.h"
#include "LogLevelScope.h"
#include "SerializationForms.h"

#include "characteristics/ControllerCharacteristics.h"
#include "conditions/CheckMsg.h"
#include "serialization/markup/MarkUpPSBuffer.h"
#include "toolconfig/TUConfig.h"
#include "utils/Utils.h"

#include <gtest/gtest.h>

#include <cmath>

namespace utilscharacteristicstest {

TEST(UtilsCharacteristics, CapacitiesFallBackToTheirDefaults)
{
    using Getter = int (*)();
    using Setter = void (Characteristics::*)(const int32_t&);
    // Pointers to getter and setter let one loop drive all five capacities. A new capacity needs
    // only a row with its fallback.
    struct Case {
        const char* what;
        Getter get;
        Setter set;
        int fallback;
    };
    const Case cases[] = {
        {"AA for cabled TU", &Utils::getMaxAAForCabledTU, &Characteristics::setUiNbMaxAAForCabledTU, 60},
        {"AA for BT TU", &Utils::getMaxAAForBTTU, &Characteristics::setUiNbMaxAAForBTTU, 25},
        {"AA for Korrin TU", &Utils::getMaxAAForKorrinTU, &Characteristics::setUiNbMaxAAForKorrinTU, 25},
        {"AP for Korrin TU", &Utils::getMaxAPForKorrinTU, &Characteristics::setUiNbMaxAPForKorrinTU, 4},
        {"PSet for Korrin TU", &Utils::getMaxPsetForKorrinTU, &Characteristics::setUiNbMaxPsetForKorrinTU, 4},
    };
    // An object left alive by another test would supply its own values, so the fallback checks are
    // not worth running unless there is none.
    ASSERT_EQ(Utils::getControllerCharacteristics(), nullptr);
    for (const Case& c : cases)
        EXPECT_EQ(c.get(), c.fallback) << c.what << " without characteristics";
    ControllerCharacteristics service;
    ASSERT_EQ(Utils::getControllerCharacteristics(), &service);
    Characteristics* merged = service.getItsMergedCharacteristics();
    for (const Case& c : cases) {
        (merged->*c.set)(-1);
        // A negative count means not reported and leads to the fallback. Zero is a genuine report
        // and must come back as 0, so the getters may not treat it as missing.
        EXPECT_EQ(c.get(), c.fallback) << c.what << " not reported";
        (merged->*c.set)(0);
        EXPECT_EQ(c.get(), 0) << c.what << " reported as 0";
        (merged->*c.set)(17);
        // 17 differs from each fallback (60, 25 and 4), so it can only come from the merged
        // record.
        EXPECT_EQ(c.get(), 17) << c.what;
    }
}

TEST(UtilsCharacteristics, CharacteristicsTextLoadsIntoTheMergedRecord)
{
    SerializerFactoryScope factory;
    LogLevelScope level(Loggable::DEBUG1);
    {
        LogCapture log;
        // With no service alive there is no record to fill: the call returns false, and the log
        // names the missing instance as the reason rather than the incomplete markup.
        EXPECT_FALSE(Utils::updateControllerCharacteristics(QStringLiteral("<Characteristics>\n")));
        EXPECT_TRUE(log.contains("- controller characteristics instance is null"));
    }
    Characteristics reported;
    reported.setUiNbMaxAAForBTTU(7);
    MarkUpPSBuffer buffer;
    const OMString text = ControllerCharacteristics::serializationOf(reported, buffer);
    ASSERT_FALSE(text.empty());
    ControllerCharacteristics service;
    // The target starts as not reported, which would read as 25. The 7 found afterwards can
    // therefore only have come through the text.
    service.getItsMergedCharacteristics()->setUiNbMaxAAForBTTU(-1);
    EXPECT_TRUE(Utils::updateControllerCharacteristics(QString::fromUtf8(text.c_str())));
    EXPECT_EQ(Utils::getMaxAAForBTTU(), 7);
}

// Stores a unit of the given type and returns its markup, if asked without the part that belongs
// to the type. The check inside is an EXPECT because a fatal assertion cannot be used in a
// function that returns a value; after a failed store the text is still returned.
QString unitMarkup(int type, bool withoutSpecificPart)
{
    TUConfig config(0, static_cast<TYPE_TU>(type));
    if (withoutSpecificPart)
        config.deleteItsTUConfigSpecific();
    MarkUpPSBuffer buffer;
    EXPECT_EQ(config.Store(&buffer), 0);
    return QString::fromUtf8(buffer.getBuffer().c_str());
}

TEST(UtilsCharacteristics, CabledUnitsGetTheirCabledToolPart)
{
    SerializerFactoryScope factory;
    struct Case {
        const char* what;
        QString text;
        bool modified;
    };
    // Only types 1 and 10 gain the part, and only when it is missing. Type 7 lacks it too but is
    // left alone, and so are an empty text and one without markup.
    const Case cases[] = {
        {"type 1 without its part", unitMarkup(1, true), true},
        {"type 10 without its part", unitMarkup(10, true), true},
        {"type 1 with its part", unitMarkup(1, false), false},
        {"type 7 without the part", unitMarkup(7, true), false},
        {"empty", QString(), false},
        {"no markup", QStringLiteral("TUConfig"), false},
    };
    for (const Case& c : cases) {
        // The function edits its argument in place, so it works on a copy and c.text remains the
        // reference for the comparison.
        QString text = c.text;
        bool modified = false;
        Utils::updateCurveEnabledInTighteningUnit(text, modified);
        EXPECT_EQ(modified, c.modified) << c.what;
        if (!c.modified) {
            EXPECT_EQ(text, c.text) << c.what;
            continue;
        }
        EXPECT_NE(text, c.text) << c.what;
        MarkUpPSBuffer buffer;
        const QByteArray bytes = text.toUtf8();
        // The length is the number of UTF-8 bytes, which exceeds the number of characters as soon
        // as one lies outside ASCII.
        buffer.setBuffer(OMString(bytes.constData(), static_cast<std::size_t>(bytes.size())));
        TUConfig reloaded;
        // Loading the edited text back proves that it is still valid markup and not merely
        // different. The part can only be asked for after a successful load, hence the assertion.
        ASSERT_EQ(reloaded.Load(&buffer, 0), 0) << c.what;
        EXPECT_NE(reloaded.getItsTUConfigCabledTool(), nullptr) << c.what;
    }
}

// One row a line of the bounds table: every parameter of the line gives the line's unit type and conversion
// of the bounds 1 and 2 (torque shown in in.lb, speed in percent of a 2000 rpm tool).
TEST(UtilsCharacteristics, SetMinMaxValueTable)
{
    const double inLb = TorqueUnit::convertTorque(1.0, UNIT_IN_LB);
    struct Row {
        int unitType;
        double min, max;
        std::vector<int> parameters;
    };
    // Speeds of type 4 are turned into percent: 1 rpm of 2000 is 0.05 and 2 rpm is 0.1. Parameter
    // 604 has the same unit type but keeps 1 and 2, because its bounds are already percent; hence
    // its separate row.
    const Row rows[] = {
        {0, 1, 2, {100, 113, 205, 540, 541, 607, 10102, 10301, 10400, 10502, 10506, 10802, 10803, 11001, 11006}},
        {1, 1, 2, {400, 404, 409, 410, 426, 442, 444, 446, 449,   450,   503,   504,   505,
                   507, 509, 513, 514, 535, 557, 558, 568, 10503, 10702, 10703, 10901, 11002}},
        {2, inLb, 2 * inLb, {214,   401,   407,   408,   412,   414,   423,   436,   501,   502,   508,
                             512,   516,   517,   536,   539,   542,   543,   559,   560,   562,   564,
                             10101, 10505, 10600, 10601, 10603, 10701, 10801, 10902, 10903, 11004, 11005}},
        {3, 1, 2, {518, 519}},
        {4, 0.05, 0.1, {204, 213, 215, 216, 10504, 11003}},
        {5, inLb, 2 * inLb, {545, 546}},
        {8, 1, 2, {116, 121}},
        {9, 1, 2, {537, 11501, 11504}},
        {12, 1, 2, {411, 413, 415, 416, 433, 538, 548, 10507, 11502, 11505}},
        {4, 1, 2, {604}},
    };
    CheckMsg finding(0, 0, 1, 0, 0, 1.0, 2.0, 0);
    for (const Row& row : rows)
        for (int parameter : row.parameters) {
            // Reset for each parameter, so that the unit type left by the previous one cannot pass
            // for an answer.
            eUnitType unitType = UNIT_TYPE_TIME;
            const QPair<double, double> bounds = Utils::setMinMaxValue(
                &finding, static_cast<Enum_CycleParameter>(parameter), 2000, TORQUE_UNIT_IN_LB, 1, unitType);
            EXPECT_EQ(static_cast<int>(unitType), row.unitType) << parameter;
            EXPECT_NEAR(bounds.first, row.min, 1e-6) << parameter;
            EXPECT_NEAR(bounds.second, row.max, 1e-6) << parameter;
        }
}

TEST(UtilsCharacteristics, SetMinMaxValueSpeedsAndUnknownParameters)
{
    LogLevelScope level(Loggable::DEBUG1);
    struct Case {
        int parameter;
        double min, max, toolMaxSpeed;
        int speedUnit;
        int unitType;
        double expectedMin, expectedMax;
    };
    // Parameter 604 is converted the opposite way to 204: 10 percent of 2000 is 200 rpm and 50
    // percent is 1000. An unknown speed unit gives 0 for its bounds, while a tool maximum of 0
    // gives -1.
    const Case cases[] = {
        {604, 10, 50, 2000, 0, 4, 200, 1000}, // percent bounds in rpm
        {604, 10, 50, 2000, 1, 4, 10, 50}, // kept in percent
        {604, 10, 50, 2000, 2, 4, 0, 0}, // no such speed unit
        {204, 100, 500, 2000, 0, 4, 100, 500}, // rpm kept
        {204, 100, 500, 0, 1, 4, -1, -1}, // no maximum speed: not available
        {401, 1, 2, 2000, 0, 2, 1, 2}, // with N.m shown
        {402, 1, 2, 2000, 0, 12, 0, 0}, // absent from the table
        {-1, 1, 2, 2000, 0, 12, 0, 0},
    };
    for (const Case& c : cases) {
        CheckMsg finding(0, 0, 1, c.parameter, 0, c.min, c.max, 0);
        eUnitType unitType = UNIT_TYPE_TIME;
        // Parameter 401 is a torque; with N.m as the shown unit its bounds stay 1 and 2, where
        // in.lb would scale them.
        const Enum_TorqueUnit torque = c.parameter == 401 ? TORQUE_UNIT_N_M : TORQUE_UNIT_IN_LB;
        LogCapture log;
        const QPair<double, double> bounds = Utils::setMinMaxValue(
            &finding, static_cast<Enum_CycleParameter>(c.parameter), c.toolMaxSpeed, torque, c.speedUnit, unitType);
        EXPECT_EQ(static_cast<int>(unitType), c.unitType) << c.parameter;
        EXPECT_DOUBLE_EQ(bounds.first, c.expectedMin) << c.parameter << " unit " << c.speedUnit;
        EXPECT_DOUBLE_EQ(bounds.second, c.expectedMax) << c.parameter << " unit " << c.speedUnit;
        // Type 12 marks the unknown parameters only within this table. Known ones such as 411 have
        // type 12 as well, so a row for one of those would need its own flag for the log line.
        EXPECT_EQ(log.contains(" case not managed : eCycleParameter ="), c.unitType == 12) << c.parameter;
    }
}

} // namespace utilscharacteristicstest

#include "CurveTestSupport.h"
#include "LogCapture.h"
#include "SerializationForms.h"

#include "serialization/SerializableTreeOperations.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace curvetest;

// The file's own names, apart from those of the files compiled with it in one unity batch.
namespace curveserializationtest {

namespace {

std::string markupOf(const Curve& curve)
{
    SerializerFactoryScope factory;
    RhpString text;
    EXPECT_TRUE(curve.serialize(text, SERIALIZATION_MARKUP));
    return text.str();
}

bool readMarkup(const std::string& text, Curve& curve)
{
    SerializerFactoryScope factory;
    Enum_SerializationType detect = SERIALIZATION_AUTODETECTION;
    return curve.unserialize(RhpString(text.c_str()), detect);
}

// The line of one attribute in a markup text ("" when absent).
std::string lineOf(const std::string& text, const std::string& name)
{
    const std::size_t at = text.find("\n" + name + " : ");
    if (at == std::string::npos)
        return "";
    return text.substr(at + 1, text.find('\n', at + 1) - at - 1);
}

const char kDefaultLines[] = "tCurveDate : 0\n"
                             "sComment : \n"
                             "bGlobalReport : false\n"
                             "bGlobalResultReport : false\n"
                             "uiCurveSpindleId : 0\n"
                             "sResultGUID : \n"
                             "sCurveGUID : \n"
                             "sPsetGUID : \n"
                             "sToolManufacturerName : N/A\n"
                             "sToolModel : N/A\n"
                             "sToolSerialNumber : N/A\n"
                             "sToolComment : N/A\n"
                             "rCurveSettingsRecordTime : 0\n"
                             "rCurveSettingsStartTorque : 0\n"
                             "uiCurveSettingsStartStepId : 0\n"
                             "rCurveTimeElapsed : 0\n"
                             "uiCurvePointCount : 0\n"
                             "uiCurvePointDuration : 0\n"
                             "sTighteningStationName : N/A\n"
                             "sTighteningStationComment : N/A\n"
                             "uiCurveNb : 0\n"
                             "uiTUId : 0\n"
                             "iEvolutiveTUId : -1\n"
                             "uiTightResultId : 0\n"
                             "uiNbDigits : 0\n"
                             "sCtrlMarker : \n"
                             "sMntrMarker : \n"
                             "sTorque : \n"
                             "sAngle : \n"
                             "sCurrent : \n"
                             "sTorqueRate : \n"
                             "sSpeed : \n"
                             "sOverallAngle : \n"
                             "bAreAdditionalSensorDataPresent : false\n"
                             "uiPsetId : 0\n"
                             "uiAPId : 0\n"
                             "tControlSensor : 1\n"
                             "sVIN : \n"
                             "tResultType : 0\n";

// The example curve: the lead-in entry is not written; floats carry 4 decimals (torque, torque rate, torque
// of the additional sensor), 3 (angles, current, overall angle) or 2 (speed), without trailing zeros.
const char kExampleLines[] = "tCurveDate : 1700000000\n"
                             "sComment : Line 4, station 2\n"
                             "bGlobalReport : true\n"
                             "bGlobalResultReport : false\n"
                             "uiCurveSpindleId : 3\n"
                             "sResultGUID : 0123456789ABCDEF0011223344556677\n"
                             "sCurveGUID : 89ABCDEF000000010000000200000003\n"
                             "sPsetGUID : \n"
                             "sToolManufacturerName : Maker\n"
                             "sToolModel : EC-21\n"
                             "sToolSerialNumber : SN 7741\n"
                             "sToolComment : N/A\n"
                             "rCurveSettingsRecordTime : 2.5\n"
                             "rCurveSettingsStartTorque : 0.75\n"
                             "uiCurveSettingsStartStepId : 2\n"
                             "rCurveTimeElapsed : 1.234\n"
                             "uiCurvePointCount : 3\n"
                             "uiCurvePointDuration : 500\n"
                             "sTighteningStationName : Station A\n"
                             "sTighteningStationComment : N/A\n"
                             "uiCurveNb : 12\n"
                             "uiTUId : 4\n"
                             "iEvolutiveTUId : 4\n"
                             "uiTightResultId : 9001\n"
                             "uiNbDigits : 2\n"
                             "sCtrlMarker : \t15\t0\t26\n"
                             "sMntrMarker : \t0\t7\t-1\n"
                             "sTorque : \t12.3457\t-3.25\t20\n"
                             "sAngle : \t0\t45.123\t90\n"
                             "sCurrent : \t1.5\t2.75\t0\n"
                             "sTorqueRate : \t0.1235\t0.05\t0\n"
                             "sSpeed : \t100\t100\t0\n"
                             "sOverallAngle : \t10.25\t55.5\t100.063\n"
                             "bAreAdditionalSensorDataPresent : true\n"
                             "sAngleAdditionalSensor : \t0.5\t44.9\t89.5\n"
                             "sTorqueAdditionalSensor : \t1\t-3.2\t20\n"
                             "uiPsetId : 5\n"
                             "uiAPId : 6\n"
                             "tControlSensor : 2\n"
                             "sVIN : WVWZZZ1JZXW000001\n"
                             "tResultType : 1\n";

// A curve of n ramp samples from buffer index 0 with every other field set; its values are exact at the
// channels' decimals, so every form keeps them.
Curve rampCurve(uint32_t n)
{
    Curve curve;
    fillFields(curve);
    curve.getSPsetGUID().setFromHexString("FFFFFFFF00000000FFFFFFFF00000001");
    curve.setTCurveDate(TimeValue(-1));
    addRamp(curve, n);
    return curve;
}

} // namespace

TEST(CurveMarkup, GoldenTextOfADefaultCurve)
{
    EXPECT_EQ(markupOf(Curve()), curveText(kDefaultLines));
}

TEST(CurveMarkup, GoldenTextOfACurveWithItsArrays)
{
    Curve curve;
    fillExample(curve);
    EXPECT_EQ(markupOf(curve), curveText(kExampleLines));

    // Without the additional sensor its two arrays are left out.
    curve.setBAreAdditionalSensorDataPresent(false);
    std::string lines = kExampleLines;
    lines.replace(lines.find("bAreAdditionalSensorDataPresent : true\n"),
                  lines.find("uiPsetId") - lines.find("bAreAdditionalSensorDataPresent"),
                  "bAreAdditionalSensorDataPresent : false\n");
    EXPECT_EQ(markupOf(curve), curveText(lines));
}

TEST(CurveMarkup, EachChannelHasItsNumberOfDecimals)
{
    Curve curve;
    curve.setBAreAdditionalSensorDataPresent(true);
    const double x = 1.23456789;
    curve.addCurvePoint(x, x, x, x, x, x, 0, 0, x, x);
    curve.addCurvePoint(0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
    curve.addCurvePoint(-100.0, 2.5, 1e6, 100.0, 12.3456789, 0.00004, 0, 0, 0.0005, 0.00006);
    const std::string text = markupOf(curve);
    EXPECT_EQ(lineOf(text, "sTorque"), "sTorque : \t1.2346\t0\t12.3457");
    EXPECT_EQ(lineOf(text, "sAngle"), "sAngle : \t1.235\t0\t-100");
    EXPECT_EQ(lineOf(text, "sCurrent"), "sCurrent : \t1.235\t0\t2.5");
    EXPECT_EQ(lineOf(text, "sTorqueRate"), "sTorqueRate : \t1.2346\t0\t0");
    EXPECT_EQ(lineOf(text, "sSpeed"), "sSpeed : \t1.23\t0\t100");
    EXPECT_EQ(lineOf(text, "sOverallAngle"), "sOverallAngle : \t1.235\t0\t1000000");
    EXPECT_EQ(lineOf(text, "sAngleAdditionalSensor"), "sAngleAdditionalSensor : \t1.235\t0\t0.001");
    EXPECT_EQ(lineOf(text, "sTorqueAdditionalSensor"), "sTorqueAdditionalSensor : \t1.2346\t0\t0.0001");
}

TEST(CurveMarkup, CountedSamplesAreWrittenFromTheFirstPointAndReadFromIndexZero)
{
    Curve curve;
    addRamp(curve, 8);
    curve.setUiFirstPointIndex(2);
    curve.setUiCurvePointCount(5);
    const std::string text = markupOf(curve);
    EXPECT_EQ(lineOf(text, "sAngle"), "sAngle : \t2\t3\t4\t5\t6");
    EXPECT_EQ(lineOf(text, "uiCurvePointCount"), "uiCurvePointCount : 5");
    EXPECT_EQ(text.find("uiFirstPointIndex"), std::string::npos);

    Curve read;
    read.setUiFirstPointIndex(3);
    ASSERT_TRUE(readMarkup(text, read));
    EXPECT_EQ(read.getUiFirstPointIndex(), 0u);
    EXPECT_EQ(read.getUiCurvePointCount(), 5u);
    EXPECT_EQ(step(read, &Curve::getStepAngle), (std::vector<double>{2, 3, 4, 5, 6}));
    EXPECT_EQ(step(read, &Curve::getStepAngle), step(curve, &Curve::getStepAngle));
    EXPECT_EQ(markers(read, &Curve::getStepMntrMarker), markers(curve, &Curve::getStepMntrMarker));
    EXPECT_NE(read, curve) << "different first point index";
}

TEST(CurveMarkup, ReadingRulesOfTheCurve)
{
    // An absent unit id of the producer is the unit id; absent date, GUIDs and sensor give their defaults.
    Curve read;
    fillExample(read);
    ASSERT_TRUE(readMarkup(curveText("uiTUId : 8\n"), read));
    EXPECT_EQ(read.getUiTUId(), 8u);
    EXPECT_EQ(read.getIEvolutiveTUId(), 8);
    EXPECT_EQ(read.getTCurveDate().getTime(), 0);
    EXPECT_TRUE(read.getSResultGUID().isNull());
    EXPECT_EQ(read.getTControlSensor(), Enum_EMBEDDED_SENSOR);
    EXPECT_EQ(read.getSToolModel(), "N/A");
    EXPECT_EQ(read.getUiCurvePointCount(), 0u);
    ASSERT_TRUE(readMarkup(curveText("uiTUId : 8\niEvolutiveTUId : -5\n"), read));
    EXPECT_EQ(read.getIEvolutiveTUId(), -5);

    // GUID texts of any length but 32 read as null GUIDs; lower-case digits are read.
    ASSERT_TRUE(readMarkup(curveText("sResultGUID : ABC\nsCurveGUID : 0123456789abcdef0123456789abcdef\n"
                                     "sPsetGUID : 0123456789ABCDEF0123456789ABCDEF0\n"),
                           read));
    EXPECT_TRUE(read.getSResultGUID().isNull());
    EXPECT_EQ(read.getSCurveGUID().getUUIDString(), "0123456789ABCDEF0123456789ABCDEF");
    EXPECT_TRUE(read.getSPsetGUID().isNull());

    // The additional-sensor arrays are read only after a stored flag set.
    const std::string arrays = "uiCurvePointCount : 2\nsAngleAdditionalSensor : \t1.5\t2\n"
                               "sTorqueAdditionalSensor : \t3\t4.25\n";
    ASSERT_TRUE(readMarkup(curveText(arrays), read));
    EXPECT_FALSE(read.getBAreAdditionalSensorDataPresent());
    EXPECT_EQ(step(read, &Curve::getStepAngleAdditionalSensor), (std::vector<double>{0, 0}));
    ASSERT_TRUE(readMarkup(curveText(arrays + "bAreAdditionalSensorDataPresent : true\n"), read));
    EXPECT_EQ(step(read, &Curve::getStepAngleAdditionalSensor), (std::vector<double>{1.5, 2}));
    EXPECT_EQ(step(read, &Curve::getStepTorqueAdditionalSensor), (std::vector<double>{3, 4.25}));

    // The date is the unsigned seconds.
    ASSERT_TRUE(readMarkup(curveText("tCurveDate : 4294967295\n"), read));
    EXPECT_EQ(static_cast<uint32_t>(read.getTCurveDate().getTime()), 4294967295u);
    EXPECT_EQ(lineOf(markupOf(read), "tCurveDate"), "tCurveDate : 4294967295");
}

TEST(CurveMarkup, ControllingSensorOutsideItsRangeReadsAsTheToolsOwnSensor)
{
    const std::string message = "ERROR | Curve.cpp|L";
    const std::string tail = "|Curve::unserializeAttributes|Reading Error param : tControlSensor set to default "
                             "value : Enum_EMBEDDED_SENSOR\n";
    struct Case {
        const char* stored;
        int32_t read;
        bool logged;
    } cases[] = {{"7", 1, true},  {"3", 3, false}, {"0", 0, false},    {"2", 2, false},
                 {"-1", 1, true}, {"4", 1, true},  {"-32768", 1, true}};
    SerializerFactoryScope factory;
    for (const Case& c : cases) {
        Curve read;
        LogCapture log;
        ASSERT_TRUE(readMarkup(curveText(std::string("tControlSensor : ") + c.stored + "\n"), read));
        EXPECT_EQ(static_cast<int32_t>(read.getTControlSensor()), c.read) << c.stored;
        const std::string& text = log.text();
        if (c.logged) {
            ASSERT_EQ(text.find(message), 0u) << text;
            EXPECT_EQ(text.substr(text.find('|', message.size())), tail);
        } else {
            EXPECT_EQ(text, "") << c.stored;
        }
    }

    // The line is built only when the level admits errors.
    const int32_t level = Loggable::getLogLevel();
    Loggable::setLogLevel(Loggable::CRITICAL);
    Curve read;
    {
        LogCapture log;
        ASSERT_TRUE(readMarkup(curveText("tControlSensor : 9\n"), read));
        EXPECT_EQ(log.text(), "");
    }
    Loggable::setLogLevel(level);
    EXPECT_EQ(read.getTControlSensor(), Enum_EMBEDDED_SENSOR);
}

TEST(CurveForms, EveryFieldAndSampleRoundTripsThroughEveryForm)
{
    EXPECT_TRUE(Curve::checkTable());
    const Curve written = rampCurve(50);
    for (Enum_SerializationType form : serializationForms()) {
        Curve read;
        fillExample(read);
        ASSERT_TRUE(roundTrip(form, written, read)) << serializationTypeText(form);
        EXPECT_EQ(read, written) << serializationTypeText(form);
        EXPECT_EQ(read.getIEvolutiveTUId(), 4) << serializationTypeText(form);
        EXPECT_EQ(read.getSPsetGUID().getUUIDString(), "FFFFFFFF00000000FFFFFFFF00000001");
        EXPECT_EQ(step(read, &Curve::getStepTorqueAdditionalSensor),
                  step(written, &Curve::getStepTorqueAdditionalSensor));
    }
}

TEST(CurveForms, GeneratedCurvesRoundTripThroughEveryForm)
{
    for (uint32_t seed : {1u, 7u, 2003u}) {
        Curve written;
        written.fillWithGeneratedValues(seed);
        EXPECT_NE(written, Curve()) << seed;
        EXPECT_LE(written.getUiCurvePointCount(), Curve::kBufferSize);
        for (Enum_SerializationType form : serializationForms()) {
            Curve read;
            ASSERT_TRUE(roundTrip(form, written, read)) << serializationTypeText(form);
            EXPECT_EQ(read, written) << seed << " " << serializationTypeText(form);
            EXPECT_TRUE(SerializableTreeOperations::treesEqual(read, written));
        }
    }
}

TEST(CurveForms, AFullCurveKeepsAllItsSamplesInEveryForm)
{
    // All 2004 samples are written and all of them are read back.
    const Curve written = rampCurve(Curve::kBufferSize);
    for (Enum_SerializationType form : serializationForms()) {
        SerializerFactoryScope factory;
        Curve read;
        LogCapture log;
        ASSERT_TRUE(roundTrip(form, written, read)) << serializationTypeText(form);
        EXPECT_EQ(read.getUiCurvePointCount(), 2004u);
        EXPECT_EQ(read, written) << serializationTypeText(form);
        EXPECT_EQ(step(read, &Curve::getStepAngle).back(), 2003.0);
        EXPECT_EQ(markers(read, &Curve::getStepMntrMarker).back(), 2103);
        EXPECT_EQ(log.text().find("more data"), std::string::npos) << log.text();
    }
}

TEST(CurveForms, TheFirstPointIndexIsNotStoredInAnyForm)
{
    Curve written;
    fillExample(written);
    for (Enum_SerializationType form : serializationForms()) {
        Curve read;
        ASSERT_TRUE(roundTrip(form, written, read)) << serializationTypeText(form);
        EXPECT_EQ(read.getUiFirstPointIndex(), 0u);
        EXPECT_EQ(read.getUiCurvePointCount(), 3u);
        EXPECT_EQ(markers(read, &Curve::getStepCtrlMarker), (std::vector<int32_t>{15, 0, 26}));
        EXPECT_EQ(read.getNbSteps(), 2u);
        EXPECT_NE(read, written);
        read.setUiFirstPointIndex(1);
        EXPECT_NE(read, written) << "the lead-in entry is not stored";
    }
}

} // namespace curveserializationtest

#include "AttributeRecorder.h"
#include "LogCapture.h"
#include "SerializationForms.h"

#include "serialization/markup/MarkupSerializer.h"
#include "toolparams/ToolProductionActionReport.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

// The file's own names, apart from those of the files compiled with it in one unity batch.
namespace toolproductionactionreporttest {

namespace {

std::string markupOf(const Serializable& object)
{
    RhpString text;
    EXPECT_TRUE(MarkupSerializer().serialize(object, text, OMString()));
    return text.str();
}

// The text with the value of one "name : value" line replaced.
std::string withValue(std::string text, const std::string& name, const std::string& value)
{
    const std::size_t at = text.find("\n" + name + " : ");
    EXPECT_NE(at, std::string::npos) << name;
    const std::size_t start = at + name.size() + 4;
    text.replace(start, text.find('\n', start) - start, value);
    return text;
}

bool readMarkup(Serializable& into, const std::string& text)
{
    Enum_SerializationType detect = SERIALIZATION_AUTODETECTION;
    return into.unserialize(RhpString(text), detect);
}

std::size_t countOf(const std::string& text, const std::string& part)
{
    std::size_t count = 0;
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1))
        ++count;
    return count;
}

// A report with a value other than 0 everywhere.
ToolProductionActionReport filledReport()
{
    ToolProductionActionReport report;
    for (uint32_t row = 0; row < 2; ++row)
        for (uint32_t column = 0; column < 16; ++column)
            report.setAiTuneCorrTable(row, column, int32_t(100 * row + column + 1));
    for (uint32_t index = 0; index < 50; ++index)
        report.setAiAngleLinearTable(index, -int32_t(index) - 1);
    report.setICommutationOffsetCos(11);
    report.setICommutationOffsetSin(-12);
    report.setIMotorAlignElectricalOffset(13);
    report.setIMotorAlignNbOfPoles(14);
    report.setIShuntCalibrationOffset(0, 15);
    report.setIShuntCalibrationOffset(1, -16);
    report.setIShuntCalibrationResult(17);
    report.setIShuntCalibrationSpan(0, 18);
    report.setIShuntCalibrationSpan(1, 19);
    report.setITuneCorrAngleDelay(20);
    report.setTActionId(static_cast<PRODUCTION_ACTION>(7));
    report.setTEnumError(Enum_ERROR_CRITICAL_ADDITIONAL_SENSOR);
    report.setTEnumStopSource(static_cast<Enum_STOP_SOURCE>(36));
    report.setIGyroCalibZeroRateX(21);
    report.setIGyroCalibZeroRateY(22);
    report.setIGyroCalibZeroRateZ(23);
    report.setIGyroCalibTemperature(24);
    report.setEGyroCalibStatus(static_cast<GYRO_CALIB>(2));
    report.setFAngleDelayCoef(0.125);
    report.setURotorPositionOffset(4000000000u);
    report.setBOrvikCalibData(true);
    return report;
}

} // namespace

TEST(ToolProductionActionReport, WritesEachTableElementAsAnAttributeThenTheOthersInTheirOrder)
{
    const ToolProductionActionReport report;
    AttributeRecorder recorder;
    report.serializeAttributes(recorder);
    ASSERT_EQ(recorder.entries.size(), 82u + 19u);
    std::vector<uint32_t> expectedIds;
    for (uint32_t id = 1000; id <= 1031; ++id)
        expectedIds.push_back(id);
    for (uint32_t id = 2000; id <= 2049; ++id)
        expectedIds.push_back(id);
    for (uint32_t id : {2, 3, 4, 5, 9, 19, 20, 21, 6, 7, 8, 10, 11, 12, 13, 14, 15, 16, 17})
        expectedIds.push_back(id);
    EXPECT_EQ(recorder.ids(), expectedIds);

    struct Named {
        std::size_t position;
        AttributeRecorder::Entry entry;
    };
    const std::vector<Named> named = {
        {0, {1000, "aiTuneCorrTable[0][0]", 1}},  {15, {1015, "aiTuneCorrTable[0][15]", 1}},
        {16, {1016, "aiTuneCorrTable[1][0]", 1}}, {31, {1031, "aiTuneCorrTable[1][15]", 1}},
        {39, {2007, "aiAngleLinearTable[7]", 1}}, {81, {2049, "aiAngleLinearTable[49]", 1}},
        {90, {6, "iShuntCalibrationOffset", 2}},  {92, {8, "iShuntCalibrationSpan", 2}},
        {87, {19, "fAngleDelayCoef", 1}},         {100, {17, "eGyroCalibStatus", 1}},
    };
    for (const Named& n : named) {
        SCOPED_TRACE(n.entry.name);
        EXPECT_EQ(recorder.entries[n.position], n.entry);
    }

    // Every value of a new report is 0; the arrays put "," after each element.
    const std::string text = markupOf(report);
    EXPECT_NE(text.find("\naiTuneCorrTable[1][0] : 0\n"), std::string::npos);
    EXPECT_NE(text.find("\niShuntCalibrationOffset : 0,0,\n"), std::string::npos) << text;
    EXPECT_NE(text.find("\nbOrvikCalibData : false\n"), std::string::npos) << text;
    const std::string body = text.substr(text.find("<ToolProductionActionReport>"));
    EXPECT_EQ(countOf(body, " : 0\n") + countOf(body, " : 0,0,\n") + countOf(body, " : false\n"), 101u) << text;
    EXPECT_EQ(countOf(body, " : "), 101u);
}

TEST(ToolProductionActionReport, RoundTripsEveryValueThroughEveryForm)
{
    const ToolProductionActionReport filled = filledReport();
    EXPECT_NE(filled, ToolProductionActionReport());
    for (Enum_SerializationType type : serializationForms()) {
        SCOPED_TRACE(type);
        ToolProductionActionReport read = filledReport();
        read.setAiAngleLinearTable(3, 999);
        ASSERT_TRUE(roundTrip(type, filled, read));
        EXPECT_EQ(read, filled);
        EXPECT_EQ(read.getTEnumError(), Enum_ERROR_CRITICAL_ADDITIONAL_SENSOR) << "a flag above 16 bits survives";
        EXPECT_EQ(read.getURotorPositionOffset(), 4000000000u);
        EXPECT_EQ(read.getIShuntCalibrationSpan(1), 19);
    }
}

TEST(ToolProductionActionReport, CheckedEnumerationsFallBackToZeroWithOneMessage)
{
    SerializerFactoryScope factory; // made before the log is captured: it logs
    struct Case {
        const char* attribute;
        const char* stored;
        int32_t expected;
        const char* fallbackName; // nullptr: kept without a message
    };
    const std::vector<Case> cases = {
        {"tEnumError", "3", 0, "Enum_ERROR_NO"},
        {"tEnumError", "16", 16, nullptr},
        {"tEnumError", "32768", 32768, nullptr},
        {"tEnumError", "131072", 131072, nullptr},
        {"tEnumError", "262144", 0, "Enum_ERROR_NO"},
        {"tEnumError", "-1", 0, "Enum_ERROR_NO"},
        {"tEnumStopSource", "-1", -1, nullptr},
        {"tEnumStopSource", "36", 36, nullptr},
        {"tEnumStopSource", "-2", 0, "Enum_STOP_SOURCE_NO"},
        {"tEnumStopSource", "37", 0, "Enum_STOP_SOURCE_NO"},
        {"tActionId", "7", 7, nullptr},
        {"tActionId", "8", 0, "PRODUCTION_ACTION_UNKNOW"},
        {"tActionId", "-1", 0, "PRODUCTION_ACTION_UNKNOW"},
        {"eGyroCalibStatus", "3", 3, nullptr},
        {"eGyroCalibStatus", "4", 0, "GYRO_CALIB_IDLE"},
    };
    const std::string fresh = markupOf(ToolProductionActionReport());
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.attribute) + " " + c.stored);
        ToolProductionActionReport read = filledReport();
        LogCapture log;
        ASSERT_TRUE(readMarkup(read, withValue(fresh, c.attribute, c.stored)));
        ToolProductionActionReport expected;
        const std::string attribute = c.attribute;
        if (attribute == "tEnumError")
            expected.setTEnumError(static_cast<Enum_ERROR>(c.expected));
        else if (attribute == "tEnumStopSource")
            expected.setTEnumStopSource(static_cast<Enum_STOP_SOURCE>(c.expected));
        else if (attribute == "tActionId")
            expected.setTActionId(static_cast<PRODUCTION_ACTION>(c.expected));
        else
            expected.setEGyroCalibStatus(static_cast<GYRO_CALIB>(c.expected));
        EXPECT_EQ(read, expected);
        if (c.fallbackName == nullptr) {
            EXPECT_EQ(log.text(), "");
        } else {
            EXPECT_EQ(countOf(log.text(), "Reading Error"), 1u) << log.text();
            EXPECT_TRUE(log.contains("ToolProductionActionReport.cpp|L"));
            EXPECT_TRUE(log.contains("|ToolProductionActionReport::unserializeAttributes|Reading Error param : "
                                     + attribute + " set to default value : " + c.fallbackName))
                << log.text();
        }
    }

    // The four enumerations are checked last, the gyroscope status first.
    std::string allBad = withValue(fresh, "tActionId", "9");
    allBad = withValue(allBad, "tEnumError", "5");
    allBad = withValue(allBad, "tEnumStopSource", "40");
    allBad = withValue(allBad, "eGyroCalibStatus", "-1");
    ToolProductionActionReport read;
    LogCapture log;
    ASSERT_TRUE(readMarkup(read, allBad));
    const std::string& text = log.text();
    const std::size_t gyro = text.find("eGyroCalibStatus set to"), action = text.find("tActionId set to"),
                      error = text.find("tEnumError set to"), stop = text.find("tEnumStopSource set to");
    ASSERT_NE(stop, std::string::npos) << text;
    EXPECT_LT(gyro, action);
    EXPECT_LT(action, error);
    EXPECT_LT(error, stop);
}

TEST(ToolProductionActionReport, CopyComparisonAndCalibrationReset)
{
    ToolProductionActionReport gyro;
    gyro.setEGyroCalibStatus(static_cast<GYRO_CALIB>(2));
    ToolProductionActionReport assigned;
    EXPECT_NE(assigned, gyro);
    assigned = gyro;
    EXPECT_EQ(assigned, gyro);

    ToolProductionActionReport filled = filledReport();
    filled = filled;
    EXPECT_EQ(filled, filledReport());
    ToolProductionActionReport copy(filled);
    EXPECT_EQ(copy, filled);
    copy.setFAngleDelayCoef(std::numeric_limits<double>::quiet_NaN());
    ToolProductionActionReport otherNaN(copy);
    EXPECT_NE(copy, otherNaN) << "a NaN coefficient equals nothing";

    // The calibration reset keeps the gyroscope results and clears everything else.
    filled.resetCalibrationData();
    ToolProductionActionReport expected;
    expected.setIGyroCalibZeroRateX(21);
    expected.setIGyroCalibZeroRateY(22);
    expected.setIGyroCalibZeroRateZ(23);
    expected.setIGyroCalibTemperature(24);
    expected.setEGyroCalibStatus(static_cast<GYRO_CALIB>(2));
    EXPECT_EQ(filled, expected);
    for (uint32_t index = 0; index < 50; ++index)
        EXPECT_EQ(filled.getAiAngleLinearTable(index), 0) << index;

    // Reading starts from an all-zero report.
    ToolProductionActionReport read = filledReport();
    SerializerFactoryScope factory;
    ASSERT_TRUE(readMarkup(read, "<DefaultName>\n__Ident : 0\n<ToolProductionActionReport>\n"
                                 "aiAngleLinearTable[4] : 44\n</ToolProductionActionReport>\n</DefaultName>\n"));
    ToolProductionActionReport only;
    only.setAiAngleLinearTable(4, 44);
    EXPECT_EQ(read, only);
}

} // namespace toolproductionactionreporttest

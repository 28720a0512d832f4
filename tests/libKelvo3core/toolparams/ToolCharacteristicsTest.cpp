#include "LogCapture.h"
#include "SerializationForms.h"

#include "serialization/markup/MarkupSerializer.h"
#include "toolparams/ToolCharacteristics.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

// The file's own names, apart from those of the files compiled with it in one unity batch.
namespace toolcharacteristicstest {

namespace {

std::string markupOf(const Serializable& object)
{
    RhpString text;
    EXPECT_TRUE(MarkupSerializer().serialize(object, text, OMString()));
    return text.str();
}

// The value of the markup line "name : value" (empty when absent).
std::string lineValue(const std::string& text, const std::string& name)
{
    const std::string key = "\n" + name + " : ";
    const std::size_t at = text.find(key);
    if (at == std::string::npos)
        return std::string();
    const std::size_t from = at + key.size();
    return text.substr(from, text.find('\n', from) - from);
}

std::string withoutLine(std::string text, const std::string& name)
{
    const std::size_t at = text.find("\n" + name + " : ");
    EXPECT_NE(at, std::string::npos) << name;
    text.erase(at, text.find('\n', at + 1) - at);
    return text;
}

std::string withLine(std::string text, const std::string& name, const std::string& value)
{
    const std::size_t at = text.find("\n" + name + " : ");
    EXPECT_NE(at, std::string::npos) << name;
    const std::size_t end = text.find('\n', at + 1);
    text.replace(at, end - at, "\n" + name + " : " + value);
    return text;
}

bool readMarkup(Serializable& into, const std::string& text)
{
    SerializerFactoryScope factory;
    Enum_SerializationType detect = SERIALIZATION_AUTODETECTION;
    return into.unserialize(RhpString(text), detect);
}

} // namespace

TEST(ToolCharacteristics, SpeedWordAndComputedAttributes)
{
    ToolCharacteristics tool;
    tool.setRToolMaximumSpeed(70000.7);
    tool.setRToolMaximumTorque(40.0);
    std::string text = markupOf(tool);
    EXPECT_EQ(lineValue(text, "usToolMaximumSpeed"), "4464");
    EXPECT_EQ(lineValue(text, "rToolMaximumSpeed"), "70000.7");
    EXPECT_EQ(lineValue(text, "rZarkoRundownMaxTorque"), "3");
    tool.setRToolMaximumSpeed(6888.0);
    text = markupOf(tool);
    EXPECT_EQ(lineValue(text, "rZarkoFinalMaxSpeed"), "1000");

    // An older form with only the speed word still gives the speed; the computed values never change it.
    ToolCharacteristics read;
    std::string older = withLine(withoutLine(text, "rToolMaximumSpeed"), "usToolMaximumSpeed", "1200");
    older = withLine(withLine(older, "rZarkoFinalMaxSpeed", "5"), "rZarkoRundownMaxTorque", "6");
    ASSERT_TRUE(readMarkup(read, older));
    EXPECT_EQ(read.getRToolMaximumSpeed(), 1200.0);
    EXPECT_EQ(read.getRZarkoFinalMaxSpeed(), 0.0);
    EXPECT_EQ(read.getRZarkoRundownMaxTorque(), 0.0);
    EXPECT_EQ(read.getRToolMaximumTorque(), 40.0);

    // Both present: the speed wins.
    ASSERT_TRUE(readMarkup(read, withLine(text, "usToolMaximumSpeed", "5")));
    EXPECT_EQ(read.getRToolMaximumSpeed(), 6888.0);
}

TEST(ToolCharacteristics, LoadMergesAndEndsTheSixteenBitLimit)
{
    ToolCharacteristics stored;
    stored.setTToolFamily(6);
    const std::string text = withoutLine(markupOf(stored), "rGearRatio");
    ToolCharacteristics read;
    read.setRGearRatio(27.5);
    read.setTMotorType(-4);
    read.setIsLimitedTo16BitValues(true);
    ASSERT_TRUE(readMarkup(read, withLine(text, "tMotorType", "999")));
    EXPECT_EQ(read.getRGearRatio(), 27.5); // not in the form: kept
    EXPECT_EQ(read.getTMotorType(), 999); // any value taken as it is
    EXPECT_EQ(read.getTToolFamily(), 6);
    EXPECT_FALSE(read.getIsLimitedTo16BitValues());
}

TEST(ToolCharacteristics, ConstructionClearAndPredicates)
{
    ToolCharacteristics tool;
    EXPECT_TRUE(tool.getIsMotorAndOutputInSameDirection());
    EXPECT_EQ(tool.getRGearRatio(), 0.0);
    EXPECT_EQ(tool.getTToolType(), 1);
    tool.setRToolMaximumSpeed(10.0);
    tool.setRZarkoFinalMaxSpeed(3.0);
    tool.setIsLimitedTo16BitValues(true);
    tool.getItsMotorParameters().setPsiM(4.0);
    tool.clear();
    EXPECT_FALSE(tool.getIsMotorAndOutputInSameDirection());
    for (double ratio : {tool.getRGearRatio(), tool.getRGearRatioAfterOutput(), tool.getRSecondGearRatio()})
        EXPECT_EQ(ratio, 1.0);
    EXPECT_EQ(tool.getRToolMaximumSpeed(), 0.0);
    EXPECT_EQ(tool.getRZarkoFinalMaxSpeed(), 0.0);
    EXPECT_FALSE(tool.getIsLimitedTo16BitValues());
    EXPECT_EQ(tool.getItsMotorParameters().getPsiM(), 0.0);

    struct Family {
        int32_t family;
        bool battery, kelvo2, wifi, wrench, nine;
    };
    for (const Family& f : std::vector<Family>{{0, false, false, false, false, false},
                                               {2, false, true, false, false, false},
                                               {3, false, false, false, false, false},
                                               {4, true, false, false, false, false},
                                               {6, true, false, false, false, false},
                                               {7, false, false, true, false, false},
                                               {8, false, false, false, true, false},
                                               {9, false, false, false, false, true}}) {
        SCOPED_TRACE(f.family);
        tool.setTToolFamily(f.family);
        tool.setIsToolKelvo2WithWinch(true);
        EXPECT_EQ(tool.isBatteryFamily(), f.battery);
        EXPECT_EQ(tool.isKelvo2Family(), f.kelvo2);
        EXPECT_EQ(tool.isKelvo2WithWinch(), f.kelvo2);
        EXPECT_EQ(tool.isWifiFamily(), f.wifi);
        EXPECT_EQ(tool.isDigitalWrenchFamily(), f.wrench);
        EXPECT_EQ(tool.isFamily9(), f.nine);
    }
    for (const auto& motor :
         std::vector<std::pair<int32_t, bool>>{{400, false}, {401, true}, {498, true}, {499, false}}) {
        tool.setTMotorType(motor.first);
        EXPECT_EQ(tool.isMotor400V(), motor.second) << motor.first;
    }

    // Pulse acceleration; no divisor gives 0.
    tool.getItsMotorParameters().setPulseFullSpeed(3000);
    tool.setUiToolMaximumAccelerationPulse(600);
    EXPECT_DOUBLE_EQ(tool.getPulseAcceleration(), 5000000.0);
    tool.setUiToolMaximumAccelerationPulse(0);
    EXPECT_EQ(tool.getPulseAcceleration(), 0.0);
}

TEST(ToolCharacteristics, PartialEquality)
{
    ToolCharacteristics a, b;
    b.setRGearRatio(12.0);
    b.setTToolFamily(4);
    b.getItsMotorParameters().setPsiM(1.0);
    EXPECT_TRUE(a == b);
    EXPECT_FALSE(a.tableEquals(b));
    b.setUsToolMaximumAcceleration(3);
    EXPECT_FALSE(a == b);
    b.setUsToolMaximumAcceleration(0);
    b.setRToolMaximumSpeed(1.0);
    EXPECT_FALSE(a == b);
    b.setRToolMaximumSpeed(0.0);
    b.getItsMotorTuneParametersCx4().setMotorPolePairsCx4(2);
    EXPECT_TRUE(a != b);
}

TEST(ToolCharacteristics, FlagsWord)
{
    struct Case {
        int32_t family;
        uint32_t flagBits; // bits 1 to 5 with every flag of the record set
    };
    for (const Case& c : std::vector<Case>{{0, 0x00}, {2, 0x32}, {3, 0x1E}, {7, 0x1E}, {8, 0x00}}) {
        SCOPED_TRACE(c.family);
        ToolCharacteristics tool;
        tool.setTToolFamily(c.family);
        tool.setTToolType(5);
        for (auto setter :
             {&ToolCharacteristics::setIsToolKelvo2WithWinch, &ToolCharacteristics::setIsToolKelvo2WithNewReverse,
              &ToolCharacteristics::setIsToolKelvo2WithYellowLed, &ToolCharacteristics::setIsPulseSupported,
              &ToolCharacteristics::setIsToolDisplayNotSupported, &ToolCharacteristics::setIsSoundSamplesNotSupported,
              &ToolCharacteristics::setIsPulseToolWithMaxTorqueAlgo})
            (tool.*setter)(true);
        const uint32_t word = tool.toFlagsWord();
        EXPECT_EQ(word, 0x80400001u | c.flagBits | (5u << 6) | (static_cast<uint32_t>(c.family) << 16));

        ToolCharacteristics read;
        read.fromFlagsWord(word);
        EXPECT_EQ(read.getTToolFamily(), c.family);
        EXPECT_EQ(read.getTToolType(), 5);
        EXPECT_TRUE(read.getIsMotorAndOutputInSameDirection());
        EXPECT_EQ(read.toFlagsWord(), word);
    }
}

} // namespace toolcharacteristicstest

#include "CurveTestSupport.h"
#include "LogCapture.h"
#include "SerializationForms.h"
#include "SerializationTestHelpers.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

using namespace curvetest;

namespace {

bool read(const std::string& bytes, Curve& curve, Enum_SerializationType type = SERIALIZATION_AUTODETECTION)
{
    SerializerFactoryScope factory;
    return curve.unserialize(bytes.data(), static_cast<int>(bytes.size()), type);
}

std::string written(const Curve& curve, Enum_SerializationType type)
{
    SerializerFactoryScope factory;
    if (type == SERIALIZATION_DATAOVERXML) { // written as text only
        RhpString text;
        EXPECT_TRUE(curve.serialize(text, type));
        return text.str();
    }
    RhpBinary out;
    EXPECT_TRUE(curve.serialize(out, type));
    return std::string(reinterpret_cast<const char*>(out.getData()), out.getLength());
}

std::string tabs(uint32_t n, uint32_t from = 0)
{
    std::string text;
    for (uint32_t i = from; i < from + n; ++i)
        text += "\t" + std::to_string(i);
    return text;
}

// A binary form of class Curve with the given count and arrays of n values.
std::string binaryForm(uint32_t count, uint32_t n, Enum_SerializationType type = SERIALIZATION_BINARY)
{
    std::vector<float> values(n);
    std::vector<int16_t> marks(n);
    for (uint32_t i = 0; i < n; ++i) {
        values[i] = static_cast<float>(i);
        marks[i] = static_cast<int16_t>(i);
    }
    ScriptedObject object("Curve");
    object.writeAttributes = [&](SerializerForAttributes& s) {
        const int placement = 1;
        s.serializeAttribute(14, "uiCurvePointCount", count);
        s.serializeAttribute(18, "sCtrlMarker", marks.data(), n, &placement, '\t');
        s.serializeAttribute(21, "sAngle", values.data(), n, 3, &placement, '\t');
    };
    const RhpBinary bytes = writeBinary(object, type);
    return std::string(reinterpret_cast<const char*>(bytes.getData()), bytes.getLength());
}

// Every operation of a curve stays within its buffers (the sanitizers watch this).
void exercise(const Curve& curve)
{
    std::vector<double> values(Curve::kBufferSize);
    std::vector<int32_t> marks(Curve::kBufferSize);
    for (int32_t s : {-1, 0, 1, 2, 1000}) {
        EXPECT_LE(curve.getNbPointsInStep(s), Curve::kBufferSize);
        double rMax = 0;
        curve.getStepTorque(values.data(), s, rMax);
        curve.getStepAngleAdditionalSensor(values.data(), s);
        curve.getStepCtrlMarker(marks.data(), s);
    }
    EXPECT_LE(curve.getNbSteps(), Curve::kBufferSize);
    const Curve copy(curve);
    EXPECT_EQ(copy, curve);
    written(curve, SERIALIZATION_MARKUP);
}

} // namespace

TEST(CurveBadInput, AStoredCountLargerThanTheArraysIsKeptWithinTheBuffers)
{
    struct Case {
        const char* stored;
        uint32_t count;
    } cases[] = {{"5", 5},  {"2004", 2004}, {"2005", 2004}, {"100000", 2004}, {"4294967295", 2004},
                 {"-1", 0}, {"many", 0}};
    for (const Case& c : cases) {
        Curve curve;
        ASSERT_TRUE(read(curveText(std::string("uiCurvePointCount : ") + c.stored + "\nsAngle : \t1.5\t2.5\n"), curve));
        EXPECT_EQ(curve.getUiCurvePointCount(), c.count) << c.stored;
        std::vector<double> expected(c.count, 0.0);
        for (std::size_t i = 0; i < 2 && i < expected.size(); ++i)
            expected[i] = 1.5 + static_cast<double>(i);
        EXPECT_EQ(step(curve, &Curve::getStepAngle), expected) << c.stored;
        exercise(curve);
    }

    for (Enum_SerializationType type : {SERIALIZATION_BINARY_BIGENDIAN, SERIALIZATION_BINARY_LITTLEENDIAN}) {
        for (uint32_t count : {7u, 2005u, 0xFFFFFFFFu}) {
            Curve curve;
            ASSERT_TRUE(read(binaryForm(count, 3, type), curve));
            EXPECT_EQ(curve.getUiCurvePointCount(), std::min(count, Curve::kBufferSize));
            EXPECT_EQ(markers(curve, &Curve::getStepCtrlMarker, -1)[2], 2);
            EXPECT_EQ(step(curve, &Curve::getStepAngle, -1)[3], 0.0);
            exercise(curve);
        }
    }
}

TEST(CurveBadInput, ArraysLongerThanTheBuffersKeepTheirFirstValues)
{
    SerializerFactoryScope factory;
    {
        Curve curve;
        LogCapture log;
        ASSERT_TRUE(read(curveText("uiCurvePointCount : 2100\nsAngle : " + tabs(2100) + "\n"), curve));
        EXPECT_TRUE(log.contains("Serialized attribute has more data than available space in class array"));
        EXPECT_EQ(curve.getUiCurvePointCount(), 2004u);
        const std::vector<double> angles = step(curve, &Curve::getStepAngle);
        EXPECT_EQ(angles.front(), 0.0);
        EXPECT_EQ(angles.back(), 2003.0);
        exercise(curve);
    }
    {
        Curve curve;
        LogCapture log;
        ASSERT_TRUE(read(binaryForm(2100, 2100), curve));
        EXPECT_TRUE(log.contains("More data in binary than available space in class"));
        EXPECT_EQ(markers(curve, &Curve::getStepCtrlMarker).back(), 2003);
        exercise(curve);
    }
}

TEST(CurveBadInput, NumbersSetByAProducerBeyondTheBuffersAreBounded)
{
    Curve curve;
    addRamp(curve, Curve::kBufferSize);
    struct Case {
        uint32_t first, count, counted;
    } cases[] = {{2000, 100, 4}, {2004, 1, 0}, {5000, 5, 0}, {1, 0xFFFFFFFFu, 2003}, {0xFFFFFFFFu, 2, 0}};
    for (const Case& c : cases) {
        curve.setUiFirstPointIndex(c.first);
        curve.setUiCurvePointCount(c.count);
        EXPECT_EQ(curve.getNbPointsInStep(-1), c.counted) << c.first << " " << c.count;
        const std::string text = written(curve, SERIALIZATION_MARKUP);
        Curve back;
        ASSERT_TRUE(read(text, back));
        EXPECT_EQ(step(back, &Curve::getStepAngle, -1).size(), std::min(c.count, Curve::kBufferSize));
        exercise(curve);
        Curve assigned;
        assigned = curve;
        EXPECT_EQ(assigned, curve);
    }
}

TEST(CurveBadInput, TruncatedFormsAreRefusedOrReadWithinTheBuffers)
{
    Curve full;
    fillFields(full);
    addRamp(full, 40);
    for (Enum_SerializationType type : serializationForms()) {
        const std::string bytes = written(full, type);
        for (std::size_t cut = 0; cut < bytes.size(); cut += (bytes.size() < 4000 ? 1 : 7)) {
            Curve curve;
            Enum_SerializationType as = type;
            SerializerFactoryScope factory;
            const bool ok = curve.unserialize(bytes.data(), static_cast<int>(cut), as);
            if (isBinaryForm(type)) {
                EXPECT_FALSE(ok) << serializationTypeText(type) << " cut at " << cut;
            }
            EXPECT_LE(curve.getUiCurvePointCount(), Curve::kBufferSize);
            exercise(curve);
        }
    }
}

TEST(CurveBadInput, RandomAndMutatedBytesNeverReachBeyondTheBuffers)
{
    Curve full;
    fillExample(full);
    std::mt19937 random(20240611u);
    std::vector<std::string> valid;
    for (Enum_SerializationType type : serializationForms())
        valid.push_back(written(full, type));

    const std::string alphabet = "<>/_:\t\n 0123456789-.eE+IdentuiCurvePointCountsAnglerCtrlMarkerfalsetrue";
    for (int round = 0; round < 400; ++round) {
        std::string bytes;
        if (round % 2 == 0) {
            // A valid form with a few bytes changed.
            bytes = valid[static_cast<std::size_t>(round / 2) % valid.size()];
            const int changes = 1 + static_cast<int>(random() % 6);
            for (int k = 0; k < changes; ++k) {
                const std::size_t at = random() % bytes.size();
                bytes[at] = (round % 4 == 0) ? static_cast<char>(random()) : alphabet[random() % alphabet.size()];
            }
        } else {
            bytes.resize(random() % 300);
            for (char& c : bytes)
                c = (round % 3 == 0) ? static_cast<char>(random()) : alphabet[random() % alphabet.size()];
            if (round % 5 == 0)
                bytes = "<" + bytes;
        }
        Curve curve;
        read(bytes, curve);
        EXPECT_LE(curve.getUiCurvePointCount(), Curve::kBufferSize);
        exercise(curve);
        for (Enum_SerializationType type : serializationForms()) {
            Curve typed;
            read(bytes, typed, type);
            EXPECT_LE(typed.getUiCurvePointCount(), Curve::kBufferSize);
            exercise(typed);
        }
    }
}

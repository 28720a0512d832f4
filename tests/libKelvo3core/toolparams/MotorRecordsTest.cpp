#include "LogCapture.h"
#include "SerializationForms.h"

#include "toolparams/MotorParameters.h"
#include "toolparams/MotorTuneParameters.h"
#include "toolparams/MotorTuneParametersCx4.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

namespace {

std::string hex(const uint8_t* bytes, std::size_t count)
{
    std::string text;
    for (std::size_t i = 0; i < count; ++i) {
        char cell[4];
        std::snprintf(cell, sizeof cell, "%02X", bytes[i]);
        text += (i == 0 ? "" : " ");
        text += cell;
    }
    return text;
}

std::vector<uint8_t> unhex(const std::string& text)
{
    std::vector<uint8_t> bytes;
    for (std::size_t i = 0; i + 1 < text.size(); i += 3)
        bytes.push_back(static_cast<uint8_t>(std::stoul(text.substr(i, 2), nullptr, 16)));
    return bytes;
}

RhpBinary bytesOf(uint32_t count, uint8_t first)
{
    RhpBinary bytes;
    for (uint32_t i = 0; i < count; ++i) {
        const uint8_t b = static_cast<uint8_t>(first + i);
        bytes.append(&b, 1);
    }
    return bytes;
}

// Values exact in single precision: revision 3.1, then value i of the 26 packed doubles is 0.5 + i.
void populate(MotorParameters& motor)
{
    motor.setRevision(3);
    motor.setRevisionMinor(1);
    const std::vector<void (MotorParameters::*)(const double&)> setters = {&MotorParameters::setPosPGain,
                                                                           &MotorParameters::setPosIGain,
                                                                           &MotorParameters::setPosControllerLimit,
                                                                           &MotorParameters::setSpeedPGain,
                                                                           &MotorParameters::setSpeedIGain,
                                                                           &MotorParameters::setSpeedDGain,
                                                                           &MotorParameters::setRotorInertia,
                                                                           &MotorParameters::setSpeedControllerLimit,
                                                                           &MotorParameters::setIQSetLimit,
                                                                           &MotorParameters::setIQPGain,
                                                                           &MotorParameters::setIQIGain,
                                                                           &MotorParameters::setPsiM,
                                                                           &MotorParameters::setRConst,
                                                                           &MotorParameters::setFRConst,
                                                                           &MotorParameters::setUQOutputLimit,
                                                                           &MotorParameters::setIDPGain,
                                                                           &MotorParameters::setIDIGain,
                                                                           &MotorParameters::setUDDecoup,
                                                                           &MotorParameters::setUDOutputLimit,
                                                                           &MotorParameters::setAngleSensorDelay,
                                                                           &MotorParameters::setTorquePGain,
                                                                           &MotorParameters::setTorqueIGain,
                                                                           &MotorParameters::setTorqueDGain,
                                                                           &MotorParameters::setTorqueControllerLimit,
                                                                           &MotorParameters::setTuneCurrent,
                                                                           &MotorParameters::setFullSpeed};
    for (std::size_t i = 0; i < setters.size(); ++i)
        (motor.*setters[i])(0.5 + static_cast<double>(i));
    motor.setPulseFullSpeed(1200);
    motor.setPulsePeriod(40);
}

const char* const kMotorRecord
    = "03 00 01 00 00 00 00 3F 00 00 C0 3F 00 00 20 40 00 00 60 40 00 00 90 40 00 00 B0 40 00 00 D0 40 00 00 F0 40 "
      "00 00 08 41 00 00 18 41 00 00 28 41 00 00 38 41 00 00 48 41 00 00 58 41 00 00 68 41 00 00 78 41 00 00 84 41 "
      "00 00 8C 41 00 00 94 41 00 00 9C 41 00 00 A4 41 00 00 AC 41 00 00 B4 41 00 00 BC 41 00 00 C4 41 00 00 CC 41";

} // namespace

TEST(MotorParameters, FullSpeedByRevisionPair)
{
    struct Case {
        uint16_t revision, minor;
        double expected;
        bool logged;
    };
    const std::vector<Case> cases = {{3, 0, 1000.0, false}, {3, 1, 1000.0, false}, {3, 2, 9550.0, false},
                                     {1, 4, 1000.0, false}, {3, 3, 0.0, true},     {2, 0, 0.0, true},
                                     {1, 3, 0.0, true},     {0, 0, 0.0, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.revision) + "." + std::to_string(c.minor));
        MotorParameters motor;
        motor.setRevision(c.revision);
        motor.setRevisionMinor(c.minor);
        motor.setFullSpeed(1000.0);
        LogCapture log;
        EXPECT_DOUBLE_EQ(motor.getFullSpeed(), c.expected);
        const std::string message = "Don't how to manage fullSpeed with rev=" + std::to_string(c.revision)
                                    + " and minorRev=" + std::to_string(c.minor);
        EXPECT_EQ(log.contains(message), c.logged) << log.text();
    }
}

TEST(MotorParameters, PackedRecordGoldenBytesBothWays)
{
    MotorParameters motor;
    populate(motor);
    MotorParameters::PackedRecord record;
    record.fill(0xAA);
    motor.toPackedData(record);
    EXPECT_EQ(hex(record.data(), record.size()), kMotorRecord);

    // Read back into a record with pulse values of its own: those stay, the rest is the packed content.
    MotorParameters read;
    read.setPulseFullSpeed(1200);
    read.setPulsePeriod(40);
    const std::vector<uint8_t> bytes = unhex(kMotorRecord);
    ASSERT_EQ(bytes.size(), MotorParameters::kPackedSize);
    ASSERT_TRUE(read.fromPackedData(bytes.data(), bytes.size()));
    EXPECT_TRUE(read.tableEquals(motor));
    EXPECT_DOUBLE_EQ(read.getFullSpeed(), 25.5);

    // A record of another length is refused and changes nothing.
    MotorParameters untouched;
    populate(untouched);
    EXPECT_FALSE(untouched.fromPackedData(bytes.data(), bytes.size() - 1));
    EXPECT_FALSE(untouched.fromPackedData(nullptr, MotorParameters::kPackedSize));
    EXPECT_TRUE(untouched.tableEquals(motor));
}

TEST(MotorParameters, EqualityClearAndMergingLoad)
{
    MotorParameters a, b;
    populate(a);
    populate(b);
    EXPECT_TRUE(a == b);
    a.setPosPGain(std::nan(""));
    b.setPosPGain(std::nan(""));
    EXPECT_FALSE(a == b); // a value that is not a number equals nothing

    // An unknown revision pair does not hide a different stored full speed.
    MotorParameters c, d;
    c.setRevision(7);
    d.setRevision(7);
    d.setFullSpeed(5.0);
    EXPECT_FALSE(c.tableEquals(d));

    // Loading overwrites only what the stored form holds.
    SerializerFactoryScope factory;
    MotorParameters stored;
    stored.setPsiM(2.5);
    RhpString text;
    ASSERT_TRUE(stored.serialize(text, SERIALIZATION_MARKUP));
    std::string markup = text.str();
    const std::size_t at = markup.find("tuneCurrent");
    ASSERT_NE(at, std::string::npos);
    markup.erase(at, markup.find('\n', at) - at + 1);
    MotorParameters merged;
    populate(merged);
    Enum_SerializationType detect = SERIALIZATION_AUTODETECTION;
    ASSERT_TRUE(merged.unserialize(RhpString(markup), detect));
    EXPECT_EQ(merged.getPsiM(), 2.5);
    EXPECT_EQ(merged.getTuneCurrent(), 24.5);
    EXPECT_EQ(merged.getPosPGain(), 0.0);

    merged.clear();
    EXPECT_TRUE(merged.tableEquals(MotorParameters()));
}

TEST(MotorTuneParameters, PackedRecordGoldenBytesBothWays)
{
    MotorTuneParameters tune;
    tune.setRevisionMajor(2);
    tune.setRevisionMinor(7);
    tune.setElectricalOffset(-300);
    tune.setZef3Check(0x1234);
    tune.setMotorPolePairs(4);
    tune.setAngleDelay(-1);
    tune.getCorrTable() = bytesOf(64, 0x10);
    tune.setCorrTableFormat(3);
    tune.setPsiM(-123456);
    MotorTuneParameters::PackedRecord record;
    record.fill(0xAA);
    tune.toPackedData(record);
    const std::string golden
        = "02 00 07 00 D4 FE 34 12 04 00 FF FF 10 11 12 13 14 15 16 17 18 19 1A 1B 1C 1D 1E 1F 20 21 22 23 24 25 26 27 "
          "28 29 2A 2B 2C 2D 2E 2F 30 31 32 33 34 35 36 37 38 39 3A 3B 3C 3D 3E 3F 40 41 42 43 44 45 46 47 48 49 4A 4B "
          "4C 4D 4E 4F 03 00 00 00 C0 1D FE FF";
    EXPECT_EQ(hex(record.data(), record.size()), golden);

    // Read into a record that already holds a table: the table is replaced, not extended.
    MotorTuneParameters read;
    read.getCorrTable() = bytesOf(64, 0x80);
    const std::vector<uint8_t> bytes = unhex(golden);
    ASSERT_TRUE(read.fromPackedData(bytes.data(), bytes.size()));
    EXPECT_EQ(read.getCorrTable().getLength(), 64u);
    EXPECT_TRUE(read.tableEquals(tune));

    // 16-bit fields: revisions unsigned, the others signed.
    std::vector<uint8_t> wide = bytes;
    wide[0] = wide[1] = 0xFF;
    ASSERT_TRUE(read.fromPackedData(wide.data(), wide.size()));
    EXPECT_EQ(read.getRevisionMajor(), 65535);
    EXPECT_EQ(read.getAngleDelay(), -1);
    EXPECT_FALSE(read.fromPackedData(wide.data(), 83));
}

TEST(MotorTuneParameters, TableFieldTakesTheFirstBytesAndZeroesTheRest)
{
    struct Case {
        uint32_t length;
        uint32_t copied; // into the 64-byte table
        uint32_t copiedCx4; // into the 100-byte table
    };
    for (const Case& c : std::vector<Case>{{0, 0, 0}, {10, 10, 10}, {64, 64, 64}, {80, 64, 80}, {120, 64, 100}}) {
        SCOPED_TRACE(c.length);
        MotorTuneParameters tune;
        tune.getCorrTable() = bytesOf(c.length, 1);
        MotorTuneParameters::PackedRecord record;
        record.fill(0xAA);
        tune.toPackedData(record);
        for (uint32_t i = 0; i < MotorTuneParameters::kTableSize; ++i)
            EXPECT_EQ(record[12 + i], i < c.copied ? static_cast<uint8_t>(1 + i) : 0) << i;

        MotorTuneParametersCx4 cx4;
        cx4.getAngleLinearTableCx4() = bytesOf(c.length, 1);
        MotorTuneParametersCx4::PackedRecord cx4Record;
        cx4Record.fill(0xAA);
        EXPECT_EQ(cx4.toPackedData(cx4Record), c.copiedCx4);
        for (uint32_t i = 0; i < MotorTuneParametersCx4::kTableSize; ++i)
            EXPECT_EQ(cx4Record[12 + i], i < c.copiedCx4 ? static_cast<uint8_t>(1 + i) : 0) << i;
    }
}

TEST(MotorTuneParametersCx4, PackedRecordGoldenBytesBothWays)
{
    MotorTuneParametersCx4 tune;
    tune.setRevisionMajorCx4(1);
    tune.setRevisionMinorCx4(65535);
    tune.setRotorPositionOffsetCx4(-2);
    tune.setAngleDelayCoefCx4(0.75);
    tune.getAngleLinearTableCx4() = bytesOf(100, 0x00);
    tune.setMotorPolePairsCx4(-3);
    MotorTuneParametersCx4::PackedRecord record;
    record.fill(0xAA);
    EXPECT_EQ(tune.toPackedData(record), 100u);
    std::string golden = "01 00 FF FF FE FF FF FF 00 00 40 3F";
    for (int i = 0; i < 100; ++i)
        golden += " " + hex(reinterpret_cast<const uint8_t*>(std::string(1, static_cast<char>(i)).data()), 1);
    golden += " FD FF 00 00";
    EXPECT_EQ(hex(record.data(), record.size()), golden);

    MotorTuneParametersCx4 read;
    read.getAngleLinearTableCx4() = bytesOf(100, 7);
    const std::vector<uint8_t> bytes = unhex(golden);
    ASSERT_TRUE(read.fromPackedData(bytes.data(), bytes.size()));
    EXPECT_EQ(read.getAngleLinearTableCx4().getLength(), 100u);
    EXPECT_TRUE(read.tableEquals(tune));
    EXPECT_FALSE(read.fromPackedData(bytes.data(), 115));
}

TEST(MotorRecords, Dumps)
{
    MotorTuneParameters tune;
    tune.setAngleDelay(-2);
    tune.setPsiM(9);
    tune.getCorrTable() = bytesOf(18, 0);
    EXPECT_EQ(tune.dump().str(), "MotorTuneParameters\n"
                                 "  angleDelay : -2\n"
                                 "  corrTable : \n"
                                 "     00 01 02 03 04 05 06 07 08 09 0A 0B 0C 0D 0E 0F\n"
                                 "\n0000 00 01 02 03 04 05 06 07 08 09 0A 0B 0C 0D 0E 0F "
                                 "\n0010 10 11 \n\n"
                                 "  corrTableFormat : 0\n"
                                 "  electricalOffset : 0\n"
                                 "  motorPolePairs : 0\n"
                                 "  psiM : 9\n"
                                 "  zef3Check : 0\n"
                                 "  revisionMajor : 0\n"
                                 "  revisionMinor : 0\n");
    MotorTuneParametersCx4 cx4;
    EXPECT_EQ(cx4.dump().str(), "MotorTuneParametersCx4\n"
                                "  angleDelayCoefCx4 : 0\n"
                                "  angleLinearTableCx4 : \n"
                                "     00 01 02 03 04 05 06 07 08 09 0A 0B 0C 0D 0E 0F\n"
                                "empty buffer\n\n\n"
                                "  motorPolePairsCx4 : 0\n"
                                "  revisionMajorCx4 : 0\n"
                                "  revisionMinorCx4 : 0\n"
                                "  rotorPositionOffsetCx4 : 0\n");
    MotorParameters populated;
    populate(populated);
    const std::string motor = populated.dump().str();
    EXPECT_EQ(motor.rfind("MotorParameters\n  angleSensorDelay : 19.5\n  fRConst : 13.5\n", 0), 0u);
    EXPECT_NE(motor.find("\n  fullSpeed : 25.5\n  iDIGain : 16.5\n"), std::string::npos);
    EXPECT_NE(motor.find("\n  pulseFullSpeed : 1200\n"), std::string::npos);
    EXPECT_EQ(motor.substr(motor.size() - 30), "  pulseForcedReverseDelay : 0\n");
}

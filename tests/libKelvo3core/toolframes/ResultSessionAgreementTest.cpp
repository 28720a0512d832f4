// A tool session reads its result records through one adapter and one set of tool parameters: the record codecs
// keep the accessory block they read last, and every record's values convert through the tool's factors worked
// out once for that record. Each record must still decode to the very values (bit for bit) that a decode from
// scratch gives: a fresh adapter and the tool parameters as they stood before the record, the conversions through
// the tool's own getOSKA... functions. Over the fuzz corpus and over sessions whose accessory bytes, tool family,
// gear factors and hand-changed accessory vary between records.
#include "BTSeedModel.h"
#include "BTSoundRecords.h"
#include "LogLevelScope.h"

#include "base/Loggable.h"
#include "base/RhpBinary.h"
#include "results/Result.h"
#include "serialization/binary/BinarySerializer.h"
#include "toolframes/BTFrameEnvelope.h"
#include "toolframes/BTRawUnits.h"
#include "toolframes/BatteryToolAPIAdapter.h"
#include "toolparams/RemovableAccessory.h"
#include "toolparams/ToolParameters.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <limits>
#include <memory>
#include <string>
#include <vector>

namespace resultsessiontest {

using Bytes = std::vector<uint8_t>;

Bytes binaryOf(const Serializable& object)
{
    BinarySerializer serializer;
    RhpBinary out;
    EXPECT_TRUE(serializer.serialize(object, out, SERIALIZATION_BINARY));
    return Bytes(out.getData(), out.getData() + out.getLength());
}

// What a decode gives: the status, the corrupted flag, the result's and the tool's accessory's binary forms.
struct Decoded {
    int32_t status = 0;
    int32_t corrupted = 0;
    Bytes result;
    Bytes accessory;
};

Decoded decodeWith(BatteryToolAPIAdapter& adapter, const RhpBinary& record, ToolParameters& tool)
{
    Decoded made;
    Result result;
    made.status = adapter.extractFrameResult(result, record, tool, 1, 1, made.corrupted);
    made.result = binaryOf(result);
    if (tool.getItsRemovableAccessory() != nullptr)
        made.accessory = binaryOf(*tool.getItsRemovableAccessory());
    return made;
}

// One record of a session, and what happens to the session's tool parameters before it.
struct SessionRecord {
    RhpBinary record;
    std::function<void(ToolParameters&)> before;
};

// Every record through the session's adapter and tool parameters, and from scratch; the same decodes.
void expectSessionAgrees(int32_t version, const std::vector<SessionRecord>& records)
{
    LogLevelScope quiet(Loggable::CRITICAL);
    BatteryToolAPIAdapter session(static_cast<Enum_BTAPIVersion>(version));
    ToolParameters tool = BTSeedModel::batteryTool();
    for (std::size_t n = 0; n < records.size(); ++n) {
        SCOPED_TRACE("version " + std::to_string(version) + ", record " + std::to_string(n));
        if (records[n].before)
            records[n].before(tool);
        ToolParameters scratchTool(tool);
        BatteryToolAPIAdapter scratch(static_cast<Enum_BTAPIVersion>(version));
        const Decoded expected = decodeWith(scratch, records[n].record, scratchTool);
        const Decoded decoded = decodeWith(session, records[n].record, tool);
        EXPECT_EQ(decoded.status, expected.status);
        EXPECT_EQ(decoded.corrupted, expected.corrupted);
        EXPECT_TRUE(decoded.result == expected.result);
        EXPECT_TRUE(decoded.accessory == expected.accessory);
    }
}

// The length field and CRC made right again after a change.
RhpBinary sealed(Bytes bytes)
{
    const uint32_t length = static_cast<uint32_t>(bytes.size());
    bytes[0] = static_cast<uint8_t>(length >> 8);
    bytes[1] = static_cast<uint8_t>(length);
    const uint16_t crc = BTFrameEnvelope::crcOf(bytes.data(), length - 2);
    bytes[length - 2] = static_cast<uint8_t>(crc >> 8);
    bytes[length - 1] = static_cast<uint8_t>(crc);
    return RhpBinary(bytes.data(), length);
}

Bytes bytesOf(const RhpBinary& record)
{
    return Bytes(record.getData(), record.getData() + record.getLength());
}

// The record with a big-endian 32-bit field at the offset replaced.
RhpBinary withU32(const RhpBinary& record, uint32_t offset, uint32_t value)
{
    Bytes bytes = bytesOf(record);
    for (uint32_t i = 0; i < 4; ++i)
        bytes[offset + i] = static_cast<uint8_t>(value >> (8 * (3 - i)));
    return sealed(bytes);
}

void setFamily(ToolParameters& tool, int32_t family)
{
    tool.getItsToolCharacteristics().setTToolFamily(family);
}

TEST(ResultSessionAgreement, FuzzCorpusResultRecords)
{
    const std::filesystem::path corpus = std::filesystem::path(KELVO_TEST_SOURCE_DIR) / "../../fuzz/corpus_bt_adapter";
    ASSERT_TRUE(std::filesystem::is_directory(corpus));
    // The corpus's result records by version, in name order, each once as stored and once resealed.
    std::vector<SessionRecord> byVersion[256];
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::directory_iterator(corpus))
        files.push_back(entry.path());
    std::sort(files.begin(), files.end());
    std::size_t found = 0;
    for (const auto& file : files) {
        std::ifstream in(file, std::ios::binary);
        const Bytes data{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
        if (data.size() < 6 || (data[0] & 0x7F) != 0)
            continue;
        const Bytes record(data.begin() + 2, data.end());
        byVersion[data[1]].push_back({RhpBinary(record.data(), static_cast<uint32_t>(record.size())), nullptr});
        byVersion[data[1]].push_back({sealed(record), nullptr});
        ++found;
    }
    EXPECT_GE(found, 20u);
    for (int32_t version = 0; version < 256; ++version) {
        if (!byVersion[version].empty())
            expectSessionAgrees(version, byVersion[version]);
    }
}

// Offsets of the tightening-library block (the accessory block 8 bytes into it) of the newest record layouts.
struct Layout {
    int32_t version;
    uint32_t library;
};

TEST(ResultSessionAgreement, HostileSessions)
{
    const auto handChangedAccessory = [](ToolParameters& tool) {
        if (tool.getItsRemovableAccessory() != nullptr)
            tool.getItsRemovableAccessory()->setRGearRatio(2.5);
    };
    const auto cabled = [](ToolParameters& tool) {
        setFamily(tool, 1);
        tool.getItsToolCharacteristics().setRGearRatio(7.25);
    };
    const auto batteryWithOutputAccessory = [](ToolParameters& tool) {
        setFamily(tool, 5);
        tool.getItsToolAccessoryConfiguration().setIsToolEquippedOfATorqueMultiplier(true);
        tool.getItsToolAccessoryConfiguration().setRGearRatio(3.3);
    };
    const auto noGear = [](ToolParameters& tool) { tool.getItsToolCharacteristics().setRGearRatio(0.0); };
    const auto ownCalibration = [](ToolParameters& tool) {
        tool.getItsToolCharacteristics().setRGearRatio(11.0);
        tool.getItsEmbeddedTorqueTransducer(0)->setCalibrationValue(0.0);
    };
    for (const Layout& layout : {Layout{57, 98}, Layout{58, 98}, Layout{60, 126}, Layout{62, 126}}) {
        const RhpBinary tightening = BTSoundRecords::result(layout.version, 7, 1, 10);
        const RhpBinary loosening = BTSoundRecords::result(layout.version, 8, 2);
        ASSERT_FALSE(tightening.isEmpty());
        const uint32_t accessory = layout.library + 8;
        // Another gear ratio (x 10000), then another calibration coefficient (x 65536), in the accessory block.
        const RhpBinary otherGear = withU32(tightening, accessory + 8, 42000);
        const RhpBinary otherCoefficient = withU32(otherGear, accessory, 70000);
        const RhpBinary otherCalibration = withU32(tightening, layout.library, 123456);
        expectSessionAgrees(layout.version, {
                                                {tightening, nullptr},
                                                {tightening, nullptr},
                                                {otherGear, nullptr},
                                                {tightening, nullptr},
                                                {otherCoefficient, nullptr},
                                                {otherCoefficient, handChangedAccessory},
                                                {loosening, nullptr},
                                                {tightening, cabled},
                                                {otherGear, batteryWithOutputAccessory},
                                                {otherGear, noGear},
                                                {otherCalibration, ownCalibration},
                                                {tightening, nullptr},
                                                {BTSoundRecords::result(layout.version, 9, 3), nullptr},
                                                {withU32(loosening, accessory + 8, 0), nullptr},
                                                {tightening, nullptr},
                                            });
    }
}

// Every conversion of the record's units gives the same double as the tool's own conversion.
TEST(ResultSessionAgreement, UnitsConvertToTheToolsOwnDoubles)
{
    LogLevelScope quiet(Loggable::CRITICAL);
    using Conv = BTRawUnits::Conversion;
    struct Tool {
        const char* name;
        std::function<void(ToolParameters&)> change;
    };
    const Tool tools[] = {
        {"battery", nullptr},
        {"cabled", [](ToolParameters& t) { setFamily(t, 2); }},
        {"accessory gear",
         [](ToolParameters& t) {
             RemovableAccessory accessory;
             accessory.setRGearRatio(3.7);
             accessory.setRCalibrationValueCoeff(1.0625);
             t.setItsRemovableAccessory(accessory);
         }},
        {"output accessory",
         [](ToolParameters& t) {
             t.getItsToolAccessoryConfiguration().setIsToolEquippedOfACrowfoot(true);
             t.getItsToolAccessoryConfiguration().setRGearRatio(1.9);
         }},
        {"cabled output accessory",
         [](ToolParameters& t) {
             setFamily(t, 1);
             t.getItsToolAccessoryConfiguration().setIsToolEquippedOfACrowfoot(true);
             t.getItsToolAccessoryConfiguration().setRGearRatio(0.3);
         }},
        {"odd gear", [](ToolParameters& t) { t.getItsToolCharacteristics().setRGearRatio(13.0 / 7.0); }},
        {"no gear", [](ToolParameters& t) { t.getItsToolCharacteristics().setRGearRatio(0.0); }},
        {"no output gear",
         [](ToolParameters& t) {
             t.getItsToolAccessoryConfiguration().setIsToolEquippedOfACrowfoot(true);
             t.getItsToolAccessoryConfiguration().setRGearRatio(0.0);
         }},
    };
    const int64_t raws[] = {0, 1, -1, 7, 4096, -12345, 65535, 1000003, -98765432, 2147483647, -2147483647 - 1};
    const double calibrations[] = {0.0, 768.0, 1234.5678, 1.0 / 3.0};
    const auto same = [](double a, double b) { return std::memcmp(&a, &b, sizeof a) == 0; };
    for (const Tool& made : tools) {
        ToolParameters tool = BTSeedModel::batteryTool();
        if (made.change)
            made.change(tool);
        for (const double calibration : calibrations) {
            const BTRawUnits units(tool, calibration);
            for (const int64_t raw : raws) {
                SCOPED_TRACE(std::string(made.name) + " c=" + std::to_string(calibration)
                             + " raw=" + std::to_string(raw));
                const int32_t r = static_cast<int32_t>(raw);
                EXPECT_TRUE(same(units.convert(Conv::None, raw), static_cast<double>(raw)));
                EXPECT_TRUE(same(units.convert(Conv::Angle, raw), tool.getOSKAAngle(r)));
                EXPECT_TRUE(same(units.convert(Conv::Torque, raw), tool.getOSKATorque(r, calibration)));
                EXPECT_TRUE(same(units.convert(Conv::Current, raw), tool.getOSKACurrent(r)));
                EXPECT_TRUE(same(units.convert(Conv::Time, raw), tool.getOSKATime(static_cast<uint32_t>(raw))));
                EXPECT_TRUE(same(units.convert(Conv::Speed, raw), tool.getOSKASpeed(r)));
                EXPECT_TRUE(same(units.convert(Conv::TorqueRate, raw), tool.getOSKATorqueRate(r, calibration)));
            }
        }
    }
}

} // namespace resultsessiontest

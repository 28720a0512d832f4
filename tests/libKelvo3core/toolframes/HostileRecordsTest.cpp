// The battery tool's records read through the API adapter, every codec class of its selection table in turn,
// against hostile records: sound records cut short, with a wrong length or CRC, with each field in turn at its
// largest value (the CRC made right again), random sealed payloads and random buffers. Each gives the statuses of
// its kind and no codec reads outside the record (run under the address sanitizer too: `make asan`).
#include "BTAdapterExtracts.h"
#include "BTRecordWriter.h"
#include "BTSeedModel.h"
#include "BTSoundRecords.h"
#include "LogLevelScope.h"

#include "base/RhpBinary.h"
#include "toolframes/BTFrameCurve.h"
#include "toolframes/BTFrameEnvelope.h"
#include "toolframes/BTFrameResult.h"
#include "toolframes/BatteryToolAPIAdapter.h"
#include "toolparams/ToolParameters.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <memory>
#include <random>
#include <set>
#include <string>
#include <vector>

namespace hostilerecordstest {

const int32_t kUnit = 3;
const int32_t kSpindle = 1;
// Fields of a curve record lie before its sample ring.
const uint32_t kCurveHead = 512;

using Bytes = std::vector<uint8_t>;

// A codec class of the adapter's selection table, read through an adapter of the class's first version.
struct Codec {
    const BatteryToolAPIAdapter::SelectionRow* row;
    BTAdapterOperation operation;
    std::shared_ptr<BatteryToolAPIAdapter> adapter;

    const char* className() const { return row->codecClass; }
    uint32_t version() const { return row->firstVersion; }
    bool isResult() const { return operation == BTAdapterOperation::Result; }
};

// The largest record size the codec's check accepts.
template <typename Check>
uint32_t largestAccepted(const Check& accepts)
{
    uint32_t low = 0;
    uint32_t high = 0xFFFF;
    while (low < high) {
        const uint32_t middle = (low + high + 1) / 2;
        if (accepts(middle))
            low = middle;
        else
            high = middle - 1;
    }
    return low;
}

void putCrc(Bytes& f)
{
    const uint32_t length = static_cast<uint32_t>(f.size());
    const uint16_t crc = BTFrameEnvelope::crcOf(f.data(), length - 2);
    f[length - 2] = static_cast<uint8_t>(crc >> 8);
    f[length - 1] = static_cast<uint8_t>(crc);
}

class HostileRecords : public testing::Test {
protected:
    HostileRecords() : quiet(Loggable::CRITICAL), tool(BTSeedModel::batteryTool()) {}

    // Reads a copy of the bytes held in a buffer of their exact size (the tool parameters keep the accessory
    // of the last record read: the statuses do not depend on it).
    int32_t decode(const Codec& codec, BTAdapterOperation operation, const Bytes& bytes)
    {
        RhpBinary record(bytes.data(), static_cast<uint32_t>(bytes.size()));
        return BTAdapterExtracts::run(*codec.adapter, operation, record, reading);
    }
    int32_t decode(const Codec& codec, const Bytes& bytes) { return decode(codec, codec.operation, bytes); }
    static uint32_t largestRecord(const Codec& codec)
    {
        if (codec.isResult()) {
            const BTFrameResult* frame = codec.adapter->getItsBTFrameResult();
            return largestAccepted([frame](uint32_t size) { return frame->checkSize(size); });
        }
        const BTFrameCurve* frame = codec.adapter->getItsBTFrameCurve();
        return largestAccepted([frame](uint32_t size) { return frame->checkSize(size); });
    }
    // A record the tool of the codec's version writes: a tightening with ten steps or a wrapped curve of the
    // samples. Empty when no writer knows the version.
    Bytes soundRecord(const Codec& codec, uint32_t seed, uint32_t curvePoints = 200)
    {
        const int32_t version = static_cast<int32_t>(codec.version());
        const RhpBinary written = codec.isResult() ? BTSoundRecords::result(version, seed, 1, 10)
                                                   : BTSoundRecords::curve(
                                                       version, seed, curvePoints,
                                                       BTCurveRing{curvePoints * 24, curvePoints * 10, 0x0F0F, 0x55});
        return Bytes(written.getData(), written.getData() + written.getLength());
    }
    // A frame of the size whose payload is random and whose length and CRC are right.
    Bytes randomSealed(uint32_t size)
    {
        Bytes f(size);
        for (uint8_t& b : f)
            b = static_cast<uint8_t>(noise());
        BTRecordWriter::seal(f);
        return f;
    }
    // The result and curve codecs (the framed records).
    static std::vector<Codec> framedCodecs()
    {
        std::vector<Codec> found;
        for (size_t i = 0; i < BatteryToolAPIAdapter::selectionRowCount(); ++i) {
            const BatteryToolAPIAdapter::SelectionRow& row = BatteryToolAPIAdapter::selectionRows()[i];
            const bool result = std::strcmp(row.member, "itsBTFrameResult") == 0;
            if (result || std::strcmp(row.member, "itsBTFrameCurve") == 0)
                found.push_back(
                    {&row, result ? BTAdapterOperation::Result : BTAdapterOperation::Curve,
                     std::make_shared<BatteryToolAPIAdapter>(static_cast<Enum_BTAPIVersion>(row.firstVersion))});
        }
        return found;
    }

    LogLevelScope quiet;
    ToolParameters tool;
    ToolParameters reading{tool};
    std::mt19937 noise{52};
};

TEST_F(HostileRecords, EveryResultAndCurveCodecIsReachedThroughTheAdapterOfItsFirstVersion)
{
    std::set<std::string> classes;
    const std::vector<Codec> codecs = framedCodecs();
    for (const Codec& codec : codecs) {
        SCOPED_TRACE(codec.className());
        classes.insert(codec.className());
        EXPECT_GT(largestRecord(codec), BTFrameEnvelope::MINIMUM_FRAME_SIZE);
        const Bytes sound = soundRecord(codec, 100);
        if (!sound.empty()) {
            EXPECT_EQ(decode(codec, sound), 0) << "the writer's record reads";
        }
    }
    // Each class once, the oldest and the newest among them (eleven result and seven curve layouts).
    EXPECT_EQ(classes.size(), codecs.size());
    EXPECT_EQ(classes.size(), 18u);
    EXPECT_TRUE(classes.count("BTFrameResultV32") == 1 && classes.count("BTFrameCurveV56") == 1);
}

TEST_F(HostileRecords, CutWronglySizedAndWronglySealedRecordsGiveTheEnvelopeStatuses)
{
    for (const Codec& codec : framedCodecs()) {
        SCOPED_TRACE(codec.className());
        const uint32_t largest = largestRecord(codec);
        for (uint32_t seed = 0; seed < 2; ++seed) {
            Bytes sound = soundRecord(codec, 200 + seed);
            if (sound.empty())
                sound = randomSealed(largest);
            else
                ASSERT_EQ(decode(codec, sound), 0) << "the writer's record reads";
            const uint32_t length = static_cast<uint32_t>(sound.size());
            ASSERT_LE(length, largest);

            // Cut anywhere before its end: too short for its length (or for a length at all).
            for (uint32_t cut : {0u, 1u, 3u, 4u, length / 2, length - 2, length - 1})
                EXPECT_EQ(decode(codec, Bytes(sound.begin(), sound.begin() + cut)), 8) << "cut to " << cut;
            // A length field above the buffer, and lengths of 0 to 3.
            for (uint32_t declared : {length + 1, 0xFFFFu, 0u, 3u}) {
                Bytes f = sound;
                f[0] = static_cast<uint8_t>(declared >> 8);
                f[1] = static_cast<uint8_t>(declared);
                EXPECT_EQ(decode(codec, f), 8) << "length field " << declared;
            }
            // One bit changed in the head, in the last payload byte or in the CRC.
            for (uint32_t at : {2u, length / 2, length - 3, length - 2, length - 1}) {
                Bytes f = sound;
                f[at] ^= 0x10;
                EXPECT_EQ(decode(codec, f), 9) << "bit changed at " << at;
            }
            // Bytes after the record are not read: the record still reads as it did.
            Bytes longer = sound;
            longer.resize(length + 64, 0xA5);
            EXPECT_EQ(decode(codec, longer), decode(codec, sound));
        }
        // Longer than the codec's largest record, length and CRC right: read within the work area (9 from a CRC
        // inside the payload).
        for (uint32_t over : {1u, 2u, 1000u}) {
            if (largest + over > 0xFFFF)
                continue;
            const int32_t status = decode(codec, randomSealed(largest + over));
            EXPECT_TRUE(status == 0 || status == 7 || status == 8 || status == 9) << status;
        }
    }
}

TEST_F(HostileRecords, FieldsAtTheirLargestAndRandomPayloadsCannotSteerReadsOutsideTheRecord)
{
    for (const Codec& codec : framedCodecs()) {
        SCOPED_TRACE(codec.className());
        Bytes sound = soundRecord(codec, 300, 40);
        if (sound.empty())
            sound = randomSealed(largestRecord(codec));
        const uint32_t length = static_cast<uint32_t>(sound.size());
        const uint32_t fields = !codec.isResult() ? std::min(kCurveHead, length - 2) : length - 2;
        // Every 16-bit field (and the high half of every wider one) at 0xFFFF in turn, and every other one at
        // 0x7FFF (the largest signed) or its first byte at 0x80 (the most negative signed byte): a count,
        // position or index of the record at its largest. The envelope's CRC is right, so the answers are the
        // payload's own (9 from a CRC inside it, as the curve's final CRC); no answer may come from outside the
        // record.
        for (uint32_t at = 2; at + 1 < fields; ++at) {
            const uint8_t second = at % 2 == 0 ? uint8_t(0x7F) : uint8_t(0x80);
            for (const uint8_t high : {uint8_t(0xFF), second}) {
                Bytes f = sound;
                f[at] = high;
                f[at + 1] = high == 0x80 ? f[at + 1] : 0xFF;
                putCrc(f);
                const int32_t status = decode(codec, f);
                ASSERT_TRUE(status == 0 || status == 7 || status == 8 || status == 9)
                    << "0x" << std::hex << int(high) << " at " << std::dec << at << ": " << status;
            }
        }
        // Random payloads of random sizes with a right length and CRC.
        const uint32_t largest = largestRecord(codec);
        for (int i = 0; i < 100; ++i) {
            const uint32_t size = BTFrameEnvelope::MINIMUM_FRAME_SIZE + noise() % (largest - 3);
            const int32_t status = decode(codec, randomSealed(size));
            ASSERT_TRUE(status == 0 || status == 7 || status == 8 || status == 9) << "size " << size << ": " << status;
        }
    }
}

// Every extract operation of every version where some codec changes (and of the versions before the first and
// after the last) answers random buffers of any length with a status.
TEST_F(HostileRecords, EveryExtractAnswersRandomBuffersOfAnyLengthWithAStatus)
{
    std::set<uint32_t> versions = {31, 63};
    for (size_t i = 0; i < BatteryToolAPIAdapter::selectionRowCount(); ++i)
        versions.insert(BatteryToolAPIAdapter::selectionRows()[i].firstVersion);
    const std::set<int32_t> statuses = {0, 1, 5, 7, 8, 9, 12};
    for (uint32_t version : versions) {
        Codec any{nullptr, BTAdapterOperation::Result,
                  std::make_shared<BatteryToolAPIAdapter>(static_cast<Enum_BTAPIVersion>(version))};
        for (uint8_t op = 0; op < BTAdapterExtracts::count; ++op) {
            const auto operation = static_cast<BTAdapterOperation>(op);
            SCOPED_TRACE(std::string(BTAdapterExtracts::name(operation)) + " of version " + std::to_string(version));
            for (uint32_t n : {0u, 1u, 2u, 3u, 4u, 6u, 8u, 16u, 17u, 40u, 255u, 1024u}) {
                Bytes f(n);
                for (uint8_t& b : f)
                    b = static_cast<uint8_t>(noise());
                const int32_t status = decode(any, operation, f);
                EXPECT_EQ(statuses.count(status), 1u) << n << " bytes: " << status;
            }
        }
    }
}

} // namespace hostilerecordstest

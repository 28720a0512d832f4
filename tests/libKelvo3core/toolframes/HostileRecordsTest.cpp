// Every codec of the battery tool's record table (BTCodecTable) against hostile records: sound records cut short,
// with a wrong length or CRC, with each field in turn at its largest value (the CRC made right again), random
// sealed payloads and random buffers. Each gives the statuses of its kind and no codec reads outside the record
// (run under the address sanitizer too: `make asan`).
#include "BTCodecTable.h"
#include "BTRecordWriter.h"
#include "BTSeedModel.h"
#include "BTSoundRecords.h"
#include "LogLevelScope.h"

#include "base/RhpBinary.h"
#include "toolframes/BTFrameEnvelope.h"
#include "toolparams/ToolParameters.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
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

bool framed(const BTCodecRow& row)
{
    return row.kind == BTCodecKind::Result || row.kind == BTCodecKind::Curve;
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

    // Decodes a copy of the bytes held in a buffer of their exact size (the tool parameters keep the accessory
    // of the last record read: the statuses do not depend on it).
    int32_t decode(const BTCodecRow& row, const Bytes& bytes)
    {
        RhpBinary record(bytes.data(), static_cast<uint32_t>(bytes.size()));
        BTCodecCall call;
        call.tool = &reading;
        call.unitNumber = kUnit;
        call.spindleNumber = kSpindle;
        return row.decode(record, call);
    }
    uint32_t largestRecord(const BTCodecRow& row)
    {
        ToolParameters reading(tool);
        BTCodecCall call;
        call.tool = &reading;
        row.decode(RhpBinary(), call);
        return call.largestRecord;
    }
    // A record the tool of the row's version writes: a tightening with ten steps or a wrapped curve of the
    // samples. Empty when no writer knows the version.
    Bytes soundRecord(const BTCodecRow& row, uint32_t seed, uint32_t curvePoints = 200)
    {
        const RhpBinary written = row.kind == BTCodecKind::Result
            ? BTSoundRecords::result(row.firstApiVersion, seed, 1, 10)
            : BTSoundRecords::curve(row.firstApiVersion, seed, curvePoints,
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
    std::vector<const BTCodecRow*> framedRows() const
    {
        std::vector<const BTCodecRow*> found;
        for (size_t i = 0; i < BTCodecTable::rowCount(); ++i) {
            if (framed(BTCodecTable::rows()[i]))
                found.push_back(&BTCodecTable::rows()[i]);
        }
        return found;
    }

    LogLevelScope quiet;
    ToolParameters tool;
    ToolParameters reading{tool};
    std::mt19937 noise{52};
};

TEST_F(HostileRecords, TheTableHoldsEveryKindWithVersionsRisingAndFindsTheNewestCodecOfAVersion)
{
    std::set<BTCodecKind> kinds;
    const BTCodecRow* previous = nullptr;
    for (size_t i = 0; i < BTCodecTable::rowCount(); ++i) {
        const BTCodecRow& row = BTCodecTable::rows()[i];
        SCOPED_TRACE(row.className);
        kinds.insert(row.kind);
        if (previous != nullptr && previous->kind == row.kind) {
            EXPECT_LT(previous->firstApiVersion, row.firstApiVersion);
        } else if (previous != nullptr) {
            EXPECT_LT(static_cast<int>(previous->kind), static_cast<int>(row.kind));
        }
        EXPECT_EQ(BTCodecTable::find(row.kind, row.firstApiVersion), &row);
        EXPECT_EQ(BTCodecTable::find(row.kind, row.firstApiVersion - 1) == &row, false);
        if (framed(row)) {
            EXPECT_GT(largestRecord(row), BTFrameEnvelope::MINIMUM_FRAME_SIZE);
        }
        previous = &row;
    }
    EXPECT_EQ(kinds.size(), static_cast<size_t>(BTCodecKind::Count));
    EXPECT_EQ(BTCodecTable::find(BTCodecKind::LiveResult, 41), nullptr);
    EXPECT_STREQ(BTCodecTable::find(BTCodecKind::ResultCount, 45)->className, "BTFrameResultCountV33");
    EXPECT_STREQ(BTCodecTable::find(BTCodecKind::ResultCount, 60)->className, "BTFrameResultCountV46");
}

TEST_F(HostileRecords, CutWronglySizedAndWronglySealedRecordsGiveTheEnvelopeStatuses)
{
    for (const BTCodecRow* row : framedRows()) {
        SCOPED_TRACE(row->className);
        const uint32_t largest = largestRecord(*row);
        for (uint32_t seed = 0; seed < 2; ++seed) {
            Bytes sound = soundRecord(*row, 200 + seed);
            if (sound.empty())
                sound = randomSealed(largest);
            else
                ASSERT_EQ(decode(*row, sound), 0) << "the writer's record reads";
            const uint32_t length = static_cast<uint32_t>(sound.size());
            ASSERT_LE(length, largest);

            // Cut anywhere before its end: too short for its length (or for a length at all).
            for (uint32_t cut : {0u, 1u, 3u, 4u, length / 2, length - 2, length - 1})
                EXPECT_EQ(decode(*row, Bytes(sound.begin(), sound.begin() + cut)), 8) << "cut to " << cut;
            // A length field above the buffer, and lengths of 0 to 3.
            for (uint32_t declared : {length + 1, 0xFFFFu, 0u, 3u}) {
                Bytes f = sound;
                f[0] = static_cast<uint8_t>(declared >> 8);
                f[1] = static_cast<uint8_t>(declared);
                EXPECT_EQ(decode(*row, f), 8) << "length field " << declared;
            }
            // One bit changed in the head, in the last payload byte or in the CRC.
            for (uint32_t at : {2u, length / 2, length - 3, length - 2, length - 1}) {
                Bytes f = sound;
                f[at] ^= 0x10;
                EXPECT_EQ(decode(*row, f), 9) << "bit changed at " << at;
            }
            // Bytes after the record are not read: the record still reads as it did.
            Bytes longer = sound;
            longer.resize(length + 64, 0xA5);
            EXPECT_EQ(decode(*row, longer), decode(*row, sound));
        }
        // Longer than the codec's largest record, length and CRC right: read within the work area (9 from a CRC
        // inside the payload).
        for (uint32_t over : {1u, 2u, 1000u}) {
            if (largest + over > 0xFFFF)
                continue;
            const int32_t status = decode(*row, randomSealed(largest + over));
            EXPECT_TRUE(status == 0 || status == 7 || status == 8 || status == 9) << status;
        }
    }
}

TEST_F(HostileRecords, FieldsAtTheirLargestAndRandomPayloadsCannotSteerReadsOutsideTheRecord)
{
    for (const BTCodecRow* row : framedRows()) {
        SCOPED_TRACE(row->className);
        Bytes sound = soundRecord(*row, 300, 40);
        if (sound.empty())
            sound = randomSealed(largestRecord(*row));
        const uint32_t length = static_cast<uint32_t>(sound.size());
        const uint32_t fields = row->kind == BTCodecKind::Curve ? std::min(kCurveHead, length - 2) : length - 2;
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
                const int32_t status = decode(*row, f);
                ASSERT_TRUE(status == 0 || status == 7 || status == 8 || status == 9)
                    << "0x" << std::hex << int(high) << " at " << std::dec << at << ": " << status;
            }
        }
        // Random payloads of random sizes with a right length and CRC.
        const uint32_t largest = largestRecord(*row);
        for (int i = 0; i < 100; ++i) {
            const uint32_t size = BTFrameEnvelope::MINIMUM_FRAME_SIZE + noise() % (largest - 3);
            const int32_t status = decode(*row, randomSealed(size));
            ASSERT_TRUE(status == 0 || status == 7 || status == 8 || status == 9) << "size " << size << ": " << status;
        }
    }
}

TEST_F(HostileRecords, EveryCodecAnswersRandomBuffersOfAnyLengthWithAStatus)
{
    for (size_t i = 0; i < BTCodecTable::rowCount(); ++i) {
        const BTCodecRow& row = BTCodecTable::rows()[i];
        SCOPED_TRACE(row.className);
        const uint32_t largest = framed(row) ? largestRecord(row) : 64;
        std::vector<uint32_t> lengths;
        for (uint32_t n = 0; n <= 40; ++n)
            lengths.push_back(n);
        for (uint32_t n : {largest - 1, largest, largest + 1})
            lengths.push_back(n);
        for (uint32_t n : lengths) {
            for (int k = 0; k < 4; ++k) {
                Bytes f(n);
                for (uint8_t& b : f)
                    b = static_cast<uint8_t>(noise());
                const int32_t status = decode(row, f);
                EXPECT_TRUE(status == 0 || status == 1 || status == 7 || status == 8 || status == 9)
                    << n << " bytes: " << status;
            }
        }
    }
}

} // namespace hostilerecordstest

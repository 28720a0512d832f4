// The battery tool's records of the seed corpus of fuzz_bt_frames (see make_fuzz_corpus.cpp): for every codec of
// the record table, records of its version as the tool writes them (BTSoundRecords: tightenings, a loosening,
// batch actions, curves in an empty, a whole and a wrapped ring, and a blank record for the target to seal) or,
// for the bare records, their examples. Each file is the kind byte (with the seal flag), the version byte (API
// version - 32) and the record.
#include "BTCodecTable.h"
#include "BTRecordWriter.h"
#include "BTSeedModel.h"
#include "BTSoundRecords.h"
#include "CorpusWriter.h"

#include "toolparams/ToolParameters.h"

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace {

const char* const kTarget = "bt_frames";

// The first byte's flag that makes the target seal the record before reading it.
const uint8_t kSealFlag = 0x80;

void writeRecord(const BTCodecRow& row, const std::string& what, const uint8_t* data, uint32_t size,
                 uint8_t flags = 0)
{
    std::string bytes;
    bytes.push_back(static_cast<char>(static_cast<uint8_t>(row.kind) | flags));
    bytes.push_back(static_cast<char>(row.firstApiVersion - 32));
    bytes.append(reinterpret_cast<const char*>(data), size);
    corpus::writeFile(kTarget, std::string(row.className) + "_" + what, bytes.data(), bytes.size());
}

void writeRecord(const BTCodecRow& row, const std::string& what, const RhpBinary& record)
{
    writeRecord(row, what, record.getData(), record.getLength());
}

void writeRecord(const BTCodecRow& row, const std::string& what, const std::vector<uint8_t>& record)
{
    writeRecord(row, what, record.data(), static_cast<uint32_t>(record.size()));
}

// The results or curves of the row's version as the tool writes them.
void writtenRecords(const BTCodecRow& row)
{
    std::vector<std::pair<std::string, RhpBinary>> records;
    if (row.kind == BTCodecKind::Result) {
        for (uint32_t steps : {1u, 4u, 10u})
            records.emplace_back("tightening" + std::to_string(steps),
                                 BTSoundRecords::result(row.firstApiVersion, 52, 1, steps));
        records.emplace_back("loosening", BTSoundRecords::result(row.firstApiVersion, 52, 2));
        // Batch actions of types 3 to 6, and 8 from version 41 on.
        for (uint16_t type = 3; type <= 8; ++type) {
            if (type == 7 || (type == 8 && row.firstApiVersion < 41))
                continue;
            records.emplace_back("batch" + std::to_string(type), BTSoundRecords::result(row.firstApiVersion, 52, type));
        }
    } else {
        records.emplace_back("empty", BTSoundRecords::curve(row.firstApiVersion, 52, 0, {0, 0, 0x1234, 0}));
        records.emplace_back("whole", BTSoundRecords::curve(row.firstApiVersion, 52, 40, {960, 960, 0xBEEF, 0}));
        records.emplace_back("wrapped",
                             BTSoundRecords::curve(row.firstApiVersion, 52, 200, {4800, 1000, 0x0F0F, 0x55}));
    }
    // A blank record for the target to seal (of the codec's largest size; a curve's ring kept short): mutations
    // of it reach the payload decoder whatever their CRC.
    ToolParameters tool = BTSeedModel::batteryTool();
    BTCodecCall call;
    call.tool = &tool;
    row.decode(RhpBinary(), call);
    const std::vector<uint8_t> blank(row.kind == BTCodecKind::Curve ? 1024 : call.largestRecord, 0);
    writeRecord(row, "blank_sealed", blank.data(), static_cast<uint32_t>(blank.size()), kSealFlag);
    for (const auto& record : records) {
        if (record.second.isEmpty()) {
            std::fprintf(stderr, "no writer for %s: no %s seed\n", row.className, record.first.c_str());
            ++corpus::failures;
            continue;
        }
        writeRecord(row, record.first, record.second);
    }
}

// The bare records: their examples and a record of every byte at its largest.
void bareRecords(const BTCodecRow& row)
{
    std::vector<std::vector<uint8_t>> records;
    switch (row.kind) {
    case BTCodecKind::AckResult:
    case BTCodecKind::AckCurve:
        records = {{0x00, 0x00, 0x00, 0x03}, {0x00, 0x01, 0x00, 0x00}};
        break;
    case BTCodecKind::AckGUID:
    case BTCodecKind::DataMarker:
    case BTCodecKind::PartialGUID:
        records = {{0x01, 0x23, 0x45, 0x67, 0x89, 0xAB, 0xCD, 0xEF, 0x10, 0x32, 0x54, 0x76, 0x98, 0xBA, 0xDC, 0xFE}};
        break;
    case BTCodecKind::ResultCount:
        records = {{0x05, 0x00, 0x02, 0x00},
                   {0x05, 0x00, 0x02, 0x00, 0x03, 0x00, 0x07, 0x00},
                   {0x05, 0x00, 0xFF, 0xFF, 0x02, 0x00, 0x03, 0x00, 0x00, 0x00, 0x07, 0x00}};
        break;
    case BTCodecKind::LiveResult: {
        std::vector<uint8_t> live(26, 0);
        live[0] = 0x00;
        live[1] = 0x02;
        records = {live, std::vector<uint8_t>(26, 0xFF)};
        break;
    }
    case BTCodecKind::ToolEvent:
        records = {{0x05, 0x02, 0x00, 0x01, 0x00, 0x02, 0x00, 0x03}, {0xFC, 0x03, 0xAB, 0xCD, 0x00, 0x00}};
        break;
    case BTCodecKind::PartialDateTime:
        records = {{0x07, 0x05, 0x14, 0x01, 0x09, 0x03, 0x24, 0x00}};
        break;
    case BTCodecKind::PartialDescription:
        records = {{0x08, 'T', 'i', 'g', 'h', 't', 'e', 'n', 0xE9, 'd'}};
        break;
    case BTCodecKind::PartialAccessory:
        records = {{0x00, 0x01, 0x00, 0x00, 0x00, 0x01, 0x00, 0x00, 0x00, 0x00, 0x88, 0xB8, 0x27, 0x10,
                    0x00, 0x7B, 0x01, 0x0C, 0x2C, 0xFF, 0x00}};
        break;
    default:
        break;
    }
    for (size_t i = 0; i < records.size(); ++i)
        writeRecord(row, "example" + std::to_string(i), records[i]);
}

} // namespace

void btFramesCorpus()
{
    for (size_t i = 0; i < BTCodecTable::rowCount(); ++i) {
        const BTCodecRow& row = BTCodecTable::rows()[i];
        if (row.kind == BTCodecKind::Result || row.kind == BTCodecKind::Curve)
            writtenRecords(row);
        else
            bareRecords(row);
    }
}

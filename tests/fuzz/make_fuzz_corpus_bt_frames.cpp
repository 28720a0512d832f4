// The battery tool's records of the seed corpus of fuzz_bt_frames (see make_fuzz_corpus.cpp): for every codec of
// the record table, records of its version as the tool writes them (BTRecordWriter: tightenings, a loosening,
// batch actions, curves in an empty, a whole and a wrapped ring) or, for the bare records, their examples. Each
// file is the kind byte, the version byte (API version - 32) and the record.
#include "BTCodecTable.h"
#include "BTRecordWriter.h"
#include "BTSeedModel.h"
#include "CorpusWriter.h"

#include "results/Curve.h"
#include "results/Result.h"
#include "toolparams/ToolParameters.h"

#include <cstdint>
#include <string>
#include <vector>

namespace {

const char* const kTarget = "bt_frames";

void writeRecord(const BTCodecRow& row, const std::string& what, const uint8_t* data, uint32_t size)
{
    std::string bytes;
    bytes.push_back(static_cast<char>(row.kind));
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

void writtenResults(const BTCodecRow& row, const BTRecordWriter& writer, BTSeedModel& maker,
                    const ToolParameters& tool, const BTToolSide& side)
{
    for (uint32_t steps : {1u, 4u, 10u}) {
        Result model;
        maker.makeTightening(model, tool, side, 1, 1, steps);
        writeRecord(row, "tightening" + std::to_string(steps), writer.writeResult(model, tool, side, 1));
    }
    Result loosening;
    maker.makeLoosening(loosening, tool, side, 1, 1);
    writeRecord(row, "loosening", writer.writeResult(loosening, tool, side, 1));
    for (uint16_t type = 3; type <= 6; ++type) {
        Result batch;
        maker.makeBatch(batch, type, 1);
        writeRecord(row, "batch" + std::to_string(type), writer.writeResult(batch, tool, side, 1));
    }
}

void writtenCurves(const BTCodecRow& row, const BTRecordWriter& writer, BTSeedModel& maker,
                   const ToolParameters& tool, const BTToolSide& side)
{
    const struct {
        const char* what;
        uint32_t points;
        BTCurveRing ring;
    } curves[] = {{"empty", 0, {0, 0, 0x1234, 0}},
                  {"whole", 40, {960, 960, 0xBEEF, 0}},
                  {"wrapped", 200, {4800, 1000, 0x0F0F, 0x55}}};
    for (const auto& c : curves) {
        Curve model;
        maker.makeCurve(model, tool, side, 1, 1, c.points);
        writeRecord(row, c.what, writer.writeCurve(model, tool, side, c.ring));
    }
}

// The results or curves of the row's version as the tool writes them.
void writtenRecords(const BTCodecRow& row, const ToolParameters& tool)
{
    const BTRecordWriter writer(row.firstApiVersion);
    if (!writer.isSupported()) {
        std::fprintf(stderr, "no writer for %s: no seeds\n", row.className);
        ++corpus::failures;
        return;
    }
    BTSeedModel maker(52, row.firstApiVersion);
    const BTToolSide side = maker.toolSide();
    if (row.kind == BTCodecKind::Result)
        writtenResults(row, writer, maker, tool, side);
    else
        writtenCurves(row, writer, maker, tool, side);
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
    const ToolParameters tool = BTSeedModel::batteryTool();
    for (size_t i = 0; i < BTCodecTable::rowCount(); ++i) {
        const BTCodecRow& row = BTCodecTable::rows()[i];
        if (row.kind == BTCodecKind::Result || row.kind == BTCodecKind::Curve)
            writtenRecords(row, tool);
        else
            bareRecords(row);
    }
}

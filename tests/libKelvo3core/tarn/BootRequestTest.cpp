// Golden bytes of the boot-loader requests, the split of bank reads and writes, and the boot sequence.
#include "tarn/TarnBootRequest.h"

#include <gtest/gtest.h>

#include <numeric>
#include <string>
#include <vector>

using TarnStackImplementationPkg::TarnBootRequest;

namespace {

std::vector<uint8_t> bootRequestBytes(const TarnBootRequest& request)
{
    return std::vector<uint8_t>(request.getBytes(), request.getBytes() + request.getLength());
}

struct BootRequestCase {
    const char* name;
    TarnBootRequest request;
    std::vector<uint8_t> bytes;
};

// The commands and counts of the requests that move length bytes.
std::vector<TarnBootRequest::Chunk> bootChunks(uint16_t length, bool write)
{
    std::vector<TarnBootRequest::Chunk> chunks;
    uint16_t done = 0;
    do {
        const TarnBootRequest::Chunk chunk = write ? TarnBootRequest::writeChunk(length, done)
                                                   : TarnBootRequest::readChunk(length, done);
        chunks.push_back(chunk);
        if (chunk.count == 0)
            break;
        done = static_cast<uint16_t>(done + chunk.count);
    } while (done < length);
    return chunks;
}

} // namespace

TEST(BootRequest, GoldenBytesOfEveryCommand)
{
    const std::vector<BootRequestCase> cases = {
        {"getSync carries sequence 0", TarnBootRequest::getSync(2), {0x2D, 0x02, 0x00, 0x03, 0x20, 0x00}},
        {"setCommSpeed", TarnBootRequest::setCommSpeed(2, 5, 0x07), {0x2D, 0x02, 0x05, 0x03, 0x07, 0x00}},
        {"selectBank, address little-endian",
         TarnBootRequest::selectBank(130, 1, 3, 0x12345678),
         {0x2D, 0x82, 0x01, 0x13, 0x78, 0x56, 0x34, 0x12}},
        {"processPackage", TarnBootRequest::processPackage(2, 9, 4), {0x2D, 0x02, 0x09, 0x64}},
        {"eraseApplication", TarnBootRequest::eraseApplication(2, 1, 4), {0x2D, 0x02, 0x01, 0xA4}},
        {"getBankInfo", TarnBootRequest::getBankInfo(2, 1, 2), {0x2D, 0x02, 0x01, 0xB2}},
        {"getCommInfo", TarnBootRequest::getCommInfo(2, 1, 1), {0x2D, 0x02, 0x01, 0xC1, 0, 0, 0, 0}},
        {"getModelType", TarnBootRequest::getModelType(2, 1, 1), {0x2D, 0x02, 0x01, 0xE1}},
        {"getTaskInfo",
         TarnBootRequest::getTaskInfo(2, 1, 1),
         {0x2D, 0x02, 0x01, 0xE1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
        {"startTask", TarnBootRequest::startTask(2, 1, 2), {0x2D, 0x02, 0x01, 0xF2}},
        {"completeLoad", TarnBootRequest::completeLoad(6, 3), {0x2D, 0x06, 0x03, 0xF0}},
        {"checkTask 3", TarnBootRequest::checkTask(2, 1, 3), {0x2D, 0x02, 0x01, 0xFF}},
        {"read of 4 bytes",
         TarnBootRequest::readBank(2, 4, TarnBootRequest::readChunk(4, 0)),
         {0x2D, 0x02, 0x04, 0x24}},
        {"write of 3 bytes",
         TarnBootRequest::writeBank(2, 4, TarnBootRequest::writeChunk(3, 0),
                                    std::vector<uint8_t>{0xAA, 0xBB, 0xCC}.data()),
         {0x2D, 0x02, 0x04, 0x33, 0xAA, 0xBB, 0xCC}},
        // A parameter beyond its nibble would have named another command.
        {"bank 16", TarnBootRequest::selectBank(2, 1, 16, 0), {}},
        {"package 19", TarnBootRequest::processPackage(2, 1, 19), {}},
        {"erase parameter 16", TarnBootRequest::eraseApplication(2, 1, 16), {}},
        {"task 12 is a check", TarnBootRequest::startTask(2, 1, 12), {}},
        {"check of task 4", TarnBootRequest::checkTask(2, 1, 4), {}},
        {"read chunk of another command", TarnBootRequest::readBank(2, 1, TarnBootRequest::writeChunk(4, 0)), {}},
        {"block chunk of no block", TarnBootRequest::readBank(2, 1, TarnBootRequest::Chunk{0x40, 0}), {}},
        {"write without data", TarnBootRequest::writeBank(2, 1, TarnBootRequest::writeChunk(4, 0), nullptr), {}},
    };
    for (const BootRequestCase& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(bootRequestBytes(c.request), c.bytes);
    }
}

TEST(BootRequest, BankTransfersSplitIntoBlocksThenBytes)
{
    struct SplitCase {
        uint16_t length;
        std::vector<std::pair<int, int>> chunks; // command, count
    };
    const std::vector<SplitCase> reads = {
        {100, {{0x46, 96}, {0x24, 4}}},   {16, {{0x41, 16}}}, {7, {{0x27, 7}}}, {0, {{0x20, 0}}},
        {255, {{0x4F, 240}, {0x2F, 15}}}, {256, {{0, 0}}},
    };
    for (const SplitCase& c : reads) {
        SCOPED_TRACE(c.length);
        std::vector<std::pair<int, int>> got;
        for (const TarnBootRequest::Chunk& chunk : bootChunks(c.length, false))
            got.emplace_back(chunk.command, chunk.count);
        EXPECT_EQ(got, c.chunks);
    }

    // A write of 40 bytes: 0x52 with 32 bytes (request length 36), then 0x38 with 8 (length 12).
    std::vector<uint8_t> data(40);
    std::iota(data.begin(), data.end(), uint8_t{1});
    std::vector<uint16_t> lengths;
    std::vector<uint8_t> sent;
    uint16_t done = 0;
    while (done < data.size()) {
        const TarnBootRequest::Chunk chunk = TarnBootRequest::writeChunk(40, done);
        const TarnBootRequest request = TarnBootRequest::writeBank(2, 1, chunk, data.data() + done);
        ASSERT_FALSE(request.isEmpty());
        lengths.push_back(request.getLength());
        sent.push_back(request.getBytes()[3]);
        done = static_cast<uint16_t>(done + chunk.count);
        EXPECT_EQ(request.getBytes()[request.getLength() - 1], data[done - 1]);
    }
    EXPECT_EQ(lengths, (std::vector<uint16_t>{36, 12}));
    EXPECT_EQ(sent, (std::vector<uint8_t>{0x52, 0x38}));
    // The largest write fits one packet.
    std::vector<uint8_t> full(240, 0x5A);
    EXPECT_EQ(TarnBootRequest::writeBank(2, 1, TarnBootRequest::writeChunk(240, 0), full.data()).getLength(),
              TarnBootRequest::maxLength);
}

TEST(BootRequest, SequenceRunsOneTo127)
{
    const std::vector<std::pair<int, int>> steps = {{0, 1}, {1, 2}, {126, 127}, {127, 1}, {255, 1}};
    for (const auto& [from, to] : steps) {
        SCOPED_TRACE(from);
        EXPECT_EQ(TarnBootRequest::nextSequence(static_cast<uint8_t>(from)), to);
    }
}

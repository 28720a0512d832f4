// Framing of full packets for the docking-station link (checksum, stuffing, markers into the transmit buffer)
// against copying the same bytes with memcpy and taking Crc16CCITT over them, in the same run. The packets are
// 1000 GIC packets of the largest size class (260 bytes) with varied payloads, one in eight with 0xFF runs.
// "ratio" is framing time / reference time, the median of the iterations, each timed against the reference
// run right after it; the goal is at most 3.
#include "tarn/LinkFrame.h"
#include "tarn/TarnGicPacket.h"
#include "tarn/TarnLlpPacket.h"
#include "utilities/Crc16CCITT.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <memory>
#include <vector>

using namespace TarnStackImplementationPkg;

namespace {

const int packetCount = 1000;

const std::vector<std::unique_ptr<TarnLlpPacket>>& packets()
{
    static const std::vector<std::unique_ptr<TarnLlpPacket>> all = [] {
        std::vector<std::unique_ptr<TarnLlpPacket>> list;
        std::vector<uint16_t> words(126);
        for (int p = 0; p < packetCount; ++p) {
            for (std::size_t i = 0; i < words.size(); ++i)
                words[i] = static_cast<uint16_t>(p % 8 == 0 && i % 5 == 0 ? 0xFFFF : (p * 131 + i * 7919) & 0xFEFE);
            auto packet = std::make_unique<TarnLlpPacket>();
            TarnGicPacket::buildRequest(*packet, 2, 3, static_cast<uint8_t>(p & 15), 1, 0, false,
                                        static_cast<uint16_t>(words.size()), 7, 0, words.data());
            list.push_back(std::move(packet));
        }
        return list;
    }();
    return all;
}

void BM_FramingAgainstCopyAndCrc(benchmark::State& state)
{
    using Clock = std::chrono::steady_clock;
    const auto& list = packets();
    uint8_t frame[LinkFrame::transmitBufferSize];
    uint8_t copy[LinkFrame::transmitBufferSize];
    uint64_t frameBytes = 0;
    std::vector<double> ratios;
    double oursSeconds = 0;
    double referenceSeconds = 0;
    for (auto _ : state) {
        const auto start = Clock::now();
        for (const auto& p : list) {
            const uint16_t n = LinkFrame::encode(p->getBytes(), p->getLength(), frame, sizeof frame);
            frameBytes += n;
            benchmark::DoNotOptimize(frame[n - 4]);
        }
        const auto middle = Clock::now();
        for (const auto& p : list) {
            std::memcpy(copy, p->getBytes(), p->getLength());
            benchmark::DoNotOptimize(Crc16CCITT::compute(0, copy, p->getLength()));
            benchmark::ClobberMemory();
        }
        const auto end = Clock::now();
        const double a = std::chrono::duration<double>(middle - start).count();
        const double b = std::chrono::duration<double>(end - middle).count();
        oursSeconds += a;
        referenceSeconds += b;
        if (b > 0)
            ratios.push_back(a / b);
    }
    const double passes = static_cast<double>(state.iterations());
    std::sort(ratios.begin(), ratios.end());
    state.counters["framing_us"] = oursSeconds / passes * 1e6;
    state.counters["reference_us"] = referenceSeconds / passes * 1e6;
    state.counters["ratio"] = ratios.empty() ? 0 : ratios[ratios.size() / 2];
    state.counters["frame_bytes"] = static_cast<double>(frameBytes) / passes / packetCount;
}
BENCHMARK(BM_FramingAgainstCopyAndCrc)->Iterations(300);

} // namespace

BENCHMARK_MAIN();

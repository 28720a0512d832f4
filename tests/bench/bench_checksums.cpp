// The CRCs and the Base64 coding over 64 KiB, each against a reference doing the same work on the same bytes
// in the same run: CRC-16 against the classic table-driven loop (one table look-up per byte, same polynomial,
// same value), CRC-32 against zlib's, Base64 against OpenSSL's block encoder and decoder (same text). "ratio"
// is the library's time / the reference's time, the median of the iterations, each timed against the
// reference run right after it.
#include "utilities/CRCCalculator.h"
#include "utilities/Crc16CCITT.h"
#include "utilities/Kelvo3Converter.h"

#include <benchmark/benchmark.h>
#include <openssl/evp.h>
#include <zlib.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstring>
#include <string>
#include <vector>

namespace {

// The bytes are made on the first call and shared by all benchmarks through the reference, so both
// sides of each comparison read the same memory. As 31 is odd, i * 31 + 7 modulo 256 takes each
// byte value once in every 256 positions (7, 38, 69, ...), and the 65536 bytes hold 256 such
// rounds.
const std::vector<uint8_t>& sample()
{
    static const std::vector<uint8_t> data = [] {
        std::vector<uint8_t> bytes(64 * 1024);
        for (std::size_t i = 0; i < bytes.size(); ++i)
            bytes[i] = static_cast<uint8_t>(i * 31 + 7);
        return bytes;
    }();
    return data;
}

// The textbook reflected CRC-16 with the polynomial 0x8408: one table look-up per byte.
uint16_t referenceCrc16(uint16_t crc, const uint8_t* data, std::size_t length)
{
    // Filled on the first call only. Entry i is what eight single-bit steps make of i: for i = 1
    // the first step gives 0x8408, the fifth 0x8C48 and the eighth 0x1189.
    static const std::array<uint16_t, 256> table = [] {
        std::array<uint16_t, 256> t{};
        for (unsigned i = 0; i < 256; ++i) {
            uint16_t v = static_cast<uint16_t>(i);
            for (int bit = 0; bit < 8; ++bit)
                v = (v & 1u) ? static_cast<uint16_t>((v >> 1) ^ 0x8408u) : static_cast<uint16_t>(v >> 1);
            t[i] = v;
        }
        return t;
    }();
    // The register's low byte, XORed with the data byte, picks the entry, and its high byte moves
    // down. Nothing is inverted before or after, so from 0 the single byte 1 gives 0x1189, and no
    // bytes give crc back unchanged.
    for (std::size_t i = 0; i < length; ++i)
        crc = static_cast<uint16_t>((crc >> 8) ^ table[(crc ^ data[i]) & 0xFFu]);
    return crc;
}

// Times ours and the reference in turn for each iteration; sets ours_us, reference_us and the median ratio.
template <typename Ours, typename Reference>
void againstReference(benchmark::State& state, Ours ours, Reference reference)
{
    using Clock = std::chrono::steady_clock;
    std::vector<double> ratios;
    double oursSeconds = 0;
    double referenceSeconds = 0;
    for (auto _ : state) {
        // The middle reading ends one run and starts the other, so both sides of a ratio are taken
        // moments apart under the same machine load.
        const auto start = Clock::now();
        ours();
        const auto middle = Clock::now();
        reference();
        const auto end = Clock::now();
        const double a = std::chrono::duration<double>(middle - start).count();
        const double b = std::chrono::duration<double>(end - middle).count();
        oursSeconds += a;
        referenceSeconds += b;
        // An iteration whose reference time reads as zero gives no ratio, but it still counts in
        // the two averages.
        if (b > 0)
            ratios.push_back(a / b);
    }
    const double passes = static_cast<double>(state.iterations());
    std::sort(ratios.begin(), ratios.end());
    state.counters["ours_us"] = oursSeconds / passes * 1e6;
    state.counters["reference_us"] = referenceSeconds / passes * 1e6;
    // The index relies on the sort above. With 200 ratios it is 100, the upper of the two middle
    // values, not their mean.
    state.counters["ratio"] = ratios.empty() ? 0 : ratios[ratios.size() / 2];
    // The sample is counted once per iteration although the loop's own timing spans both runs, so
    // this throughput is that of the pair and not of the library alone.
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(sample().size()));
}

void BM_Crc16AgainstTableLoop(benchmark::State& state)
{
    const std::vector<uint8_t>& data = sample();
    // Besides comparing the values, this call builds the reference's static table, which keeps
    // that work out of the timed iterations.
    if (Crc16CCITT::compute(0, data.data(), data.size()) != referenceCrc16(0, data.data(), data.size())) {
        state.SkipWithError("the CRC-16 and its reference disagree");
        return;
    }
    againstReference(
        state, [&] { benchmark::DoNotOptimize(Crc16CCITT::compute(0, data.data(), data.size())); },
        [&] { benchmark::DoNotOptimize(referenceCrc16(0, data.data(), data.size())); });
}
BENCHMARK(BM_Crc16AgainstTableLoop)->Iterations(200);

void BM_Crc32AgainstZlib(benchmark::State& state)
{
    const std::vector<uint8_t>& data = sample();
    // Made once, outside the timed calls, so its construction is not measured.
    CRCCalculator crc;
    againstReference(
        state, [&] { benchmark::DoNotOptimize(crc.computeCrc32(0, data.data(), static_cast<uint32_t>(data.size()))); },
        [&] { benchmark::DoNotOptimize(crc32(0, data.data(), static_cast<uInt>(data.size()))); });
}
BENCHMARK(BM_Crc32AgainstZlib)->Iterations(200);

void BM_Base64EncodeAgainstOpenSsl(benchmark::State& state)
{
    const std::vector<uint8_t>& data = sample();
    const RhpBinary input(data.data(), static_cast<uint32_t>(data.size()));
    // Four characters for every group of three bytes begun, plus the terminating NUL that
    // EVP_EncodeBlock writes: 65536 bytes make 21846 groups, thus 87384 characters and a buffer of
    // 87385. The returned length leaves the NUL out.
    std::vector<unsigned char> text(4 * ((data.size() + 2) / 3) + 1);
    const int length = EVP_EncodeBlock(text.data(), data.data(), static_cast<int>(data.size()));
    if (Kelvo3Converter::base64Encode(input, true).str()
        != std::string(reinterpret_cast<const char*>(text.data()), static_cast<std::size_t>(length))) {
        state.SkipWithError("the Base64 texts differ");
        return;
    }
    againstReference(
        state, [&] { benchmark::DoNotOptimize(Kelvo3Converter::base64Encode(input, true).size()); },
        [&] {
            benchmark::DoNotOptimize(EVP_EncodeBlock(text.data(), data.data(), static_cast<int>(data.size())));
            // The return value is only a length, so this makes the compiler treat the text written
            // to the buffer as used.
            benchmark::ClobberMemory();
        });
}
BENCHMARK(BM_Base64EncodeAgainstOpenSsl)->Iterations(200);

void BM_Base64DecodeAgainstOpenSsl(benchmark::State& state)
{
    const std::vector<uint8_t>& data = sample();
    const OMString text = Kelvo3Converter::base64Encode(RhpBinary(data.data(), static_cast<uint32_t>(data.size())),
                                                        true);
    std::vector<unsigned char> bytes(text.size());
    const RhpBinary decoded = Kelvo3Converter::base64Decode(text);
    // The length is compared first, so memcmp never reads past a shorter result.
    if (decoded.getLength() != data.size() || std::memcmp(decoded.getData(), data.data(), data.size()) != 0) {
        state.SkipWithError("the Base64 decoder does not give the bytes back");
        return;
    }
    againstReference(
        state, [&] { benchmark::DoNotOptimize(Kelvo3Converter::base64Decode(text).getLength()); },
        [&] {
            // EVP_DecodeBlock counts padding as zero bytes: the 87384 characters give 65538, two
            // more than the sample, which still fits the buffer sized by the text.
            benchmark::DoNotOptimize(EVP_DecodeBlock(bytes.data(), reinterpret_cast<const unsigned char*>(text.c_str()),
                                                     static_cast<int>(text.size())));
            benchmark::ClobberMemory();
        });
}
BENCHMARK(BM_Base64DecodeAgainstOpenSsl)->Iterations(200);

} // namespace

BENCHMARK_MAIN();

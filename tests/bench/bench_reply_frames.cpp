// A result-package reply (frame 244) holding a full package of tightening results in the markup form, encoded
// into its frame bytes and decoded back through the incoming frame; in the same run, a memcpy + CRC-32 pass
// over the same frame bytes is the baseline, and "ratio" is the reply's time / baseline time.
#include "base/Loggable.h"
#include "base/RhpBinary.h"
#include "protocol/FrameFromKelvo3.h"
#include "protocol/ResultListByIDReadingReplyData.h"
#include "results/Result.h"
#include "results/TighteningResult.h"
#include "serialization/markup/MarkupSerializer.h"

#include <benchmark/benchmark.h>
#include <zlib.h>

#include <chrono>
#include <cstring>
#include <vector>

namespace {

// Results per package: what the result retriever asks for in one id range.
constexpr uint32_t kResultsPerPackage = 250;

// The markup text of a full package: one two-spindle tightening per result, one after the other.
const RhpBinary& packageText()
{
    static const RhpBinary text = [] {
        Loggable::state().setOn(false);
        RhpBinary all;
        for (uint32_t n = 0; n < kResultsPerPackage; ++n) {
            Result result;
            result.setUiIdRes(n + 1);
            result.setSOperationName("Wheel nut M14");
            TighteningResult* tightening = result.newItsTighteningResult();
            for (uint32_t spindle : {1u, 2u})
                tightening->newItsTighteningResultBySpindle()->setUiSpindleID(spindle);
            RhpBinary one;
            MarkupSerializer().serialize(result, one, OMString());
            all.append(one.getData(), one.getLength());
        }
        return all;
    }();
    return text;
}

// The frame bytes of the reply: header, the six number fields, the package, its separator.
RhpBinary encodePackage()
{
    FrameFromKelvo3 frame(3, 10, 244);
    auto* reply = static_cast<ResultListByIDReadingReplyData*>(frame.getPayload());
    reply->setUnitId(1);
    reply->setUiDataSize(packageText().getLength());
    reply->setBinaryResult(packageText());
    return frame.encodeBinary();
}

// Decodes the payload of the frame bytes (a writable copy) as the controller client does.
size_t decodePackage(const RhpBinary& bytes, std::vector<char>& buffer)
{
    const int32_t length = static_cast<int32_t>(bytes.getLength()) - 30;
    std::memcpy(buffer.data(), bytes.getData() + 30, static_cast<size_t>(length));
    buffer[static_cast<size_t>(length)] = '\0';
    FrameFromKelvo3 frame;
    frame.decodeHeader(reinterpret_cast<const char*>(bytes.getData()), 30);
    if (frame.decodeData(buffer.data(), length) != 0)
        return 0;
    return static_cast<ResultListByIDReadingReplyData*>(frame.getPayload())->getData().length();
}

uLong copyAndCrc(const RhpBinary& bytes, std::vector<char>& copy)
{
    std::memcpy(copy.data(), bytes.getData(), bytes.getLength());
    benchmark::ClobberMemory();
    return crc32(0, reinterpret_cast<const Bytef*>(copy.data()), static_cast<uInt>(bytes.getLength()));
}

void BM_ResultPackageReplyAgainstBaseline(benchmark::State& state)
{
    using Clock = std::chrono::steady_clock;
    const RhpBinary bytes = encodePackage();
    std::vector<char> buffer(bytes.getLength() + 1);
    if (decodePackage(bytes, buffer) != packageText().getLength())
        state.SkipWithError("the package does not read back");
    double replySeconds = 0;
    double baselineSeconds = 0;
    for (auto _ : state) {
        const auto start = Clock::now();
        const RhpBinary encoded = encodePackage();
        benchmark::DoNotOptimize(decodePackage(encoded, buffer));
        const auto middle = Clock::now();
        benchmark::DoNotOptimize(copyAndCrc(encoded, buffer));
        const auto end = Clock::now();
        replySeconds += std::chrono::duration<double>(middle - start).count();
        baselineSeconds += std::chrono::duration<double>(end - middle).count();
    }
    const double passes = static_cast<double>(state.iterations());
    state.counters["results"] = kResultsPerPackage;
    state.counters["bytes"] = static_cast<double>(bytes.getLength());
    state.counters["reply_ms"] = replySeconds / passes * 1e3;
    state.counters["baseline_ms"] = baselineSeconds / passes * 1e3;
    state.counters["ratio"] = baselineSeconds > 0 ? replySeconds / baselineSeconds : 0;
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(bytes.getLength()));
}
BENCHMARK(BM_ResultPackageReplyAgainstBaseline)->Iterations(200)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();

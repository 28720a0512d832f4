// Binary form of a tree of 100 objects and 2,000 attributes: writing, reading back, and, in the same run,
// a memcpy + CRC-32 pass over the same bytes as the baseline; the ratio is reported as a counter.
#include "serialization/binary/BinarySerializer.h"
#include "serialization/binary/BinaryUnserializer.h"
#include "base/RhpBinary.h"
#include "serialization/SerializableTable.h"

#include <benchmark/benchmark.h>
#include <zlib.h>

#include <chrono>
#include <cstring>
#include <vector>

namespace {

// Twenty attributes of the usual kinds.
class BenchStep : public SerializableTable<BenchStep> {
public:
    // The numeric members have no initializers of their own, so a new step gets its values here;
    // without this call they would be indeterminate.
    BenchStep() { resetToDefault(); }
    static void declareTable(SerializableClassTable<BenchStep>& t)
    {
        typedef BenchStep C;
        // The keys run from 0 to 19 without a gap, one for each attribute; the array rLimits takes
        // a single key for its four elements. Each entry ties a key and a name to a member, so a
        // member added to the class takes part only once it has an entry here.
        t.name("BenchStep")
            .attribute(0, "iA", &C::iA, 1)
            .attribute(1, "iB", &C::iB, 2)
            .attribute(2, "iC", &C::iC, 3)
            .attribute(3, "uiA", &C::uiA, 4u)
            .attribute(4, "uiB", &C::uiB, 5u)
            .attribute(5, "uiC", &C::uiC, 6u)
            .attribute(6, "rA", &C::rA, 1.5, 2)
            .attribute(7, "rB", &C::rB, 2.5, 2)
            .attribute(8, "rC", &C::rC, 3.5, 2)
            .attribute(9, "fA", &C::fA, 1.0f)
            .attribute(10, "fB", &C::fB, 2.0f)
            .attribute(11, "bA", &C::bA, true)
            .attribute(12, "bB", &C::bB, false)
            .attribute(13, "sName", &C::sName, "tightening step")
            .attribute(14, "sComment", &C::sComment, "none")
            .attribute(15, "i16A", &C::i16A, -3)
            .attribute(16, "ui16A", &C::ui16A, 7)
            .attribute(17, "i64A", &C::i64A, 123456789012ll)
            .attribute(18, "vPoints", &C::vPoints, {})
            .array(19, "rLimits", &C::rLimits, 0.25f);
    }
    int32_t iA, iB, iC;
    uint32_t uiA, uiB, uiC;
    double rA, rB, rC;
    float fA, fB;
    bool bA, bB;
    OMString sName, sComment;
    int16_t i16A;
    uint16_t ui16A;
    int64_t i64A;
    std::vector<float> vPoints;
    float rLimits[4];
};

// Root of the measured tree: it has no attributes of its own, only the steps it owns through raw
// pointers.
class BenchProgram : public SerializableTable<BenchProgram> {
public:
    BenchProgram() { resetToDefault(); }
    // The steps have to be deleted from this class: when the base destructor runs, itsSteps is
    // already destroyed and its pointers are lost.
    ~BenchProgram() override { deleteCompositions(); }
    static void declareTable(SerializableClassTable<BenchProgram>& t)
    {
        t.name("BenchProgram")
            .compositionList("itsSteps", &BenchProgram::itsSteps)
            .composition("itsHead", &BenchProgram::itsHead);
    }
    std::vector<BenchStep*> itsSteps;
    BenchStep* itsHead = nullptr;
};

// The root holds a head step (20 attributes) and 98 steps: 100 objects, 1,980 attributes, plus the root.
BenchProgram* makeTree()
{
    // The caller owns the root and the root frees its steps, so the benchmarks below need only a
    // unique_ptr to the root.
    BenchProgram* root = new BenchProgram();
    root->itsHead = new BenchStep();
    for (int i = 0; i < 98; ++i) {
        BenchStep* step = new BenchStep();
        step->iA = i;
        // Eight equal points give the vector attribute data to carry: step 4 gets 6.0 eight times.
        // The head step keeps its defaults.
        step->vPoints.assign(8, 1.5f * static_cast<float>(i));
        root->itsSteps.push_back(step);
    }
    return root;
}

// The serializer is made anew in each call, so its construction is part of every timed write.
RhpBinary writeTree(const BenchProgram& root)
{
    RhpBinary out;
    BinarySerializer writer;
    writer.serialize(root, out, SERIALIZATION_BINARY);
    return out;
}

bool readTree(const RhpBinary& bytes, BenchProgram& root)
{
    BinaryUnserializer reader;
    return reader.unserialize(reinterpret_cast<const char*>(bytes.getData()), bytes.getLength(), root);
}

// scratch must already have room for bytes.getLength() bytes, as the copy does not resize it. The
// inner crc32 call with Z_NULL gives zlib's starting value; the outer one then runs over the copy,
// not the source.
uLong copyAndCrc(const RhpBinary& bytes, std::vector<uint8_t>& scratch)
{
    std::memcpy(scratch.data(), bytes.getData(), bytes.getLength());
    return crc32(crc32(0L, Z_NULL, 0), scratch.data(), bytes.getLength());
}

void BM_BinarySerialize(benchmark::State& state)
{
    std::unique_ptr<BenchProgram> root(makeTree());
    for (auto _ : state) {
        RhpBinary out = writeTree(*root);
        benchmark::DoNotOptimize(out.getData());
    }
    // This extra write comes after the timed loop and only gives the size of one pass; the tree
    // does not change between passes.
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * writeTree(*root).getLength());
}
BENCHMARK(BM_BinarySerialize);

void BM_BinaryUnserialize(benchmark::State& state)
{
    std::unique_ptr<BenchProgram> root(makeTree());
    // Written once before the loop, so that only reading is timed.
    const RhpBinary bytes = writeTree(*root);
    for (auto _ : state) {
        // A new root for each pass keeps the steps of one pass out of the next. Its construction
        // and the freeing of the tree read into it fall within the timed loop.
        BenchProgram read;
        benchmark::DoNotOptimize(readTree(bytes, read));
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * bytes.getLength());
}
BENCHMARK(BM_BinaryUnserialize);

void BM_MemcpyCrcBaseline(benchmark::State& state)
{
    std::unique_ptr<BenchProgram> root(makeTree());
    const RhpBinary bytes = writeTree(*root);
    std::vector<uint8_t> scratch(bytes.getLength());
    for (auto _ : state)
        benchmark::DoNotOptimize(copyAndCrc(bytes, scratch));
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * bytes.getLength());
}
BENCHMARK(BM_MemcpyCrcBaseline);

// Write and read back, and the baseline over the same bytes, timed in the same loop.
void BM_BinaryRoundTripVersusMemcpyCrc(benchmark::State& state)
{
    std::unique_ptr<BenchProgram> root(makeTree());
    const RhpBinary sample = writeTree(*root);
    // Sized from a sample written beforehand, so the timed baseline allocates nothing. This relies
    // on each write of the unchanged tree giving the same length.
    std::vector<uint8_t> scratch(sample.getLength());
    std::chrono::nanoseconds roundTrip{0};
    std::chrono::nanoseconds baseline{0};
    for (auto _ : state) {
        const auto t0 = std::chrono::steady_clock::now();
        const RhpBinary bytes = writeTree(*root);
        BenchProgram read;
        benchmark::DoNotOptimize(readTree(bytes, read));
        const auto t1 = std::chrono::steady_clock::now();
        benchmark::DoNotOptimize(copyAndCrc(bytes, scratch));
        const auto t2 = std::chrono::steady_clock::now();
        // bytes and read are still alive here and are freed only at the end of the iteration,
        // after t2. Freeing them therefore counts in neither sum, though it does count in the time
        // the library itself reports.
        roundTrip += t1 - t0;
        baseline += t2 - t1;
    }
    const double iterations = static_cast<double>(state.iterations());
    state.counters["bytes"] = static_cast<double>(sample.getLength());
    // Nanoseconds summed over all iterations become microseconds for one: 2,000,000 ns over 100
    // iterations give 20.
    state.counters["roundtrip_us"] = static_cast<double>(roundTrip.count()) / iterations / 1000.0;
    state.counters["memcpy_crc_us"] = static_cast<double>(baseline.count()) / iterations / 1000.0;
    // A round trip of 30 us against a baseline of 2 us gives 15; a baseline too short for the
    // clock to see gives 0 instead of a division by zero.
    state.counters["ratio"] = baseline.count() > 0
                                  ? static_cast<double>(roundTrip.count()) / static_cast<double>(baseline.count())
                                  : 0.0;
}
BENCHMARK(BM_BinaryRoundTripVersusMemcpyCrc);

} // namespace

BENCHMARK_MAIN();

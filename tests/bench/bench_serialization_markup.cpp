// Markup write and read back of a tree of about 100 objects and 2,000 attributes, against a baseline pass
// over the same bytes (copy, then CRC-32) measured in the same run; "ratio" is markup time / baseline time.
#include "base/Loggable.h"
#include "serialization/markup/MarkupSerializer.h"
#include "serialization/markup/MarkupUnserializer.h"
#include "serialization/Serializable.h"
#include "serialization/SerializerForAttributes.h"
#include "serialization/SerializerForCompositions.h"
#include "serialization/SerializerForLinks.h"
#include "serialization/UnserializerForAttributes.h"

#include <benchmark/benchmark.h>
#include <zlib.h>

#include <chrono>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace {

// The name tables run parallel to the arrays i, u, r and s of Record: the same index picks the
// name and the element, so a table and its array must change length together, along with the loops
// over them.
const char* const iNames[] = {"iA", "iB", "iC", "iD", "iE"};
const char* const uNames[] = {"uiA", "uiB", "uiC"};
const char* const rNames[] = {"rA", "rB", "rC", "rD"};
const char* const sNames[] = {"sA", "sB", "sC"};

// 20 attributes of mixed kinds, a list of owned records and one link.
class Record : public Serializable {
public:
    int32_t i[5] = {};
    uint32_t u[3] = {};
    double r[4] = {};
    float f = 0;
    bool b[2] = {};
    OMString s[3];
    std::vector<int32_t> samples;
    // Children are owned here, each in its own heap allocation, so a plain pointer to a record
    // stays valid when the vector grows. itsRef below owns nothing.
    std::vector<std::unique_ptr<Record>> itsRecords;
    Record* itsRef = nullptr;

    const OMString& getClassName() const override
    {
        static const OMString name("Record");
        return name;
    }
    // Assigning a fresh record also frees the children held so far and clears the link. It needs
    // the move assignment declared below, since the unique_ptr list cannot be copied.
    void resetToDefault() override { *this = Record(); }
    Record() = default;
    Record& operator=(Record&& other) = default;

    void serializeAttributes(SerializerForAttributes& w) const override
    {
        // Each kind of attribute has its own range of ids, with gaps between them: the second
        // unsigned value, for example, is 10 + 1 = 11. unserializeAttributes repeats the same ids
        // and names, and the two must be changed together for a value to come back into its
        // member.
        for (int k = 0; k < 5; ++k)
            w.serializeAttribute(static_cast<uint32_t>(k), iNames[k], i[k]);
        for (int k = 0; k < 3; ++k)
            w.serializeAttribute(static_cast<uint32_t>(10 + k), uNames[k], u[k]);
        for (int k = 0; k < 4; ++k)
            w.serializeAttribute(static_cast<uint32_t>(20 + k), rNames[k], r[k], -1);
        w.serializeAttribute(30, "rF", f, 3);
        w.serializeAttribute(31, "bA", b[0]);
        w.serializeAttribute(32, "bB", b[1]);
        for (int k = 0; k < 3; ++k)
            w.serializeAttribute(static_cast<uint32_t>(40 + k), sNames[k], s[k]);
        w.serializeAttribute(50, "vSamples", samples);
    }
    // Values are read straight into the members through their addresses. A parameter named u would
    // hide the member array u used below, hence u2.
    void unserializeAttributes(UnserializerForAttributes& u2) override
    {
        for (int k = 0; k < 5; ++k)
            u2.unserializeAttribute(static_cast<uint32_t>(k), iNames[k], &i[k]);
        for (int k = 0; k < 3; ++k)
            u2.unserializeAttribute(static_cast<uint32_t>(10 + k), uNames[k], &u[k]);
        for (int k = 0; k < 4; ++k)
            u2.unserializeAttribute(static_cast<uint32_t>(20 + k), rNames[k], &r[k]);
        u2.unserializeAttribute(30, "rF", &f);
        u2.unserializeAttribute(31, "bA", &b[0]);
        u2.unserializeAttribute(32, "bB", &b[1]);
        for (int k = 0; k < 3; ++k)
            u2.unserializeAttribute(static_cast<uint32_t>(40 + k), sNames[k], &s[k]);
        u2.unserializeAttribute(50, "vSamples", &samples);
    }
    void serializeCompositions(SerializerForCompositions& w) const override
    {
        // The list only borrows the children, in their stored order; they stay owned by
        // itsRecords.
        std::vector<const Serializable*> list;
        for (const auto& record : itsRecords)
            list.push_back(record.get());
        w.serializeCompositionList("itsRecords", list);
    }
    void serializeLinks(SerializerForLinks& w) const override { w.serializeLink("itsRef", itsRef); }
    // Makes the child that the reader is about to fill. The role name is ignored because there is
    // only one list to put it in; a class other than Record gets no object. The new record is
    // owned by itsRecords before its plain pointer is handed out.
    Serializable* unserializeGetCompositionPointer(const OMString&, const OMString& className, unsigned, bool&) override
    {
        if (className != "Record")
            return nullptr;
        itsRecords.push_back(std::make_unique<Record>());
        return itsRecords.back().get();
    }
    bool unserializeSetLink(const OMString&, unsigned, Serializable* target) override
    {
        // The cast relies on the target being a Record, the only class created by the method
        // above. The link name is not looked at, as the class has a single link.
        itsRef = static_cast<Record*>(target);
        return true;
    }
};

// The seed alone decides the contents, so every run measures the same data. Seed 1 gives the
// integers 37, -964, -1965, -2966 and -3967, which puts both signs in the text.
void fill(Record& record, int seed)
{
    for (int k = 0; k < 5; ++k)
        record.i[k] = seed * 37 - k * 1001;
    for (int k = 0; k < 3; ++k)
        record.u[k] = static_cast<uint32_t>(seed) * 2654435761u + static_cast<uint32_t>(k);
    for (int k = 0; k < 4; ++k)
        record.r[k] = seed * 0.125 + k / 3.0;
    record.f = static_cast<float>(seed) / 7.0f;
    // The two flags vary independently: seed 3 gives false and true, seed 4 true and false, seed 6
    // true for both.
    record.b[0] = seed % 2 == 0;
    record.b[1] = seed % 3 == 0;
    record.s[0] = "Record number " + std::to_string(seed);
    record.s[1] = "Tightening step with a longer descriptive text";
    record.s[2] = "";
    record.samples = {seed, seed + 1, seed + 2};
}

// A root, 9 groups of 10 records each (100 objects, 2,000 attributes); each record links to its group.
std::unique_ptr<Record> makeTree()
{
    auto root = std::make_unique<Record>();
    fill(*root, 0);
    // The root has seed 0 and the rest count on in the order they are made: the first group takes
    // 1 and its records 2 to 11, the second group 12, and the last record 99.
    int seed = 1;
    for (int g = 0; g < 9; ++g) {
        root->itsRecords.push_back(std::make_unique<Record>());
        Record* group = root->itsRecords.back().get();
        fill(*group, seed++);
        for (int k = 0; k < 10; ++k) {
            group->itsRecords.push_back(std::make_unique<Record>());
            fill(*group->itsRecords.back(), seed++);
            // The link points up to the owner, so reading back has to resolve references and not
            // just nest objects. The root and the groups keep a null link.
            group->itsRecords.back()->itsRef = group;
        }
    }
    return root;
}

// Switches logging off when constructed and has no destructor to switch it on again, so it stays
// off for the rest of the process. The benchmarks hold it as a static, as the library may call a
// benchmark function several times.
struct Quiet {
    Quiet() { Loggable::state().setOn(false); }
};

// On return text holds the markup of this pass, and callers use its length. The tree read back is
// local, so freeing it is part of the measured time.
void markupRoundTrip(const Record& tree, RhpString& text)
{
    text.clear();
    MarkupSerializer().serialize(tree, text, OMString());
    Record copy;
    OMString mainName;
    MarkupUnserializer().unserialize(text.data(), static_cast<unsigned>(text.length()), copy, mainName);
    benchmark::DoNotOptimize(copy.itsRecords.size());
}

// copy must be at least as long as text. The barrier between the two steps makes the compiler
// treat the memory as used, so that the copy is not optimized away; 0L is zlib's starting value
// for a CRC.
uLong copyAndCrc(const RhpString& text, std::vector<char>& copy)
{
    std::memcpy(copy.data(), text.data(), text.length());
    benchmark::ClobberMemory();
    return crc32(0L, reinterpret_cast<const Bytef*>(copy.data()), static_cast<uInt>(text.length()));
}

void BM_MarkupWriteAndRead(benchmark::State& state)
{
    static Quiet quiet;
    const auto tree = makeTree();
    RhpString text;
    for (auto _ : state)
        markupRoundTrip(*tree, text);
    // text still holds the last pass's markup. Its length counts once per iteration, although each
    // pass both writes and reads it.
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(text.length()));
}
BENCHMARK(BM_MarkupWriteAndRead);

void BM_CopyAndCrcBaseline(benchmark::State& state)
{
    const auto tree = makeTree();
    RhpString text;
    // The markup is made and the buffer allocated before the loop, so only the copy and the CRC
    // are timed.
    MarkupSerializer().serialize(*tree, text, OMString());
    std::vector<char> copy(text.length());
    for (auto _ : state)
        benchmark::DoNotOptimize(copyAndCrc(text, copy));
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(text.length()));
}
BENCHMARK(BM_CopyAndCrcBaseline);

// Both passes in every iteration; the counters give each one's time per pass and their ratio.
void BM_MarkupAgainstBaseline(benchmark::State& state)
{
    static Quiet quiet;
    using Clock = std::chrono::steady_clock;
    const auto tree = makeTree();
    RhpString text;
    // A first pass outside the loop gives the length for the copy buffer; the tree stays
    // unchanged, so the later passes are expected to fill the same length.
    markupRoundTrip(*tree, text);
    std::vector<char> copy(text.length());
    double markupSeconds = 0;
    double baselineSeconds = 0;
    for (auto _ : state) {
        const auto start = Clock::now();
        markupRoundTrip(*tree, text);
        const auto middle = Clock::now();
        benchmark::DoNotOptimize(copyAndCrc(text, copy));
        const auto end = Clock::now();
        markupSeconds += std::chrono::duration<double>(middle - start).count();
        baselineSeconds += std::chrono::duration<double>(end - middle).count();
    }
    const double passes = static_cast<double>(state.iterations());
    state.counters["bytes"] = static_cast<double>(text.length());
    // Seconds summed over all passes become microseconds for one: 0.5 s over 1,000 passes gives
    // 500.
    state.counters["markup_us"] = markupSeconds / passes * 1e6;
    state.counters["baseline_us"] = baselineSeconds / passes * 1e6;
    state.counters["ratio"] = baselineSeconds > 0 ? markupSeconds / baselineSeconds : 0;
}
BENCHMARK(BM_MarkupAgainstBaseline);

} // namespace

BENCHMARK_MAIN();

// Reading the hostile shapes at two sizes, the second four times the first: a JSON chain of objects nested
// deep with a payload in its deepest object (depth and payload both grow), an XML persistence line of elements
// that never meet a ">", persistence blocks nested deep (markup and XML), and one relation of many items walked
// item after item (markup and XML). A reader whose cost is linear in
// its input shows "ratio" (time at 4x / time at 1x) near 4; one that rescans per level or per element shows
// about 16. The last case stores and loads a relation of items each linked to the one before it, so that every
// item and every link goes through the support's identity book (found by object on store, by number on load). "vs_crc" is the 4x read against a copy-and-CRC-32 pass over the same bytes in the same run.
#include "base/Loggable.h"
#include "serialization/PersistenceSupport.h"
#include "serialization/PersistentItem.h"
#include "serialization/Serializable.h"
#include "serialization/UnserializerForAttributes.h"
#include "serialization/json/JSONUnserializer.h"
#include "serialization/markup/MarkUpPSBuffer.h"
#include "serialization/xml/XMLMarkUpPSBuffer.h"

#include <benchmark/benchmark.h>
#include <zlib.h>

#include <chrono>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

struct Quiet {
    Quiet() { Loggable::state().setOn(false); }
};

// One link of a JSON chain: its depth and the next link.
class Link : public Serializable {
public:
    uint32_t uiDepth = 0;
    std::unique_ptr<Link> itsNext;

    const OMString& getClassName() const override
    {
        static const OMString name("Link");
        return name;
    }
    void resetToDefault() override
    {
        uiDepth = 0;
        itsNext.reset();
    }
    void unserializeAttributes(UnserializerForAttributes& u) override
    {
        u.unserializeAttribute(0, "uiDepth", &uiDepth);
    }
    Serializable* unserializeGetCompositionPointer(const OMString&, const OMString& className, unsigned, bool&) override
    {
        if (className != "Link")
            return nullptr;
        itsNext = std::make_unique<Link>();
        return itsNext.get();
    }
};

// levels objects nested below the root; the deepest holds payload bytes in a member no class reads.
std::string jsonChain(int levels, std::size_t payload)
{
    std::string text;
    for (int level = 0; level < levels; ++level)
        text += "{\"LINK_ID\":" + std::to_string(level) + ",\"uiDepth\":" + std::to_string(level)
                + ",\"COMPOSITIONS\":{\"itsNext\":{\"Link\":";
    text += "{\"LINK_ID\":" + std::to_string(levels) + ",\"sPadding\":\"" + std::string(payload, 'p') + "\"}";
    for (int level = 0; level < levels; ++level)
        text += "}}}";
    return text;
}

void readJson(const std::string& text)
{
    Link root;
    JSONUnserializer().unserialize(text.data(), static_cast<unsigned>(text.size()), root);
    benchmark::DoNotOptimize(root.itsNext.get());
}

// An item whose load walks nothing but its own block.
class Plain : public PersistentItem {
public:
    int Store(PersistenceSupport*) override { return -3; }
    int Load(PersistenceSupport* s, const int& mode) override
    {
        if (mode <= 1) {
            if (s->beginLoad(this, 0) != 0)
                return -2;
            s->endLoad(this, mode == 0 ? 1 : 0);
        }
        if (s->beginLoad(this, 1) != 0)
            return -2;
        s->endLoad(this, 0);
        return 0;
    }
    void clearContent() override {}
    const OMString& getClassName() const override
    {
        static const OMString name("S");
        return name;
    }
    void newLink(const OMString&, const OMString&) override {}
};

const char* const kDeclaration = "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\" ?>\n";

// One XML line of identity elements none of which meets a ">".
std::string xmlLongLine(int elements)
{
    std::string text = std::string(kDeclaration)
                       + "<XMLFile type=\"pers_support\">\n<obj_ident value=\"0\"/>\n<S type=\"class\">\n";
    for (int i = 0; i < elements; ++i)
        text += "<obj_ident value=\"" + std::to_string(i) + "\"";
    return text + "\n</S>\n</XMLFile>\n";
}

// chains relation blocks, each nested depth deep, under the main object's block.
std::string deepBlocks(bool xml, int chains, int depth)
{
    std::string text = xml ? std::string(kDeclaration)
                                 + "<XMLFile type=\"pers_support\">\n<obj_ident value=\"0\"/>\n<S type=\"class\">\n"
                           : std::string("<DefaultName>\n__Ident : 0\n<S>\n");
    for (int chain = 0; chain < chains; ++chain) {
        for (int i = 0; i < depth; ++i)
            text += xml ? "<r type=\"link\">\n" : "<r>\n";
        for (int i = 0; i < depth; ++i)
            text += "</r>\n";
    }
    return text + (xml ? "</S>\n</XMLFile>\n" : "</S>\n</DefaultName>\n");
}

// An item whose load walks the items of its one relation, line after line, and touches nothing else.
class Walker : public PersistentItem {
public:
    std::size_t walked = 0;

    int Store(PersistenceSupport*) override { return -3; }
    int Load(PersistenceSupport* s, const int& mode) override
    {
        if (mode <= 1) {
            if (s->beginLoad(this, 0) != 0)
                return -2;
            s->endLoad(this, mode == 0 ? 1 : 0);
        }
        if (s->beginLoad(this, 1) != 0)
            return -2;
        if (s->enterRelation("itsItems")) {
            while (s->nextItem())
                ++walked;
            s->leaveRelation();
        }
        s->endLoad(this, 0);
        return 0;
    }
    void clearContent() override {}
    const OMString& getClassName() const override
    {
        static const OMString name("S");
        return name;
    }
    void newLink(const OMString&, const OMString&) override {}
};

// One relation of items composed in the main object's block.
std::string wideRelation(bool xml, int items)
{
    std::string text = xml ? std::string(kDeclaration)
                                 + "<XMLFile type=\"pers_support\">\n<obj_ident value=\"0\"/>\n<S type=\"class\">\n"
                                   "<itsItems type=\"link\">\n"
                           : std::string("<DefaultName>\n__Ident : 0\n<S>\n<itsItems>\n");
    for (int i = 1; i <= items; ++i) {
        const std::string ident = std::to_string(i);
        text += xml ? "<obj_ident value=\"" + ident + "\"/>\n<Item type=\"class\">\n</Item>\n"
                    : "__Ident : " + ident + "\n<Item>\n</Item>\n";
    }
    return text + (xml ? "</itsItems>\n</S>\n</XMLFile>\n" : "</itsItems>\n</S>\n</DefaultName>\n");
}

// An item of a chain: linked to the item stored before it.
class Chained : public PersistentItem {
public:
    Chained* itsPrevious = nullptr;

    int Store(PersistenceSupport* s) override
    {
        if (s->beginStore(this) != 0)
            return -3;
        if (itsPrevious != nullptr)
            s->storeLink("itsPrevious", itsPrevious);
        return s->endStore(this);
    }
    int Load(PersistenceSupport* s, const int& mode) override
    {
        if (mode <= 1) {
            if (s->beginLoad(this, 0) != 0)
                return -2;
            s->endLoad(this, mode == 0 ? 1 : 0);
        }
        if (s->beginLoad(this, 1) != 0)
            return -2;
        itsPrevious = dynamic_cast<Chained*>(s->loadLink("itsPrevious"));
        s->endLoad(this, 0);
        return 0;
    }
    void clearContent() override { itsPrevious = nullptr; }
    const OMString& getClassName() const override
    {
        static const OMString name("Item");
        return name;
    }
    void newLink(const OMString&, const OMString&) override {}
};

// The main object of a chain: its items in one relation, each entered in the identity book as it is loaded.
class Chain : public PersistentItem {
public:
    std::vector<std::unique_ptr<Chained>> itsItems;

    explicit Chain(int items = 0)
    {
        for (int i = 0; i < items; ++i) {
            itsItems.push_back(std::make_unique<Chained>());
            itsItems.back()->itsPrevious = i > 0 ? itsItems[static_cast<std::size_t>(i) - 1].get() : nullptr;
        }
    }
    int Store(PersistenceSupport* s) override
    {
        if (s->beginStore(this) != 0)
            return -3;
        s->beginRelation("itsItems");
        for (const auto& item : itsItems)
            s->storeCompositionItem(item.get());
        s->endRelation();
        return s->endStore(this);
    }
    int Load(PersistenceSupport* s, const int& mode) override
    {
        if (mode <= 1) {
            if (s->beginLoad(this, 0) != 0)
                return -2;
            s->endLoad(this, mode == 0 ? 1 : 0);
        }
        if (s->beginLoad(this, 1) != 0)
            return -2;
        if (s->enterRelation("itsItems")) {
            while (s->nextItem()) {
                const int ident = s->getCurrentIdent();
                if (s->findLinkIdentById(ident) != nullptr)
                    continue;
                itsItems.push_back(std::make_unique<Chained>());
                if (itsItems.back()->Load(s, 1) == 0)
                    s->newLinkIdentWithId(ident, itsItems.back().get());
            }
            s->leaveRelation();
        }
        s->endLoad(this, 0);
        return 0;
    }
    void clearContent() override { itsItems.clear(); }
    const OMString& getClassName() const override
    {
        static const OMString name("S");
        return name;
    }
    void newLink(const OMString&, const OMString&) override {}
};

// Stores a chain of items (the argument's length) and loads it back.
void storeAndLoadChain(const std::string& length)
{
    Chain stored(static_cast<int>(length.size()));
    MarkUpPSBuffer out;
    stored.Store(&out);
    MarkUpPSBuffer in;
    in.setBuffer(out.getBuffer());
    Chain loaded;
    loaded.Load(&in, 0);
    benchmark::DoNotOptimize(loaded.itsItems.size());
}

template <typename Buffer>
void walkPersisted(const std::string& text)
{
    Buffer buffer;
    buffer.setBuffer(text);
    Walker item;
    item.Load(&buffer, 0);
    benchmark::DoNotOptimize(item.walked);
}

template <typename Buffer>
void loadPersisted(const std::string& text)
{
    Buffer buffer;
    buffer.setBuffer(text);
    Plain item;
    benchmark::DoNotOptimize(item.Load(&buffer, 0));
}

uLong copyAndCrc(const std::string& text, std::vector<char>& copy)
{
    std::memcpy(copy.data(), text.data(), text.size());
    benchmark::ClobberMemory();
    return crc32(0L, reinterpret_cast<const Bytef*>(copy.data()), static_cast<uInt>(text.size()));
}

// Times read on both texts and the baseline on the larger one in every iteration.
void compareSizes(benchmark::State& state, const std::string& small, const std::string& large,
                  const std::function<void(const std::string&)>& read)
{
    static Quiet quiet;
    using Clock = std::chrono::steady_clock;
    std::vector<char> copy(large.size());
    double smallSeconds = 0;
    double largeSeconds = 0;
    double baselineSeconds = 0;
    for (auto _ : state) {
        const auto start = Clock::now();
        read(small);
        const auto middle = Clock::now();
        read(large);
        const auto end = Clock::now();
        benchmark::DoNotOptimize(copyAndCrc(large, copy));
        const auto last = Clock::now();
        smallSeconds += std::chrono::duration<double>(middle - start).count();
        largeSeconds += std::chrono::duration<double>(end - middle).count();
        baselineSeconds += std::chrono::duration<double>(last - end).count();
    }
    const double passes = static_cast<double>(state.iterations());
    state.counters["bytes_1x"] = static_cast<double>(small.size());
    state.counters["bytes_4x"] = static_cast<double>(large.size());
    state.counters["ms_1x"] = smallSeconds / passes * 1e3;
    state.counters["ms_4x"] = largeSeconds / passes * 1e3;
    state.counters["ratio"] = smallSeconds > 0 ? largeSeconds / smallSeconds : 0;
    state.counters["vs_crc"] = baselineSeconds > 0 ? largeSeconds / baselineSeconds : 0;
}

void BM_DeepJsonWithPayload(benchmark::State& state)
{
    const std::size_t megabyte = 1 << 20;
    compareSizes(state, jsonChain(64, megabyte), jsonChain(256, 4 * megabyte), readJson);
}
BENCHMARK(BM_DeepJsonWithPayload)->Unit(benchmark::kMillisecond)->Iterations(10);

void BM_XmlLineOfUnendedElements(benchmark::State& state)
{
    compareSizes(state, xmlLongLine(50000), xmlLongLine(200000), loadPersisted<XMLMarkUpPSBuffer>);
}
BENCHMARK(BM_XmlLineOfUnendedElements)->Unit(benchmark::kMillisecond)->Iterations(10);

void BM_DeepMarkupBlocks(benchmark::State& state)
{
    compareSizes(state, deepBlocks(false, 160, 240), deepBlocks(false, 160, 960), loadPersisted<MarkUpPSBuffer>);
}
BENCHMARK(BM_DeepMarkupBlocks)->Unit(benchmark::kMillisecond)->Iterations(10);

void BM_DeepXmlBlocks(benchmark::State& state)
{
    compareSizes(state, deepBlocks(true, 160, 240), deepBlocks(true, 160, 960), loadPersisted<XMLMarkUpPSBuffer>);
}
BENCHMARK(BM_DeepXmlBlocks)->Unit(benchmark::kMillisecond)->Iterations(10);

void BM_WideMarkupRelation(benchmark::State& state)
{
    compareSizes(state, wideRelation(false, 20000), wideRelation(false, 80000), walkPersisted<MarkUpPSBuffer>);
}
BENCHMARK(BM_WideMarkupRelation)->Unit(benchmark::kMillisecond)->Iterations(10);

void BM_WideXmlRelation(benchmark::State& state)
{
    compareSizes(state, wideRelation(true, 20000), wideRelation(true, 80000), walkPersisted<XMLMarkUpPSBuffer>);
}
BENCHMARK(BM_WideXmlRelation)->Unit(benchmark::kMillisecond)->Iterations(10);

// The texts only carry the number of items (their length); "vs_crc" is against that many bytes.
void BM_LinkedItemsStoredAndLoaded(benchmark::State& state)
{
    compareSizes(state, std::string(5000, 'i'), std::string(20000, 'i'), storeAndLoadChain);
}
BENCHMARK(BM_LinkedItemsStoredAndLoaded)->Unit(benchmark::kMillisecond)->Iterations(10);

} // namespace

BENCHMARK_MAIN();

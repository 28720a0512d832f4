#include "serialization/SerializableClassTableBase.h"

#include <algorithm>
#include <cstddef>
#include <cstring>

SerializableClassTableBase::SerializableClassTableBase() = default;

SerializableClassTableBase::~SerializableClassTableBase() = default;

void SerializableClassTableBase::setClassName(const char* className)
{
    m_className = className;
    m_readingLabel = m_className + "::unserializeAttributes";
}

void SerializableClassTableBase::beginPlainRuns()
{
    m_runs.clear();
    m_plain.clear();
    m_resetSpans.clear();
    m_resetBytes.clear();
}

void SerializableClassTableBase::addRunRow(uint32_t row, bool isPlain, const SerializablePlainAttribute& plain)
{
    if (isPlain)
        m_plain.push_back(plain);
    if (m_runs.empty() || (m_runs.back().firstPlain >= 0) != isPlain)
        m_runs.push_back({row, 0, isPlain ? static_cast<int32_t>(m_plain.size() - 1) : -1});
    ++m_runs.back().count;
}

void SerializableClassTableBase::finishPlainRuns()
{
    // (the descriptions as the rows gave them: settling them changes nothing a reset reads)
    std::vector<SerializablePlainAttribute> resets;
    for (const SerializablePlainAttribute& plain : m_plain) {
        if (plain.resets)
            resets.push_back(plain);
    }
    // Each description settled, knowing that the bytes up to the end of the last plain member are the
    // object's own.
    std::size_t knownEnd = 0;
    for (const SerializablePlainAttribute& plain : m_plain)
        knownEnd = std::max<std::size_t>(knownEnd, std::size_t{plain.offset} + plain.memberSize);
    for (SerializablePlainAttribute& plain : m_plain)
        plain.settle(knownEnd);
    prepareReadSpans();
    // The plain members in the order they lie in the object, so that neighbours declared apart are reset
    // by one copy.
    std::stable_sort(
        resets.begin(), resets.end(),
        [](const SerializablePlainAttribute& a, const SerializablePlainAttribute& b) { return a.offset < b.offset; });
    for (const SerializablePlainAttribute& plain : resets)
        addResetBytes(plain);
}

void SerializableClassTableBase::resetPlainMembers(unsigned char* object) const
{
    for (const ResetSpan& span : m_resetSpans)
        std::memcpy(object + span.offset, m_resetBytes.data() + span.firstByte, span.length);
}

// The spans of descriptions with a short header in each run (see SerializablePlainSpan): a span ends with its
// run or at a description without a short header.
void SerializableClassTableBase::prepareReadSpans()
{
    m_spans.clear();
    for (const Run& run : m_runs) {
        if (run.firstPlain < 0)
            continue;
        const uint32_t end = static_cast<uint32_t>(run.firstPlain) + run.count;
        for (uint32_t i = static_cast<uint32_t>(run.firstPlain); i < end;) {
            const uint32_t first = i;
            while (i < end && m_plain[i].binaryHeader != SerializablePlainAttribute::kNoShortHeader)
                ++i;
            if (i == first) {
                ++i;
                continue;
            }
            // (fewer numbers cost less one by one than through a span's image)
            constexpr uint32_t kShortestSpan = 4;
            if (i - first < kShortestSpan)
                continue;
            m_spans.push_back(std::make_unique<SerializablePlainSpan>());
            m_spans.back()->build(&m_plain[first], i - first);
            m_plain[first].span = m_spans.back().get();
        }
    }
}

// Adds the reset bytes of a plain member to the last span when the member starts where that span ends, else
// opens a span.
void SerializableClassTableBase::addResetBytes(const SerializablePlainAttribute& plain)
{
    if (m_resetSpans.empty() || m_resetSpans.back().offset + m_resetSpans.back().length != plain.offset)
        m_resetSpans.push_back({plain.offset, 0, static_cast<uint32_t>(m_resetBytes.size())});
    m_resetSpans.back().length += plain.memberSize;
    m_resetBytes.insert(m_resetBytes.end(), plain.resetBytes, plain.resetBytes + plain.memberSize);
}

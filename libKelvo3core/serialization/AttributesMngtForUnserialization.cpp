#include "serialization/AttributesMngtForUnserialization.h"

#include <algorithm>
#include <cstring>
#include <unordered_map>

namespace {

const char* const kAttributesMngtForUnserializationUnit = "AttributesMngtForUnserialization";

// Eight bytes at a time.
uint32_t hashName(const char* name, uint32_t length)
{
    constexpr uint64_t kMultiplier = 0x9E3779B97F4A7C15ull;
    uint64_t hash = (length + 1) * kMultiplier;
    while (length >= 8) {
        uint64_t word;
        std::memcpy(&word, name, 8);
        hash = (hash ^ word) * kMultiplier;
        hash ^= hash >> 29;
        name += 8;
        length -= 8;
    }
    uint64_t tail = 0;
    for (uint32_t i = 0; i < length; ++i)
        tail |= static_cast<uint64_t>(static_cast<uint8_t>(name[i])) << (8 * i);
    hash = (hash ^ tail) * kMultiplier;
    return static_cast<uint32_t>(hash >> 32);
}

} // namespace

// The names of one object of a kind in the order added (none twice), their hashes and their index.
struct AttributesMngtForUnserialization::NameTemplate {
    std::string names;
    std::vector<uint32_t> starts;
    std::vector<uint32_t> lengths;
    std::vector<uint32_t> hashes;
    std::vector<uint32_t> buckets;
    // Objects that departed from these names; past kMaxDepartures the kind keeps no index.
    uint32_t departures = 0;
};

namespace {

constexpr uint32_t kMaxDepartures = 8;
// Kinds kept per thread at most (a kind is an address; odd classes could bring many).
constexpr std::size_t kMaxKinds = 512;

std::unordered_map<const void*, AttributesMngtForUnserialization::NameTemplate>& templatesOfThread()
{
    thread_local std::unordered_map<const void*, AttributesMngtForUnserialization::NameTemplate> templates
        __attribute__((tls_model("initial-exec")));
    return templates;
}

} // namespace

bool AttributesMngtForUnserialization::addOtherNumberLocation(uint32_t attributeNumber, uint32_t offset, uint32_t size)
{
    if (attributeNumber >= kDirectNumbers)
        return m_otherNumbers.emplace(attributeNumber, AttributeLocationForUnserialization(offset, size)).second;
    if (attributeNumber >= m_byNumber.size())
        m_byNumber.resize(attributeNumber < 64 ? 64
                                               : std::min(kDirectNumbers, attributeNumber + 1 + attributeNumber / 2));
    NumberSlot& slot = m_byNumber[attributeNumber];
    if (slot.stamp == m_stamp)
        return false;
    slot.offset = offset;
    slot.size = size;
    slot.stamp = m_stamp;
    return true;
}

bool AttributesMngtForUnserialization::getOtherNumberLocation(uint32_t attributeNumber, uint32_t& offset,
                                                              uint32_t& size) const
{
    if (!m_otherNumbers.empty()) {
        auto it = m_otherNumbers.find(attributeNumber);
        if (it != m_otherNumbers.end()) {
            offset = it->second.uiOffset;
            size = it->second.uiSize;
            return true;
        }
    }
    KLOG(INFO, kAttributesMngtForUnserializationUnit, "getAttributeLocation",
         OMString::format("Attribute not found, NameId=%d", static_cast<int>(attributeNumber)));
    return false;
}

bool AttributesMngtForUnserialization::addAttributeLocation(Veltrane::VStringView name, uint32_t offset, uint32_t size)
{
    return addAttributeLocation(name.data() ? name.data() : "", name.data() ? name.size() : 0, offset, size);
}

bool AttributesMngtForUnserialization::addAttributeLocation(const char* name, uint32_t nameLength, uint32_t offset,
                                                            uint32_t size)
{
    return addNamed(name, nameLength, offset, size, false);
}

bool AttributesMngtForUnserialization::addAttributeLocationInPlace(const char* name, uint32_t nameLength,
                                                                   uint32_t offset, uint32_t size)
{
    return addNamed(name, nameLength, offset, size, name != nullptr);
}

void AttributesMngtForUnserialization::useNamesOf(const void* kind)
{
    m_kind = kind;
    m_template = nullptr;
    m_following = false;
    if (kind == nullptr || !m_named.empty())
        return;
    auto& templates = templatesOfThread();
    const auto found = templates.find(kind);
    if (found != templates.end()) {
        m_template = &found->second;
        m_following = m_template->departures <= kMaxDepartures;
    }
}

void AttributesMngtForUnserialization::leaveTemplate()
{
    m_following = false;
    ++m_template->departures;
    std::size_t count = m_nameBuckets.empty() ? 64 : m_nameBuckets.size();
    while ((m_named.size() + 1) * 2 > count)
        count *= 2;
    if (count != m_nameBuckets.size())
        m_nameBuckets.assign(count, 0);
    const std::size_t mask = count - 1;
    for (std::size_t i = 0; i < m_named.size(); ++i) {
        std::size_t bucket = m_named[i].hash & mask;
        while (m_nameBuckets[bucket] != 0)
            bucket = (bucket + 1) & mask;
        m_nameBuckets[bucket] = static_cast<uint32_t>(i + 1);
    }
}

void AttributesMngtForUnserialization::keepTemplate()
{
    if (m_kind == nullptr || m_following || m_duplicated || m_named.empty())
        return;
    if (m_template != nullptr && m_template->departures > kMaxDepartures)
        return;
    NameTemplate* kept = m_template;
    if (kept == nullptr) {
        auto& templates = templatesOfThread();
        if (templates.size() >= kMaxKinds)
            return;
        kept = &templates[m_kind];
    }
    kept->names.clear();
    kept->starts.clear();
    kept->lengths.clear();
    kept->hashes.clear();
    for (const NamedEntry& entry : m_named) {
        kept->starts.push_back(static_cast<uint32_t>(kept->names.size()));
        kept->lengths.push_back(entry.nameLength);
        kept->hashes.push_back(entry.hash);
        kept->names.append(entry.inPlace != nullptr ? entry.inPlace : m_names.data() + entry.nameStart,
                           entry.nameLength);
    }
    kept->buckets = m_nameBuckets;
}

bool AttributesMngtForUnserialization::addNamed(const char* name, uint32_t nameLength, uint32_t offset, uint32_t size,
                                                bool inPlace)
{
    if (m_following) {
        // The next name of the kind's index: its hash is known and it cannot be there already.
        const std::size_t next = m_named.size();
        const NameTemplate& kept = *m_template;
        if (next < kept.lengths.size() && kept.lengths[next] == nameLength
            && (nameLength == 0 || std::memcmp(kept.names.data() + kept.starts[next], name, nameLength) == 0)) {
            NamedEntry entry;
            entry.nameLength = nameLength;
            entry.hash = kept.hashes[next];
            entry.offset = offset;
            entry.size = size;
            if (inPlace) {
                entry.inPlace = name;
            } else {
                entry.nameStart = static_cast<uint32_t>(m_names.size());
                m_names.append(name, nameLength);
            }
            m_named.push_back(entry);
            return true;
        }
        leaveTemplate();
    }
    const uint32_t hash = hashName(name, nameLength);
    if (findNamed(name, nameLength, hash) >= 0) {
        m_duplicated = true;
        return false;
    }
    if ((m_named.size() + 1) * 2 > m_nameBuckets.size())
        growNameBuckets();
    NamedEntry entry;
    entry.nameLength = nameLength;
    entry.hash = hash;
    entry.offset = offset;
    entry.size = size;
    if (inPlace) {
        entry.inPlace = name;
    } else {
        entry.nameStart = static_cast<uint32_t>(m_names.size());
        m_names.append(name, nameLength);
    }
    m_named.push_back(entry);
    const std::size_t mask = m_nameBuckets.size() - 1;
    std::size_t bucket = hash & mask;
    while (m_nameBuckets[bucket] != 0)
        bucket = (bucket + 1) & mask;
    m_nameBuckets[bucket] = static_cast<uint32_t>(m_named.size());
    return true;
}

void AttributesMngtForUnserialization::growNameBuckets()
{
    std::size_t count = m_nameBuckets.empty() ? 64 : m_nameBuckets.size() * 2;
    m_nameBuckets.assign(count, 0);
    const std::size_t mask = count - 1;
    for (std::size_t i = 0; i < m_named.size(); ++i) {
        std::size_t bucket = m_named[i].hash & mask;
        while (m_nameBuckets[bucket] != 0)
            bucket = (bucket + 1) & mask;
        m_nameBuckets[bucket] = static_cast<uint32_t>(i + 1);
    }
}

bool AttributesMngtForUnserialization::sameName(const NamedEntry& entry, const char* name, uint32_t length) const
{
    if (entry.nameLength != length)
        return false;
    const char* text = entry.inPlace != nullptr ? entry.inPlace : m_names.data() + entry.nameStart;
    return length == 0 || std::memcmp(text, name, length) == 0;
}

int32_t AttributesMngtForUnserialization::findNamed(const char* name, uint32_t length, uint32_t hash) const
{
    if (m_named.empty())
        return -1;
    // Following the kind's index, its entries past the ones added so far are not this object's.
    const std::vector<uint32_t>& buckets = m_following ? m_template->buckets : m_nameBuckets;
    const std::size_t mask = buckets.size() - 1;
    for (std::size_t bucket = hash & mask; buckets[bucket] != 0; bucket = (bucket + 1) & mask) {
        const uint32_t index = buckets[bucket] - 1;
        if (index >= m_named.size())
            continue;
        const NamedEntry& entry = m_named[index];
        if (entry.hash == hash && sameName(entry, name, length))
            return static_cast<int32_t>(index);
    }
    return -1;
}

bool AttributesMngtForUnserialization::getAttributeLocation(const char* name, uint32_t& offset, uint32_t& size) const
{
    const char* key = name ? name : "";
    const uint32_t length = static_cast<uint32_t>(std::strlen(key));
    int32_t found = -1;
    if (m_nextNamed < m_named.size() && sameName(m_named[m_nextNamed], key, length))
        found = static_cast<int32_t>(m_nextNamed);
    else
        found = findNamed(key, length, hashName(key, length));
    if (found < 0) {
        logNotFound(name);
        return false;
    }
    const NamedEntry& entry = m_named[static_cast<std::size_t>(found)];
    offset = entry.offset;
    size = entry.size;
    m_nextNamed = static_cast<uint32_t>(found) + 1;
    return true;
}

void AttributesMngtForUnserialization::logNotFound(const char* name) const
{
    KLOG(INFO, kAttributesMngtForUnserializationUnit, "getAttributeLocation",
         OMString("Attribute not found, Name=") + name);
}

void AttributesMngtForUnserialization::nextStamp()
{
    if (++m_stamp == 0) {
        // The stamps went round: no slot may look current.
        for (NumberSlot& slot : m_byNumber)
            slot.stamp = 0;
        m_stamp = 1;
    }
}

void AttributesMngtForUnserialization::clearAttributes()
{
    nextStamp();
    if (!m_otherNumbers.empty())
        m_otherNumbers.clear();
    keepTemplate();
    if (m_following) {
        // The entries are in the kind's index only.
        m_named.clear();
        m_names.clear();
    } else if (!m_named.empty()) {
        const std::size_t mask = m_nameBuckets.size() - 1;
        for (const NamedEntry& entry : m_named) {
            // Clearing every bucket an entry may sit in: from its home to the first free one.
            for (std::size_t bucket = entry.hash & mask; m_nameBuckets[bucket] != 0; bucket = (bucket + 1) & mask)
                m_nameBuckets[bucket] = 0;
        }
        m_named.clear();
        m_names.clear();
    }
    m_nextNamed = 0;
    m_kind = nullptr;
    m_template = nullptr;
    m_following = false;
    m_duplicated = false;
}

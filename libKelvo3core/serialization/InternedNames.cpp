#include "serialization/InternedNames.h"

#include <cstring>
#include <memory>
#include <string_view>
#include <unordered_map>

namespace {

struct Pool {
    // Keys view the text of the OMString they map to.
    std::unordered_map<std::string_view, std::unique_ptr<OMString>> names;
    // The last names given, looked at first: a reader meets the same few names again and again.
    const OMString* recent[4] = {nullptr, nullptr, nullptr, nullptr};
    uint32_t next = 0;
};

Pool& pool()
{
    static thread_local Pool threadPool;
    return threadPool;
}

bool spells(const OMString* name, const char* data, std::size_t length)
{
    return name != nullptr && name->length() == length && (length == 0 || std::memcmp(name->data(), data, length) == 0);
}

} // namespace

const OMString* InternedNames::intern(const char* data, std::size_t length)
{
    if (length > kMaxLength || (data == nullptr && length != 0))
        return nullptr;
    Pool& p = pool();
    for (const OMString* name : p.recent) {
        if (spells(name, data, length))
            return name;
    }
    const std::string_view key(length != 0 ? data : "", length);
    auto found = p.names.find(key);
    const OMString* name = nullptr;
    if (found != p.names.end()) {
        name = found->second.get();
    } else {
        if (p.names.size() >= kMaxNames)
            return nullptr;
        auto made = std::make_unique<OMString>(key.data(), key.size());
        name = made.get();
        p.names.emplace(std::string_view(name->data(), name->length()), std::move(made));
    }
    p.recent[p.next++ % 4] = name;
    return name;
}

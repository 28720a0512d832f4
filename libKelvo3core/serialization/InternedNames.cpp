#include "serialization/InternedNames.h"

#include <cstring>
#include <memory>
#include <string_view>
#include <unordered_map>

namespace {

struct Pool {
    // Keys view the text of the OMString they map to.
    std::unordered_map<std::string_view, std::unique_ptr<OMString>> names;
    // Names given before, by a quick key of their text, looked at first: readers and writers meet the same
    // few names again and again.
    static constexpr std::size_t kRecent = 64;
    const OMString* recent[kRecent] = {};
};

// The slot of a text in Pool::recent: from its length and its first, middle and last characters.
std::size_t recentSlot(const char* data, std::size_t length)
{
    if (length == 0)
        return 0;
    const std::size_t first = static_cast<unsigned char>(data[0]);
    const std::size_t last = static_cast<unsigned char>(data[length - 1]);
    const std::size_t middle = static_cast<unsigned char>(data[length / 2]);
    return (length * 131 + first * 31 + middle * 7 + last) % Pool::kRecent;
}

Pool& pool()
{
    static thread_local Pool threadPool __attribute__((tls_model("initial-exec")));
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
    const std::size_t slot = recentSlot(data, length);
    if (spells(p.recent[slot], data, length))
        return p.recent[slot];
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
    p.recent[slot] = name;
    return name;
}

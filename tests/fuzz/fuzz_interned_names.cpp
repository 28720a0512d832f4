// libFuzzer target: the name pool's recent slots (a name found by a quick key of its text) against a plain map of
// every text asked so far. The input is cut at its line feeds into names, each asked twice: a name spells its text,
// a text gets the same name every time, two texts never share one, and the pool takes a new text exactly while it
// holds fewer than its most names. Any difference aborts.
#include "FuzzInput.h"

#include "serialization/InternedNames.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <map>
#include <set>
#include <string>

namespace {

// What the pool of this thread gave for each text asked so far (null: refused), and the names given out.
std::map<std::string, const OMString*> s_given;
std::set<const OMString*> s_names;

void ask(const char* data, std::size_t length)
{
    const std::string text(data, length);
    const OMString* name = InternedNames::intern(data, length);
    const auto before = s_given.find(text);
    if (before != s_given.end() && before->second != nullptr) {
        if (name != before->second)
            std::abort();
        return;
    }
    const bool taken = length <= InternedNames::kMaxLength && s_names.size() < InternedNames::kMaxNames;
    if ((name != nullptr) != taken)
        std::abort();
    if (name != nullptr) {
        if (name->length() != length || std::memcmp(name->data(), data, length) != 0 || !s_names.insert(name).second)
            std::abort();
    }
    s_given[text] = name;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (!FuzzInput::accepted(size))
        return 0;
    const char* bytes = reinterpret_cast<const char*>(data);
    const char* end = bytes + size;
    for (int pass = 0; pass < 2; ++pass) {
        for (const char* start = bytes; start <= end;) {
            const void* feed = std::memchr(start, '\n', static_cast<std::size_t>(end - start));
            const char* stop = feed != nullptr ? static_cast<const char*>(feed) : end;
            ask(start, static_cast<std::size_t>(stop - start));
            start = stop + 1;
        }
    }
    return 0;
}

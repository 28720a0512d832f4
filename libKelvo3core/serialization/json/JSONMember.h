// JSONMember: one member of a JSON object: its name and its value as finished JSON text.
// Thread rule: not thread-safe; a plain value.
#pragma once

#include <string>

struct JSONMember {
    std::string name;
    std::string value;
};

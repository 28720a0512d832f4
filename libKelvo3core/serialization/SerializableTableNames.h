// SerializableTableNames: the attribute numbers and the attribute, composition and link names of a table class
// over its table levels, gathered level by level, and the check that none occurs twice. Made once, in its own
// source file, instead of once a class.
// Not thread-safe: a local of one check.
#pragma once

#include "framework/OMString.h"

#include <cstdint>
#include <string>
#include <vector>

class SerializableTableNames {
public:
    SerializableTableNames();
    ~SerializableTableNames();
    SerializableTableNames(const SerializableTableNames&) = delete;
    SerializableTableNames& operator=(const SerializableTableNames&) = delete;

    // An attribute row (its number and name), a field row (name only: never stored), a composition, a link.
    void addAttribute(uint32_t number, const char* name);
    void addField(const char* name);
    void addComposition(const char* name);
    void addLink(const char* name);

    // True when every number and every name of a kind occurs once; each clash is logged at ERROR for the class.
    bool check(const OMString& className) const;

private:
    std::vector<uint32_t> m_numbers;
    std::vector<std::string> m_attributes;
    std::vector<std::string> m_compositions;
    std::vector<std::string> m_links;
};

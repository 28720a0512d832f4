// SerializableNamedRow: what a composition row and a link row of a class table have besides their
// operations: the name, its length (the look-up by name compares it first) and the row's options.
// Thread rule: immutable once the table is built.
#pragma once

#include "serialization/SerializableRowOptions.h"

#include <cstddef>
#include <cstring>

class SerializableNamedRow {
public:
    explicit SerializableNamedRow(const char* name)
        : m_name(name), m_nameLength(name != nullptr ? std::strlen(name) : 0)
    {
    }
    SerializableNamedRow(const SerializableNamedRow&) = delete;
    SerializableNamedRow& operator=(const SerializableNamedRow&) = delete;

    const char* getName() const { return m_name; }
    std::size_t getNameLength() const { return m_nameLength; }
    SerializableRowOptions& options() { return m_options; }
    const SerializableRowOptions& getOptions() const { return m_options; }

protected:
    ~SerializableNamedRow() = default;

private:
    SerializableRowOptions m_options;
    const char* m_name;
    std::size_t m_nameLength;
};

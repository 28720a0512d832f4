// SerializableAttributeRowBase: the part of an attribute row that does not depend on its class: number, name,
// options, the plain description, and the row's operations on an object given by its address (the class
// table's loops, made once instead of once a class, call them; SerializableAttributeRow<Owner> gives them for
// its class). Thread rule: rows are immutable once the table is built.
#pragma once

#include "serialization/SerializablePlainAttribute.h"
#include "serialization/SerializableRowOptions.h"

#include <cstdint>

class SerializerForAttributes;
class UnserializerForAttributes;

class SerializableAttributeRowBase {
public:
    SerializableAttributeRowBase(uint32_t number, const char* name) : m_number(number), m_name(name) {}
    virtual ~SerializableAttributeRowBase() = default;
    SerializableAttributeRowBase(const SerializableAttributeRowBase&) = delete;
    SerializableAttributeRowBase& operator=(const SerializableAttributeRowBase&) = delete;

    uint32_t getNumber() const { return m_number; }
    const char* getName() const { return m_name; }
    SerializableRowOptions& options() { return m_options; }
    const SerializableRowOptions& getOptions() const { return m_options; }

    // True, with the description filled, for a number held in a plain member whose write and read the
    // description gives exactly (see SerializablePlainAttribute); the forms then skip the row for it.
    virtual bool describePlain(SerializablePlainAttribute&) const { return false; }

    // The row's operations on the object of its class at owner (see SerializableAttributeRow): write, read,
    // reset, equality (within tolerance when it is not below 0), the row's own copy, the class's copy (the
    // copy given for the row, if any), a generated value.
    virtual void writeAt(const void* owner, SerializerForAttributes& s) const = 0;
    virtual void readAt(void* owner, UnserializerForAttributes& u) const = 0;
    virtual void resetAt(void* owner) const = 0;
    virtual bool equalAt(const void* a, const void* b, double tolerance) const = 0;
    virtual void copyAt(void* to, const void* from) const = 0;
    virtual void copyValueAt(void* to, const void* from) const = 0;
    virtual void fillAt(void* owner, uint32_t seed) const = 0;

private:
    SerializableRowOptions m_options;
    uint32_t m_number;
    const char* m_name;
};

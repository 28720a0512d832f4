// SerializableAttributeRow<Owner>: one attribute of a class table (number, name and how to write, read,
// reset, compare, copy and generate it). Thread rule: rows are immutable once the table is built.
#pragma once

#include "base/Loggable.h"
#include "framework/OMString.h"
#include "serialization/SerializerForAttributes.h"
#include "serialization/UnserializerForAttributes.h"

#include <cstdint>

template <typename Owner> class SerializableAttributeRow {
public:
    SerializableAttributeRow(uint32_t number, const char* name) : m_number(number), m_name(name) {}
    virtual ~SerializableAttributeRow() = default;
    SerializableAttributeRow(const SerializableAttributeRow&) = delete;
    SerializableAttributeRow& operator=(const SerializableAttributeRow&) = delete;

    uint32_t getNumber() const { return m_number; }
    const char* getName() const { return m_name; }

    virtual void write(const Owner& owner, SerializerForAttributes& s) const = 0;
    virtual void read(Owner& owner, UnserializerForAttributes& u) const = 0;
    virtual void reset(Owner& owner) const = 0;
    virtual bool equal(const Owner& a, const Owner& b) const = 0;
    virtual void copy(Owner& to, const Owner& from) const = 0;
    // A generated value other than the default (and within the accepted range).
    virtual void fill(Owner& owner, uint32_t seed) const = 0;

protected:
    // The reading error of a stored value outside the accepted range; the attribute keeps its default.
    void logRefused(const Owner& owner, const OMString& valueText) const
    {
        if (Loggable::isLevelEnabled(Loggable::WARNING)) {
            const Loggable& logger = owner;
            logger.log(Loggable::WARNING, "SerializableTable", __LINE__, true, "unserializeAttributes",
                       "Value out of range of attribute " + OMString(m_name) + ", value=" + valueText +
                           " while unserialize into class " + owner.getClassName());
        }
    }

private:
    uint32_t m_number;
    const char* m_name;
};

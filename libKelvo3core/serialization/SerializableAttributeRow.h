// SerializableAttributeRow<Owner>: one attribute of a class table (number, name and how to write, read,
// reset, compare, copy and generate it). Thread rule: rows are immutable once the table is built.
#pragma once

#include "base/Loggable.h"
#include "framework/OMString.h"
#include "serialization/SerializableRowOptions.h"
#include "serialization/SerializerForAttributes.h"
#include "serialization/UnserializerForAttributes.h"

#include <cstdint>
#include <functional>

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
    // Equal within the tolerance (numbers); other rows ignore it.
    virtual bool equalWithin(const Owner& a, const Owner& b, double) const { return equal(a, b); }

    SerializableRowOptions& options() { return m_options; }
    const SerializableRowOptions& getOptions() const { return m_options; }
    // The copy of the class (the row's own copy, or the copy given for it: a value written through a text
    // that does not hold all of it is copied through its member).
    void copyValue(Owner& to, const Owner& from) const { m_copy ? m_copy(to, from) : copy(to, from); }
    void setCopy(std::function<void(Owner&, const Owner&)> copy) { m_copy = std::move(copy); }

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
    SerializableRowOptions m_options;
    std::function<void(Owner&, const Owner&)> m_copy;
    uint32_t m_number;
    const char* m_name;
};

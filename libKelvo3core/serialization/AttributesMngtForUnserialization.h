// AttributesMngtForUnserialization: index of the attributes of the one object being read, by number (binary
// form) and by name (text forms). Not thread-safe: one per reader.
#pragma once

#include "base/Loggable.h"
#include "base/VStringView.h"
#include "serialization/AttributeLocationForUnserialization.h"

#include <cstdint>
#include <map>
#include <string>

class AttributesMngtForUnserialization : public virtual Loggable {
public:
    // Predicate matching a stored name against the name looked for.
    class FindByName {
    public:
        explicit FindByName(Veltrane::VStringView name) : m_name(name) {}
        bool operator()(const std::pair<const std::string, AttributeLocationForUnserialization>& entry) const
        {
            return Veltrane::VStringView(entry.first).compare(m_name) == 0;
        }

    private:
        Veltrane::VStringView m_name;
    };

    AttributesMngtForUnserialization() = default;
    ~AttributesMngtForUnserialization() override = default;

    // False when the number (name) is already present: the first stays.
    bool addAttributeLocation(uint32_t attributeNumber, uint32_t offset, uint32_t size);
    bool addAttributeLocation(Veltrane::VStringView name, uint32_t offset, uint32_t size);
    // False (outputs untouched, INFO note) when the data does not hold the attribute.
    bool getAttributeLocation(uint32_t attributeNumber, uint32_t& offset, uint32_t& size) const;
    bool getAttributeLocation(const char* name, uint32_t& offset, uint32_t& size) const;
    void clearAttributes();

    std::map<uint32_t, AttributeLocationForUnserialization> aMapOfAttributeLocationByEnum;
    std::map<std::string, AttributeLocationForUnserialization> aMapOfAttributeLocationByString;
};

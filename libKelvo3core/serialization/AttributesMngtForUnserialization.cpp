#include "serialization/AttributesMngtForUnserialization.h"

bool AttributesMngtForUnserialization::addAttributeLocation(uint32_t attributeNumber, uint32_t offset, uint32_t size)
{
    return aMapOfAttributeLocationByEnum.emplace(attributeNumber, AttributeLocationForUnserialization(offset, size))
        .second;
}

bool AttributesMngtForUnserialization::addAttributeLocation(Veltrane::VStringView name, uint32_t offset,
                                                            uint32_t size)
{
    std::string key(name.data() ? name.data() : "", name.size());
    return aMapOfAttributeLocationByString.emplace(std::move(key), AttributeLocationForUnserialization(offset, size))
        .second;
}

bool AttributesMngtForUnserialization::getAttributeLocation(uint32_t attributeNumber, uint32_t& offset,
                                                            uint32_t& size) const
{
    auto it = aMapOfAttributeLocationByEnum.find(attributeNumber);
    if (it == aMapOfAttributeLocationByEnum.end()) {
        KLOG(INFO, "AttributesMngtForUnserialization", "getAttributeLocation",
             OMString::format("Attribute not found, NameId=%d", static_cast<int>(attributeNumber)));
        return false;
    }
    offset = it->second.uiOffset;
    size = it->second.uiSize;
    return true;
}

bool AttributesMngtForUnserialization::getAttributeLocation(const char* name, uint32_t& offset,
                                                            uint32_t& size) const
{
    auto it = aMapOfAttributeLocationByString.find(std::string(name ? name : ""));
    if (it == aMapOfAttributeLocationByString.end()) {
        KLOG(INFO, "AttributesMngtForUnserialization", "getAttributeLocation",
             OMString("Attribute not found, Name=") + name);
        return false;
    }
    offset = it->second.uiOffset;
    size = it->second.uiSize;
    return true;
}

void AttributesMngtForUnserialization::clearAttributes()
{
    aMapOfAttributeLocationByEnum.clear();
    aMapOfAttributeLocationByString.clear();
}

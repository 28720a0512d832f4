#include "serialization/binary/NamesTablesForBinarySerialization.h"

#include <cstring>

bool NamesTablesForBinarySerialization::getCompNameId(const char* name, uint16_t& id)
{
    const char* text = name != nullptr ? name : "";
    return getNameId(aVectorOfCompName, text, std::strlen(text), id);
}

bool NamesTablesForBinarySerialization::getLinkNameId(const char* name, uint16_t& id)
{
    const char* text = name != nullptr ? name : "";
    return getNameId(aVectorOfLinkName, text, std::strlen(text), id);
}

bool NamesTablesForBinarySerialization::getNameId(std::vector<OMString>& table, const char* name, std::size_t length,
                                                  uint16_t& id)
{
    for (std::size_t i = 0; i < table.size(); ++i) {
        const OMString& entry = table[i];
        if (entry.length() == length && (length == 0 || std::memcmp(entry.data(), name, length) == 0)) {
            id = static_cast<uint16_t>(i);
            return true;
        }
    }
    if (length > kMaxNameLength || table.size() >= kMaxNames) {
        KLOG(ERROR, "NamesTablesForBinarySerialization", "getNameId",
             OMString::format("Name cannot be stored in the names table, length=%u, names=%u",
                              static_cast<unsigned>(length), static_cast<unsigned>(table.size())));
        id = 0xFFFF;
        return false;
    }
    if (table.empty())
        table.reserve(16);
    table.emplace_back(name, length);
    id = static_cast<uint16_t>(table.size() - 1);
    return true;
}

void NamesTablesForBinarySerialization::clear()
{
    aVectorOfClassName.clear();
    aVectorOfCompName.clear();
    aVectorOfLinkName.clear();
}

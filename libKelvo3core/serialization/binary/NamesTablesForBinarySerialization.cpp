#include "serialization/binary/NamesTablesForBinarySerialization.h"

bool NamesTablesForBinarySerialization::getNameId(std::vector<OMString>& table, const OMString& name, uint16_t& id)
{
    for (std::size_t i = 0; i < table.size(); ++i) {
        if (table[i] == name) {
            id = static_cast<uint16_t>(i);
            return true;
        }
    }
    if (name.length() > kMaxNameLength || table.size() >= kMaxNames) {
        KLOG(ERROR, "NamesTablesForBinarySerialization", "getNameId",
             OMString::format("Name cannot be stored in the names table, length=%u, names=%u",
                              static_cast<unsigned>(name.length()), static_cast<unsigned>(table.size())));
        id = 0xFFFF;
        return false;
    }
    table.push_back(name);
    id = static_cast<uint16_t>(table.size() - 1);
    return true;
}

void NamesTablesForBinarySerialization::clear()
{
    aVectorOfClassName.clear();
    aVectorOfCompName.clear();
    aVectorOfLinkName.clear();
}

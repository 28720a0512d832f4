#include "serialization/binary/NamesTablesForBinaryUnserialization.h"

const OMString* NamesTablesForBinaryUnserialization::getName(const std::vector<OMString>& table, uint32_t id,
                                                             const char* method) const
{
    if (id >= table.size()) {
        KLOG(ERROR, "NamesTablesForBinaryUnserialization", method, OMString::format("Name id does not exist, id=%u", id));
        return nullptr;
    }
    return &table[id];
}

void NamesTablesForBinaryUnserialization::clear()
{
    aVectorOfClassName.clear();
    aVectorOfCompName.clear();
    aVectorOfLinkName.clear();
}

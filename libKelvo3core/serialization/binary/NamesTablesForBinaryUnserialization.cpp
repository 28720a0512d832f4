#include "serialization/binary/NamesTablesForBinaryUnserialization.h"

#include "serialization/InternedNames.h"

const OMString* NamesTablesForBinaryUnserialization::getName(Table table, uint32_t id, const char* method) const
{
    const std::vector<const OMString*>& names = m_tables[table];
    if (id >= names.size()) {
        KLOG(ERROR, "NamesTablesForBinaryUnserialization", method,
             OMString::format("Name id does not exist, id=%u", id));
        return nullptr;
    }
    return names[id];
}

void NamesTablesForBinaryUnserialization::addName(Table table, const char* data, std::size_t length)
{
    const OMString* name = InternedNames::intern(data, length);
    if (name == nullptr) {
        m_ownNames.push_back(std::make_unique<OMString>(data, length));
        name = m_ownNames.back().get();
    }
    std::vector<const OMString*>& names = m_tables[table];
    if (names.empty())
        names.reserve(16);
    names.push_back(name);
}

void NamesTablesForBinaryUnserialization::clear()
{
    for (std::vector<const OMString*>& names : m_tables)
        names.clear();
    m_ownNames.clear();
}

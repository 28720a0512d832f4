// NamesTablesForBinaryUnserialization: the class-, composition- and link-name tables read from a binary form
// (version 3); the id of a name is its position. The names are the thread's interned copies (InternedNames),
// or copies of the reader's own when the pool cannot take them. Not thread-safe: one per reader.
#pragma once

#include "base/Loggable.h"
#include "framework/OMString.h"
#include "serialization/ThreadScratch.h"

#include <cstdint>
#include <memory>
#include <vector>

class NamesTablesForBinaryUnserialization : public virtual Loggable {
public:
    enum Table { CLASS_NAMES = 0, COMPOSITION_NAMES = 1, LINK_NAMES = 2 };

    NamesTablesForBinaryUnserialization() { clear(); }
    ~NamesTablesForBinaryUnserialization() override = default;

    // The name of that id, or null (logged) when the table is shorter.
    const OMString* getClassName(uint32_t id) const { return getName(CLASS_NAMES, id, "getClassName"); }
    const OMString* getCompName(uint32_t id) const { return getName(COMPOSITION_NAMES, id, "getCompName"); }
    const OMString* getLinkName(uint32_t id) const { return getName(LINK_NAMES, id, "getLinkName"); }
    // Appends the name data[0, length) to the table; its id is the table's size before.
    void addName(Table table, const char* data, std::size_t length);
    std::size_t getNameCount(Table table) const { return m_tables[table].size(); }
    // The table's names; a table given whole (names that stay valid as long as the reader uses them).
    const std::vector<const OMString*>& getNames(Table table) const { return m_tables[table]; }
    void setNames(Table table, const std::vector<const OMString*>& names)
    {
        m_tables[table].assign(names.begin(), names.end());
    }
    // True when every name added is the thread's interned copy.
    bool allNamesInterned() const { return m_ownNames.empty(); }
    void clear();

private:
    const OMString* getName(Table table, uint32_t id, const char* method) const;

    // The tables and the names the interned pool did not take, in the thread's lent storage.
    struct Storage {
        std::vector<const OMString*> tables[3];
        std::vector<std::unique_ptr<OMString>> ownNames;
        bool worthKeeping() const { return tables[0].capacity() + tables[1].capacity() + tables[2].capacity() <= 4096; }
    };
    ThreadScratch<Storage> m_storage;
    std::vector<const OMString*> (&m_tables)[3] = m_storage->tables;
    std::vector<std::unique_ptr<OMString>>& m_ownNames = m_storage->ownNames;
};

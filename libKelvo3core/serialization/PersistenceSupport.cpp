#include "serialization/PersistenceSupport.h"

#include "serialization/LinkIdent.h"

#include <algorithm>

PersistenceSupport::PersistenceSupport() = default;

PersistenceSupport::~PersistenceSupport() = default;

LinkIdent* PersistenceSupport::findLinkIdentByObject(const PersistentItem* object) const
{
    for (const auto& entry : linkIdents) {
        if (entry->getObject() == object)
            return entry.get();
    }
    return nullptr;
}

LinkIdent* PersistenceSupport::findLinkIdentById(int ident) const
{
    for (const auto& entry : linkIdents) {
        if (entry->getIdent() == ident)
            return entry.get();
    }
    return nullptr;
}

LinkIdent* PersistenceSupport::newLinkIdent(PersistentItem* object)
{
    linkIdents.push_back(std::make_unique<LinkIdent>(nextIdent, object));
    ++nextIdent;
    return linkIdents.back().get();
}

LinkIdent* PersistenceSupport::newLinkIdentWithId(const int& ident, PersistentItem* object)
{
    linkIdents.push_back(std::make_unique<LinkIdent>(ident, object));
    ++nextIdent;
    return linkIdents.back().get();
}

void PersistenceSupport::clearLinkIdents()
{
    linkIdents.clear();
    mainObject = nullptr;
    items.clear();
    nextIdent = 0;
}

void PersistenceSupport::addItem(PersistentItem* object)
{
    items.push_back(object);
}

void PersistenceSupport::removeItem(PersistentItem* object)
{
    auto it = std::find(items.begin(), items.end(), object);
    if (it != items.end())
        items.erase(it);
}

void PersistenceSupport::loadLink(const OMString& name, const LinkAssign& assign)
{
    PersistentItem* target = loadLink(name);
    if (assign)
        assign(target);
}

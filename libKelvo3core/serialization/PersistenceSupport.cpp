#include "serialization/PersistenceSupport.h"

#include "serialization/LinkIdent.h"

#include <algorithm>

PersistenceSupport::PersistenceSupport() = default;

PersistenceSupport::~PersistenceSupport() = default;

const char* PersistenceSupport::loadFailureText(int result, LoadWording wording)
{
    const bool item = wording == LoadWording::Item;
    switch (result) {
    case -1:
        return item ? " Cannot open the file" : "can not open the file";
    case -2:
        return item ? " Parse Error" : "Parse error";
    case -5:
        return item ? " Reading Error" : "Reading file error";
    default:
        return nullptr;
    }
}

int PersistenceSupport::failedLoad(int result, const Loggable& logger, const char* unit, const char* method,
                                   LoadWording wording, int line)
{
    const char* message = loadFailureText(result, wording);
    if (message == nullptr)
        return 0;
    if (Loggable::isLevelEnabled(Loggable::ERROR))
        logger.log(Loggable::ERROR, unit, line, true, method, message);
    return result;
}

LinkIdent* PersistenceSupport::findLinkIdentByObject(const PersistentItem* object) const
{
    const auto it = linkIdentsByObject.find(object);
    return it != linkIdentsByObject.end() ? it->second : nullptr;
}

LinkIdent* PersistenceSupport::findLinkIdentById(int ident) const
{
    const auto it = linkIdentsById.find(ident);
    return it != linkIdentsById.end() ? it->second : nullptr;
}

LinkIdent* PersistenceSupport::addLinkIdent(std::unique_ptr<LinkIdent> entry)
{
    LinkIdent* added = entry.get();
    linkIdents.push_back(std::move(entry));
    // emplace keeps an entry already there: the first one added stays the one found.
    linkIdentsById.emplace(added->getIdent(), added);
    linkIdentsByObject.emplace(added->getObject(), added);
    return added;
}

LinkIdent* PersistenceSupport::newLinkIdent(PersistentItem* object)
{
    LinkIdent* added = addLinkIdent(std::make_unique<LinkIdent>(nextIdent, object));
    ++nextIdent;
    return added;
}

LinkIdent* PersistenceSupport::newLinkIdentWithId(const int& ident, PersistentItem* object)
{
    LinkIdent* added = addLinkIdent(std::make_unique<LinkIdent>(ident, object));
    ++nextIdent;
    return added;
}

void PersistenceSupport::copyLinkIdents(const PersistenceSupport& other)
{
    linkIdents.clear();
    linkIdentsById.clear();
    linkIdentsByObject.clear();
    for (const auto& entry : other.linkIdents)
        addLinkIdent(std::make_unique<LinkIdent>(*entry));
}

void PersistenceSupport::clearLinkIdents()
{
    linkIdents.clear();
    linkIdentsById.clear();
    linkIdentsByObject.clear();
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

// Small hand-written persistent items for the persistence buffer tests and the markup fuzz target.
// PHolder / PItem: the classes of the holder example (a composed item that is also linked).
// PList: a list relation walked item by item, whose items may link to one another.
// Scripted: an item of class "S" whose Store and Load are whatever the test does.
#pragma once

#include "serialization/PersistenceSupport.h"
#include "serialization/PersistentItem.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace persisttest {

// The first part of every Load: the creation pass for modes 0 and 1, then the reading pass begins.
inline bool beginItemLoad(PersistenceSupport* s, PersistentItem* item, int mode)
{
    // Modes 0 and 1 differ only in the flag given to endLoad: 1 for mode 0, 0 for mode 1. A higher
    // mode goes straight to the reading pass.
    if (mode <= 1) {
        if (s->beginLoad(item, 0) != 0)
            return false;
        s->endLoad(item, mode == 0 ? 1 : 0);
    }
    // True means the reading pass is open and the caller has to close it with endLoad(item, 0). On
    // false the callers return -2 without closing anything.
    return s->beginLoad(item, 1) == 0;
}

// itsPeer is a plain pointer to an item owned elsewhere, so destroying a PItem leaves its peer
// alone.
class PItem : public PersistentItem {
public:
    int32_t iCode = 0;
    PItem* itsPeer = nullptr;
    bool peerAsked = false;
    bool assignPeerLater = false; // read the link through an assign function

    int Store(PersistenceSupport* s) override
    {
        // A refused beginStore ends the call at once, with no matching endStore.
        if (s->beginStore(this) != 0)
            return -3;
        s->writeInt("iCode", iCode);
        if (itsPeer != nullptr)
            s->storeLink("itsPeer", itsPeer);
        return s->endStore(this);
    }
    int Load(PersistenceSupport* s, const int& mode) override
    {
        if (!beginItemLoad(s, this, mode))
            return -2;
        s->readInt("iCode", iCode);
        // The assign function captures this, so the item must still exist when it is called. The
        // other branch takes the target from the return value at once. Either way, a target that
        // is not a PItem gives null.
        if (assignPeerLater)
            s->loadLink("itsPeer", [this](PersistentItem* peer) { itsPeer = dynamic_cast<PItem*>(peer); });
        else
            itsPeer = dynamic_cast<PItem*>(s->loadLink("itsPeer"));
        s->endLoad(this, 0);
        return 0;
    }
    void clearContent() override {}
    const OMString& getClassName() const override
    {
        static const OMString name("Item");
        return name;
    }
    void newLink(const OMString&, const OMString&) override {}
};

class PHolder : public PersistentItem {
public:
    OMString sLabel;
    uint32_t uiCount = 0;
    double rRatio = 0.0;
    bool bEnabled = false;
    std::unique_ptr<PItem> itsItem;
    PItem* itsFavourite = nullptr;

    static std::unique_ptr<PHolder> example()
    {
        auto holder = std::make_unique<PHolder>();
        holder->sLabel = "Line 1";
        holder->uiCount = 3;
        holder->rRatio = 12.5;
        holder->bEnabled = true;
        holder->itsItem = std::make_unique<PItem>();
        holder->itsItem->iCode = 7;
        // The favourite is the composed item itself, so one stored holder contains both the link
        // and its target.
        holder->itsFavourite = holder->itsItem.get();
        return holder;
    }

    int Store(PersistenceSupport* s) override
    {
        if (s->beginStore(this) != 0)
            return -3;
        s->writeText("sLabel", sLabel);
        s->writeUnsignedLong("uiCount", uiCount);
        s->writeDouble("rRatio", rRatio);
        s->writeBool("bEnabled", bEnabled);
        // An absent item or favourite writes nothing at all, not an empty entry.
        if (itsItem)
            s->storeComposition("itsItem", itsItem.get());
        if (itsFavourite != nullptr)
            s->storeLink("itsFavourite", itsFavourite);
        return s->endStore(this);
    }
    int Load(PersistenceSupport* s, const int& mode) override
    {
        if (!beginItemLoad(s, this, mode))
            return -2;
        s->readText("sLabel", sLabel);
        s->readUnsignedLong("uiCount", uiCount);
        s->readDouble("rRatio", rRatio);
        s->readBool("bEnabled", bEnabled);
        // Load never creates the item: newLink must have made it by now, otherwise a null pointer
        // is passed. The link comes after the composition because loadLink returns its target at
        // once.
        s->loadComposition("itsItem", itsItem.get(), 0);
        itsFavourite = dynamic_cast<PItem*>(s->loadLink("itsFavourite"));
        s->endLoad(this, 0);
        return 0;
    }
    void clearContent() override
    {
        // Cleared before the item it may point to is destroyed.
        itsFavourite = nullptr;
        itsItem.reset();
    }
    const OMString& getClassName() const override
    {
        static const OMString name("Holder");
        return name;
    }
    void newLink(const OMString& className, const OMString& relationName) override
    {
        // Other class or relation names are ignored. A second matching call would replace the item
        // made by the first.
        if (className == "Item" && relationName == "itsItem")
            itsItem = std::make_unique<PItem>();
    }
};

class PList : public PersistentItem {
public:
    OMString sName;
    std::vector<std::unique_ptr<PItem>> itsItems;
    // Counts each call of newLink, including those whose names match nothing.
    int newLinks = 0;
    bool assignLinksLater = false; // the items read their links through assign functions

    // The list keeps ownership. The returned pointer stays valid as more items are added, since
    // the vector moves only the unique_ptrs.
    PItem* add(int32_t code)
    {
        itsItems.push_back(std::make_unique<PItem>());
        itsItems.back()->iCode = code;
        return itsItems.back().get();
    }
    int Store(PersistenceSupport* s) override
    {
        if (s->beginStore(this) != 0)
            return -3;
        s->writeText("sName", sName);
        // The items have to be stored between beginRelation and endRelation. An empty list still
        // opens and closes the relation.
        s->beginRelation("itsItems");
        for (const auto& item : itsItems)
            s->storeCompositionItem(item.get());
        s->endRelation();
        return s->endStore(this);
    }
    int Load(PersistenceSupport* s, const int& mode) override
    {
        if (!beginItemLoad(s, this, mode))
            return -2;
        s->readText("sName", sName);
        if (s->enterRelation("itsItems")) {
            // Pairs the entries of the relation with the items newLink created, by position.
            std::size_t index = 0;
            while (s->nextItem()) {
                const int ident = s->getCurrentIdent();
                // An entry whose ident is already registered is not loaded again, and an entry
                // beyond the created items is passed over.
                if (s->findLinkIdentById(ident) == nullptr && index < itsItems.size()) {
                    PItem* item = itsItems[index].get();
                    // Mode 1 makes the item run its own creation pass before it reads. Only an
                    // item that loaded well is registered under its ident; a failed one does not
                    // stop the walk or change the result.
                    if (item->Load(s, 1) == 0)
                        s->newLinkIdentWithId(ident, item);
                }
                // Advances for skipped entries too, to keep the pairing: if the second of three is
                // already known, the third still goes to itsItems[2].
                ++index;
            }
            s->leaveRelation();
        }
        s->endLoad(this, 0);
        return 0;
    }
    void clearContent() override { itsItems.clear(); }
    const OMString& getClassName() const override
    {
        static const OMString name("List");
        return name;
    }
    void newLink(const OMString& className, const OMString& relationName) override
    {
        ++newLinks;
        if (className == "Item" && relationName == "itsItems") {
            itsItems.push_back(std::make_unique<PItem>());
            // The flag is copied when the item is created, so assignLinksLater has to be set
            // before Load.
            itsItems.back()->assignPeerLater = assignLinksLater;
        }
    }
};

// Both functions must be set before they are used: calling an empty std::function throws
// std::bad_function_call.
class Scripted : public PersistentItem {
public:
    std::function<int(PersistenceSupport*)> store;
    std::function<int(PersistenceSupport*, int)> load;
    int Store(PersistenceSupport* s) override { return store(s); }
    int Load(PersistenceSupport* s, const int& mode) override { return load(s, mode); }
    void clearContent() override {}
    const OMString& getClassName() const override
    {
        static const OMString name("S");
        return name;
    }
    void newLink(const OMString&, const OMString&) override {}
};

// Loads text, through a new buffer of type Buffer, into a Scripted item whose reading pass is read(s);
// returns the load result.
template <typename Buffer>
int loadScripted(const std::string& text, const std::function<void(PersistenceSupport*)>& read)
{
    Buffer buffer;
    buffer.setBuffer(text);
    Scripted item;
    // Captures the local item and the caller's read by reference, which holds because the function
    // is used only during the call below. If a pass cannot begin, read is not called and the
    // result is -2.
    item.load = [&](PersistenceSupport* s, int mode) {
        if (!beginItemLoad(s, &item, mode))
            return -2;
        read(s);
        s->endLoad(&item, 0);
        return 0;
    };
    // Mode 0 runs the creation pass as well as the reading pass.
    return item.Load(&buffer, 0);
}

} // namespace persisttest

// PersistenceSupport: the medium through which a PersistentItem stores and loads itself. The item calls
// typed operations (one named parameter each), opens and closes named relations and hands over the items it
// composes or links; the support decides how that looks on its medium. It also keeps the identity book of
// one store or load: a numbered LinkIdent for every object met, so that an object composed in one place and
// linked from another is stored once and referred to by its number.
// Calling protocol:
// - Store: beginStore(object); typed writes; per composed relation storeComposition(name, item), or
//   beginRelation(name), storeCompositionItem(item) per item, endRelation(); per link storeLink(name, target);
//   endStore(object).
// - Load with mode m (0 or 1): when m <= 1, beginLoad(object, 0) then endLoad(object, m == 0 ? 1 : 0);
//   then beginLoad(object, 1); typed reads; per relation loadComposition(name, item, 0), or
//   enterRelation(name), then per item nextItem(), getCurrentIdent(), findLinkIdentById(), the item's
//   Load(support, 1) and newLinkIdentWithId(), then leaveRelation(); per link loadLink(name); endLoad(object, 0).
// The 32-bit "long" and "unsigned long" parameters of the stored form are int32_t and uint32_t here.
// Results: 0 success, -1 medium cannot be opened, -2 parse error, -3 store failed, -4 write error, -5 read error.
// Thread rule: not thread-safe; one store or load at a time, on one thread.
#pragma once

#include "base/Loggable.h"
#include "framework/OMString.h"

#include <cstdint>
#include <memory>
#include <functional>
#include <unordered_map>
#include <vector>

class LinkIdent;
class PersistentItem;

class PersistenceSupport : public virtual Loggable {
public:
    PersistenceSupport();
    ~PersistenceSupport() override;
    PersistenceSupport(const PersistenceSupport&) = delete;
    PersistenceSupport& operator=(const PersistenceSupport&) = delete;

    // How a load's log words a beginLoad that stops it (-1, -2, -5): the model items' " Cannot open the file",
    // " Parse Error", " Reading Error", or the parameter files' "can not open the file", "Parse error",
    // "Reading file error".
    enum class LoadWording { Item, File };
    // The message for a beginLoad result that stops the load; null for any other result.
    static const char* loadFailureText(int result, LoadWording wording = LoadWording::Item);
    // result when it stops the load (then logged at ERROR through logger, under unit and method, with the caller's
    // line); 0 otherwise.
    static int failedLoad(int result, const Loggable& logger, const char* unit, const char* method,
                          LoadWording wording = LoadWording::Item, int line = __builtin_LINE());

    // Reads: a missing parameter leaves the destination as it was.
    virtual void readBool(const OMString& name, bool& value) = 0;
    virtual void readInt(const OMString& name, int32_t& value) = 0;
    virtual void readUnsignedLong(const OMString& name, uint32_t& value) = 0;
    virtual void readDouble(const OMString& name, double& value) = 0;
    virtual void readText(const OMString& name, OMString& value) = 0;
    virtual void readLong(const OMString& name, int32_t& value) = 0;
    virtual void readUnsignedShort(const OMString& name, uint16_t& value) = 0;
    virtual int beginLoad(PersistentItem* object, const int& mode) = 0;
    virtual void endLoad(PersistentItem* object, const int& mode) = 0;
    virtual int getCurrentIdent() = 0;
    virtual bool enterRelation(const OMString& name) = 0;
    virtual void leaveRelation() = 0;
    virtual PersistentItem* loadLink(const OMString& name) = 0;
    // As loadLink, handing the target to assign: a target that this load has not reached yet is handed over
    // when the main object's load ends (what assign refers to must live until then). Here: at once.
    typedef std::function<void(PersistentItem*)> LinkAssign;
    virtual void loadLink(const OMString& name, const LinkAssign& assign);
    virtual void loadComposition(const OMString& name, PersistentItem* item, const int& mode) = 0;
    virtual void loadCompositionItem(const OMString& name, PersistentItem* item, const int& mode) = 0;
    virtual PersistentItem* getCurrentLinkedObject() = 0;

    // Writes.
    virtual void writeBool(const OMString& name, bool value) = 0;
    virtual void writeInt(const OMString& name, int32_t value) = 0;
    virtual void writeUnsignedLong(const OMString& name, uint32_t value) = 0;
    virtual void writeDouble(const OMString& name, double value) = 0;
    virtual void writeText(const OMString& name, const OMString& value) = 0;
    virtual void writeUnsignedShort(const OMString& name, uint16_t value) = 0;
    virtual void writeLong(const OMString& name, int32_t value) = 0;
    virtual int beginStore(PersistentItem* object) = 0;
    virtual int endStore(PersistentItem* object) = 0;
    virtual void writeIdent(int ident) = 0;
    virtual void beginRelation(const OMString& name) = 0;
    virtual void endRelation() = 0;
    virtual void storeComposition(const OMString& name, PersistentItem* item) = 0;
    virtual void storeCompositionItem(PersistentItem* item) = 0;
    virtual void storeLink(const OMString& name, PersistentItem* target) = 0;
    // Kept empty: no support gives this operation an effect.
    virtual void reservedOperation(const void*) {}
    virtual bool hasParam(const OMString& name) = 0;
    virtual bool nextItem() = 0;

    // Used when a whole serialised text is exchanged with the support.
    virtual OMString getRootName() { return OMString(); }
    virtual OMString getStyleSheet() { return OMString(); }
    virtual bool isMarkUp() { return false; }
    virtual bool isXMLMarkUp() { return false; }
    virtual bool setData(const OMString&) { return false; }
    virtual bool getData(OMString&) { return false; }
    virtual void setRootName(const OMString&) {}
    virtual void setStyleSheet(const OMString&) {}

    // Identity book. Look-ups go through an index by number and by object (constant time on average); when
    // several entries share a number (an object), the first one added is found.
    LinkIdent* findLinkIdentByObject(const PersistentItem* object) const;
    LinkIdent* findLinkIdentById(int ident) const;
    // Appends an entry with the next number.
    LinkIdent* newLinkIdent(PersistentItem* object);
    // Appends an entry with the given number; the next number moves on as well.
    LinkIdent* newLinkIdentWithId(const int& ident, PersistentItem* object);
    // Deletes every entry, forgets the main object and the items in progress, restarts numbering at 0.
    void clearLinkIdents();
    void addItem(PersistentItem* object);
    void removeItem(PersistentItem* object);

protected:
    // Replaces the identity book's entries with copies of other's (numbering and items are left as they are).
    void copyLinkIdents(const PersistenceSupport& other);

    int nextIdent = 0;
    // The first object whose store or load began; null when idle.
    PersistentItem* mainObject = nullptr;
    // Objects whose store or load is in progress, innermost last.
    std::vector<PersistentItem*> items;

private:
    LinkIdent* addLinkIdent(std::unique_ptr<LinkIdent> entry);

    std::vector<std::unique_ptr<LinkIdent>> linkIdents;
    std::unordered_map<int, LinkIdent*> linkIdentsById;
    std::unordered_map<const PersistentItem*, LinkIdent*> linkIdentsByObject;
};

// LinkIdent: one entry of a persistence support's identity book: the number given to an object met during
// one store or load, and whether its content has been stored. Plain value: not thread-safe.
#pragma once

class PersistentItem;

class LinkIdent {
public:
    LinkIdent(int ident, PersistentItem* object) : ident(ident), object(object) {}
    virtual ~LinkIdent() = default;

    PersistentItem* getObject() const { return object; }
    int getIdent() const { return ident; }
    bool isWritten() const { return written; }
    void setWritten() { written = true; }

private:
    bool written = false;
    int ident = 0;
    PersistentItem* object = nullptr;
};

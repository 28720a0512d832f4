// BlockTreePSBuffer: the part shared by the in-memory persistence buffers whose store builds a tree of blocks,
// identity lines and parameter lines from the item's calls and turns it into text when the main object's store
// ends (getBuffer takes it), and whose load parses the text set with setBuffer into the same tree when the main
// object's load begins and answers the reads from it. A derived buffer gives the text syntax: how a line is
// parsed, how the tree is written and which blocks it is made of.
// The buffer is idle (ready for the next store or load) after the main object's store or final load.
// It reports through return codes; a link to an object that the load has not reached yet reads as null and
// is logged, unless it is read with an assign function (loadLink with assign), which then receives it when
// the main object's load ends.
// Thread rule: not thread-safe; one store or load at a time, on one thread.
#pragma once

#include "serialization/PSBuffer.h"

#include <memory>
#include <vector>

class Block;
class IdentLine;
class MarkUpBuffer;

class BlockTreePSBuffer : public PSBuffer {
public:
    // Blocks nested deeper than this in a loaded text are refused (parse error).
    static constexpr int kMaxDepth = 1000;

    BlockTreePSBuffer();
    ~BlockTreePSBuffer() override;

    void readBool(const OMString& name, bool& value) override;
    void readInt(const OMString& name, int32_t& value) override;
    void readUnsignedLong(const OMString& name, uint32_t& value) override;
    void readDouble(const OMString& name, double& value) override;
    void readText(const OMString& name, OMString& value) override;
    void readLong(const OMString& name, int32_t& value) override;
    void readUnsignedShort(const OMString& name, uint16_t& value) override;
    int beginLoad(PersistentItem* object, const int& mode) override;
    void endLoad(PersistentItem* object, const int& mode) override;
    int getCurrentIdent() override;
    bool enterRelation(const OMString& name) override;
    void leaveRelation() override;
    PersistentItem* loadLink(const OMString& name) override;
    void loadLink(const OMString& name, const LinkAssign& assign) override;
    void loadComposition(const OMString& name, PersistentItem* item, const int& mode) override;
    void loadCompositionItem(const OMString& name, PersistentItem* item, const int& mode) override;
    PersistentItem* getCurrentLinkedObject() override;
    void writeBool(const OMString& name, bool value) override;
    void writeInt(const OMString& name, int32_t value) override;
    void writeUnsignedLong(const OMString& name, uint32_t value) override;
    void writeDouble(const OMString& name, double value) override;
    void writeText(const OMString& name, const OMString& value) override;
    void writeUnsignedShort(const OMString& name, uint16_t value) override;
    void writeLong(const OMString& name, int32_t value) override;
    int beginStore(PersistentItem* object) override;
    int endStore(PersistentItem* object) override;
    void writeIdent(int ident) override;
    void beginRelation(const OMString& name) override;
    void endRelation() override;
    void storeComposition(const OMString& name, PersistentItem* item) override;
    void storeCompositionItem(PersistentItem* item) override;
    void storeLink(const OMString& name, PersistentItem* target) override;
    bool hasParam(const OMString& name) override;
    bool nextItem() override;
    OMString getRootName() override;
    bool setData(const OMString& data) override;
    bool getData(OMString& data) override;
    void setRootName(const OMString& name) override;
    PSBuffer& operator=(const OMString& newText) override;

protected:
    // The source-unit name of the buffer's log records.
    virtual const char* unitName() const = 0;
    // The syntax of the derived buffer.
    virtual std::unique_ptr<MarkUpBuffer> makeTree(const OMString& rootName) const = 0;
    // Called before the first line of a text is parsed.
    virtual void beginParse() {}
    // One line of the text (without its line end); false rejects the text.
    virtual bool parseLine(const OMString& source, uint32_t start, uint32_t length) = 0;
    // The block of a stored object, and that of a relation, hung under line; null when line cannot take one.
    virtual Block* newObjectBlock(IdentLine* line, const OMString& className) = 0;
    virtual Block* newRelationBlock(IdentLine* line, const OMString& name) = 0;
    // The whole text of the tree of a finished store.
    virtual void writeDocument(OMString& out) const;
    // The root name of the tree that follows a finished store.
    virtual OMString rootNameAfterStore() const;

    void moveUp();
    // Forgets the tree, the identity book and the position; the text and the root name stay.
    void reset();
    void newTree(const OMString& rootName);
    // Blocks above block in the tree (kept by each block: no walk to the root).
    int depthOf(const Block* block) const;
    // The value of the current block's parameter, or null.
    const OMString* findValue(const OMString& name) const;

    bool identPending = false;
    Block* currentBlock = nullptr;
    IdentLine* currentLine = nullptr;
    std::unique_ptr<MarkUpBuffer> tree;

private:
    // A link read through an assign function before its target was loaded.
    struct PendingLink {
        LinkAssign assign;
        int ident;
    };
    // Hands the pending links the targets the book now holds; forgets them all.
    void resolvePendingLinks();
    // The identity a link relation refers to when its target is composed later in the text, else -1.
    int laterTargetIdent() const;
    std::vector<PendingLink> pendingLinks;

    // Notes the object whose store or load begins; the first one becomes the main object, with an identity line
    // of the root block when the book does not know it yet. True for the main object.
    bool enterItem(PersistentItem* object);
    bool parseText();
    // True when the tree holds the block of a composed object with that identity.
    bool holdsComposedItem(int ident) const;
    template <typename T>
    void readNumber(const OMString& name, T& value);
    // A parameter of the current block; nothing without one.
    template <typename T>
    void writeParam(const OMString& name, T value);
    // The item part of loadComposition; false when the item's load failed.
    bool loadItem(PersistentItem* item, const int& mode);

    // Counts the trees made, so that a position is never restored into a tree that was replaced.
    unsigned treeGeneration = 0;
};

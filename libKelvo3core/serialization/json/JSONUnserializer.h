// JSONUnserializer: reads an object tree back from the JSON document that JSONSerializer writes, into a main
// object that the caller supplies. The reader knows no class: it resets the main object, lets each object
// read its attributes by name, asks each owner for the object that a composition names (by composition name,
// class name and position in its list, 0 for a single one), hands an object the owner left to the reader to
// the owner's unserializeFillMap once its whole subtree is read, sets the links once the whole tree is read,
// and last tells every object registered under a "LINK_ID", highest id first, that reading is done.
// The read fails when the text is not one well-formed JSON object (also when a member name is repeated at
// its top level), or when a member of the main object's "COMPOSITIONS" or "LINKS" is of the wrong kind or a
// composition list holds an empty element. A composition that cannot be placed or read, and a link that
// cannot be set, are skipped with a log record and do not change the result; an object the reader holds
// and cannot hand over is destroyed, and everything registered inside it is forgotten.
// The document is parsed once; nested objects are read from places in it, never copied or parsed again.
// Thread rule: not thread-safe; one reader per call, on the caller's thread.
#pragma once

#include "serialization/json/AttributesUnserializerForJSON.h"
#include "serialization/json/JSONTree.h"

#include <memory>
#include <string>
#include <vector>

class LinksMngtForUnserialization;
class Serializable;

class JSONUnserializer : public AttributesUnserializerForJSON {
public:
    JSONUnserializer();
    ~JSONUnserializer() override;

    // Reads data[0, size), ending at its first zero byte when there is one, into object.
    bool unserialize(const char* data, unsigned size, Serializable& object);

    // Objects nested deeper than this are not read, so that a hostile text cannot exhaust the stack.
    static constexpr int kMaxNesting = 256;

private:
    // A reader of one composed object (an object node of the document's tree), sharing the tree and the
    // registrations of the reader that made it.
    JSONUnserializer(const JSONTree& tree, int node, LinksMngtForUnserialization* links, int depth);

    bool unserializeMainObject(Serializable& target);
    bool unserializeObject(Serializable& object);
    bool registerComposition(int node, Serializable* object);
    bool unserializeCompositions(Serializable& owner);
    bool handleComposition(const std::string& name, int entry, Serializable& owner);
    bool handleCompositionList(const std::string& name, int list, Serializable& owner);
    bool mapAndUnserializeComposition(const std::string& name, const std::string& className, unsigned index, int node,
                                      Serializable& owner);
    bool unserializeLinks(Serializable& owner);
    // Logs a member of "COMPOSITIONS" or "LINKS" whose value is of the wrong kind; false.
    bool refuseMember(const char* method, const JSONTree::Item& member);
    bool handleLink(const std::string& name, int entry, Serializable& owner);
    // The node of the member of that name of the current object when it is an object, else JSONTree::kNoNode.
    int group(const char* name) const;
    // The node of an item's value when it is an object, else JSONTree::kNoNode.
    int objectNode(const JSONTree::Item& item) const;
    // The first member of an object node, or null when it has none.
    const JSONTree::Item* firstMember(int node) const;

    // The document, parsed once by the reader of the main object.
    std::unique_ptr<JSONTree> m_ownedTree;
    const JSONTree* m_tree = nullptr;
    int m_node = JSONTree::kNoNode;
    std::unique_ptr<LinksMngtForUnserialization> m_ownedLinks;
    LinksMngtForUnserialization* m_links = nullptr;
    int m_depth = 0;
};

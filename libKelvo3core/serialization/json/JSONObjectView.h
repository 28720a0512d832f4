// JSONObjectView: what an attribute read sees of the object being read: the value text of a member by name.
// It looks either into a JSONObject of its own, or into an object node of a JSONTree, whose member values are
// copied out of the document the first time they are asked for (so that only the members read are copied,
// and each once); the tree must outlive the view.
// Not thread-safe: the copies are made on the caller's thread.
#pragma once

#include "serialization/json/JSONObject.h"

#include <cstddef>
#include <map>
#include <string>
#include <utility>

class JSONTree;

class JSONObjectView {
public:
    JSONObjectView() = default;
    explicit JSONObjectView(JSONObject object) : m_object(std::move(object)) { }
    JSONObjectView(const JSONTree& tree, int node) : m_tree(&tree), m_node(node) { }

    // The value text of the first member of that name (names compare byte for byte), or null.
    const std::string* find(const std::string& name) const;

private:
    JSONObject m_object;
    const JSONTree* m_tree = nullptr;
    int m_node = -1;
    // Copies of the tree's member values made so far, by member position.
    mutable std::map<std::size_t, std::string> m_texts;
};

// JSONObjectView: what an attribute read sees of the object being read: the value text of a member by name.
// It looks either into a JSONObject of its own, or into an object node of a JSONTree, whose member values are
// copied out of the document the first time they are asked for (so that only the members read are copied,
// and each once); the tree must outlive the view. A node of many members gets an index of their names,
// built on the first look-up and kept with the view.
// Not thread-safe: the copies are made on the caller's thread.
#pragma once

#include "serialization/json/JSONObject.h"

#include <cstddef>
#include <map>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>

class JSONTree;

class JSONObjectView {
public:
    JSONObjectView() = default;
    explicit JSONObjectView(JSONObject object) : m_object(std::move(object)) {}
    JSONObjectView(const JSONTree& tree, int node) : m_tree(&tree), m_node(node) {}

    // The value text of the first member of that name (names compare byte for byte), or null.
    const std::string* find(const std::string& name) const;

private:
    JSONObject m_object;
    const JSONTree* m_tree = nullptr;
    int m_node = -1;
    // The position of the tree member of that name, or -1 (the first of that name).
    std::ptrdiff_t findPosition(const std::string& name) const;

    // Copies of the tree's member values made so far, by member position.
    mutable std::map<std::size_t, std::string> m_texts;
    // Member positions by name, for nodes of more than kIndexedMembers members (empty until the first look-up).
    static constexpr std::size_t kIndexedMembers = 8;
    mutable std::unordered_map<std::string_view, std::size_t> m_positions;
};

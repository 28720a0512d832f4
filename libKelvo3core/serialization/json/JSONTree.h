// JSONTree: one JSON document parsed once, through the JSON library's event interface, into a tree of its
// objects and arrays whose values are places in the document text, so that a reader descends into nested
// values without copying or scanning them again. The document text is not copied: it must outlive the tree.
// Each object node keeps its members in document order, the first of a repeated name only, and stops taking
// members at an empty name (what reading that object's text on its own keeps). Each array node keeps its
// element count and the places of its elements that are objects or arrays. Objects and arrays deeper than
// the depth given to parse are checked but get no node, nor does anything inside a member that is dropped.
// Not thread-safe: one parse at a time; a parsed tree may be read from several threads.
#pragma once

#include "serialization/json/JSONValueText.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <unordered_set>
#include <vector>

class JSONTree {
public:
    // No node: the value is a scalar, or a container with no node of its own.
    static constexpr int kNoNode = -1;

    // A member of an object node, or an element of an array node that is an object or an array.
    struct Item {
        // The member's name (objects only).
        std::string name;
        // The value text: [first, last) in the document.
        std::size_t first = 0;
        std::size_t last = 0;
        // The value's node when it is an object or an array that has one.
        int node = kNoNode;
        // The element's position in its array (arrays only).
        std::size_t index = 0;
    };
    struct Node {
        bool array = false;
        // Elements of an array.
        std::size_t count = 0;
        std::vector<Item> items;
    };

    // Parses data[0, length), text after the end of the root object ignored; true when it is one well-formed
    // object whose own member names are all given once and none empty. Containers nested deeper than
    // maxDepth (the root object is at depth 1) get no node. The tree keeps what was read up to a fault; the
    // containers then left open end where the parse stopped.
    bool parse(const char* data, std::size_t length, int maxDepth);

    // The root object's node, when there is one.
    static constexpr int kRoot = 0;
    bool hasNode(int node) const { return node >= 0 && static_cast<std::size_t>(node) < m_nodes.size(); }
    const Node& node(int node) const { return m_nodes[static_cast<std::size_t>(node)]; }
    // The first member of that name of an object node, or null.
    const Item* find(int node, const std::string& name) const;
    // The value text of an item, and its kind (told by its first characters, as JSONValueText::kindOf).
    std::string text(const Item& item) const { return std::string(m_data + item.first, item.last - item.first); }
    JSONValueText::Kind kindOf(const Item& item) const;

    // Events of the JSON library's parser; false stops the parse.
    bool null();
    bool boolean(bool value);
    bool number_integer(int64_t value);
    bool number_unsigned(uint64_t value);
    bool number_float(double value, const std::string& text);
    bool string(std::string& value);
    template <typename Binary>
    bool binary(Binary&)
    {
        return false;
    }
    bool start_object(std::size_t count);
    bool key(std::string& name);
    bool end_object();
    bool start_array(std::size_t count);
    bool end_array();
    template <typename Fault>
    bool parse_error(std::size_t, const std::string&, const Fault&)
    {
        return false;
    }

private:
    // An open container that has a node.
    struct Frame {
        int node;
        // An object that met an empty member name takes no more members.
        bool stopped = false;
        // The member being read is dropped (its name was given before).
        bool skipMember = false;
        std::string name;
        std::unordered_set<std::string> names;
        // The place of this container's item in its parent's node, or npos for the root.
        std::size_t item;
    };

    // A value starts after blanks and at most one separator (":" or ",") following the last token read.
    std::size_t valueStart() const;
    bool scalar(bool isNumber);
    // A new item for a value of the innermost frame starting at first; null when the value is dropped.
    Item* newItem(std::size_t first);
    bool open(bool array);
    bool close();

    const char* m_data = nullptr;
    std::size_t m_length = 0;
    int m_maxDepth = 0;
    // Where the parser has read up to; kept by the iterator that feeds it.
    const char* m_position = nullptr;
    // End of the last token read (bracket, member name or scalar value).
    std::size_t m_cursor = 0;
    // Open containers without a node inside the innermost frame; the outermost one's item, or npos.
    std::size_t m_opaque = 0;
    std::size_t m_opaqueItem = 0;
    bool m_rootFault = false;
    std::vector<Frame> m_frames;
    std::vector<Node> m_nodes;
};

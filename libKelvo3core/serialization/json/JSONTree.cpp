#include "serialization/json/JSONTree.h"

#include "serialization/json/JSONTrackingIterator.h"

#include <nlohmann/json.hpp>

#include <algorithm>

namespace {

const std::size_t npos = static_cast<std::size_t>(-1);

bool isTreeBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

bool isTreeNumberCharacter(char c)
{
    return (c >= '0' && c <= '9') || c == '-' || c == '+' || c == '.' || c == 'e' || c == 'E';
}

} // namespace

bool JSONTree::parse(const char* data, std::size_t length, int maxDepth)
{
    m_data = data;
    m_length = data != nullptr ? length : 0;
    m_maxDepth = maxDepth;
    m_position = data;
    m_cursor = 0;
    m_opaque = 0;
    m_opaqueItem = npos;
    m_rootFault = false;
    m_frames.clear();
    m_nodes.clear();
    if (data == nullptr)
        return false;
    std::size_t first = 0;
    while (first < m_length && isTreeBlank(m_data[first]))
        ++first;
    if (first == m_length || m_data[first] != '{')
        return false;
    const bool parsed = nlohmann::json::sax_parse(JSONTrackingIterator(m_data, &m_position),
                                                  JSONTrackingIterator(m_data + m_length, &m_position), this,
                                                  nlohmann::json::input_format_t::json, false, false);
    if (!parsed) {
        // The containers left open end where the parse stopped.
        const std::size_t reached = static_cast<std::size_t>(m_position - m_data);
        if (m_opaque != 0 && m_opaqueItem != npos)
            m_nodes[static_cast<std::size_t>(m_frames.back().node)].items[m_opaqueItem].last = reached;
        m_opaque = 0;
        while (m_frames.size() > 1) {
            const std::size_t itemIndex = m_frames.back().item;
            m_frames.pop_back();
            m_nodes[static_cast<std::size_t>(m_frames.back().node)].items[itemIndex].last = reached;
        }
    }
    m_frames.clear();
    return parsed && !m_rootFault;
}

const JSONTree::Item* JSONTree::find(int at, const std::string& name) const
{
    if (!hasNode(at))
        return nullptr;
    for (const Item& item : node(at).items) {
        if (item.name == name)
            return &item;
    }
    return nullptr;
}

JSONValueText::Kind JSONTree::kindOf(const Item& item) const
{
    // Enough characters to tell every kind ("false" is the longest word looked at).
    const std::size_t length = std::min<std::size_t>(item.last - item.first, 5);
    return JSONValueText::kindOf(std::string(m_data + item.first, length));
}

std::size_t JSONTree::valueStart() const
{
    std::size_t p = m_cursor;
    while (p < m_length && isTreeBlank(m_data[p]))
        ++p;
    if (p < m_length && (m_data[p] == ':' || m_data[p] == ','))
        ++p;
    while (p < m_length && isTreeBlank(m_data[p]))
        ++p;
    return p;
}

JSONTree::Item* JSONTree::newItem(std::size_t first)
{
    Frame& frame = m_frames.back();
    Node& owner = m_nodes[static_cast<std::size_t>(frame.node)];
    Item item;
    item.first = first;
    if (owner.array) {
        item.index = owner.count++;
    } else {
        if (frame.stopped || frame.skipMember)
            return nullptr;
        item.name = std::move(frame.name);
        frame.name.clear();
    }
    owner.items.push_back(std::move(item));
    return &owner.items.back();
}

bool JSONTree::scalar(bool isNumber)
{
    if (m_opaque != 0)
        return true;
    const std::size_t first = valueStart();
    std::size_t last = static_cast<std::size_t>(m_position - m_data);
    if (isNumber) {
        last = first;
        while (last < m_length && isTreeNumberCharacter(m_data[last]))
            ++last;
    }
    m_cursor = last;
    Frame& frame = m_frames.back();
    Node& owner = m_nodes[static_cast<std::size_t>(frame.node)];
    if (owner.array) {
        // Scalar elements are counted only.
        ++owner.count;
    } else {
        Item* item = newItem(first);
        if (item != nullptr)
            item->last = last;
    }
    return true;
}

bool JSONTree::open(bool array)
{
    const std::size_t first = static_cast<std::size_t>(m_position - m_data) - 1;
    m_cursor = first + 1;
    if (m_opaque != 0) {
        ++m_opaque;
        return true;
    }
    std::size_t itemIndex = npos;
    if (!m_frames.empty()) {
        Item* item = newItem(first);
        if (item != nullptr)
            itemIndex = m_nodes[static_cast<std::size_t>(m_frames.back().node)].items.size() - 1;
        if (item == nullptr || static_cast<int>(m_frames.size()) >= m_maxDepth) {
            // A dropped member, or too deep: checked by the parser, kept as text at most.
            m_opaque = 1;
            m_opaqueItem = itemIndex;
            return true;
        }
        item->node = static_cast<int>(m_nodes.size());
    }
    Node made;
    made.array = array;
    m_nodes.push_back(std::move(made));
    Frame frame;
    frame.node = static_cast<int>(m_nodes.size()) - 1;
    frame.item = itemIndex;
    m_frames.push_back(std::move(frame));
    return true;
}

bool JSONTree::close()
{
    const std::size_t last = static_cast<std::size_t>(m_position - m_data);
    m_cursor = last;
    if (m_opaque != 0) {
        if (--m_opaque == 0 && m_opaqueItem != npos)
            m_nodes[static_cast<std::size_t>(m_frames.back().node)].items[m_opaqueItem].last = last;
        return true;
    }
    const std::size_t itemIndex = m_frames.back().item;
    m_frames.pop_back();
    if (!m_frames.empty() && itemIndex != npos)
        m_nodes[static_cast<std::size_t>(m_frames.back().node)].items[itemIndex].last = last;
    return true;
}

bool JSONTree::null()
{
    return scalar(false);
}

bool JSONTree::boolean(bool)
{
    return scalar(false);
}

bool JSONTree::number_integer(int64_t)
{
    return scalar(true);
}

bool JSONTree::number_unsigned(uint64_t)
{
    return scalar(true);
}

bool JSONTree::number_float(double, const std::string&)
{
    return scalar(true);
}

bool JSONTree::string(std::string&)
{
    return scalar(false);
}

bool JSONTree::start_object(std::size_t)
{
    return open(false);
}

bool JSONTree::key(std::string& name)
{
    m_cursor = static_cast<std::size_t>(m_position - m_data);
    if (m_opaque != 0)
        return true;
    Frame& frame = m_frames.back();
    if (frame.stopped)
        return true;
    const bool root = m_frames.size() == 1;
    if (name.empty()) {
        // The root object is refused; a nested one keeps the members before.
        if (root)
            return false;
        frame.stopped = true;
        return true;
    }
    frame.skipMember = !frame.names.insert(name).second;
    if (frame.skipMember) {
        if (root)
            m_rootFault = true;
    } else {
        frame.name = std::move(name);
    }
    return true;
}

bool JSONTree::end_object()
{
    return close();
}

bool JSONTree::start_array(std::size_t)
{
    return open(true);
}

bool JSONTree::end_array()
{
    return close();
}

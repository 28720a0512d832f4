#include "serialization/json/JSONObjectView.h"

#include "serialization/json/JSONTree.h"

std::ptrdiff_t JSONObjectView::findPosition(const std::string& name) const
{
    if (!m_tree->hasNode(m_node))
        return -1;
    const std::vector<JSONTree::Item>& items = m_tree->node(m_node).items;
    if (items.size() <= kIndexedMembers) {
        const JSONTree::Item* item = m_tree->find(m_node, name);
        return item == nullptr ? -1 : item - items.data();
    }
    if (m_positions.empty()) {
        m_positions.reserve(items.size());
        // emplace keeps the first member of a name.
        for (std::size_t i = 0; i < items.size(); ++i)
            m_positions.emplace(std::string_view(items[i].name), i);
    }
    const auto found = m_positions.find(std::string_view(name));
    return found == m_positions.end() ? -1 : static_cast<std::ptrdiff_t>(found->second);
}

const std::string* JSONObjectView::find(const std::string& name) const
{
    if (m_tree == nullptr)
        return m_object.find(name);
    const std::ptrdiff_t found = findPosition(name);
    if (found < 0)
        return nullptr;
    const std::size_t position = static_cast<std::size_t>(found);
    auto made = m_texts.find(position);
    if (made == m_texts.end())
        made = m_texts.emplace(position, m_tree->text(m_tree->node(m_node).items[position])).first;
    return &made->second;
}

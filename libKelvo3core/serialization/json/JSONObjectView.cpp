#include "serialization/json/JSONObjectView.h"

#include "serialization/json/JSONTree.h"

const std::string* JSONObjectView::find(const std::string& name) const
{
    if (m_tree == nullptr)
        return m_object.find(name);
    const JSONTree::Item* item = m_tree->find(m_node, name);
    if (item == nullptr)
        return nullptr;
    const std::size_t position = static_cast<std::size_t>(item - m_tree->node(m_node).items.data());
    auto made = m_texts.find(position);
    if (made == m_texts.end())
        made = m_texts.emplace(position, m_tree->text(*item)).first;
    return &made->second;
}

// SerializableRowList<Element, RowBase>: the rows of one kind of a class table seen as rows of their class: the
// table keeps them by their class-free part RowBase, and each is handed out as an Element (a pointer to the
// row class of the table's class, or a reference object such as SerializableAttributeRowRef). Thread rule: as
// the table (read-only once it is built).
#pragma once

#include <cstddef>
#include <memory>
#include <type_traits>
#include <vector>

template <typename Element, typename RowBase>
class SerializableRowList {
    typedef std::vector<std::unique_ptr<RowBase>> Rows;

public:
    class const_iterator {
    public:
        explicit const_iterator(typename Rows::const_iterator at) : m_at(at) {}
        Element operator*() const { return element(m_at->get()); }
        const_iterator& operator++()
        {
            ++m_at;
            return *this;
        }
        bool operator==(const const_iterator& other) const { return m_at == other.m_at; }
        bool operator!=(const const_iterator& other) const { return m_at != other.m_at; }

    private:
        typename Rows::const_iterator m_at;
    };

    explicit SerializableRowList(const Rows& rows) : m_rows(rows) {}

    const_iterator begin() const { return const_iterator(m_rows.begin()); }
    const_iterator end() const { return const_iterator(m_rows.end()); }
    std::size_t size() const { return m_rows.size(); }
    bool empty() const { return m_rows.empty(); }
    Element operator[](std::size_t index) const { return element(m_rows[index].get()); }

private:
    static Element element(RowBase* row)
    {
        if constexpr (std::is_pointer_v<Element>)
            return static_cast<Element>(row);
        else
            return Element(row);
    }

    const Rows& m_rows;
};

// SerializableRowList<Row, RowBase>: the rows of one kind of a class table seen as rows of their class: the
// table keeps them by their class-free part RowBase, and every one of them is a Row. Thread rule: as the table
// (read-only once it is built).
#pragma once

#include <cstddef>
#include <memory>
#include <vector>

template <typename Row, typename RowBase>
class SerializableRowList {
    typedef std::vector<std::unique_ptr<RowBase>> Rows;

public:
    class const_iterator {
    public:
        explicit const_iterator(typename Rows::const_iterator at) : m_at(at) {}
        Row* operator*() const { return static_cast<Row*>(m_at->get()); }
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
    Row* operator[](std::size_t index) const { return static_cast<Row*>(m_rows[index].get()); }

private:
    const Rows& m_rows;
};

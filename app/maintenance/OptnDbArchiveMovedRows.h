// OptnDbArchiveMovedRows: the tool rows and curves that an archive's move has moved with its results, for its
// progress. The move copies the results slice after slice and deletes them from the results database in the order
// of their copy, so the results moved are the first ones copied: the slices moved whole bring all their tool rows
// and curves, the slice in progress the share of its results moved (rounded down). The counts so move on with the
// results moved, and never fall back. Only the slices not moved whole yet are kept (moved()): a long move keeps a
// few of them whatever its length. Not thread-safe; a plain value.
#pragma once

#include <QtGlobal>

#include <cstddef>
#include <deque>

class OptnDbArchiveMovedRows {
public:
    struct Rows {
        qint64 tools = 0;
        qint64 curves = 0;
    };

    // A slice copied after those before it: its results, tool rows and curves (negative ones count as none).
    void copied(qint64 results, qint64 tools, qint64 curves);
    // The tool rows and curves of the first results copied (all of them for as many results or more; for fewer
    // results than moved() was told, those of that many).
    Rows of(qint64 results) const;
    // The first results are moved: the slices moved whole are no longer kept.
    void moved(qint64 results);
    // The slices kept.
    std::size_t slicesKept() const { return m_slices.size(); }

private:
    // At the end of each slice: the results, tool rows and curves copied up to it.
    struct Copied {
        qint64 results = 0;
        Rows rows;
    };
    // The end of the last slice no longer kept (none at first), and the slices after it, oldest first.
    Copied m_movedWhole;
    std::deque<Copied> m_slices;
};

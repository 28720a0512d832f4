// SortedPages: the rows of a row statement (as KeysetPages reads it) whose page statement would sort, read without
// holding the file through the sort: the statement's rows, with its order's values, are gathered into a table of the
// connection's own (TEMP) by short statements, each going on after the last row of the one before along the index
// the statement walks (its order after the terms it searches for equal values, then the row id: no sort), the rows
// sorted there with the statement's order (no lock of the file; a second table numbers them so), and read in parts
// (partStatement). Each gather's statement ends its read of the file, and another connection may commit between
// them; the gather reads the rows the statement itself reads, on its index, and only the results whose row id is at
// most the bound of the pages. A row is exported as the read that gathered it found it.
// The tables' columns are the statement's, of the same affinities: each value is kept as it came and compares as it
// did in the file (the order's terms take no collation of their own: make() refuses a statement with one).
// Not thread-safe: a plain value of the thread that reads.
#pragma once

#include "resultmodels/KeysetPages.h"

#include <QMap>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <functional>
#include <memory>

class QSqlDatabase;

class SortedPages {
public:
    using Binds = QMap<QString, QVariant>;

    // None where the page's statement (the first page of rowStatement's KeysetPages, its binds with those of the row
    // statement) does not sort, or its walk cannot be read on without a sort, or its order is not one of plain
    // terms of one direction ending with the walk's row id.
    static std::unique_ptr<SortedPages> make(QSqlDatabase& database, const QString& rowStatement,
                                             const QString& pageStatement, const Binds& pageBinds, qint64 rowIdBound);

    // Gathers the rows and sorts them: rows() of them, read in parts with partStatement. False on an SQL error (error
    // tells it) or when stopped() said so between two reads.
    bool sort(QSqlDatabase& database, const Binds& rowBinds, const std::function<bool()>& stopped, QString& error);
    qint64 rows() const { return m_iRows; }
    // The rows of the gather's first read (the next are doubled, or cut to the pace of the last, to last about 20 ms
    // each).
    void setFirstReadRows(int rows) { m_iFirstReadRows = rows; }
    // The statement of the sorted rows first to last (from 1), in the order; it reads the connection's own table only.
    QString partStatement(qint64 first, qint64 last) const;
    // Drops the connection's tables of the rows.
    static void release(QSqlDatabase& database);
    // How a statement's plan sorts its rows for its order, read from one plan: wholly (an order no index gives), and
    // wholly or for a part of its order (the rows of equal values of its first terms sorted by the others, as an arm
    // of a merge walking an index of its first terms sorts them): a sort of whole rows either way.
    struct Sorting {
        bool whole = false;
        bool rows = false;
    };
    static Sorting sorting(QSqlDatabase& database, const QString& statement, const Binds& binds);
    // Its parts alone.
    static bool sorts(QSqlDatabase& database, const QString& statement, const Binds& binds);
    static bool sortsRows(QSqlDatabase& database, const QString& statement, const Binds& binds);
    // The statement a gather's read runs first (for the plan tests), and how many reads the last sort took.
    QString gatherStatement() const { return m_gather.statement(); }
    int gatherReads() const { return m_iGatherReads; }

private:
    SortedPages(const QString& gatherStatement, const QStringList& terms, bool ascending);

    KeysetPages m_gather;
    // The row statement's order: its terms and their direction.
    QStringList m_terms;
    bool m_ascending = true;
    qint64 m_iRows = 0;
    int m_iGatherReads = 0;
    int m_iFirstReadRows = 64;
};

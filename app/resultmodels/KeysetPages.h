// KeysetPages: the statements that read the rows of a row statement (as ResultToolRowHybridFilterFactory writes
// it: its order's terms all in one direction, the last a row id) page after page, each page going on after the
// last row read before it by the values of its order's terms, so that a reading can end its statement between
// pages (and with it the file's shared lock, under which no other connection commits) and read on with no row
// twice and none left out. Only the results whose row id is at most a bound taken at the start are read: rows
// stored meanwhile are not the rows the reading was asked for. Rows that come and go meanwhile in the part
// already read do not move the rest.
// An order term's value may be empty (NULL as SQLite types it; an empty text or blob is a value): SQLite puts
// those first going up and last going down. Each page's condition leads with a bound on the first term that an
// index can search (a term of a table that the statement's CROSS JOIN reads inside its walk is only tested, so
// that the join's own terms search that table), written so that the planner plans the page as the first one: where
// the statement's WHERE bounds that term itself on the pages' side (a window's end, going down), that bound is
// narrowed to the last row's value (the planner takes one bound of a term to search an index, and weighs two as
// fewer rows than there are, taking another index or a sort for them); otherwise the page's bound is told as
// likely. Going down from a value, that bound leaves the rows of an empty first term out, and the reading takes
// them after the others (turnToEmptyFirstKeys). A WHERE parted by an OR is put in parentheses, so that the page's
// terms bound all of it. A row whose row id was read before is refused
// (take): the reading ends rather than go round. A compound of arms of the same columns (UNION ALL) in the order of
// its columns, the last the result's row id as res_rowid (a merge of rows read apart), is paged arm by arm: each
// arm bounded after the last row as the statement of its own rows in that order would be, the compound's order
// merging them.
// Not thread-safe: a plain value of the thread that reads.
#pragma once

#include <QList>
#include <QMap>
#include <QSet>
#include <QSqlRecord>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <vector>

class KeysetPages {
public:
    using Binds = QMap<QString, QVariant>;

    // A statement without such an order is not paged (isPaged() false).
    explicit KeysetPages(const QString& rowStatement);

    bool isPaged() const { return !m_terms.isEmpty(); }
    // The statement is a compound of arms read apart and merged.
    bool isMerge() const { return !m_arms.empty(); }
    // The highest row id of the results to read (of Result_table); none: every row.
    void setRowIdBound(qint64 bound);
    // The statement of the next page: from the first row, or after the last row taken; its row values are
    // binds(), to be bound beside the row statement's own.
    QString statement() const;
    Binds binds() const;
    // Keeps the order's values of a row read with statement(). False when the row was taken before (its row id):
    // the pages do not move on, and the reading must end (the file changed under it, or its values do not read
    // back as they compare).
    bool take(const QSqlRecord& row);
    // The page's statement had no row left. Going down, the rows whose first term is empty follow all others
    // and were left out by the page's bound: true once, and the next statement() reads them. False: the end (also
    // where the statement's own WHERE compares its first term with a value, which no empty value passes).
    bool turnToEmptyFirstKeys();

    // The order's terms of a row statement without their direction, and the direction; empty when it has no
    // order that ends with a row id, or one whose terms do not all go one way.
    static QStringList orderTerms(const QString& rowStatement, bool& ascending);
    // Where a word that starts with a space (" FROM ") first stands in a statement outside its parentheses and
    // quotes; -1 for none.
    static int outsideParentheses(const QString& statement, const QString& word);

private:
    // How a term's last value goes into the next page's condition.
    enum KeyKind {
        KEY_VALUE, // bound as it came
        KEY_TEXT_BYTES, // a text bound as its bytes
        KEY_EMPTY_TEXT, // written as ''
        KEY_EMPTY_BLOB, // written as x''
        KEY_NULL, // SQLite's NULL
    };

    QString keyName(int term) const;
    QString textName(int term) const;
    QString typeName(int term) const;
    // The last row's value of a term in a condition.
    QString keyValue(int term) const;
    // The condition that a row comes after the last one taken, from the term at on.
    QString after(int at) const;

    // The kind and the value (kept) of a term's value in a row read with statement().
    KeyKind keyOf(const QSqlRecord& row, int term, QVariant& kept) const;
    // The row taken last, whose order's values the next page goes on after (keepKeys reads them).
    void keepRow(const QSqlRecord& row);
    void keepKeys() const;

    // The arms of a compound statement, each paged as a statement of its own, and the compound's order.
    std::vector<KeysetPages> m_arms;
    QString m_compoundOrder;
    QString m_head;
    QString m_body;
    QString m_order;
    QStringList m_terms;
    // Each term as the pages' conditions write it: searched on an index, or only tested where it is of a table
    // joined inside the statement's walk.
    QStringList m_tested;
    bool m_ascending = true;
    // The value of the body's own bound of the first term on the pages' side (start in m_body, -1: none), which
    // a page after a row narrows in place of a bound of its own.
    int m_windowBoundAt = -1;
    int m_windowBoundLength = 0;
    qint64 m_rowIdBound = -1;
    // The order's values of the row taken last, read from it when a page's statement or values are asked for.
    QSqlRecord m_lastRow;
    mutable bool m_keysPending = false;
    mutable QList<QVariant> m_last;
    mutable QList<KeyKind> m_lastKind;
    // Where each term's value, its text's bytes and its type stand among the columns of the statement's rows (of
    // rows of m_keyColumnsOf columns).
    mutable QList<int> m_keyColumns;
    mutable int m_keyColumnsOf = -1;
    bool m_emptyFirstKeys = false;
    // The statement's WHERE leaves out every row whose first term is empty: none is read apart.
    bool m_emptyFirstLeftOut = false;
    // The row ids taken.
    std::vector<bool> m_takenDense;
    QSet<qlonglong> m_takenSparse;
};

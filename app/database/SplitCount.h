// SplitCount: the count of a statement split into parts that add up to it (one text, the values of each part),
// counted at once on several read-only connections of the file, each connection its own on a thread of its own, each
// part a short statement of its own (the file's read lock held for one part at a time on a connection): a count
// whose pages lie scattered over a file not in the system's cache waits for several reads at a time instead of one
// after the other. The parts are handed out one at a time to the connection that is free; the sum is known once
// every part is counted. A part refused by another connection's lock waits for it as the program's connections do
// (GenericDataBase's busy time-out), then fails: a failure of any part stops the others and the count is unknown
// (error() tells why). The cancel test, asked between two parts, every few thousand steps of a part and at each look
// at a lock waited for (on each connection's thread), stops them all. Nothing is written; a connection that cannot
// open counts nothing.
// Not thread-safe: made and used on one thread (the one that waits for the count); the cancel test is called on the
// connections' threads and must only read what other threads write (atomics). Told enough, the count stops as soon as
// the parts counted add up to that many (or, told to finish the parts started, once they have ended): it is then at
// least as large (count(), the sum of the parts counted), the parts not counted told as -1 (partCounts()).
#pragma once

#include <QList>
#include <QMap>
#include <QString>
#include <QVariant>

#include <functional>

class SplitCount {
public:
    using Binds = QMap<QString, QVariant>;
    // The most connections a count opens.
    static constexpr int kMostConnections = 16;

    enum class Outcome {
        // Every part counted: count() is their sum.
        Counted,
        // No connection to the file could be opened (no part was read): the count is to be read another way.
        NotOpened,
        // A part failed (error()), or the count was cancelled: the count is not known.
        Failed,
        Cancelled
    };

    // The text of a part's statement (its first column of its first row is its count), the values its parts share
    // and those of each part.
    SplitCount(const QString& fileName, const QString& text, const Binds& shared, const QList<Binds>& parts);

    // Counts on at most connections connections (at least one, at most kMostConnections and the parts). busyTimeoutMs:
    // how long a part waits for another connection's lock (-1: the program's busy time-out; 0: refused at once).
    Outcome run(int connections, const std::function<bool()>& cancelled, int busyTimeoutMs = -1);
    // The sum of the parts counted at which a run stops (none: every part counted). finishStarted: the parts under
    // way then are counted to their end (each one's statement must end by itself), none handed out after them: a
    // caller that counts the same parts again to a larger sum keeps what they counted.
    void setEnough(qint64 enough, bool finishStarted = false)
    {
        m_enough = enough;
        m_finishStarted = finishStarted;
    }
    qint64 count() const { return m_count; }
    // Of the last run that counted: each part's count, -1 for a part not counted (the run stopped at enough); the
    // first value of its row.
    QList<qint64> partCounts() const;
    // Of the same run: the values of each part's first row, its count the first (a part whose statement gave no row:
    // its count alone, 0; none for a part not counted).
    const QList<QVariantList>& partRows() const { return m_partRows; }
    const QString& error() const { return m_error; }
    // How many connections the last run opened.
    int opened() const { return m_opened; }

private:
    const QString m_sFileName;
    const QString m_text;
    const Binds m_shared;
    const QList<Binds> m_parts;
    qint64 m_enough = -1;
    bool m_finishStarted = false;
    qint64 m_count = -1;
    QList<QVariantList> m_partRows;
    QString m_error;
    int m_opened = 0;
};

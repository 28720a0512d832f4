// PurgeSwap: the purge of a results file as one short write. The file's image without the purged tables' rows (its
// schema, the rows of every other table, the controllers only where their working area is still there) is built in
// memory from a read of the file, then written over the file's first pages in one transaction, which gives up the
// rest of the file (SQLite's backup onto the file): the write lock is held for the pages of what stays, whatever
// the size of what goes, and the pages that go are never read. The file's header, read while the image is read and
// again once the write lock is taken, tells whether another program committed anything meanwhile: then the image
// is built again, so that no write of another program is lost. A kill before the commit leaves every row (the
// journal holds the pages written over), after it none of the purged ones.
// For a file in rollback-journal mode without triggers, statistics or virtual tables (a purge there must run its
// deletions row by row, or cannot rebuild what it keeps); otherwise applies() says why not. The image holds what
// stays in memory: the places and controllers of a results file, a few pages.
// Not thread-safe: made, used and destroyed on the thread of the connection.
#pragma once

#include <QByteArray>
#include <QSet>
#include <QString>

class QSqlDatabase;
class QSqlError;
struct sqlite3;

class PurgeSwap {
public:
    enum class Outcome { Swapped, Held, Changed, Failed };

    // purged: the tables whose rows go (the program's own names, never outside input).
    PurgeSwap(QSqlDatabase& database, const QSet<QString>& purged);
    ~PurgeSwap();
    PurgeSwap(const PurgeSwap&) = delete;
    PurgeSwap& operator=(const PurgeSwap&) = delete;

    // Whether the file of the connection can be purged so; why not in whyNot.
    static bool applies(QSqlDatabase& database, QString& whyNot);
    // Reads the file into the image (a read only: other programs read and write on). False on a failure (error()),
    // or when another program's lock kept the read out (held()).
    bool build();
    // One try of the write of the image built: Held when another program's lock kept the file (its busy time-out
    // passed), Changed when another program committed since build() (nothing written; build again), Failed on an
    // error (error()).
    Outcome swap();
    bool built() const { return m_bBuilt; }
    bool held() const { return m_bHeld; }
    const QString& error() const { return m_sError; }
    // The last refusal or failure, as the connection's statements report theirs.
    QSqlError lastError() const;
    // How long the last try of swap() held the file's write lock, in milliseconds.
    qint64 holdMs() const { return m_iHoldMs; }
    // The bytes of the image (the file's size once swapped).
    qint64 imageBytes() const;

private:
    bool exec(const QString& statement);
    bool fail(const QString& what, int code);
    bool copyRows(const QString& table);
    bool intPragma(const QString& statement, qint64& value);

    QSqlDatabase& m_database;
    const QSet<QString> m_purged;
    sqlite3* m_pImage = nullptr;
    QByteArray m_versions;
    bool m_bBuilt = false;
    bool m_bHeld = false;
    int m_iCode = 0;
    qint64 m_iHoldMs = 0;
    QString m_sError;
};

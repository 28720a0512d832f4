// PurgeSwap: the purge of a results file as one short write. The file's image without the purged tables' rows (its
// schema, the rows of every other table with their row ids, the controllers only where their working area is still
// there, AUTOINCREMENT's sequences as the file has them) is built in memory from a read of the file, then written
// over the file's first pages in one transaction, which gives up the rest of the file (SQLite's backup onto the
// file): the write lock is held for the pages of what stays, whatever the size of what goes, and the pages that go
// are never read. The read is made of short pieces, each a transaction of its own of about kPieceMs (slices of a
// table's rows in the order of their row ids; a table without row ids is read whole), so that another program's
// commit, which waits for every read, waits for one piece at most; the file's header, read in each piece and again
// once the write lock is taken, tells whether another program committed anything since the first: then the image
// is built again, so that no write of another program is lost. Given the versions of the file that a backup copied
// (expectVersions()), a file at others is not read, its purge failed. A kill before the commit leaves every row (the
// journal holds the pages written over), after it none of the purged ones.
// The image never takes more than the bytes it is given (its pages; past them the read ends as TooLarge).
// For a file in rollback-journal mode without triggers, statistics or virtual tables, whose tables each have a name
// for their row ids that no column hides (a purge there must run its deletions row by row, cannot rebuild what it
// keeps, or could not keep its row ids); otherwise applies() says why not.
// Not thread-safe: made, used and destroyed on the thread of the connection.
#pragma once

#include <QByteArray>
#include <QSet>
#include <QString>

#include <functional>

class QSqlDatabase;
class QSqlError;
struct sqlite3;

class PurgeSwap {
public:
    // build(): Built, or Held (another program's lock kept the read out: its busy time-out passed), Changed (another
    // program committed while the image was read), TooLarge (what stays needs more than the image's bytes), Stopped
    // or Failed (error()). swap(): Swapped, or Held (the write's), Changed (a commit of another program since the
    // image was read: nothing written, build again) or Failed.
    enum class Outcome { Built, Swapped, Held, Changed, TooLarge, Stopped, Failed };

    // The most bytes of an image by default: a results file keeps a few pages; a file that keeps more (tables of
    // another program's) is purged by deletion instead, as the write of the image would hold the file for as long
    // as a read of it takes.
    static constexpr qint64 kImageBytes = 8LL << 20;
    // About the longest that a piece of the read holds the file's read lock, in milliseconds.
    static constexpr int kPieceMs = 20;

    // purged: the tables whose rows go (the program's own names, never outside input); imageBytes: the most bytes
    // the image may take.
    PurgeSwap(QSqlDatabase& database, const QSet<QString>& purged, qint64 imageBytes = kImageBytes);
    ~PurgeSwap();
    PurgeSwap(const PurgeSwap&) = delete;
    PurgeSwap& operator=(const PurgeSwap&) = delete;

    // Whether the file of the connection can be purged so; why not in whyNot.
    static bool applies(QSqlDatabase& database, QString& whyNot);
    // Reads the file into the image (reads only: other programs read and write on between its pieces); stopped(),
    // looked at between two pieces, ends it.
    Outcome build(const std::function<bool()>& stopped = {});
    // Reads the file only at these versions (FileVersions): at any others, build() fails, reading nothing.
    void expectVersions(const QByteArray& versions)
    {
        m_expected = versions;
        m_bExpects = true;
    }
    // One try of the write of the image built.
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
    // One table that stays: its columns (quoted) and the name its row ids are read by (empty without row ids).
    struct Kept {
        QString name;
        QString columns;
        QString rowId;
    };
    bool exec(const QString& statement);
    bool fail(const QString& what, int code);
    Outcome failed();
    // The rows of the table with a row id from *from on, at most rows of them (all of them without row ids); *from
    // is then the row id after the last one read, done once the table is read.
    bool copyRows(const Kept& table, qint64& from, int rows, bool& done);
    bool keptTable(const QString& table, Kept& kept);
    bool intPragma(const QString& statement, qint64& value);
    // Ends the piece of the read in progress: whether the file is still the one its first piece read (held() or
    // error() when its header could not be read).
    bool sameFile(bool& same);

    QSqlDatabase& m_database;
    const QSet<QString> m_purged;
    const qint64 m_iImageBytes;
    sqlite3* m_pImage = nullptr;
    QByteArray m_versions;
    QByteArray m_expected;
    bool m_bExpects = false;
    bool m_bBuilt = false;
    bool m_bHeld = false;
    int m_iCode = 0;
    qint64 m_iHoldMs = 0;
    QString m_sError;
};

// ImportFileCheck: looks at a results-database file a user chose to import before the import opens it, without
// running anything the file holds. The file must be a plain file starting with the SQLite header; it is opened
// read-only on a connection of its own (schema untrusted, queries only, no value larger than kValueLimit ever
// made; a lock of another program waited for up to the busy time-out, as every connection does, and the file told
// locked after it) and must pass SQLite's quick check. It may hold tables and indexes only: a trigger, a view or a virtual
// table anywhere refuses it. Each of the eleven tables the copy reads must be there as a plain table holding the
// key and controller columns the copy matches rows by, and every column it has must exist in the same table of
// the destination (names compared without case, as SQLite does). A column of the destination the file lacks is
// allowed (an older file; the destination's default fills it). The identifying columns the copy compares with
// integers (the controller columns and the INTEGER key columns) must hold integers or NULL, the controller ids
// 32-bit ones: text there is refused, not bound as it is. No stored value may be larger than kValueLimit bytes.
// Nothing is written to either database; the file's connection is closed and removed before check() returns.
// Thread-safe: check() may run on any thread, with destination a connection of the calling thread.
#pragma once

#include <QString>
#include <QStringList>

class QSqlDatabase;

class ImportFileCheck {
public:
    // Why a file is refused; 0 when it may be imported.
    enum Verdict : int {
        FILE_ACCEPTED = 0,
        FILE_MISSING = 1, // no such file, or not a plain file (folder, device, pipe)
        FILE_NOT_DATABASE = 2, // shorter than or without the SQLite header (text, zip, empty file)
        FILE_UNREADABLE = 3, // SQLite cannot open or read it read-only
        FILE_DAMAGED = 4, // the quick check found faults (a truncated file)
        FILE_FOREIGN_OBJECT = 5, // holds a trigger, a view or a virtual table
        FILE_MISSING_TABLE = 6, // one of the copied tables is missing
        FILE_MISSING_COLUMN = 7, // a copied table lacks a key or controller column
        FILE_UNKNOWN_COLUMN = 8, // a copied table has a column the destination table does not have
        FILE_WRONG_TYPE = 9, // an identifying integer column holds another type (or a controller id
        // beyond 32 bits)
        FILE_VALUE_TOO_LARGE = 10, // a text or blob larger than the limit
        FILE_DESTINATION_ERROR = 11, // the destination's columns could not be read
        FILE_LOCKED = 12 // another program held the file locked past the busy time-out (it writes the file)
    };

    // The largest text or blob, in bytes, that an import file may hold. The largest value a results database
    // stores is a curve's markup, compressed, well under 1 MiB; 64 MiB leaves room for any real one and keeps
    // a hostile value from filling the memory of the copy, which holds one row at a time.
    static constexpr int kValueLimit = 64 * 1024 * 1024;

    // The tables an import reads, in the copy's order, with the columns it matches rows by (its key columns and
    // its controller column).
    struct CopiedTable {
        const char* name;
        QStringList identifyingColumns;
        QString controllerColumn; // empty when the table belongs to no controller
    };
    static const QList<CopiedTable>& copiedTables();

    // Checks file against the destination's schema (the results database the import writes into). Returns a
    // Verdict; on a refusal, reason (when not null) gets a short text for the log naming the table, column or
    // object at fault (names cut to 64 characters), and the file as shownFile (empty: file itself; a copy checked
    // in place of the user's file names the user's). valueLimit is kValueLimit but for tests.
    static int check(const QString& file, const QSqlDatabase& destination, QString* reason,
                     int valueLimit = kValueLimit, const QString& shownFile = QString());
    // The first part of check() alone: the file is a plain file starting with the SQLite header (FILE_MISSING,
    // FILE_UNREADABLE or FILE_NOT_DATABASE otherwise), read without a statement, so without waiting for any lock:
    // what a file must be before it is copied by SQLite to be checked whole in its copy.
    static int checkHeader(const QString& file, QString* reason);
    // The reason of FILE_LOCKED, from SQLite's error text.
    static QString lockedReason(const QString& error);
};

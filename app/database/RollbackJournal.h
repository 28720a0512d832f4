// RollbackJournal: what a rollback journal beside a database file holds, read from the two files alone (nothing
// written; the database's bytes through the descriptor of a read-only SQLite connection that runs no statement, so
// that the locks this process holds on the file stay), under the file's shared lock as SQLite reads them: whether
// SQLite would take it for a journal to play back, and whether it can be the one of that file. SQLite plays any hot
// journal it finds under the file's name; a journal that another file left there, or that a crashed run left beside
// a file since replaced by a copy (a backup put back), would be played onto a file it was never written for.
// Thread-safe: no state.
#pragma once

#include <QString>

class RollbackJournal {
public:
    enum Verdict {
        // Nothing to play: no journal, an empty one, one whose writer stopped before it made it hot (its first
        // byte zero), or one beside an empty file (an empty database to SQLite, which deletes such a journal);
        // SQLite leaves it unread.
        JOURNAL_NOT_HOT = 0,
        // A journal that the file's own writer can have left at any step of its transaction (one begun on an empty
        // file too, whose playback leaves the file empty, also before its commit wrote the file's first page).
        JOURNAL_OWN,
        // A journal that cannot be the file's: no rollback journal at all, cut short or damaged within what its
        // writer had synced, holding a first page that is neither the file's nor one that the file's next commit
        // makes of it (the file's change counter the next one, the header bytes that no transaction changes the
        // same), counting fewer pages than that page does, or, without a first page, beside a file of
        // another page size or length than its transaction began with, or whose pages differ from the ones the
        // journal took after its last sync (which its writer cannot have written yet), or, begun on an empty file,
        // beside a file that had a commit before (a change counter above 1). A file longer than its
        // header's pages (a tail) and a page size its commit changed are the file's own.
        JOURNAL_NOT_ITS_OWN,
        // The file is no SQLite database (not empty but shorter than its header, or without it, and not the pages
        // of a transaction begun on an empty file that its journal keeps): nothing is judged.
        JOURNAL_NO_DATABASE,
        // Another connection is inside a write transaction on the file (it holds the file's write lock, or its
        // commit keeps the shared lock out): the journal is its live one, which SQLite leaves; nothing is judged.
        JOURNAL_HELD
    };

    // The verdict on the journal journalFile beside the database databaseFile.
    static Verdict judge(const QString& databaseFile, const QString& journalFile);
};

// OpenDatabaseFiles: the register of the database files the program has open through SQLite: every connection that
// GenericDataBase opens, and the files that jobs open or attach on connections of their own (an archive being
// written, an imported file and its copy, an old database being read, the two files of a copy). Each road that opens
// or attaches a file holds a Hold on it for as long as it is open, from before the open to after the close or
// detach; files() lists the names held now, so that nothing of the program writes a new file in place of one of them
// (ExportSaveFile): SQLite's locks on a file go with the first descriptor of it that the process closes, and
// connections on a file replaced under them write into the removed one, what they write lost.
// Thread-safe: a Hold may be made and dropped on any thread, files() asked on any other.
#pragma once

#include <QString>
#include <QStringList>

#include <cstdint>

class OpenDatabaseFiles {
public:
    // One road's hold of one file, from its construction to its destruction (or end()); an empty path (a file in
    // memory, a temporary one of SQLite's) holds nothing. Moved, the hold goes with it.
    class Hold {
    public:
        Hold() = default;
        explicit Hold(const QString& path);
        ~Hold();
        Hold(Hold&& other) noexcept;
        Hold& operator=(Hold&& other) noexcept;
        Hold(const Hold&) = delete;
        Hold& operator=(const Hold&) = delete;

        // Lets the file go before the hold's end (after its connection closed or detached it).
        void end();
        bool holds() const { return itsId != 0; }

    private:
        uint64_t itsId = 0;
    };

    // The files held now, each once, under the absolute paths they were opened by.
    static QStringList files();
    // Whether path names one of databases (when databasesToo) or a file that SQLite keeps beside one (its rollback
    // journal, write-ahead log or shared-memory file, also through a link to one that is not there yet: a writer of
    // the link would make it), once links are resolved, an existing file also by its device and inode. Looked at by
    // names and stat() only, no descriptor opened.
    static bool names(const QStringList& databases, const QString& path, bool databasesToo);
    // Whether path names a file held now or one that SQLite keeps beside one (names(files(), path, true)), or is a
    // held file renamed since (by the device and inode its name led to).
    static bool holds(const QString& path);
    // Whether path names a file that SQLite keeps beside a file held now. Such a file is never opened, not even
    // through SQLite as a database (which a held file itself may be: SQLite shares its locks of a file among the
    // connections of the process): the close of any descriptor of a shared-memory file drops every lock that the
    // process holds in it, those of its connections in WAL mode.
    static bool besideOneHeld(const QString& path) { return names(files(), path, false); }

private:
    static uint64_t add(const QString& path);
    static void remove(uint64_t id);
};

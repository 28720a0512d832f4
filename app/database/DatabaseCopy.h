// DatabaseCopy: a page-exact copy of a database file into another one, written by SQLite (its online backup, on
// connections of the copy's own), never through a descriptor of the caller's: closing one would release every lock
// the process's connections hold on the file, a copy read while another program writes would be torn, and a
// journal beside the file would be left out. What a page of the log (WAL mode) holds is copied as committed, and a
// journal another program's crash left is rolled back first, as any reader does.
// The copy reads a chunk of pages at a time, each under a read of its own, so that others write between two
// chunks. A commit of another connection begins the copy again; after kChunkedPasses such passes the rest is copied
// in one step, which holds the read for that step, but only when the pace of the steps so far says that step ends
// within a share of the busy time-out (1 / kWholeStepShare): a writer waiting for it is then not refused. Otherwise
// the copy goes on in chunks; a commit that begins it again later than kBeganAgainBusyTimeouts busy time-outs
// after its start ends it, told.
// Another program's lock is waited for in tries of HeldFileWait::kRetryBusyTimeoutMs up to the busy time-out
// (GenericDataBase::busyTimeoutMs()); the copy fails after that, told. Every wait and failure goes to the log.
// Thread-safe: copy() keeps no state and runs on the calling thread, on connections of its own; the watch is called
// there.
#pragma once

#include <QByteArray>
#include <QString>

#include <functional>
#include <memory>

class LockedTemporaryFile;

class DatabaseCopy {
public:
    // The size of the chunks the copy reads and writes.
    static constexpr qint64 kChunkBytes = 1 << 20;
    // The passes in chunks that other connections' commits may begin again before the rest may be copied in one
    // step.
    static constexpr int kChunkedPasses = 3;
    // One step over the whole file is taken only when it is to end within this share of the busy time-out
    // (1 / kWholeStepShare of it).
    static constexpr int kWholeStepShare = 4;
    // How long commits may begin the copy again, in busy time-outs from its start.
    static constexpr int kBeganAgainBusyTimeouts = 6;

    // After a step: the copy's bytes so far in its pass and the file's, whether the step began a pass (the first
    // one, or again after another connection's commit), and whether the copy is complete.
    struct Step {
        qint64 doneBytes = 0;
        qint64 totalBytes = 0;
        bool begun = false;
        bool ended = false;
    };

    struct Watch {
        // The unit that the log lines name.
        const char* unit = "DatabaseCopy";
        // The copy's file as the log names it (empty: the target).
        QString shownTarget;
        // Whether the copy is to stop now (before its next step); none: it never stops but by its end.
        std::function<bool()> stopped;
        // Called after each step that copied pages.
        std::function<void(const Step&)> stepped;
        // Called with true when the copy begins to wait for another program's lock, with false when that wait
        // ends (a try went through, or the copy gave up, failed or was stopped).
        std::function<void(bool)> held;
        // Whether the source is opened read-only: nothing of it is ever written (a journal beside it is not rolled
        // back, and the copy fails while one is there; the log of a WAL file stays as it is).
        bool sourceReadOnly = false;
        // Where given, set to the versions of the source (FileVersions) that the completed copy holds: those its
        // last step read under a read of its own, when they were the same before that read began (in WAL mode a
        // commit may pass a read). Empty when they could not be told so.
        QByteArray* versions = nullptr;
        // Where given, set to SQLite's error when the copy gave up because another program held the source locked
        // past the busy time-out; empty otherwise.
        QString* lockedError = nullptr;
    };

    // Copies the database of the file at source into the file at target (an empty one, or none); false, told,
    // when the copy did not complete (what was written of it is then the caller's to remove).
    static bool copy(const QString& source, const QString& target, const Watch& watch);
    // Copies the database of the file at source, as copy() does, into a new file at target: written under a hidden
    // name beside target and given target's name only once complete, never over a file that has it; false, told
    // and with why when given, otherwise (nothing left). The program's files made from its templates are made so:
    // a connection of this process may be reading the template meanwhile.
    static bool toNewFile(const QString& source, const QString& target, const Watch& watch, QString* why = nullptr);
    // A new empty file beside path under a hidden name, for a copy that takes path's name only once complete: no
    // descriptor of it is open (SQLite opens it by its name), its lock is held while the object lives, so that a
    // later run sweeps it only once its own run is dead, and it is removed with the object unless told not to
    // (setAutoRemove(false)). The leftovers of dead runs in its folder are swept first. Null, with why, when it
    // cannot be made.
    static std::unique_ptr<LockedTemporaryFile> newFileBeside(const QString& path, QString& why);
};

// DataBaseFileRefusal: why Datas::checkDataBaseFile refused a results database file, for the box that tells the
// user: the file is locked by another program, it is of a newer version than this program reads (both versions
// given), it holds triggers or views of its own (named), its version record makes no version, the journal beside it
// cannot be its own, a crash's journal beside it cannot be rolled back for the folder or the file is not writable,
// or it cannot be read as a results database at all.
// Not thread-safe: a plain value.
#pragma once

#include <QString>
#include <QStringList>

struct DataBaseFileRefusal {
    // REFUSAL_NO_VERSION: the numbers of the file's version record make no version (StoredVersion).
    enum Kind {
        REFUSAL_NONE = 0,
        REFUSAL_UNREADABLE,
        REFUSAL_LOCKED,
        REFUSAL_NEWER,
        REFUSAL_FOREIGN_OBJECTS,
        REFUSAL_NO_VERSION,
        REFUSAL_FOREIGN_JOURNAL,
        REFUSAL_JOURNAL_NOT_WRITABLE
    };
    Kind kind = REFUSAL_NONE;
    // REFUSAL_NEWER: the file's schema version and the newest this program reads, as "1.0.0.9".
    QString fileVersion;
    QString newestVersion;
    // REFUSAL_FOREIGN_OBJECTS: "trigger <name>" or "view <name>", each.
    QStringList foreignObjects;
};

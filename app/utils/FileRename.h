// FileRename: a file put under another name in one step, never by a copy. QFile::rename copies a file that it
// cannot rename (opening and closing it), and closing any descriptor of a database file releases every lock that
// this process's connections hold on it; the renames of database files go through here instead.
// Thread-safe (it only calls the file system).
#pragma once

#include <QString>

class FileRename {
public:
    // Renames from to to when no file has that name; false, with why in error when given, otherwise (nothing
    // done).
    static bool toFreeName(const QString& from, const QString& to, QString* error = nullptr);
    // Puts from in the place of to, which it replaces when there is one: to is then either the old file or the
    // new one.
    static bool replacing(const QString& from, const QString& to);
};

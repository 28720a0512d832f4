// ExportFileName: the file name an export proposes, made from names stored in the results database (a
// controller's, a place's, a curve's) and the export's own tail (its date and time, its suffix). A file box and a
// file system take the proposal as it is: the stored names lose what a file box reads otherwise (quotes, which it
// takes as the bounds of a name, and path separators), what makes a file hard to name on a command line or to
// find (control characters, a leading "-" that command-line tools read as an option, a leading "." that hides the
// file) and the characters that no file name on a removable stick may hold; the whole name is cut to the 255
// bytes a file system takes, at a whole character, without touching the tail.
// Thread-safe: pure functions.
#pragma once

#include <QString>

class ExportFileName {
public:
    // The longest file name, in bytes of UTF-8, that the usual file systems take.
    static constexpr int kMaxBytes = 255;

    // A stored name as a part of a file name: each character a file name must not hold becomes "_" (a control
    // character, "/", "\", a quote, ":", "*", "?", "<", ">", "|"); the spaces are kept.
    static QString part(const QString& stored);
    // The proposed file name of name followed by tail: name as part() gives it, without its leading "-", "." and
    // spaces, shortened at a whole character until the whole name fits in kMaxBytes; tail is the program's own.
    static QString proposed(const QString& name, const QString& tail);
    // A chosen path with ".<suffix>" added when its file name has no extension (a file box's type promises it);
    // empty stays empty.
    static QString withSuffix(const QString& path, const QString& suffix);
};

// UncleanedPath: a path made absolute and split as the system reads it, its text never cleaned. "link/.." is the
// folder above the link's target, where the system (and SQLite's opening) resolves it, not the link's own folder, which
// a cleaned path names: a file placed beside another one by a cleaned name may land in another folder than that file.
// Thread-safe: pure functions (absolute() reads the current folder, the links' texts are read from the disk).
#pragma once

#include <QString>

class UncleanedPath {
public:
    // The path made absolute by the current folder, uncleaned.
    static QString absolute(const QString& path);
    // The folder that holds path's last name, absolute and uncleaned ("/" for a name at the root).
    static QString folder(const QString& path);
    // The name prefix + path's last name + suffix in that folder, where the system puts it beside path.
    static QString beside(const QString& path, const QString& prefix, const QString& suffix);
    // Where the symbolic link at link leads, as the system follows it: its text, after the link's folder when it is
    // relative, uncleaned. Empty for no link.
    static QString linkTarget(const QString& link);
    // The name that path leads to through its symbolic links, each followed so (at most kLinkDepth of them): path
    // itself when it is no link, and also when its links lead on past that many (a loop leads to no file).
    static QString throughLinks(const QString& path);
    // The folder of the file that path leads to through its links (folder(throughLinks(path))): where SQLite writes
    // a file opened by that name and its journal, on that folder's disk.
    static QString folderThroughLinks(const QString& path);

    // The links followed at most from a name to the file it leads to.
    static constexpr int kLinkDepth = 128;
};

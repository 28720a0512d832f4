// OptnDbArchiveIndexes: the indexes of the template (those its primary keys make left out) in an archive file that a
// move makes. The file is made without them: each batch of the move then writes its rows and the indexes of their
// primary keys alone (the copy's INSERT OR REPLACE of results and curves, and the deletions' looks at what the
// archive holds, go by those keys; nothing of the copy or the finishing reads another index of the archive), rather
// than the randomly ordered pages of a dozen indexes once a batch. They are made at the move's end, each in one
// sorted pass over the rows, while the file still has its unfinished name; the finishing of a move that was killed
// or stopped before the last of them makes those the file lacks before it names it: a file named as an archive has
// every index of the template. An archive that was there before its move keeps its own.
// Not thread-safe: a connection belongs to the thread that opened it.
#pragma once

#include <QString>
#include <QStringList>

#include <functional>

class QSqlDatabase;

class OptnDbArchiveIndexes {
public:
    // The template's indexes dropped from schema (of db: "main" or an attached file's name), in one transaction:
    // for a new archive before its first row. False (logged) when the template or a statement fails.
    static bool drop(QSqlDatabase& db, const QString& schema);
    // The statements that make the template's indexes that schema lacks, in the order of their names. False
    // (logged) when the template or the schema cannot be read.
    static bool missing(QSqlDatabase& db, const QString& schema, QStringList& statements);
    // How make() ended.
    enum class Made { ALL, STOPPED, FAILED };
    // The least time between two shares of an index told by make().
    static constexpr int kShareEveryMs = 250;
    // Makes the template's indexes that schema lacks, each a statement and a commit of its own (a kill between two
    // leaves those made; the rest is made by the next finishing). told(made, total), when given, before the first
    // and after each; stopped, when given, is asked before each and every few thousand steps of its statement,
    // which its true answer rolls back (nothing of that index made): STOPPED. A statement that fails is FAILED,
    // logged; held, when given, tells whether another program's lock of the file refused it (at once while the
    // connection's busy time-out is 0: logged as a warning).
    // share(made, total, percent), when given, tells while the index after the made ones is made how much of it
    // is done: the statement's steps so far against those its rows take (its table's rows taken as the span of its
    // row ids, two seeks before it, at least their count; those of its WHERE clause counted for a partial index,
    // asked for the stop as it goes; the steps a row takes read from the statement's program), rising, from 1 to 99
    // (its end is told()'s), at least shareEveryMs after the last thing told. The sort between the read of the rows
    // and the write of the index takes no step: the share stands still meanwhile.
    static Made make(QSqlDatabase& db, const QString& schema, const std::function<void(int, int)>& told = {},
                     const std::function<bool()>& stopped = {}, bool* held = nullptr,
                     const std::function<void(int, int, int)>& share = {}, int shareEveryMs = kShareEveryMs);
};

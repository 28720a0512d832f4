// Another program's write into a database file: the sqlite3 shell runs BEGIN IMMEDIATE, the statement and COMMIT,
// and gives up on a lock that outlasts its short busy time-out (200 ms, or the one given). A lock held all along refuses it whatever the
// machine's pace; true when it committed.
#pragma once

#include "SqliteShell.h"

#include <QString>

#include <gtest/gtest.h>

namespace apptest {

inline bool otherProgramWrites(const QString& file, const QString& statement, int busyTimeoutMs = 200)
{
    SqliteShell sqlite(file);
    const bool committed = sqlite.end(
        QStringLiteral(".timeout %1\nBEGIN IMMEDIATE;\n%2;\nCOMMIT;").arg(busyTimeoutMs).arg(statement));
    EXPECT_FALSE(sqlite.running()) << "the shell did not finish";
    return committed;
}

} // namespace apptest

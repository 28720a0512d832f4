// Another program's write into a database file: the sqlite3 shell runs BEGIN IMMEDIATE, the statement and COMMIT,
// and gives up on a lock that outlasts its short busy time-out (200 ms, or the one given). A lock held all along refuses it whatever the
// machine's pace; true when it committed.
#pragma once

#include <QByteArray>
#include <QProcess>
#include <QString>

#include <gtest/gtest.h>

namespace apptest {

inline bool otherProgramWrites(const QString& file, const QString& statement, int busyTimeoutMs = 200)
{
    QProcess sqlite;
    sqlite.start(QStringLiteral("sqlite3"), {QStringLiteral("-batch"), QStringLiteral("-bail"), file});
    sqlite.write(
        QStringLiteral(".timeout %1\nBEGIN IMMEDIATE;\n%2;\nCOMMIT;\n").arg(busyTimeoutMs).arg(statement).toUtf8());
    sqlite.closeWriteChannel();
    EXPECT_TRUE(sqlite.waitForFinished(30000));
    const QByteArray said = sqlite.readAllStandardError();
    return sqlite.exitStatus() == QProcess::NormalExit && sqlite.exitCode() == 0 && said.isEmpty();
}

} // namespace apptest

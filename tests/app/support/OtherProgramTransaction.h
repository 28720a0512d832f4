// Another program inside a write transaction on a database file: the sqlite3 shell begins it, runs the statements
// given (a pragma before them sets its cache, so that its changed pages spill into the file before any commit) and
// stays inside it until end() commits it or rolls it back. It stops at its first error. The transaction begins with
// the statement given (BEGIN EXCLUSIVE keeps out even the reads of other connections).
// One thread (the one that made it).
#pragma once

#include "SqliteShell.h"

#include <QString>
#include <QStringList>

#include <string>

namespace apptest {

class OtherProgramTransaction {
public:
    OtherProgramTransaction(const QString& file, const QStringList& statements,
                            const QString& begin = QStringLiteral("BEGIN"))
        : m_shell(file),
          m_inside(
              m_shell.run(begin + QStringLiteral(";\n") + statements.join(QStringLiteral(";\n")) + QLatin1Char(';')))
    {
    }
    ~OtherProgramTransaction() { end(QStringLiteral("ROLLBACK")); }
    OtherProgramTransaction(const OtherProgramTransaction&) = delete;
    OtherProgramTransaction& operator=(const OtherProgramTransaction&) = delete;

    // Whether every statement ran and the shell is inside the transaction.
    bool inside() const { return m_inside; }
    // Ends the transaction with the statement given (COMMIT or ROLLBACK) and the shell; true when both ended
    // without an error. As any program, the shell waits for a moment's lock at its end: a commit must wait until the
    // file's readers let go, and a job beside it that waits for the file takes a read lock at each of its tries.
    bool end(const QString& statement)
    {
        return m_shell.end(QStringLiteral(".timeout %1\n").arg(kEndBusyTimeoutMs) + statement + QLatin1Char(';'));
    }
    // The shell dies inside its transaction, as a program killed there: its locks go, its journal stays.
    void kill() { m_shell.kill(); }
    // What the shell said, for a transaction that did not go as asked.
    std::string said() { return m_shell.said(); }

private:
    // The busy time-out of the shell's end, the program's own.
    static constexpr int kEndBusyTimeoutMs = 10000;

    SqliteShell m_shell;
    bool m_inside;
};

} // namespace apptest

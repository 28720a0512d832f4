// The sqlite3 program of another process on a database file, given its statements on its input as a user types
// them: it stops at its first error; run() returns once the program has run what it was given (it says so on its
// output) or has stopped, end() closes its input and waits for it to quit. Every test that has another program hold
// or write a file keeps one open so (ExclusiveLock, OtherProgramTransaction, the backup test's writer).
// One thread (the one that made it); run() processes that thread's events while it waits.
#pragma once

#include <QByteArray>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QString>
#include <QStringList>

#include <string>

namespace apptest {

class SqliteShell {
public:
    // How long a start, a run or an end may take at most.
    static constexpr int kWaitMs = 60000;

    // options: the program's own before the file's name (-readonly, -noheader, ...).
    explicit SqliteShell(const QString& file, const QStringList& options = {})
    {
        m_shell.start(QStringLiteral(KELVO_SQLITE3_PROGRAM),
                      QStringList{QStringLiteral("-batch"), QStringLiteral("-bail")} + options + QStringList{file});
        m_shell.waitForStarted(kWaitMs);
    }
    ~SqliteShell() { end(); }
    SqliteShell(const SqliteShell&) = delete;
    SqliteShell& operator=(const SqliteShell&) = delete;

    bool running() const { return m_shell.state() == QProcess::Running; }
    // Gives the program the statements (each ended by ';', or a dot command on a line of its own) and waits until it
    // has run them; true when it did and still runs (a statement refused ends it).
    bool run(const QString& statements)
    {
        if (!running())
            return false;
        const QByteArray mark = "ran " + QByteArray::number(++m_runs) + '\n';
        const int from = m_said.size();
        m_shell.write(statements.toUtf8() + "\nSELECT '" + mark.trimmed() + "';\n");
        QElapsedTimer waited;
        waited.start();
        bool ran = false;
        while (!(ran = m_said.indexOf(mark, from) >= 0) && running() && !waited.hasExpired(kWaitMs)) {
            QCoreApplication::processEvents();
            m_shell.waitForReadyRead(5);
            m_said += m_shell.readAllStandardOutput();
        }
        return ran && running();
    }
    // Gives the program the statements, if any, and the end of its input, and waits for it to quit; true when it
    // ran them all and quit of itself with nothing said on its error output. Once it has ended: false.
    bool end(const QString& statements = QString())
    {
        if (!running())
            return false;
        if (!statements.isEmpty())
            m_shell.write(statements.toUtf8() + '\n');
        m_shell.closeWriteChannel();
        const bool ended = m_shell.waitForFinished(kWaitMs);
        m_said += m_shell.readAllStandardOutput();
        m_error += m_shell.readAllStandardError();
        return ended && m_shell.exitStatus() == QProcess::NormalExit && m_shell.exitCode() == 0 && m_error.isEmpty();
    }
    // The program dies where it is, as one killed there: its locks go, what it left on disk stays.
    void kill()
    {
        m_shell.kill();
        m_shell.waitForFinished(kWaitMs);
    }
    // The lines the program printed on its output so far, those of run() that tell it ran left out.
    QStringList printed()
    {
        m_said += m_shell.readAllStandardOutput();
        QStringList lines = QString::fromUtf8(m_said).split(QLatin1Char('\n'));
        if (!lines.isEmpty() && lines.last().isEmpty())
            lines.removeLast();
        for (int run = 1; run <= m_runs; ++run)
            lines.removeOne(QStringLiteral("ran %1").arg(run));
        return lines;
    }
    // What the program said on its error output so far.
    std::string errors()
    {
        m_error += m_shell.readAllStandardError();
        return m_error.toStdString();
    }
    // What the program said on its outputs, for a run that did not go as asked.
    std::string said()
    {
        m_said += m_shell.readAllStandardOutput();
        m_error += m_shell.readAllStandardError();
        return (m_said + m_error).toStdString();
    }

private:
    QProcess m_shell;
    QByteArray m_said;
    QByteArray m_error;
    int m_runs = 0;
};

} // namespace apptest

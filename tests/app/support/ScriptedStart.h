// A scripted start of the analyzer program (--quit-after-start) on a data folder, as the crash tests start it on
// what a killed child left: the kill hooks' variables are not passed on, the display is offscreen, the
// configuration and run-time folders are the data folder's. How it ended and what it told the user.
#pragma once

#include <QProcess>
#include <QProcessEnvironment>
#include <QString>

namespace apptest {

struct ScriptedStart {
    bool finished = false;
    bool crashed = true;
    int exitCode = -1;
    QString told; // what it told the user (standard error)
};

inline ScriptedStart startAnalyzer(const QString& program, const QString& folder)
{
    ScriptedStart run;
    QProcess process;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.remove(QStringLiteral("KELVO_KILL_AT"));
    env.remove(QStringLiteral("KELVO_KILL_AT_NTH"));
    env.remove(QStringLiteral("KELVO_KILL_TRACE"));
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    env.insert(QStringLiteral("KELVO_DATA_DIR"), folder);
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), folder + QStringLiteral("/config"));
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), folder);
    process.setProcessEnvironment(env);
    process.setWorkingDirectory(folder);
    process.start(program, {QStringLiteral("--quit-after-start")});
    run.finished = process.waitForStarted(30000) && process.waitForFinished(120000);
    if (!run.finished)
        process.kill();
    process.waitForFinished(10000);
    run.crashed = process.exitStatus() == QProcess::CrashExit;
    run.exitCode = process.exitCode();
    run.told = QString::fromLocal8Bit(process.readAllStandardError());
    return run;
}

} // namespace apptest

// Shared set-up of the launcher's test programs: a private per-user folder, the offscreen platform, a
// 1920 x 1080 primary screen, and waiting on conditions. GUI thread only.
#pragma once

#include "EventWait.h"
#include "LauncherPaths.h"
#include "PrimaryScreen.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QTranslator>

#include <gtest/gtest.h>

#include <functional>
#include <ostream>

// Lets test failures print Qt texts readably.
inline void PrintTo(const QString& text, std::ostream* out)
{
    *out << '"' << text.toStdString() << '"';
}

namespace LauncherTest {

// Processes events until the condition holds; false when it still does not after timeoutMs.
inline bool waitUntil(const std::function<bool()>& condition, int timeoutMs = 15000)
{
    return EventWait::until(condition, timeoutMs);
}

// Folder of the built launcher program, with its translations and style sheet.
inline QString launcherFolder()
{
    return QFileInfo(QStringLiteral(KELVO_LAUNCHER_EXE)).absolutePath();
}

inline QString storeFile()
{
    return LauncherPaths::keyFile(QStringLiteral("KelvoLauncher"));
}

// Writes the store's file the way another program would, replacing its content.
inline void writeStoreFile(const QByteArray& iniText)
{
    QDir().mkpath(LauncherPaths::userFolder());
    QFile file(storeFile());
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(iniText);
}

// Runs a shell command in another process and waits for it.
inline void runShell(const QString& command)
{
    QProcess shell;
    shell.start(QStringLiteral("/bin/sh"), {QStringLiteral("-c"), command});
    ASSERT_TRUE(shell.waitForFinished(15000));
    ASSERT_EQ(shell.exitCode(), 0) << command.toStdString();
}

inline void removeInstalledTranslators()
{
    for (QTranslator* translator : qApp->findChildren<QTranslator*>(QString(), Qt::FindDirectChildrenOnly)) {
        QCoreApplication::removeTranslator(translator);
        delete translator;
    }
}

// Each test starts from an empty per-user folder and the launcher's own program folder.
class LauncherTestCase : public ::testing::Test {
protected:
    void SetUp() override
    {
        QDir(LauncherPaths::userFolder()).removeRecursively();
        LauncherPaths::setProgramFolder(launcherFolder());
        PrimaryScreen::setOverride(QRect(0, 0, 1920, 1080));
    }
    void TearDown() override
    {
        for (QWidget* widget : QApplication::topLevelWidgets())
            widget->hide();
        removeInstalledTranslators();
        PrimaryScreen::setOverride(QRect());
        LauncherPaths::setProgramFolder(QString());
    }
};

inline QTemporaryDir& privateHome()
{
    static QTemporaryDir home;
    return home;
}

// The test program's entry: a private XDG folder, no X display, the offscreen platform unless one is set.
inline int runLauncherTests(int argc, char** argv)
{
    const QString home = privateHome().path();
    QDir().mkpath(home + QStringLiteral("/config"));
    QDir().mkpath(home + QStringLiteral("/runtime"));
    QFile::setPermissions(home + QStringLiteral("/runtime"), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(home + QStringLiteral("/config")));
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(home + QStringLiteral("/runtime")));
    qunsetenv("DISPLAY");
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}

}

/*
 * Runs the registration tool and the launcher as child processes against a chosen per-user folder,
 * then checks exit codes, output and the ini store they leave. registerPrograms starts the tool
 * with its own XDG_CONFIG_HOME and storeValue reads the store below that folder, so both must be
 * given the same path. standIn supplies a shell script whose start shows as a file. One test goes
 * on from the store to a KelvoBar in this process, which ties a registered path to the button that
 * starts it.
 */
#include "KelvoBar.h"
#include "LaunchButton.h"
#include "LauncherTestSupport.h"

#include <QProcessEnvironment>

using LauncherTest::waitUntil;

namespace {

// Runs the registration step as `make run-launcher` does, for the per-user folder XDG_CONFIG_HOME names.
struct Registration {
    // Stays -1 when the tool could not be started or ran past the time limit, and is set to -1
    // after a crash, so a test that expects 0 or 1 fails in those cases too.
    int exitCode = -1;
    QByteArray output;
    QByteArray errors;
};

Registration registerPrograms(const QString& configHome, const QStringList& arguments)
{
    QProcess tool;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // Set on a copy of the environment for the child alone: this process keeps its own
    // XDG_CONFIG_HOME.
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), configHome);
    tool.setProcessEnvironment(environment);
    tool.start(QStringLiteral(KELVO_REGISTER_EXE), arguments);
    Registration result;
    if (!tool.waitForFinished(15000))
        return result;
    result.exitCode = tool.exitStatus() == QProcess::NormalExit ? tool.exitCode() : -1;
    result.output = tool.readAllStandardOutput();
    result.errors = tool.readAllStandardError();
    return result;
}

// A missing value and a stored empty one both come back as an empty string here.
QString storeValue(const QString& configHome, const char* name)
{
    QSettings store(configHome + QStringLiteral("/Kelvo/KelvoLauncher.ini"), QSettings::IniFormat);
    return store.value(QLatin1String(name)).toString();
}

// A stand-in program that leaves a mark when it starts.
QString standIn(const QString& folder)
{
    const QString path = folder + QStringLiteral("/KelvoAnalyzer");
    QFile script(path);
    EXPECT_TRUE(script.open(QIODevice::WriteOnly));
    script.write(QStringLiteral("#!/bin/sh\necho started > '%1.started'\n").arg(path).toUtf8());
    // Closed before it is run: the text must have reached the file, and Linux refuses to execute a
    // file still open for writing.
    script.close();
    script.setPermissions(script.permissions() | QFile::ExeOwner);
    return path;
}

class ProgramRegistrationTest : public LauncherTest::LauncherTestCase {
protected:
    QTemporaryDir home;
};

TEST_F(ProgramRegistrationTest, TheBuiltAnalyzerIsWrittenIntoAnEmptyStoreAndAStoredPathIsKept)
{
    ASSERT_TRUE(home.isValid());
    const QString analyzer = QFileInfo(QStringLiteral(KELVO_ANALYZER_EXE)).absoluteFilePath();
    const Registration first = registerPrograms(home.path(), {QStringLiteral("KelvoAnalyzer_path=") + analyzer});
    ASSERT_EQ(first.exitCode, 0) << first.errors.constData();
    EXPECT_EQ(QString::fromLocal8Bit(first.output), QStringLiteral("KelvoAnalyzer_path=%1\n").arg(analyzer));
    EXPECT_EQ(storeValue(home.path(), "KelvoAnalyzer_path"), analyzer);

    // The next run (another build folder, another install) leaves the user's path alone.
    QTemporaryDir other;
    const QString second = standIn(other.path());
    // The second path is a runnable script too, so what keeps it out of the store is the value
    // already there and not a refusal of the path.
    const Registration again = registerPrograms(home.path(), {QStringLiteral("KelvoAnalyzer_path=") + second});
    EXPECT_EQ(again.exitCode, 0);
    EXPECT_EQ(again.output, QByteArray());
    EXPECT_EQ(storeValue(home.path(), "KelvoAnalyzer_path"), analyzer);
}

TEST_F(ProgramRegistrationTest, WhatIsNoProgramPathIsRefusedAndNothingIsWritten)
{
    ASSERT_TRUE(home.isValid());
    const QString analyzer = QStringLiteral(KELVO_ANALYZER_EXE);
    // Where the value name is wrong or absent, the path is the built analyzer, and where the path
    // is wrong, the name is a valid one, so a refusal has a single cause. The cases share one
    // folder, so a value written by one would also fail those after it.
    const struct {
        const char* name;
        QString argument;
    } cases[] = {
        {"no value name", analyzer},
        {"the web tool's address", QStringLiteral("KelvoNet_path=") + analyzer},
        {"an unknown value", QStringLiteral("Position=") + analyzer},
        {"a missing file", QStringLiteral("KelvoAnalyzer_path=") + home.path() + QStringLiteral("/none")},
        {"a folder", QStringLiteral("KelvoAnalyzer_path=") + home.path()},
        {"a file that is no program",
         QStringLiteral("KelvoAnalyzer_path=") + LauncherTest::launcherFolder() + QStringLiteral("/stylesheet.qss")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const Registration refused = registerPrograms(home.path(), {c.argument});
        EXPECT_EQ(refused.exitCode, 1);
        EXPECT_TRUE(refused.errors.startsWith("KelvoRegisterPrograms: ")) << refused.errors.constData();
        EXPECT_EQ(storeValue(home.path(), "KelvoAnalyzer_path"), QString());
        EXPECT_EQ(storeValue(home.path(), "KelvoNet_path"), QString());
        EXPECT_EQ(storeValue(home.path(), "Position"), QString());
    }
}

TEST_F(ProgramRegistrationTest, TheRegisteredAnalyzersButtonIsNamedEnabledAndStartsIt)
{
    QTemporaryDir programs;
    const QString program = standIn(programs.path());
    // This test program's own per-user folder, the one the bar below reads.
    const QString configHome = QFileInfo(LauncherPaths::userFolder()).absolutePath();
    // The store lies in a Kelvo folder below the configuration folder, which is why the tool gets
    // the parent of userFolder(). It has to run before the bar is built, so that the bar finds the
    // path in the store from the start.
    const Registration registration = registerPrograms(configHome, {QStringLiteral("KelvoAnalyzer_path=") + program});
    ASSERT_EQ(registration.exitCode, 0) << registration.errors.constData();

    KelvoBar bar;
    // Only the analyzer is registered: the other programs' greyed buttons say that they are not installed.
    const struct {
        const char* button;
        const char* name;
    } names[] = {{"pBtnKelvoPC", "Kelvo Config (not installed)"},
                 {"pBtnKelvoMonitor", "Kelvo Monitor (not installed)"},
                 {"pBtnKelvoAnalyzer", "Kelvo Analyzer"},
                 {"pBtnKelvoNet", "Kelvo Net"},
                 {"pBtnFusion", "Kelvo Fusion (not installed)"}};
    // Kelvo Net keeps its plain name although this test registers nothing for it.
    for (const auto& n : names) {
        auto* button = bar.findChild<LaunchButton*>(QLatin1String(n.button));
        ASSERT_NE(button, nullptr) << n.button;
        EXPECT_EQ(button->toolTip(), QLatin1String(n.name));
    }
    // Not checked for null again: the loop above has already asserted that this button exists.
    auto* analyzer = bar.findChild<LaunchButton*>(QStringLiteral("pBtnKelvoAnalyzer"));
    ASSERT_TRUE(analyzer->isEnabled());
    EXPECT_FALSE(bar.findChild<LaunchButton*>(QStringLiteral("pBtnKelvoPC"))->isEnabled()) << "nothing registered";
    QTest::mouseClick(analyzer, Qt::LeftButton);
    // The click only launches the script, which writes its mark in its own time; hence the
    // polling.
    EXPECT_TRUE(waitUntil([&] { return QFile::exists(program + QStringLiteral(".started")); }));
}

TEST_F(ProgramRegistrationTest, HelpPrintsTheUsageAndStartsNoBar)
{
    ASSERT_TRUE(home.isValid());
    for (const char* option : {"--help", "-h"}) {
        SCOPED_TRACE(option);
        QProcess launcher;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("XDG_CONFIG_HOME"), home.path());
        launcher.setProcessEnvironment(environment);
        launcher.start(QStringLiteral(KELVO_LAUNCHER_EXE), {QLatin1String(option)});
        // A launcher that went on to show its bar would stay in its event loop, and this wait
        // would fail after 15 seconds.
        ASSERT_TRUE(launcher.waitForFinished(15000));
        EXPECT_EQ(launcher.exitCode(), 0);
        const QString output = QString::fromLocal8Bit(launcher.readAllStandardOutput());
        EXPECT_TRUE(output.startsWith(QStringLiteral("Usage: KelvoLauncher"))) << output.toStdString();
        EXPECT_TRUE(output.contains(QStringLiteral("KelvoAnalyzer_path"))) << output.toStdString();
        EXPECT_FALSE(QFile::exists(home.path() + QStringLiteral("/Kelvo"))) << "no bar, no store, no lock";
    }
}

}

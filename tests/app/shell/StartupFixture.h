// Fixture of the start-up tests: a fresh data folder, the start-up status and steps with an asker that records
// the boxes, results databases of every older version made from the built template, and the singletons
// deleted after each test.
#pragma once

#include "ShellTestSupport.h"
#include "../settings/SettingsTestSupport.h"

#include "database/Datas.h"
#include "maintenance/OptnDbUpdate.h"
#include "shell/StartupDatabases.h"
#include "RecordingAsker.h"
#include "transfer/TransferManagerOldDatabase.h"
#include "widgets/LoadingWheel.h"

#include <QApplication>
#include <QDateTime>
#include <QFontMetrics>
#include <QLabel>
#include <QRegularExpression>
#include <QSemaphore>
#include <QThread>
#include <QTimer>

#include <atomic>
#include <functional>

// An old-database manager whose answers the test chooses.
class ChosenOldDatabaseManager : public TransferManagerOldDatabase {
public:
    ChosenOldDatabaseManager(bool updatable, bool opens) : m_updatable(updatable), m_opens(opens) {}
    // Records the thread it was asked on.
    bool isUpdatable(const QString&) const override
    {
        askedOn = QThread::currentThread();
        return m_updatable;
    }
    bool openDataBase(const QString& path) override
    {
        opened = path;
        return m_opens;
    }
    void start(bool) override { ++started; }
    void setAnswers(bool updatable, bool opens)
    {
        m_updatable = updatable;
        m_opens = opens;
    }
    QString opened;
    int started = 0;
    mutable std::atomic<QThread*> askedOn{nullptr};

private:
    std::atomic<bool> m_updatable;
    bool m_opens;
};

// The update of an older results file, held on the thread it runs on until the GUI thread has seen a given number
// of ticks of its timer (10 ms apart) since the update began: it can only go on while the GUI thread's event loop
// runs. It then runs the real update, or fails as a refused step does. What a tick sees (the wait boxes shown) is
// handed to a callback.
class HeldUpdate : public QObject {
public:
    explicit HeldUpdate(int ticksHeld) : m_ticksHeld(ticksHeld)
    {
        m_timer.setInterval(10);
        connect(&m_timer, &QTimer::timeout, this, &HeldUpdate::onTick);
        m_timer.start();
    }
    StartupDatabases::ResultsFileUpdate update(bool fails)
    {
        return [this, fails](const QString& path) {
            ranOn = QThread::currentThread();
            m_began.release();
            // A GUI thread that does not run its loop never opens it: the update then fails.
            if (!m_open.tryAcquire(1, 20000))
                return false;
            return !fails && OptnDbUpdate::updateThroughCopy(path);
        };
    }
    // The texts of the wait boxes shown, each followed by " (cut)" when its label is narrower than the text.
    static QStringList shownBoxes()
    {
        QStringList boxes;
        for (QWidget* widget : QApplication::topLevelWidgets())
            if (auto* box = qobject_cast<LoadingWheel*>(widget))
                if (box->isVisible()) {
                    const QLabel* label = box->messageLabel();
                    const bool cut = QFontMetrics(label->font()).horizontalAdvance(label->text()) > label->width();
                    boxes << label->text() + (cut ? QStringLiteral(" (cut)") : QString());
                }
        return boxes;
    }

    std::atomic<QThread*> ranOn{nullptr};
    int ticksWhileHeld = 0;
    QStringList boxesWhileHeld;
    // Called on the tick that opens the update.
    std::function<void()> beforeOpening;

private:
    void onTick()
    {
        if (ticksWhileHeld == 0 && !m_began.tryAcquire(1, 0))
            return;
        if (++ticksWhileHeld == 1)
            boxesWhileHeld = shownBoxes();
        if (ticksWhileHeld < m_ticksHeld)
            return;
        if (beforeOpening)
            beforeOpening();
        m_timer.stop();
        m_open.release();
    }

    const int m_ticksHeld;
    QTimer m_timer;
    QSemaphore m_began;
    QSemaphore m_open;
};

class StartupFixture : public ::testing::Test {
protected:
    void TearDown() override
    {
        m_start.reset();
        Datas::deleteInstance();
        Settings::deleteInstance();
    }

    StartupDatabases& start()
    {
        if (!m_start)
            m_start.reset(new StartupDatabases(m_status, &m_asker));
        return *m_start;
    }
    // A new start-up over the same folder, as the next start of the program.
    void restart()
    {
        m_start.reset();
        Datas::deleteInstance();
        Settings::deleteInstance();
        m_status = StartupStatus();
    }

    QString dataBases(const QString& name = QString()) const
    {
        return AppFolders::dataBasesFolder() + (name.isEmpty() ? QString() : QLatin1Char('/') + name);
    }
    QString settingsPath() const { return Settings::dataBasePath(); }
    QString defaultPath() const { return Datas::defaultDataBasePath(); }

    // The settings file from the template, with statements run on it.
    void settingsFile(const QStringList& statements = {})
    {
        QDir().mkpath(dataBases());
        QFile::remove(settingsPath());
        ASSERT_TRUE(QFile::copy(Settings::templatePath(), settingsPath()));
        QFile::setPermissions(settingsPath(), QFile::ReadOwner | QFile::WriteOwner);
        if (!statements.isEmpty())
            apptest::runSql(settingsPath(), statements);
    }
    void rememberLastDatabase(const QString& path)
    {
        apptest::runSql(settingsPath(), {QStringLiteral("UPDATE SoftParameters SET soft_lastDBLoaded='%1'").arg(path)});
    }

    // A results database at path as a program of the given schema version (1004 .. 1009) left it, with one
    // controller row.
    static void resultsFile(const QString& path, int version) { apptest::olderResultsFile(path, version); }
    static int versionOf(const QString& path) { return settingstest::storedVersion(path); }
    static QStringList controllerNames(const QString& path)
    {
        QStringList names;
        for (const QVariant& v : apptest::selectColumn(path, QStringLiteral("SELECT ctrl_name FROM Controllers_table")))
            names << v.toString();
        return names;
    }
    QStringList filesIn(const QString& folder, const QString& pattern) const
    {
        return shelltest::filesIn(folder, pattern);
    }

    apptest::DataFolder m_folder;
    StartupStatus m_status;
    RecordingAsker m_asker;
    std::unique_ptr<StartupDatabases> m_start;
};

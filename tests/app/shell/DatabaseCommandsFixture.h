// Fixture of the database command tests: the start-up of a fresh data folder (settings and the default results
// database from the templates, loaded), a main window whose boxes and file dialogs are answered by a script, and
// helpers that wait for the background loads.
#pragma once

#include "StartupFixture.h"

#include "shell/ApplicationPrompts.h"
#include "shell/MainWindow.h"

#include "widgets/LoadingWheel.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QPointer>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

// The database commands' boxes and file dialogs are answered by a script.
using ScriptedAsker = RecordingAsker;

class DatabaseCommandsFixture : public StartupFixture {
protected:
    void SetUp() override
    {
        settingsFile();
        ASSERT_TRUE(start().loadSettings());
        ASSERT_TRUE(start().loadResultsDB());
        m_prompts.reset(new ApplicationPrompts(&m_script));
    }
    void TearDown() override
    {
        m_window.reset();
        m_prompts.reset();
        StartupFixture::TearDown();
    }

    MainWindow& window()
    {
        if (!m_window) {
            m_window.reset(new MainWindow(nullptr));
            m_window->setAsker(&m_script);
            m_window->setPrompts(m_prompts.get());
            m_window->setOldDatabaseManager(&m_manager);
        }
        return *m_window;
    }

    QString loaded() const { return Datas::getInstance()->getDatabaseLocation(); }

    // Runs the command and waits, no longer, for the end of the check of the file that it started on a worker
    // (its wait wheel gone): what the check's end does (the box of a refusal, a load begun, a conversion
    // started) has then been done, and nothing after it has run yet. False when the check did not end in time.
    template <typename Command>
    bool checkedAfter(Command command)
    {
        const QList<LoadingWheel*> before = window().findChildren<LoadingWheel*>();
        command();
        QList<LoadingWheel*> shown = window().findChildren<LoadingWheel*>();
        for (LoadingWheel* wheel : before)
            shown.removeAll(wheel);
        if (shown.isEmpty())
            return true;
        QEventLoop loop;
        QObject::connect(shown.last(), &QObject::destroyed, &loop, &QEventLoop::quit);
        QTimer::singleShot(20000, &loop, &QEventLoop::quit);
        const QPointer<LoadingWheel> wheel(shown.last());
        loop.exec();
        return wheel.isNull();
    }

    // Runs the command and waits for the background load it starts; false when none ended in time. Datas relays the
    // loading thread's signal queued: the spy records it on this thread.
    template <typename Command>
    bool loadsAfter(Command command)
    {
        QSignalSpy loadedSpy(Datas::getInstance(), &Datas::userDBLoaded);
        command();
        return loadedSpy.count() > 0 || loadedSpy.wait(20000);
    }

    template <typename Condition>
    static bool eventually(Condition condition)
    {
        QElapsedTimer timer;
        timer.start();
        while (!condition() && timer.elapsed() < 20000)
            QTest::qWait(10);
        return condition();
    }

    // A results database of the template's version beside the data folder's databases.
    QString currentFile(const QString& name)
    {
        const QString path = m_folder.file(name);
        apptest::copyTemplate(path);
        return path;
    }

    ScriptedAsker m_script;
    ChosenOldDatabaseManager m_manager{true, true};
    std::unique_ptr<ApplicationPrompts> m_prompts;
    std::unique_ptr<MainWindow> m_window;
};

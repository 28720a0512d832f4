// Fixture of the database command tests: the start-up of a fresh data folder (settings and the default results
// database from the templates, loaded), a main window whose boxes and file dialogs are answered by a script, and
// helpers that wait for the background loads.
#pragma once

#include "StartupFixture.h"

#include "shell/ApplicationPrompts.h"
#include "shell/MainWindow.h"

#include <QElapsedTimer>
#include <QSignalSpy>
#include <QTest>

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

    // Runs the command and waits for the background load it starts; false when none ended in time.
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

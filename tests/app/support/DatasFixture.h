// Fixture of the results database tests: a fresh data folder whose default results database is a copy of the
// built template, and the Datas singleton loaded on it (deleted after each test).
#pragma once

#include "AppTestSupport.h"

#include "database/Datas.h"
#include "database/LoadingDBThread.h"
#include "framework/ThreadHandOver.h"
#include "settings/Settings.h"

#include <QDir>
#include <QSignalSpy>

class DatasFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        QDir().mkpath(AppFolders::dataBasesFolder());
        apptest::copyTemplate(Datas::defaultDataBasePath());
    }
    void TearDown() override { Datas::deleteInstance(); }

    // The singleton over the default database, loaded, opened and initialised; the settings are made first, as
    // the program's start-up does, so that the database follows their language.
    Datas* loaded()
    {
        Settings::getInstance();
        Datas* datas = Datas::getInstance();
        EXPECT_TRUE(datas->loadDataBase());
        EXPECT_TRUE(datas->connectDataBase());
        EXPECT_TRUE(datas->initialize());
        return datas;
    }
    QString defaultPath() const { return Datas::defaultDataBasePath(); }
    QVariantList column(const QString& statement) const
    {
        return apptest::selectColumn(Datas::getInstance()->getDatabaseLocation(), statement);
    }
    void sql(const QStringList& statements) const
    {
        apptest::runSql(Datas::getInstance()->getDatabaseLocation(), statements);
    }
    // Loads path on the loading thread, as the program's load command does, and waits for the load's end: from
    // any thread, while a job of the test is in hand. Each thread's connection goes over to path at its next
    // request unless it is held.
    static void loadMeanwhile(const QString& path)
    {
        Datas::getInstance()->loadUserDataBaseInBackground(path);
        LoadingDBThread* thread = Datas::getInstance()->getLoadingDBThread();
        thread->wait();
        ThreadHandOver::acquire(static_cast<QThread*>(thread));
    }

    apptest::DataFolder m_folder;
};

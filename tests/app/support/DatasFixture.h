// Fixture of the results database tests: a fresh data folder whose default results database is a copy of the
// built template, and the Datas singleton loaded on it (deleted after each test).
#pragma once

#include "AppTestSupport.h"

#include "database/Datas.h"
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

    apptest::DataFolder m_folder;
};

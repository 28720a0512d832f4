// Fixture of the start-up tests: a fresh data folder, the start-up status and steps with an asker that records
// the boxes, results databases of every older version made from the built template, and the singletons
// deleted after each test.
#pragma once

#include "ShellTestSupport.h"
#include "../settings/SettingsTestSupport.h"

#include "database/Datas.h"
#include "shell/StartupDatabases.h"
#include "RecordingAsker.h"
#include "transfer/TransferManagerOldDatabase.h"

#include <QDateTime>
#include <QRegularExpression>
#include <QThread>

#include <atomic>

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
    void start() override { ++started; }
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
    static void resultsFile(const QString& path, int version)
    {
        QDir().mkpath(QFileInfo(path).absolutePath());
        apptest::copyTemplate(path);
        QStringList sql{
            QStringLiteral("INSERT INTO Controllers_table (ctrl_uniqueIdentifier, ctrl_name) VALUES (7, 'line 7')")};
        if (version <= 1008)
            for (const char* index :
                 {"IDX_CURVES_GUID", "IDX_RESULT_CTRL_DATE", "IDX_RESULT_DATE", "IDX_RESULT_ID", "IDX_RESULT_UNIT_DATE",
                  "IDX_TOOLS_RESULT", "IDX_TOOLS_SPINDLE", "IDX_RESULT_NUM", "IDX_RESULT_DATE_TIME", "IDX_RESULT_TIME",
                  "IDX_RESULT_VIEW_COUNT", "IDX_RESULT_CTRL_NUM", "IDX_RESULT_UNIT_NUM", "IDX_RESULT_UNIT_PSET"})
                sql << QStringLiteral("DROP INDEX %1").arg(QLatin1String(index));
        if (version <= 1007)
            sql << QStringLiteral("ALTER TABLE Result_table DROP COLUMN res_GUIDCreatedByAnalyzer");
        if (version <= 1006)
            sql << QStringLiteral("DROP TABLE InfoBase_table");
        if (version <= 1005)
            sql << QStringLiteral("ALTER TABLE Controllers_table DROP COLUMN ctrl_displayOrder");
        sql << QStringLiteral(
                   "UPDATE BDDVersion_table SET vers_firstDigit=%1, vers_secondDigit=%2, vers_thirdDigit=%3, "
                   "vers_fourthDigit=%4")
                   .arg(version / 1000)
                   .arg((version / 100) % 10)
                   .arg((version / 10) % 10)
                   .arg(version % 10);
        apptest::runSql(path, sql);
    }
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

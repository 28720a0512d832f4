// What the filter factory and table model tests share: one QApplication for the program (made before anything
// makes a core application, so that the view tests can run in the same process), and a results database
// copied from the built template into a fresh data folder, reached over a connection of its own.
#pragma once

#include "AppTestSupport.h"
#include "ResultModelsTestApplication.h"

#include "database/Datas.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QString>
#include <QStringList>
#include <QUuid>
#include <QVariantList>

#include <memory>

namespace factorytest {

using resultmodelstest::ensureApplication;

// A copy of the results template in a data folder of its own, open on a connection of the test.
class ResultsFile {
public:
    ResultsFile()
    {
        ensureApplication();
        m_folder.reset(new apptest::DataFolder);
        m_path = m_folder->file(QStringLiteral("results.db"));
        apptest::copyTemplate(m_path);
        m_name = QUuid::createUuid().toString();
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_name);
        db.setDatabaseName(m_path);
        EXPECT_TRUE(db.open()) << db.lastError().text().toStdString();
    }
    ~ResultsFile()
    {
        {
            QSqlDatabase db = QSqlDatabase::database(m_name, false);
            db.close();
        }
        QSqlDatabase::removeDatabase(m_name);
    }
    ResultsFile(const ResultsFile&) = delete;
    ResultsFile& operator=(const ResultsFile&) = delete;

    QSqlDatabase database() const { return QSqlDatabase::database(m_name, false); }
    const QString& path() const { return m_path; }
    void run(const QStringList& statements) const
    {
        QSqlQuery query(database());
        for (const QString& statement : statements)
            ASSERT_TRUE(query.exec(statement))
                << statement.toStdString() << ": " << query.lastError().text().toStdString();
    }
    // The first column of every row of an executed query.
    static QVariantList firstColumn(QSqlQuery& query)
    {
        QVariantList values;
        while (query.next())
            values << query.value(0);
        return values;
    }

private:
    std::unique_ptr<apptest::DataFolder> m_folder;
    QString m_path;
    QString m_name;
};

// The rows the factory and model tests select from: four controllers (types 2, 6, 9 as a workgroup, 4), seven
// results over them with dates, statuses, types, stop reasons and identifiers, four tool lines with torque
// trends and three assembly processes.
inline QStringList sampleRows()
{
    return {
        QStringLiteral("INSERT INTO Controllers_table (ctrl_uniqueIdentifier, ctrl_name, ctrl_type, ctrl_isWorkgroup) "
                       "VALUES (1, 'one', 2, 0), (2, 'two', 6, 0), (3, 'three', 9, 1), (4, 'four', 4, 0)"),
        QStringLiteral(
            "INSERT INTO Result_table (res_GUIDFirstPart, res_GUIDSecondPart, res_resNum, res_cUniqueIdentifier, "
            "res_tuID, res_date, res_status, res_type, res_stopReason, res_tightCode1) VALUES "
            "('1', '1', 1, 1, 1, '2024-01-05T08:00:00.000Z', 1, 1, 3, 'a_b'), "
            "('2', '2', 2, 1, 2, '2024-01-05T17:30:00.000Z', 0, 2, 2, 'axb'), "
            "('3', '3', 3, 2, 1, '2024-01-06T08:00:00.000Z', 1, 3, 3, 'A%B'), "
            "('4', '4', 4, 3, 1, '2024-01-07T12:00:00.000Z', 0, 4, 1, 'zz'), "
            "('5', '5', 5, 4, 3, '2024-01-08T07:59:59.000Z', 1, 1, 0, NULL), "
            "('10', '10', 10, 1, 1, '2024-01-09T08:00:00.000Z', 1, 1, 5, 'AB'), "
            "('11', '11', 11, 1, 1, '2024-01-09T18:00:00.000Z', 1, 1, 5, 'a\\b')"),
        QStringLiteral(
            "INSERT INTO Tools_table (tools_resNum, tools_lastTorqueTrend) VALUES (1, 2), (2, 1), (3, 3), (4, 0)"),
        QStringLiteral(
            "INSERT INTO AssemblyProcessResults_table (ap_GUIDFirstPart, ap_GUIDSecondPart, ap_num, ap_status) "
            "VALUES ('1', '1', 1, 0), ('2', '2', 2, 1), ('3', '3', 3, 3)"),
    };
}

// The sample rows in the default results database of a fresh data folder, loaded by Datas with its attribute
// translations; the folder lasts as long as the returned object.
inline std::unique_ptr<apptest::DataFolder> loadedSampleResults()
{
    ensureApplication();
    auto folder = std::make_unique<apptest::DataFolder>();
    QDir().mkpath(AppFolders::dataBasesFolder());
    apptest::copyTemplate(Datas::defaultDataBasePath());
    apptest::runSql(Datas::defaultDataBasePath(), sampleRows());
    Datas* datas = Datas::getInstance();
    EXPECT_TRUE(datas->loadDataBase());
    EXPECT_TRUE(datas->connectDataBase());
    datas->CreateAttibuteTranslations();
    return folder;
}

} // namespace factorytest

// The table the paging tests read: Result_table in a database in memory of a connection of its own, its column a of
// integer affinity with texts, reals and blobs among the numbers, b of text, c of none, each value of a list of
// empty (NULL), equal, mixed and hostile ones a few times in each column, in an order that is no column's: 150 rows.
// A test adds columns of its own (extraColumns, and each row's values of them).
#pragma once

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QString>
#include <QStringList>
#include <QUuid>

#include <gtest/gtest.h>

class OrderValuesTable : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_name = QUuid::createUuid().toString();
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_name);
        db.setDatabaseName(QStringLiteral(":memory:"));
        ASSERT_TRUE(db.open());
        run(QStringLiteral("CREATE TABLE Result_table (a INTEGER, b TEXT, c%1)").arg(extraColumns()));
        const QStringList values{QStringLiteral("NULL"),
                                 QStringLiteral("1"),
                                 QStringLiteral("2"),
                                 QStringLiteral("2.5"),
                                 QStringLiteral("-7"),
                                 QStringLiteral("'x'"),
                                 QStringLiteral("'É\"'"),
                                 QStringLiteral("'a;b\nc'"),
                                 QStringLiteral("x'00ff'"),
                                 QStringLiteral("''"),
                                 QStringLiteral("x''"),
                                 QStringLiteral("x'00'"),
                                 QStringLiteral("9223372036854775807"),
                                 QStringLiteral("-9223372036854775808")};
        for (int i = 0; i < 150; ++i)
            run(QStringLiteral("INSERT INTO Result_table VALUES (%1, %2, %3%4)")
                    .arg(values.at((i * 7) % values.size()), values.at((i * 5 + 3) % values.size()),
                         values.at((i / 3) % values.size()), extraValues(i)));
    }
    void TearDown() override { QSqlDatabase::removeDatabase(m_name); }

    // The columns after c (each after a comma), and a row's values of them.
    virtual QString extraColumns() const { return QString(); }
    virtual QString extraValues(int) const { return QString(); }

    void run(const QString& statement)
    {
        QSqlQuery query(QSqlDatabase::database(m_name));
        ASSERT_TRUE(query.exec(statement)) << query.lastError().text().toStdString();
    }

    QString m_name;
};

// What a writer that died inside its transaction leaves of a results file: the file, with pages of the transaction
// spilled into it before the commit, and the journal that undoes them, copied while the transaction runs (as a kill
// leaves them). The source gets 3,000 factories first; the transaction deletes them all and is rolled back after.
// One thread.
#pragma once

#include "AppTestSupport.h"

#include <QFile>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QString>

#include <gtest/gtest.h>

namespace apptest {

inline void crashedTransaction(const QString& source, const QString& file, const QString& journal)
{
    runSql(source, {QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 3000) "
                                   "INSERT INTO Factory_table (fact_name) SELECT 'Factory ' || i || "
                                   "hex(randomblob(40)) FROM n")});
    {
        QSqlDatabase writer = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("crashing"));
        writer.setDatabaseName(source);
        ASSERT_TRUE(writer.open());
        QSqlQuery query(writer);
        for (const char* statement :
             {"PRAGMA cache_size = 10", "PRAGMA cache_spill = 10", "BEGIN", "DELETE FROM Factory_table"})
            ASSERT_TRUE(query.exec(QString::fromLatin1(statement))) << statement;
        QFile::remove(file);
        QFile::remove(journal);
        ASSERT_TRUE(QFile::copy(source, file));
        ASSERT_TRUE(QFile::copy(source + QStringLiteral("-journal"), journal));
        ASSERT_TRUE(query.exec(QStringLiteral("ROLLBACK")));
    }
    QSqlDatabase::removeDatabase(QStringLiteral("crashing"));
}

} // namespace apptest

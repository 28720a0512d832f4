// What the report tests share: the process's application object, a results database made once per test program
// by ResultsDatabaseMaker (results of several tool rows each), and statements run on a file by the sqlite3
// command-line program, independently of QtSql.
#pragma once

#include "AppTestSupport.h"
#include "ResultsDatabaseMaker.h"

#include <gtest/gtest.h>

#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

namespace reporttest {

// The made file: two controllers in three places, two units of two tools each, forty results a unit. Made on
// the first call; empty (with a failure added) when it cannot be made.
inline QString madeResults()
{
    static QTemporaryDir folder;
    static QString made;
    if (made.isEmpty()) {
        apptest::application();
        ResultsDatabaseMaker::Sizes sizes;
        sizes.controllers = 2;
        sizes.places = 3;
        sizes.controller = SimulatedControllerData::Sizes::resultsOnly(2, 2, 40);
        const QString file = folder.filePath(QStringLiteral("results.db"));
        QString error;
        if (!ResultsDatabaseMaker::make(file, 50, sizes, error)) {
            ADD_FAILURE() << "results database not made: " << error.toStdString();
            return QString();
        }
        made = file;
    }
    return made;
}

// The rows the sqlite3 program prints for the statement on the file, each row's columns joined by "|"; a
// failure is added when the program does not run or reports an error.
inline QStringList sqlite3Rows(const QString& file, const QString& statement)
{
    QProcess sqlite;
    sqlite.start(QStringLiteral("sqlite3"), {QStringLiteral("-readonly"), QStringLiteral("-batch"), file, statement});
    if (!sqlite.waitForFinished(30000) || sqlite.exitStatus() != QProcess::NormalExit || sqlite.exitCode() != 0) {
        ADD_FAILURE() << "sqlite3 failed on " << statement.toStdString() << ": "
                      << sqlite.readAllStandardError().toStdString();
        return {};
    }
    return QString::fromUtf8(sqlite.readAllStandardOutput()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

// The single value the sqlite3 program prints for the statement.
inline QString sqlite3Value(const QString& file, const QString& statement)
{
    const QStringList rows = sqlite3Rows(file, statement);
    EXPECT_EQ(rows.size(), 1) << statement.toStdString();
    return rows.value(0);
}

} // namespace reporttest

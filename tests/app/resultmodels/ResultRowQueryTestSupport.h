// What the result-row query tests share: a results database made once per test program by ResultsDatabaseMaker
// (three controllers in three places, two units of two tools each, eight results a unit, with curves and PSets),
// a connection to it, and the rows of a statement run with its bound values through QtSql and through the
// sqlite3 command line, each row as its column texts joined by "|".
#pragma once

#include "FactoryTestSupport.h"
#include "ResultsDatabaseMaker.h"
#include "SqliteShell.h"

#include <gtest/gtest.h>

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QUuid>

namespace resultrowquerytest {

class MadeResults {
public:
    // The file, made on the first call; empty (with a failure added) when it cannot be made.
    static QString path()
    {
        static QTemporaryDir folder;
        static QString made;
        if (made.isEmpty()) {
            factorytest::ensureApplication();
            ResultsDatabaseMaker::Sizes sizes;
            sizes.controllers = 3;
            sizes.places = 3;
            sizes.controller = SimulatedControllerData::Sizes::resultsOnly(2, 2, 8);
            const QString file = folder.filePath(QStringLiteral("results.db"));
            QString error;
            if (!ResultsDatabaseMaker::make(file, 45, sizes, error)) {
                ADD_FAILURE() << "results database not made: " << error.toStdString();
                return QString();
            }
            // Controller 3 is a workgroup, flagged as the storage writes the flag.
            apptest::runSql(
                file,
                {QStringLiteral("UPDATE Controllers_table SET ctrl_isWorkgroup=1 WHERE ctrl_uniqueIdentifier=3")});
            made = file;
        }
        return made;
    }
};

// A connection of the test to a file, closed and removed with it.
class Connection {
public:
    explicit Connection(const QString& path) : m_name(QUuid::createUuid().toString())
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_name);
        db.setDatabaseName(path);
        EXPECT_TRUE(db.open()) << db.lastError().text().toStdString();
    }
    ~Connection()
    {
        {
            QSqlDatabase db = QSqlDatabase::database(m_name, false);
            db.close();
        }
        QSqlDatabase::removeDatabase(m_name);
    }
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;
    QSqlDatabase database() const { return QSqlDatabase::database(m_name, false); }

private:
    QString m_name;
};

inline QString cellText(const QVariant& value)
{
    return value.isNull() ? QString() : value.toString();
}

// Executes the prepared query; its rows, in the order they come.
inline QStringList rowsViaQt(QSqlQuery& query)
{
    QStringList rows;
    if (!query.exec()) {
        ADD_FAILURE() << query.lastQuery().toStdString() << ": " << query.lastError().text().toStdString();
        return rows;
    }
    while (query.next()) {
        QStringList cells;
        for (int i = 0; i < query.record().count(); ++i)
            cells << cellText(query.value(i));
        rows << cells.join(QLatin1Char('|'));
    }
    return rows;
}

// A bound value as an SQL literal of the same storage class as QtSql binds it.
inline QString sqlLiteral(const QVariant& value)
{
    if (!value.isValid() || value.isNull())
        return QStringLiteral("NULL");
    switch (value.userType()) {
    case QMetaType::Bool:
        return value.toBool() ? QStringLiteral("1") : QStringLiteral("0");
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
        return value.toString();
    case QMetaType::Double:
        return QString::number(value.toDouble(), 'g', 17);
    default: {
        QString text = value.toString();
        text.replace(QLatin1Char('\''), QStringLiteral("''"));
        return QLatin1Char('\'') + text + QLatin1Char('\'');
    }
    }
}

// The statement run by the sqlite3 command line on the file, its placeholders given the values.
inline QStringList rowsViaSqlite3(const QString& path, const QString& statement, const QMap<QString, QVariant>& values)
{
    QString script = QStringLiteral(".parameter init\n");
    for (auto it = values.constBegin(); it != values.constEnd(); ++it)
        script += QStringLiteral("INSERT INTO temp.sqlite_parameters(key, value) VALUES ('%1', %2);\n")
                      .arg(it.key(), sqlLiteral(it.value()));
    script += QStringLiteral(".separator \"|\" \"\\n\"\n.nullvalue \"\"\n") + statement + QStringLiteral(";\n");
    apptest::SqliteShell sqlite(path, {QStringLiteral("-noheader")});
    if (!sqlite.running()) {
        ADD_FAILURE() << "sqlite3 does not start";
        return {};
    }
    sqlite.end(script);
    EXPECT_TRUE(sqlite.errors().empty()) << sqlite.errors() << " from " << statement.toStdString();
    return sqlite.printed();
}

inline QString boundText(const QMap<QString, QVariant>& values)
{
    QStringList parts;
    for (auto it = values.constBegin(); it != values.constEnd(); ++it)
        parts << it.key() + QLatin1Char('=') + it.value().toString();
    return parts.join(QLatin1Char(' '));
}

} // namespace resultrowquerytest

/*
 * Opens an exported database file read-only and decides whether it can be imported. isValid()
 * comes first: it opens the connection, caps the value length, checks integrity and hands each
 * plain table name to the subclass through sortTable(). The tables sorted there are the ones
 * valuesFit() then examines through itemTables(), and loadControllerInfos() reads the identity
 * over the same connection. The outcome is kept in m_errorCode, where damage does not stop the
 * checks but a later failure replaces its code.
 */
#include "database/ControllerExportDataBase.h"

#include "database/DatabaseStructureQueries.h"

#include "database/SqlQueryHelpers.h"
#include "utils/AppLog.h"

#include <QFileInfo>
#include <QRegularExpression>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

#include <sqlite3.h>

#include <memory>

namespace {
const char* const kControllerExportDataBaseUnit = "ControllerExportDataBase";
}

ControllerExportDataBase::ControllerExportDataBase(const QString& fileName)
    : GenericDataBase(fileName, QStringLiteral("QSQLITE"))
{
}

ControllerExportDataBase::~ControllerExportDataBase()
{
    disconnection();
}

// The whole text must be a number in the range of int: "12" gives 12, while "12a", an empty text
// or an overflowing one gives 0. A stored "0" cannot be told from these.
int ControllerExportDataBase::unitNumber(const QString& text)
{
    bool ok = false;
    const int value = text.toInt(&ok, 10);
    return ok ? value : 0;
}

bool ControllerExportDataBase::isValid()
{
    if (!QFileInfo::exists(m_sDataBaseFileName)) {
        m_errorCode = 1;
        return false;
    }
    // A connection of its own under a free name (an older connection of the same name stays untouched),
    // opened read-only: an exported file is only read.
    const QString base = m_sDataBaseFileName.mid(m_sDataBaseFileName.lastIndexOf(QLatin1Char('/')) + 1);
    // Adding a connection under a name in use would replace the older one. For a file "a.db" the
    // names tried are "a.db", "a.db0", "a.db1" and so on until one is free.
    QString name = base;
    for (int i = 0; QSqlDatabase::contains(name); ++i)
        name = base + QString::number(i);
    m_sConnectionName = name;
    m_dataBase = QSqlDatabase::addDatabase(driverName(), m_sConnectionName);
    m_dataBase.setDatabaseName(m_sDataBaseFileName);
    // A read-only connection cannot roll back a journal that a killed writer left: that comes first.
    recoverJournal(m_sDataBaseFileName);
    // Connect options are taken up when the connection opens, so they must be set before open().
    m_dataBase.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
    m_openFile = OpenDatabaseFiles::Hold(m_sDataBaseFileName);
    // The length limit belongs to the open connection, so it is set right after open() and before
    // the first statement reads a value from the file.
    if (!m_dataBase.isValid() || !m_dataBase.open() || !limitValueLength()) {
        m_errorCode = 2;
        return false;
    }
    {
        QSqlQuery integrity(m_dataBase);
        if (!integrity.exec(QStringLiteral("PRAGMA integrity_check;")) || !integrity.next()
            || integrity.value(0).toString().toLower() != QLatin1String("ok"))
            m_errorCode = 3;
    }
    // A failed integrity check does not return: the tables are still sorted. A damaged file with
    // an Identity table ends with code 3, one without it with code 2.
    std::unique_ptr<QSqlQuery> query(createQuery(false));
    if (!query) {
        m_errorCode = 2;
        return false;
    }
    if (!query->exec(DatabaseStructureQueries::tableList())) {
        if (logsQueryFailures())
            APP_DEBUG(kControllerExportDataBaseUnit,
                      QStringLiteral("SQL Error ") + query->lastQuery() + QLatin1Char(' ') + query->lastError().text());
        m_errorCode = 2;
        return false;
    }
    static const QRegularExpression plainName(QStringLiteral("^[A-Za-z0-9_]+$"));
    bool identity = false;
    while (query->next()) {
        const QString table = query->value(0).toString();
        if (!plainName.match(table).hasMatch()) {
            APP_WARNING(kControllerExportDataBaseUnit, QStringLiteral("table ignored: ") + table.left(64));
            continue;
        }
        if (sortTable(table))
            identity = true;
    }
    // Runs after the loop because itemTables() is filled by the sorting; without an Identity table
    // the values are not looked at.
    if (!identity || !valuesFit()) {
        m_errorCode = 2;
        return false;
    }
    return m_errorCode != 3;
}

bool ControllerExportDataBase::limitValueLength()
{
    const QVariant handle = m_dataBase.driver() ? m_dataBase.driver()->handle() : QVariant();
    // The driver hands out its handle as an untyped variant; the type name is compared before the
    // cast, since reading another driver's handle as sqlite3* would be undefined.
    if (!handle.isValid() || qstrcmp(handle.typeName(), "sqlite3*") != 0)
        return false;
    sqlite3* connection = *static_cast<sqlite3* const*>(handle.constData());
    if (!connection)
        return false;
    sqlite3_limit(connection, SQLITE_LIMIT_LENGTH, kValueLimit);
    // A negative limit changes nothing and returns the one in force, which confirms that the cap
    // was taken.
    return sqlite3_limit(connection, SQLITE_LIMIT_LENGTH, -1) <= kValueLimit;
}

// With the limit at 2097152 bytes, a blob of exactly that size passes and one byte more is
// refused. One oversized value is enough, so each table's search stops at the first row found.
bool ControllerExportDataBase::valuesFit()
{
    // length() of a blob reads only its size; a text or a generated value larger than the connection's limit
    // fails with SQLITE_TOOBIG before it is made.
    const QString larger = QStringLiteral(" WHERE length(Markup) > %1 LIMIT 1").arg(kValueLimit);
    for (const QString& table : itemTables()) {
        // A controller stores its items; a column whose values the file computes at each read is refused.
        QSqlQuery columns(m_dataBase);
        if (columns.exec(QStringLiteral("PRAGMA table_xinfo(") + quoteSqlIdentifier(table) + QLatin1Char(')'))) {
            while (columns.next()) {
                const int hidden = columns.value(6).toInt();
                // SQLite marks virtual generated columns with 2 and stored ones with 3; ordinary
                // columns have 0.
                if (hidden == 2 || hidden == 3) {
                    APP_WARNING(kControllerExportDataBaseUnit,
                                QStringLiteral("Export refused: table ") + table
                                    + QStringLiteral(" computes the values of its column ")
                                    + columns.value(1).toString().left(64));
                    return false;
                }
            }
        }
        QSqlQuery query(m_dataBase);
        query.setForwardOnly(true);
        // Finding a row means a value is too large. An error means so only when it is SQLite's
        // "too big"; any other one lets the table pass.
        bool fits = true;
        if (query.exec(QStringLiteral("SELECT 1 FROM ") + quoteSqlIdentifier(table) + larger))
            fits = !query.next() && !query.lastError().isValid();
        // A table without a Markup column is left to the import, which reports it.
        if (query.lastError().isValid())
            fits = query.lastError().nativeErrorCode() != QString::number(SQLITE_TOOBIG)
                   && !query.lastError().text().contains(QLatin1String("too big"));
        if (!fits) {
            APP_WARNING(kControllerExportDataBaseUnit,
                        QStringLiteral("Export refused: table ") + table
                            + QStringLiteral(" holds a value larger than %1 bytes").arg(kValueLimit));
            return false;
        }
    }
    return true;
}

// Needs the connection that isValid() opened. The columns are read by position, so the SELECT list
// and the value() indexes must change together.
bool ControllerExportDataBase::loadControllerInfos()
{
    std::unique_ptr<QSqlQuery> query(createQuery(false));
    if (!query)
        return false;
    if (!query->exec(QStringLiteral("SELECT CtrlName, CtrlType, MacAddress, SerialNumber, Version FROM Identity"))) {
        const QString line = query->lastQuery() + QLatin1Char(' ') + query->lastError().text();
        if (logsQueryFailures())
            APP_CRITICAL(kControllerExportDataBaseUnit, line);
        else
            APP_DEBUG(kControllerExportDataBaseUnit, line);
        return false;
    }
    if (!query->next())
        return false;
    m_controllerName = query->value(0).toString();
    m_controllerType = query->value(1).toString();
    m_macAddress = query->value(2).toString();
    m_serialNumber = query->value(3).toString();
    m_controllerVersion = query->value(4).toString();
    // The members are filled before this call because the subclass judges them; they keep the
    // values read even when it refuses.
    return identityAccepted();
}

#include "moc_ControllerExportDataBase.cpp"

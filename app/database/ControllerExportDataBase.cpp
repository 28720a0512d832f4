#include "database/ControllerExportDataBase.h"

#include "utils/AppLog.h"

#include <QFileInfo>
#include <QRegularExpression>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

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
    QString name = base;
    for (int i = 0; QSqlDatabase::contains(name); ++i)
        name = base + QString::number(i);
    m_sConnectionName = name;
    m_dataBase = QSqlDatabase::addDatabase(driverName(), m_sConnectionName);
    m_dataBase.setDatabaseName(m_sDataBaseFileName);
    m_dataBase.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
    if (!m_dataBase.isValid() || !m_dataBase.open()) {
        m_errorCode = 2;
        return false;
    }
    {
        QSqlQuery integrity(m_dataBase);
        if (!integrity.exec(QStringLiteral("PRAGMA integrity_check;")) || !integrity.next()
            || integrity.value(0).toString().toLower() != QLatin1String("ok"))
            m_errorCode = 3;
    }
    std::unique_ptr<QSqlQuery> query(createQuery(false));
    if (!query) {
        m_errorCode = 2;
        return false;
    }
    if (!query->exec(QStringLiteral("SELECT name FROM sqlite_master WHERE type='table' ORDER BY name"))) {
        if (logsQueryFailures())
            APP_DEBUG(kControllerExportDataBaseUnit, QStringLiteral("SQL Error ") + query->lastQuery() + QLatin1Char(' ') + query->lastError().text());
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
    if (!identity) {
        m_errorCode = 2;
        return false;
    }
    return m_errorCode != 3;
}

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
    return identityAccepted();
}

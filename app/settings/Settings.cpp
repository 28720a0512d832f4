#include "settings/Settings.h"

#include "paths/AppFolders.h"
#include "settings/SettingsSql.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlDriver>
#include <QSqlField>
#include <QSqlTableModel>
#include <QTranslator>

namespace {

const char* const kSettingsUnit = "Settings";
const QString kConnectionName = QStringLiteral("settings.db");

const char* const kProfileColumns[Settings::kProfileColumnCount] = {"StepSelection",
                                                                    "ShowFactory",
                                                                    "ShowAssemblyLine",
                                                                    "ShowStation",
                                                                    "ShowControllerName",
                                                                    "ShowControllerMAC",
                                                                    "ShowControllerSerial",
                                                                    "ShowControllerIP",
                                                                    "ShowTighteningUnit",
                                                                    "ShowPsetID",
                                                                    "ShowPsetName",
                                                                    "ShowResultID",
                                                                    "ShowResultDate",
                                                                    "ShowResultTime",
                                                                    "ShowResultDateTime",
                                                                    "ShowResultStatus",
                                                                    "ShowStepStatus",
                                                                    "ShowStep",
                                                                    "ShowSpindle",
                                                                    "ShowToolSerial",
                                                                    "ShowStopSrc",
                                                                    "ShowingTrend",
                                                                    "ShowingTorqueOffset",
                                                                    "ShowingTightCode1",
                                                                    "ShowingTightCode2",
                                                                    "ShowingTightCode3",
                                                                    "ShowingTightCode4",
                                                                    "ShowingTightCode5",
                                                                    "ShowingTightCode6",
                                                                    "ShowingTightCode7",
                                                                    "ShowingTightCode8",
                                                                    "ShowingTightCode9",
                                                                    "ShowingTightCode10",
                                                                    "ShowTorque",
                                                                    "ShowAngle",
                                                                    "ShowTorqueAdditional",
                                                                    "ShowAngleAdditional",
                                                                    "ShowControllingTransducer",
                                                                    "ShowCurrent",
                                                                    "ShowAngle2vs1",
                                                                    "ShowAngle2Part1",
                                                                    "ShowAngle2Part2",
                                                                    "ShowTorque2vs1",
                                                                    "ShowMaxTorqueWin1",
                                                                    "ShowMaxTorqueWin2",
                                                                    "ShowOverallAngle",
                                                                    "ShowOverallTime",
                                                                    "ShowRundownAngle",
                                                                    "ShowTime",
                                                                    "ShowTorqueRate",
                                                                    "ShowAngleOffset",
                                                                    "ShowA0TorqueRate",
                                                                    "ShowTolerance",
                                                                    "ShowPulse",
                                                                    "isDefault",
                                                                    "lastModifDate",
                                                                    "ShowAPID"};

// Row 0 of a single-row table at the named column; an invalid value when the row or column is missing.
QVariant row0(const QSqlTableModel* model, const char* column)
{
    if (!model || model->rowCount() < 1)
        return QVariant();
    const int field = model->fieldIndex(QLatin1String(column));
    if (field < 0)
        return QVariant();
    return model->data(model->index(0, field), Qt::EditRole);
}

QSqlTableModel* openModel(const QSqlDatabase& db, const char* table)
{
    auto* model = new QSqlTableModel(nullptr, db);
    model->setTable(QLatin1String(table));
    model->select();
    return model;
}

// One colour of CurveParameters, read blue, green, red.
QColor storedColor(const QSqlTableModel* model, const QString& prefix)
{
    const int blue = row0(model, (prefix + QStringLiteral("_b")).toLatin1().constData()).toInt();
    const int green = row0(model, (prefix + QStringLiteral("_g")).toLatin1().constData()).toInt();
    const int red = row0(model, (prefix + QStringLiteral("_r")).toLatin1().constData()).toInt();
    return QColor(red, green, blue);
}

} // namespace

Settings* Settings::s_instance = nullptr;

Settings* Settings::existingInstance()
{
    return s_instance;
}

Settings* Settings::getInstance()
{
    if (!s_instance)
        s_instance = new Settings();
    return s_instance;
}

void Settings::deleteInstance()
{
    delete s_instance;
    s_instance = nullptr;
}

Settings::Settings()
{
    for (int i = 0; i < kProfileColumnCount; ++i)
        m_slProfileColumns[i] = QLatin1String(kProfileColumns[i]);
    for (int i = 0; i < sCustomViewProfile::kMeasureCount - 1; ++i)
        m_measureColumnIndex[i] = 33 + i;
    m_measureColumnIndex[sCustomViewProfile::kMeasureCount - 1] = 53;
}

Settings::~Settings()
{
    for (QSqlTableModel* model : {m_pCurveParametersModel, m_pUnitParametersModel, m_pSoftParametersModel})
        if (model)
            model->submitAll();
    for (QSqlTableModel** model : {&m_pDateFormatModel, &m_pTimeFormatModel, &m_pSoftParametersModel,
                                   &m_pEthernetParametersModel, &m_pUnitParametersModel, &m_pCurveParametersModel}) {
        delete *model;
        *model = nullptr;
    }
    const bool registered = m_dataBase.isValid();
    if (registered && m_dataBase.isOpen())
        m_dataBase.close();
    m_dataBase = QSqlDatabase();
    // The connection goes with the object, so a later object can register the same name again.
    if (registered)
        QSqlDatabase::removeDatabase(kConnectionName);
}

QString Settings::dataBasePath()
{
    return AppFolders::dataBasesFolder() + QStringLiteral("/settings.db");
}

QString Settings::templatePath()
{
    return AppFolders::templatePath(QStringLiteral("settings.db"));
}

QString Settings::getColumnName(int index) const
{
    if (index < 0 || index >= kProfileColumnCount)
        return QString();
    return m_slProfileColumns[index];
}

QString Settings::getMeasureColumnName(int flag) const
{
    if (flag < 0 || flag >= sCustomViewProfile::kMeasureCount)
        return QString();
    return m_slProfileColumns[m_measureColumnIndex[flag]];
}

void Settings::load()
{
    const QString path = dataBasePath();
    APP_DEBUG(kSettingsUnit, path);
    if (!QFileInfo::exists(path)) {
        const QString errorText = QCoreApplication::translate("Settings", "DCT_MOT_FILE_DOESNTEXIST");
        if (!QFileInfo::exists(templatePath())) {
            emit onError(1, errorText);
            return;
        }
        const QString folder = AppFolders::dataBasesFolder();
        if (!QFileInfo::exists(folder)) {
            APP_DEBUG(kSettingsUnit, QStringLiteral("/DataBases") + QStringLiteral("does not exist"));
            if (!QDir().mkpath(folder)) {
                emit onError(1, errorText);
                return;
            }
        }
        if (!QFile::copy(templatePath(), path)) {
            emit onError(1, errorText);
            return;
        }
        // The template may be installed read-only; the copy is the user's own file.
        QFile::setPermissions(path, QFile::permissions(path) | QFile::WriteOwner | QFile::ReadOwner);
    }

    m_dataBase = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), kConnectionName);
    m_dataBase.setDatabaseName(path);
    if (!m_dataBase.isValid()) {
        m_bDataBaseReady = false;
        return;
    }
    if (!m_dataBase.open()) {
        APP_DEBUG(kSettingsUnit, QStringLiteral("DB connection failed ") + m_dataBase.lastError().text());
        m_bDataBaseReady = false;
        return;
    }
    {
        QSqlQuery pragma(m_dataBase);
        if (!pragma.exec(QStringLiteral("PRAGMA foreign_keys = ON"))) {
            SETTINGS_SQL_ERROR(pragma);
            m_bDataBaseReady = false;
            return;
        }
    }
    m_bDataBaseReady = true;

    m_pDateFormatModel = openModel(m_dataBase, "DateFormat");
    m_pTimeFormatModel = openModel(m_dataBase, "TimeFormat");

    m_pSoftParametersModel = openModel(m_dataBase, "SoftParameters");
    const QSqlTableModel* soft = m_pSoftParametersModel;
    m_sSoftVersion = row0(soft, "soft_version").toString();
    m_sSoftInfo = row0(soft, "soft_info").toString();
    m_uiNumberToRetrieve = static_cast<uint>(row0(soft, "soft_nbResults").toInt());
    m_geometry = row0(soft, "soft_WinGeom").toByteArray();
    m_defaultGeometry = row0(soft, "soft_DefaultWinGeom").toByteArray();
    m_defaultState = row0(soft, "soft_DefaultWinstate").toByteArray();
    m_state = row0(soft, "soft_WinState").toByteArray();
    m_sDateFormat = row0(soft, "soft_dateFormat").toString();
    m_sTimeFormat = row0(soft, "soft_timeFormat").toString();
    m_bRetrieveConf = row0(soft, "soft_retrieveConf").toBool();
    m_startRetrieveDate = row0(soft, "soft_startDate").toDate();
    m_endRetrieveDate = row0(soft, "soft_endDate").toDate();
    m_iPageSizeIndex = row0(soft, "soft_pageSizeIndex").toInt();
    m_paramArchive = row0(soft, "soft_paramArchive").toByteArray();
    m_iCurvesType = row0(soft, "soft_curvesType").toInt();
    const QVariant torqueShown = row0(soft, "soft_showCurveTorqueByTime");
    m_bShowTorqueByTime = torqueShown.isNull() ? true : torqueShown.toBool();
    const QVariant angleShown = row0(soft, "soft_showCurveAngleByTime");
    m_bShowAngleByTime = angleShown.isNull() ? true : angleShown.toBool();
    m_bShowCurrentByTime = row0(soft, "soft_showCurveCurrentByTime").toBool();
    m_bShowSpeedByTime = row0(soft, "soft_showCurveSpeedByTime").toBool();
    const QString markers = row0(soft, "soft_markers").toString();
    m_slMarkers = markers.isEmpty() ? QStringList() : markers.split(QLatin1Char(','), Qt::KeepEmptyParts);
    changeLanguage(row0(soft, "soft_language").toString());

    m_pEthernetParametersModel = openModel(m_dataBase, "EthernetParameters");
    m_iEthernetTimeout = row0(m_pEthernetParametersModel, "ethernet_timeout").toInt();
    m_iEmitPort = row0(m_pEthernetParametersModel, "ethernet_EmitPort").toInt();
    m_iAnswerPort = row0(m_pEthernetParametersModel, "ethernet_AnswerPort").toInt();
    m_sLastIp = row0(m_pEthernetParametersModel, "ethernet_lastIP").toString();
    m_iConnectTimeOut = row0(m_pEthernetParametersModel, "ethernet_connectTimeOut").toInt();

    m_pUnitParametersModel = openModel(m_dataBase, "UnitParameters");
    for (int type = 0; type < 5; ++type)
        m_units[type] = static_cast<eUnit>(
            m_pUnitParametersModel->data(m_pUnitParametersModel->index(type, 1), Qt::EditRole).toInt());
    if (m_units[UNIT_TYPE_CURRENT] != UNIT_AMPERE)
        changeUnit(UNIT_TYPE_CURRENT, UNIT_AMPERE);
    if (m_units[UNIT_TYPE_SPEED] != UNIT_RPM)
        changeUnit(UNIT_TYPE_SPEED, UNIT_RPM);

    m_pCurveParametersModel = openModel(m_dataBase, "CurveParameters");
    const QSqlTableModel* curve = m_pCurveParametersModel;
    m_iCurveViewed = row0(curve, "curve_viewed").toInt();
    const struct {
        eCurveType type;
        const char* prefix;
    } stored[] = {{CURVE_ANGLE_BY_TIME, "curve_angleByTimeColor"},
                  {CURVE_TORQUE_BY_TIME, "curve_torqueByTimeColor"},
                  {CURVE_TORQUE_BY_ANGLE, "curve_torqueByAngleColor"},
                  {CURVE_TORQUE_BY_OVERALL_ANGLE, "curve_torqueByOverallAngleColor"},
                  {CURVE_ADDITIONAL_TORQUE_BY_OVERALL_ANGLE, "curve_additionalTorqueByOverallAngleColor"},
                  {CURVE_SPEED_BY_TIME, "curve_speedByTimeColor"},
                  {CURVE_CURRENT_BY_TIME, "curve_currentByTimeColor"},
                  {CURVE_TORQUE_RATE, "curve_torqueRateColor"}};
    for (const auto& s : stored)
        m_defaultCurveColors[s.type] = storedColor(curve, QLatin1String(s.prefix));
    m_iMaxSelectedCurves = row0(curve, "curve_maxNumberOfSelectedCurves").toInt();

    QSqlQuery colors(m_dataBase);
    if (!colors.exec(QStringLiteral("SELECT curve_type, curve_red, curve_green, curve_blue FROM CurveColorsByType"))) {
        SETTINGS_SQL_WARNING(colors);
        return;
    }
    while (colors.next()) {
        const int type = colors.value(0).toInt();
        const int red = colors.value(1).toInt();
        const int green = colors.value(2).toInt();
        const int blue = colors.value(3).toInt();
        const auto outside = [](int v) { return v < 0 || v > 255; };
        if (outside(red) || outside(green) || outside(blue)) {
            APP_WARNING(kSettingsUnit,
                        QStringLiteral("Bad RGB values: Red=%1 Green=%2 Blue=%3").arg(red).arg(green).arg(blue));
            continue;
        }
        if (type < 0 || type >= kCurveTypeCount) {
            APP_WARNING(kSettingsUnit, QStringLiteral("Unknown curve type"));
            continue;
        }
        m_curveColors[type].append(QColor(red, green, blue));
    }
}

bool Settings::writeRow0(QSqlTableModel* model, const QString& column, const QVariant& value)
{
    return writeRow0(model, {{column, value}});
}

bool Settings::writeRow0(QSqlTableModel* model, const QList<QPair<QString, QVariant>>& values)
{
    if (!model || values.isEmpty())
        return false;
    // The single-row tables have no key, so the row is written by its table alone (a write through the
    // model would select the row by every old value and can miss it); the model then reads it again.
    QSqlDatabase db = model->database();
    QStringList assignments;
    for (int i = 0; i < values.size(); ++i) {
        const int field = model->fieldIndex(values.at(i).first);
        if (field < 0)
            return false;
        assignments << db.driver()->escapeIdentifier(model->record().fieldName(field), QSqlDriver::FieldName)
                           + QStringLiteral("=:value%1").arg(i);
    }
    QSqlQuery query(db);
    query.prepare(QStringLiteral("UPDATE ") + db.driver()->escapeIdentifier(model->tableName(), QSqlDriver::TableName)
                  + QStringLiteral(" SET ") + assignments.join(QLatin1Char(',')));
    for (int i = 0; i < values.size(); ++i)
        query.bindValue(QStringLiteral(":value%1").arg(i), values.at(i).second);
    const bool written = query.exec();
    if (!written)
        SETTINGS_SQL_ERROR(query);
    model->select();
    return written;
}

QStringList Settings::formats(QSqlTableModel* model)
{
    QStringList list;
    if (!model)
        return list;
    for (int row = 0; row < model->rowCount(); ++row)
        list << model->data(model->index(row, 0)).toString();
    return list;
}

void Settings::deleteFormat(QSqlTableModel* model, const QString& format)
{
    if (!model)
        return;
    for (int row = 0; row < model->rowCount(); ++row) {
        if (model->data(model->index(row, 0), Qt::DisplayRole).toString() != format)
            continue;
        // The format tables have no key: a model delete would remove every row holding the text, so only the
        // first such row (in table order, the model's order) is removed by its row id.
        QSqlDatabase db = model->database();
        const QString table = db.driver()->escapeIdentifier(model->tableName(), QSqlDriver::TableName);
        const QString columnName = db.driver()->escapeIdentifier(model->record().fieldName(0), QSqlDriver::FieldName);
        QSqlQuery query(db);
        query.prepare(QStringLiteral("DELETE FROM %1 WHERE rowid = (SELECT min(rowid) FROM %1 WHERE %2=:format)")
                          .arg(table, columnName));
        query.bindValue(QStringLiteral(":format"), format);
        if (!query.exec())
            SETTINGS_SQL_ERROR(query);
        break;
    }
    model->select();
}

void Settings::addFormat(QSqlTableModel* model, const QString& format)
{
    if (!model)
        return;
    const int row = model->rowCount();
    model->insertRows(row, 1);
    model->setData(model->index(row, 0), format, Qt::EditRole);
    model->submit();
    model->select();
}

QStringList Settings::getDateFormats()
{
    return formats(m_pDateFormatModel);
}

QStringList Settings::getTimeFormats()
{
    return formats(m_pTimeFormatModel);
}

void Settings::deleteDateFormat(QString strDateFormat)
{
    deleteFormat(m_pDateFormatModel, strDateFormat);
}

void Settings::deleteTimeFormat(QString strTimeFormat)
{
    deleteFormat(m_pTimeFormatModel, strTimeFormat);
}

void Settings::addDateFormat(QString strDateFormat)
{
    addFormat(m_pDateFormatModel, strDateFormat);
}

void Settings::addTimeFormat(QString strTimeFormat)
{
    addFormat(m_pTimeFormatModel, strTimeFormat);
}

void Settings::setDefaultGeometry(QByteArray info)
{
    m_defaultGeometry = info;
    writeRow0(m_pSoftParametersModel, QStringLiteral("soft_DefaultWinGeom"), info);
}

void Settings::setDefaultState(QByteArray info)
{
    m_defaultState = info;
    writeRow0(m_pSoftParametersModel, QStringLiteral("soft_DefaultWinstate"), info);
}

void Settings::setDefaultLayout(QByteArray geometry, QByteArray state)
{
    m_defaultGeometry = geometry;
    m_defaultState = state;
    writeRow0(m_pSoftParametersModel,
              {{QStringLiteral("soft_DefaultWinGeom"), geometry}, {QStringLiteral("soft_DefaultWinstate"), state}});
}

void Settings::changeRetrieveConf(bool bValue)
{
    m_bRetrieveConf = bValue;
    writeRow0(m_pSoftParametersModel, QStringLiteral("soft_retrieveConf"), bValue);
}

void Settings::changeStartRetrieveDate(QDate date)
{
    m_startRetrieveDate = date;
    writeRow0(m_pSoftParametersModel, QStringLiteral("soft_startDate"), date);
}

void Settings::changeEndRetrieveDate(QDate date)
{
    m_endRetrieveDate = date;
    writeRow0(m_pSoftParametersModel, QStringLiteral("soft_endDate"), date);
}

void Settings::changePageSizeIndex(int iIndex)
{
    m_iPageSizeIndex = iIndex;
    writeRow0(m_pSoftParametersModel, QStringLiteral("soft_pageSizeIndex"), iIndex);
}

void Settings::changeCurvesType(int iIndex)
{
    m_iCurvesType = iIndex;
    writeRow0(m_pSoftParametersModel, QStringLiteral("soft_curvesType"), iIndex);
}

void Settings::changeCurveVisibility(eCurveType type, bool bShow)
{
    QString column;
    switch (type) {
    case CURVE_ANGLE_BY_TIME:
        column = QStringLiteral("soft_showCurveAngleByTime");
        break;
    case CURVE_TORQUE_BY_TIME:
        column = QStringLiteral("soft_showCurveTorqueByTime");
        break;
    case CURVE_CURRENT_BY_TIME:
        column = QStringLiteral("soft_showCurveCurrentByTime");
        break;
    case CURVE_SPEED_BY_TIME:
        column = QStringLiteral("soft_showCurveSpeedByTime");
        break;
    default:
        APP_WARNING(kSettingsUnit,
                    QStringLiteral("Can't change visibility of non-time curve:%1").arg(static_cast<int>(type)));
        return;
    }
    writeRow0(m_pSoftParametersModel, column, bShow);
}

void Settings::updateCheckedMarkers(QStringList markers)
{
    m_slMarkers = markers;
    writeRow0(m_pSoftParametersModel, QStringLiteral("soft_markers"), markers.join(QLatin1Char(',')));
}

void Settings::changeDateFormat(QString eDateFormat)
{
    if (!m_pSoftParametersModel)
        return;
    m_sDateFormat = eDateFormat;
    writeRow0(m_pSoftParametersModel, QStringLiteral("soft_dateFormat"), eDateFormat);
    emit dateFormatChanged(eDateFormat);
}

void Settings::changeTimeFormat(QString eTimeFormat)
{
    if (!m_pSoftParametersModel)
        return;
    m_sTimeFormat = eTimeFormat;
    writeRow0(m_pSoftParametersModel, QStringLiteral("soft_timeFormat"), eTimeFormat);
    emit timeFormatChanged(eTimeFormat);
}

void Settings::changeLanguage(QString locale)
{
    APP_DEBUG(kSettingsUnit, QStringLiteral("language :") + locale);
    if (m_pCurrentTranslator) {
        QCoreApplication::removeTranslator(m_pCurrentTranslator);
        m_pCurrentTranslator = nullptr;
    }
    QTranslator* found = m_translators.value(locale, nullptr);
    if (found) {
        m_pCurrentTranslator = found;
        m_sLanguage = locale;
    } else {
        m_pCurrentTranslator = m_translators[QStringLiteral("en-US")];
        m_sLanguage = QStringLiteral("en-US");
    }
    if (m_pCurrentTranslator) {
        QCoreApplication::installTranslator(m_pCurrentTranslator);
        translateUnitNames("Settings", true);
        emit languageChanged();
    }
    if (m_pSoftParametersModel)
        writeRow0(m_pSoftParametersModel, QStringLiteral("soft_language"), m_sLanguage);
}

void Settings::changeUnit(eUnitType unitType, eUnit unit)
{
    if (unitType < 0 || unitType >= UNIT_TYPE_COUNT)
        return;
    m_units[unitType] = unit;
    if (!m_pUnitParametersModel)
        return;
    m_pUnitParametersModel->setData(m_pUnitParametersModel->index(unitType, 1), static_cast<int>(unit), Qt::EditRole);
    m_pUnitParametersModel->submit();
    m_pUnitParametersModel->select();
    emit unitChanged(unitType);
}

void Settings::changeGeometry(QByteArray info)
{
    writeRow0(m_pSoftParametersModel, QStringLiteral("soft_WinGeom"), info);
}

void Settings::changeState(QByteArray info)
{
    writeRow0(m_pSoftParametersModel, QStringLiteral("soft_Winstate"), info);
}

void Settings::saveParamArchive(QByteArray param)
{
    m_paramArchive = param;
    writeRow0(m_pSoftParametersModel, QStringLiteral("soft_paramArchive"), param);
}

void Settings::changeLastIp(QString ipAdd)
{
    if (!m_pEthernetParametersModel)
        return;
    writeRow0(m_pEthernetParametersModel, QStringLiteral("ethernet_lastIP"), ipAdd);
    m_sLastIp = ipAdd;
}

void Settings::changeTimeOut(uint timeOut)
{
    if (!m_pEthernetParametersModel)
        return;
    m_iConnectTimeOut = static_cast<int>(timeOut);
    writeRow0(m_pEthernetParametersModel, QStringLiteral("ethernet_connectTimeOut"), timeOut);
}

void Settings::changeNumberToRetrieve(uint number)
{
    if (writeRow0(m_pSoftParametersModel, QStringLiteral("soft_nbResults"), number))
        m_uiNumberToRetrieve = number;
}

QString Settings::knownAttributeColumn(const QString& name) const
{
    if (!m_dataBase.isOpen())
        return QString();
    const QSqlRecord record = m_dataBase.record(QStringLiteral("ColumnParameters"));
    for (int i = 0; i < record.count(); ++i) {
        const QString field = record.fieldName(i);
        if (field.compare(name, Qt::CaseInsensitive) == 0
            && field.compare(QLatin1String("View_type"), Qt::CaseInsensitive) != 0)
            return field;
    }
    return QString();
}

void Settings::changeHeader(QString strView, QString strAttribute, bool bVisible, bool withSignal)
{
    // The attribute names a column of the statement, so only a column the table has is accepted.
    const QString column = knownAttributeColumn(strAttribute);
    if (column.isEmpty()) {
        APP_DEBUG(kSettingsUnit, QStringLiteral("Unknown attribute column ") + strAttribute);
        return;
    }
    QSqlQuery query(m_dataBase);
    query.prepare(QStringLiteral("UPDATE ColumnParameters SET ")
                  + m_dataBase.driver()->escapeIdentifier(column, QSqlDriver::FieldName)
                  + QStringLiteral("=:value WHERE View_type=:key"));
    query.bindValue(QStringLiteral(":value"), bVisible ? 2 : 1);
    query.bindValue(QStringLiteral(":key"), strView);
    if (!query.exec())
        SETTINGS_SQL_ERROR(query);
    if (withSignal) {
        if (strView.contains(QLatin1String("AssemblyProcess")))
            emit attAPVisibilityChange(strAttribute, bVisible);
        else
            emit attTightVisibilityChange(strAttribute, bVisible);
    }
}

void Settings::changeHeader(QString strView, QString strAttribute, bool bVisible)
{
    changeHeader(strView, strAttribute, bVisible, false);
}

QMap<QString, bool> Settings::getColumnVisibility(const QString& view)
{
    QMap<QString, bool> visibility;
    QSqlQuery query(m_dataBase);
    query.prepare(QStringLiteral("SELECT * FROM ColumnParameters WHERE View_type=:key"));
    query.bindValue(QStringLiteral(":key"), view);
    if (!query.exec() || !query.next())
        return visibility;
    const QSqlRecord record = query.record();
    for (int i = 0; i < record.count(); ++i) {
        if (record.fieldName(i) == QLatin1String("View_type"))
            continue;
        const int value = record.value(i).toInt();
        if (value == 1)
            visibility.insert(record.fieldName(i), false);
        else if (value == 2)
            visibility.insert(record.fieldName(i), true);
    }
    return visibility;
}

QSqlRecord Settings::attributeVisibility(const QString& viewType)
{
    QSqlQuery query(m_dataBase);
    query.prepare(QStringLiteral("SELECT * FROM ColumnParameters WHERE View_type=:key"));
    query.bindValue(QStringLiteral(":key"), viewType);
    if (!query.exec()) {
        SETTINGS_SQL_ERROR(query);
        return QSqlRecord();
    }
    return query.next() ? query.record() : QSqlRecord();
}

int Settings::getViewVisibility(const QString& viewType, const QString& attribute)
{
    const QString column = knownAttributeColumn(attribute);
    if (column.isEmpty()) {
        APP_DEBUG(kSettingsUnit, QStringLiteral("Unknown attribute column ") + attribute);
        return 2;
    }
    QSqlQuery query(m_dataBase);
    query.prepare(QStringLiteral("SELECT ") + m_dataBase.driver()->escapeIdentifier(column, QSqlDriver::FieldName)
                  + QStringLiteral(" FROM ColumnParameters WHERE View_type=:key"));
    query.bindValue(QStringLiteral(":key"), viewType);
    if (!query.exec()) {
        SETTINGS_SQL_ERROR(query);
        return 2;
    }
    return query.next() ? query.value(0).toInt() : 2;
}

bool Settings::addRecentFile(const QString& path)
{
    APP_DEBUG(kSettingsUnit, QString());
    QSqlQuery query(m_dataBase);
    if (!query.exec(QStringLiteral("SELECT soft_lastFileLoaded, soft_version FROM SoftParameters")) || !query.next())
        return false;
    const QString listText = query.value(0).toString();
    const QString version = query.value(1).toString();
    // Entries are compared whole: a path that is only part of a stored path is a new entry.
    const QStringList entries = listText.split(QLatin1Char(';'), Qt::KeepEmptyParts);
    if (listText.isEmpty() || !entries.contains(path)) {
        QString newText;
        if (listText.isEmpty())
            newText = path;
        else if (entries.size() == 4)
            newText = entries.at(1) + QLatin1Char(';') + entries.at(2) + QLatin1Char(';') + entries.at(3)
                      + QLatin1Char(';') + path;
        else
            newText = listText + QLatin1Char(';') + path;
        QSqlQuery update(m_dataBase);
        update.prepare(
            QStringLiteral("UPDATE SoftParameters SET soft_lastFileLoaded=:recentFiles WHERE soft_version=:vers"));
        update.bindValue(QStringLiteral(":recentFiles"), newText);
        update.bindValue(QStringLiteral(":vers"), version);
        if (!update.exec()) {
            SETTINGS_SQL_ERROR(update);
            return false;
        }
    }
    QSqlQuery last(m_dataBase);
    last.prepare(QStringLiteral("UPDATE SoftParameters SET soft_lastDBLoaded=:recentFiles WHERE soft_version=:vers"));
    last.bindValue(QStringLiteral(":recentFiles"), path);
    last.bindValue(QStringLiteral(":vers"), version);
    last.exec();
    return true;
}

QStringList Settings::getRecentFiles()
{
    QSqlQuery query(m_dataBase);
    if (!query.exec(QStringLiteral("SELECT soft_lastFileLoaded FROM SoftParameters")) || !query.next())
        return QStringList();
    return query.value(0).toString().split(QLatin1Char(';'), Qt::KeepEmptyParts);
}

void Settings::setLastLoadedIsDefaultDB()
{
    QSqlQuery query(m_dataBase);
    if (!query.exec(QStringLiteral("SELECT soft_version FROM SoftParameters"))) {
        SETTINGS_SQL_ERROR(query);
        return;
    }
    if (!query.next())
        return;
    const QString version = query.value(0).toString();
    QSqlQuery update(m_dataBase);
    update.prepare(QStringLiteral("UPDATE SoftParameters SET soft_lastDBLoaded=:recentFiles WHERE soft_version=:vers"));
    update.bindValue(QStringLiteral(":recentFiles"), QString(QLatin1String("")));
    update.bindValue(QStringLiteral(":vers"), version);
    if (!update.exec())
        SETTINGS_SQL_ERROR(update);
}

QString Settings::getLastLoadedDB()
{
    QSqlQuery query(m_dataBase);
    if (!query.exec(QStringLiteral("SELECT soft_lastDBLoaded FROM SoftParameters")) || !query.next())
        return QString();
    return query.value(0).toString();
}

#include "moc_Settings.cpp"

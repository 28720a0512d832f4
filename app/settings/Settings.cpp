/*
 * Holds the program's settings in memory and in one SQLite file. load makes the file from the
 * template if there is none, opens it, copies its tables into members and starts the writer. After
 * that the getters answer from memory, while a change queues its SQL statement with m_writer and
 * returns without waiting for the file. Until a load has succeeded there is no writer and nothing
 * is queued. flushWrites waits until the queue is empty, and the destructor lets the writer finish
 * before it closes the connection.
 */
#include "settings/Settings.h"

#include "database/DatabaseCopy.h"
#include "database/GenericDataBase.h"
#include "paths/AppFolders.h"
#include "settings/SettingsSql.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPointer>
#include <QSqlDriver>
#include <QSqlField>
#include <QSqlTableModel>
#include <QTranslator>

#include <algorithm>
#include <limits>

namespace {

const char* const kSettingsUnit = "Settings";
// The name under which Qt registers the connection, not a path; dataBasePath gives the file.
const QString kConnectionName = QStringLiteral("settings.db");

// The connection of a settings object: "settings.db" while no other object holds it, else one of its own, so that
// two objects on one file (as two programs would be) never take each other's.
QString freeConnectionName()
{
    // Only counts up, so an extra name such as "settings.db.1" is not given out twice.
    static int s_others = 0;
    return QSqlDatabase::contains(kConnectionName) ? kConnectionName + QLatin1Char('.') + QString::number(++s_others)
                                                   : kConnectionName;
}

// The position is the index that getColumnName takes, and the constructor computes the places of
// the measure columns from it. A column inserted before ShowPulse would shift measures to wrong
// names, so a new one belongs at the end, with kProfileColumnCount raised to match.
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
    // The invalid value turns into an empty text, 0 or false at the callers, which lets load read
    // a file whose tables lack a row or some columns.
    if (!model || model->rowCount() < 1)
        return QVariant();
    const int field = model->fieldIndex(QLatin1String(column));
    if (field < 0)
        return QVariant();
    return model->data(model->index(0, field), Qt::EditRole);
}

// The caller owns the model and needs it only while reading. If the select fails the model has no
// rows, a case that row0 and firstColumn both handle.
std::unique_ptr<QSqlTableModel> openModel(const QSqlDatabase& db, const char* table)
{
    std::unique_ptr<QSqlTableModel> model(new QSqlTableModel(nullptr, db));
    model->setTable(QLatin1String(table));
    model->select();
    return model;
}

// Keeps duplicates and the order of the rows. deleteFormat counts on this when it removes the
// first match from the list and from the table.
QStringList firstColumn(const QSqlTableModel* model)
{
    QStringList list;
    for (int row = 0; row < model->rowCount(); ++row)
        list << model->data(model->index(row, 0)).toString();
    return list;
}

// Table and column names cannot be bound as parameters, so they are quoted by the driver before
// they are joined into a statement. Values are always left to bindings.
QString quotedTable(const QSqlDatabase& db, const QString& table)
{
    return db.driver()->escapeIdentifier(table, QSqlDriver::TableName);
}

QString quotedField(const QSqlDatabase& db, const QString& field)
{
    return db.driver()->escapeIdentifier(field, QSqlDriver::FieldName);
}

// One colour of CurveParameters, read blue, green, red.
QColor storedColor(const QSqlTableModel* model, const QString& prefix)
{
    // The prefix "curve_torqueRateColor" reads "curve_torqueRateColor_b", "_g" and "_r". A missing
    // column counts as 0, so a colour with none of the three columns is black. The temporary byte
    // array lives until row0 has returned.
    const int blue = Settings::storedInt(row0(model, (prefix + QStringLiteral("_b")).toLatin1().constData()));
    const int green = Settings::storedInt(row0(model, (prefix + QStringLiteral("_g")).toLatin1().constData()));
    const int red = Settings::storedInt(row0(model, (prefix + QStringLiteral("_r")).toLatin1().constData()));
    return QColor(red, green, blue);
}

} // namespace

Settings* Settings::s_instance = nullptr;

// Null while no object exists; for callers that must not bring one into being.
Settings* Settings::existingInstance()
{
    return s_instance;
}

// Makes the object on the first call but does not load it. load has to be called on it before
// changes are kept in the file.
Settings* Settings::getInstance()
{
    if (!s_instance)
        s_instance = new Settings();
    return s_instance;
}

// Deleting writes out what is queued, as the destructor waits for the writer. A later getInstance
// makes a new object, which needs a load of its own.
void Settings::deleteInstance()
{
    delete s_instance;
    s_instance = nullptr;
}

Settings::Settings()
{
    for (int i = 0; i < kProfileColumnCount; ++i)
        m_slProfileColumns[i] = QLatin1String(kProfileColumns[i]);
    // Flags 0 to 18 take the places 33 to 51, so flag 2 gives 35, ShowTorqueAdditional. Place 52
    // is ShowTolerance, which is not a measure, so the last flag, 19, is set separately to 53,
    // ShowPulse.
    for (int i = 0; i < sCustomViewProfile::kMeasureCount - 1; ++i)
        m_measureColumnIndex[i] = 33 + i;
    m_measureColumnIndex[sCustomViewProfile::kMeasureCount - 1] = 53;
}

Settings::~Settings()
{
    // Every change queued so far reaches the file before the object goes; while another program holds the file,
    // the end waits for it one busy time-out in all, and the log names what could not be written.
    if (m_writer)
        m_writer->endWithin(GenericDataBase::busyTimeoutMs());
    flushWrites();
    m_writer.reset();
    // Noted before the handle is dropped below, because a default-constructed QSqlDatabase is
    // never valid.
    const bool registered = m_dataBase.isValid();
    if (registered && m_dataBase.isOpen())
        m_dataBase.close();
    // removeDatabase expects that no handle to the connection is left; Qt warns that it is still
    // in use otherwise. The member is such a handle and is emptied first.
    m_dataBase = QSqlDatabase();
    // The connection goes with the object, so a later object can register the same name again.
    if (registered)
        QSqlDatabase::removeDatabase(m_connectionName);
    m_openFile.end();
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

// Translates the index of a flag in bShowValues into its column name. An index outside 0 to 19
// gives an empty name, which matches no column.
QString Settings::getMeasureColumnName(int flag) const
{
    if (flag < 0 || flag >= sCustomViewProfile::kMeasureCount)
        return QString();
    return m_slProfileColumns[m_measureColumnIndex[flag]];
}

// Works in a fixed order: the file, the connection, the writer, then the tables. The writer has to
// exist before the tables are read, because changeLanguage and changeUnit are called on the way
// and both write. A file that cannot be made is told by onError; a connection that cannot be
// opened leaves m_bDataBaseReady false.
void Settings::load()
{
    const QString path = dataBasePath();
    APP_DEBUG(kSettingsUnit, path);
    // The template is copied only when there is no file, so settings already stored are not
    // replaced.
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
        if (!DatabaseCopy::toNewFile(templatePath(), path, DatabaseCopy::Watch())) {
            emit onError(1, errorText);
            return;
        }
        // The template may be installed read-only; the copy is the user's own file.
        QFile::setPermissions(path, QFile::permissions(path) | QFile::WriteOwner | QFile::ReadOwner);
    }

    // The name is chosen once and kept, and the destructor uses it to unregister the connection.
    if (m_connectionName.isEmpty())
        m_connectionName = freeConnectionName();
    m_openFile = OpenDatabaseFiles::Hold(path);
    m_dataBase = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_connectionName);
    m_dataBase.setDatabaseName(path);
    if (!m_dataBase.isValid()) {
        m_bDataBaseReady = false;
        m_openFile.end();
        return;
    }
    if (!m_dataBase.open()) {
        APP_DEBUG(kSettingsUnit, QStringLiteral("DB connection failed ") + m_dataBase.lastError().text());
        m_bDataBaseReady = false;
        m_openFile.end();
        return;
    }
    {
        // SQLite keeps foreign keys unenforced on a new connection by default, so they are
        // switched on right after opening. The block ends the query before the connection is used
        // further.
        QSqlQuery pragma(m_dataBase);
        if (!pragma.exec(QStringLiteral("PRAGMA foreign_keys = ON"))) {
            SETTINGS_SQL_ERROR(pragma);
            m_bDataBaseReady = false;
            return;
        }
    }
    m_bDataBaseReady = true;
    // From here on changes are queued. The setters take a null m_writer as the sign that no file
    // is ready.
    m_writer.reset(new SettingsWriter(path));
    // The loading's own writes (the language, forced units) are in the file before the window exists.
    struct Flush {
        // The destructor runs on the early return further down as well as at the normal end. As
        // flushAtEnd is declared before the models and queries, it is destroyed after them, so
        // their statements are closed by the time the writes are waited for.
        Settings* settings;
        ~Flush() { settings->flushWrites(); }
    } flushAtEnd{this};

    // The temporary model lives until the end of the statement, long enough for firstColumn to
    // copy its texts.
    m_dateFormats = firstColumn(openModel(m_dataBase, "DateFormat").get());
    m_timeFormats = firstColumn(openModel(m_dataBase, "TimeFormat").get());
    readCachedTables();
    readProfiles();

    const std::unique_ptr<QSqlTableModel> softModel = openModel(m_dataBase, "SoftParameters");
    const QSqlTableModel* soft = softModel.get();
    // The column names are kept after the model is gone; writeRow0 checks each column against
    // them.
    m_softColumns = soft->record();
    // The recent-file methods do nothing without this row, since their UPDATE would find nothing
    // to change.
    m_bSoftRow = soft->rowCount() > 0;
    m_sSoftVersion = row0(soft, "soft_version").toString();
    m_sSoftInfo = row0(soft, "soft_info").toString();
    m_uiNumberToRetrieve = numberToRetrieveOf(row0(soft, "soft_nbResults"));
    m_geometry = row0(soft, "soft_WinGeom").toByteArray();
    m_defaultGeometry = row0(soft, "soft_DefaultWinGeom").toByteArray();
    m_defaultState = row0(soft, "soft_DefaultWinstate").toByteArray();
    m_state = row0(soft, "soft_WinState").toByteArray();
    m_sDateFormat = row0(soft, "soft_dateFormat").toString();
    m_sTimeFormat = row0(soft, "soft_timeFormat").toString();
    m_bRetrieveConf = row0(soft, "soft_retrieveConf").toBool();
    m_startRetrieveDate = row0(soft, "soft_startDate").toDate();
    m_endRetrieveDate = row0(soft, "soft_endDate").toDate();
    m_iPageSizeIndex = storedInt(row0(soft, "soft_pageSizeIndex"));
    m_paramArchive = row0(soft, "soft_paramArchive").toByteArray();
    m_iCurvesType = storedInt(row0(soft, "soft_curvesType"));
    // The torque and angle curves are shown unless the file says otherwise, so a null must be told
    // apart from a stored 0. The current and speed curves below are hidden by default, and there a
    // plain toBool is enough.
    const QVariant torqueShown = row0(soft, "soft_showCurveTorqueByTime");
    m_bShowTorqueByTime = torqueShown.isNull() ? true : torqueShown.toBool();
    const QVariant angleShown = row0(soft, "soft_showCurveAngleByTime");
    m_bShowAngleByTime = angleShown.isNull() ? true : angleShown.toBool();
    m_bShowCurrentByTime = row0(soft, "soft_showCurveCurrentByTime").toBool();
    m_bShowSpeedByTime = row0(soft, "soft_showCurveSpeedByTime").toBool();
    const QString markers = row0(soft, "soft_markers").toString();
    // Splitting an empty text with KeepEmptyParts gives a list of one empty entry, so the empty
    // case is handled apart to get a list with no markers.
    m_slMarkers = markers.isEmpty() ? QStringList() : markers.split(QLatin1Char(','), Qt::KeepEmptyParts);
    m_recentFiles = row0(soft, "soft_lastFileLoaded").toString();
    m_lastLoadedDB = row0(soft, "soft_lastDBLoaded").toString();
    // Also queues the language again, so a stored locale that has no translator is replaced in the
    // file by "en-US".
    changeLanguage(row0(soft, "soft_language").toString());

    const std::unique_ptr<QSqlTableModel> ethernet = openModel(m_dataBase, "EthernetParameters");
    m_ethernetColumns = ethernet->record();
    m_iEthernetTimeout = storedInt(row0(ethernet.get(), "ethernet_timeout"));
    m_iEmitPort = storedInt(row0(ethernet.get(), "ethernet_EmitPort"));
    m_iAnswerPort = storedInt(row0(ethernet.get(), "ethernet_AnswerPort"));
    m_sLastIp = row0(ethernet.get(), "ethernet_lastIP").toString();
    m_iConnectTimeOut = storedInt(row0(ethernet.get(), "ethernet_connectTimeOut"));

    const std::unique_ptr<QSqlTableModel> units = openModel(m_dataBase, "UnitParameters");
    // Kept for changeUnit, which writes only to places that exist in the table.
    m_unitRows = units->rowCount();
    // The place of the row is the unit type, and the unit is in column 1. A missing row gives an
    // invalid value and so unit 0.
    for (int type = 0; type < 5; ++type)
        m_units[type] = static_cast<eUnit>(storedInt(units->data(units->index(type, 1), Qt::EditRole)));
    // Current and speed have one permitted unit each. Another stored unit is corrected in memory
    // and in the file, and unitChanged is emitted during the load.
    if (m_units[UNIT_TYPE_CURRENT] != UNIT_AMPERE)
        changeUnit(UNIT_TYPE_CURRENT, UNIT_AMPERE);
    if (m_units[UNIT_TYPE_SPEED] != UNIT_RPM)
        changeUnit(UNIT_TYPE_SPEED, UNIT_RPM);

    const std::unique_ptr<QSqlTableModel> curveModel = openModel(m_dataBase, "CurveParameters");
    const QSqlTableModel* curve = curveModel.get();
    m_iCurveViewed = storedInt(row0(curve, "curve_viewed"));
    // Ties each curve type to the start of its three column names, so a new default colour needs
    // one more row here and the matching _b, _g and _r columns.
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
    m_iMaxSelectedCurves = storedInt(row0(curve, "curve_maxNumberOfSelectedCurves"));

    QSqlQuery colors(m_dataBase);
    if (!colors.exec(QStringLiteral("SELECT curve_type, curve_red, curve_green, curve_blue FROM CurveColorsByType"))) {
        SETTINGS_SQL_WARNING(colors);
        return;
    }
    while (colors.next()) {
        const int type = storedInt(colors.value(0));
        const int red = storedInt(colors.value(1));
        const int green = storedInt(colors.value(2));
        const int blue = Settings::storedInt(colors.value(3));
        // A component must lie within 0 to 255. A row with red = 256 is logged and skipped, and
        // the rows after it are still read.
        const auto outside = [](int v) { return v < 0 || v > 255; };
        if (outside(red) || outside(green) || outside(blue)) {
            APP_WARNING(kSettingsUnit,
                        QStringLiteral("Bad RGB values: Red=%1 Green=%2 Blue=%3").arg(red).arg(green).arg(blue));
            continue;
        }
        // The type indexes m_curveColors, so this check must come before the append.
        if (type < 0 || type >= kCurveTypeCount) {
            APP_WARNING(kSettingsUnit, QStringLiteral("Unknown curve type"));
            continue;
        }
        // Several rows of one type build a list in the order the query returns them.
        m_curveColors[type].append(QColor(red, green, blue));
    }
}

// Returns when the writer's queue has been flushed and no profile change is running or waiting.
// One flush would not do: it can finish a write whose outcome starts the next profile change,
// whose write is then queued behind it. With no writer there is nothing to wait for.
void Settings::flushWrites()
{
    if (!m_writer)
        return;
    // An outcome starts the next profile change, which queues its write in turn.
    do
        m_writer->flush();
    while (m_profileChangeRunning || !m_profileChanges.empty());
}

void Settings::readCachedTables()
{
    // The column names are taken even if the query below fails, and knownAttributeColumn checks
    // attributes against them.
    m_columnTable = m_dataBase.record(QStringLiteral("ColumnParameters"));
    m_columnVisibility.clear();
    QSqlQuery query(m_dataBase);
    if (!query.exec(QStringLiteral("SELECT * FROM ColumnParameters"))) {
        SETTINGS_SQL_ERROR(query);
        return;
    }
    while (query.next()) {
        const QString view = query.value(QStringLiteral("View_type")).toString();
        // If a view has several rows, the first one counts.
        if (!m_columnVisibility.contains(view))
            m_columnVisibility.insert(view, query.record());
    }
}

// Writes one column of SoftParameters. The result is that of writeRow0: true says the write is
// queued, not that it is in the file.
bool Settings::writeSoft(const QString& column, const QVariant& value, SettingsWriter::Outcome outcome,
                         SettingsWriter::Held held)
{
    return writeRow0(QStringLiteral("SoftParameters"), m_softColumns, {{column, value}}, std::move(outcome),
                     std::move(held));
}

bool Settings::writeEthernet(const QString& column, const QVariant& value)
{
    return writeRow0(QStringLiteral("EthernetParameters"), m_ethernetColumns, {{column, value}});
}

// Builds one UPDATE for all the given columns; two values become SET "a"=:value0,"b"=:value1. The
// columns are looked up first, and a single unknown one makes the call return false with nothing
// queued and the outcome not called. There is no WHERE, so this is fit only for tables with a
// single row.
bool Settings::writeRow0(const QString& tableName, const QSqlRecord& table,
                         const QList<QPair<QString, QVariant>>& values, SettingsWriter::Outcome outcome,
                         SettingsWriter::Held held)
{
    if (!m_writer || values.isEmpty() || table.isEmpty())
        return false;
    // The single-row tables have no key, so the row is written by its table alone.
    QStringList assignments;
    SettingsWriter::Bindings bindings;
    for (int i = 0; i < values.size(); ++i) {
        const int field = table.indexOf(values.at(i).first);
        if (field < 0)
            return false;
        // Uses the name as the table spells it, not as the caller does, because indexOf ignores
        // case.
        assignments << quotedField(m_dataBase, table.fieldName(field)) + QStringLiteral("=:value%1").arg(i);
        bindings << qMakePair(QStringLiteral(":value%1").arg(i), values.at(i).second);
    }
    m_writer->post(QStringLiteral("UPDATE ") + quotedTable(m_dataBase, tableName) + QStringLiteral(" SET ")
                       + assignments.join(QLatin1Char(',')),
                   bindings, std::move(outcome), std::move(held));
    return true;
}

// Removes one entry from the list and one row from the table, so the two stay in step when a
// format occurs twice. A format that is not in the list queues nothing.
void Settings::deleteFormat(QStringList& formats, const QString& table, const QString& format)
{
    const int index = formats.indexOf(format);
    if (!m_writer || index < 0)
        return;
    formats.removeAt(index);
    // The format tables have no key: only the first row holding the text is removed, by its row id.
    const QString column = m_dataBase.record(table).fieldName(0);
    m_writer->post(QStringLiteral("DELETE FROM %1 WHERE rowid = (SELECT min(rowid) FROM %1 WHERE %2=:format)")
                       .arg(quotedTable(m_dataBase, table), quotedField(m_dataBase, column)),
                   {{QStringLiteral(":format"), format}});
}

// Appends without checking for a duplicate; a caller that wants none has to look first. The INSERT
// names no column and gives one value, so the format tables must have exactly one column.
void Settings::addFormat(QStringList& formats, const QString& table, const QString& format)
{
    if (!m_writer)
        return;
    formats << format;
    m_writer->post(QStringLiteral("INSERT INTO %1 VALUES (:format)").arg(quotedTable(m_dataBase, table)),
                   {{QStringLiteral(":format"), format}});
}

QStringList Settings::getDateFormats()
{
    return m_dateFormats;
}

QStringList Settings::getTimeFormats()
{
    return m_timeFormats;
}

void Settings::deleteDateFormat(QString strDateFormat)
{
    deleteFormat(m_dateFormats, QStringLiteral("DateFormat"), strDateFormat);
}

void Settings::deleteTimeFormat(QString strTimeFormat)
{
    deleteFormat(m_timeFormats, QStringLiteral("TimeFormat"), strTimeFormat);
}

void Settings::addDateFormat(QString strDateFormat)
{
    addFormat(m_dateFormats, QStringLiteral("DateFormat"), strDateFormat);
}

void Settings::addTimeFormat(QString strTimeFormat)
{
    addFormat(m_timeFormats, QStringLiteral("TimeFormat"), strTimeFormat);
}

void Settings::setDefaultGeometry(QByteArray info)
{
    m_defaultGeometry = info;
    writeSoft(QStringLiteral("soft_DefaultWinGeom"), info);
}

void Settings::setDefaultState(QByteArray info)
{
    m_defaultState = info;
    writeSoft(QStringLiteral("soft_DefaultWinstate"), info);
}

// Both columns go into one statement, so the file cannot end up with the new geometry and the old
// window state, as two separate writes could leave it.
void Settings::setDefaultLayout(QByteArray geometry, QByteArray state)
{
    m_defaultGeometry = geometry;
    m_defaultState = state;
    writeRow0(QStringLiteral("SoftParameters"), m_softColumns,
              {{QStringLiteral("soft_DefaultWinGeom"), geometry}, {QStringLiteral("soft_DefaultWinstate"), state}});
}

void Settings::changeRetrieveConf(bool bValue)
{
    m_bRetrieveConf = bValue;
    writeSoft(QStringLiteral("soft_retrieveConf"), bValue);
}

void Settings::changeStartRetrieveDate(QDate date)
{
    m_startRetrieveDate = date;
    writeSoft(QStringLiteral("soft_startDate"), date);
}

void Settings::changeEndRetrieveDate(QDate date)
{
    m_endRetrieveDate = date;
    writeSoft(QStringLiteral("soft_endDate"), date);
}

void Settings::changePageSizeIndex(int iIndex)
{
    m_iPageSizeIndex = iIndex;
    writeSoft(QStringLiteral("soft_pageSizeIndex"), iIndex);
}

void Settings::changeCurvesType(int iIndex)
{
    m_iCurvesType = iIndex;
    writeSoft(QStringLiteral("soft_curvesType"), iIndex);
}

// Only the four curves over time have a stored flag. For another type a warning is logged and
// nothing is written.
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
    writeSoft(column, bShow);
}

// "A" and "B" are stored as "A,B", and load splits at the commas again, so a marker must not
// contain a comma itself.
void Settings::updateCheckedMarkers(QStringList markers)
{
    m_slMarkers = markers;
    writeSoft(QStringLiteral("soft_markers"), markers.join(QLatin1Char(',')));
}

void Settings::changeDateFormat(QString eDateFormat)
{
    changeDateFormatAndTell(eDateFormat, nullptr, Saved(), {});
}

// Sets the format in memory, queues the write and emits dateFormatChanged at once, without waiting
// for the file. saved is handed on as the outcome of the write and waits as its held callback;
// either may be empty. With no writer the call does nothing, and neither callback is kept.
void Settings::changeDateFormatAndTell(const QString& format, QObject* context, Saved saved,
                                       std::function<void()> waits)
{
    if (!m_writer)
        return;
    m_sDateFormat = format;
    SettingsWriter::Outcome outcome;
    if (saved)
        outcome = guarded(context, std::move(saved));
    SettingsWriter::Held held;
    // The write may outlive the object that asked for it. The QPointer becomes null when context
    // is destroyed, and waits is then not called. Without a context waits is handed on as it is.
    if (waits && context)
        held = [alive = QPointer<QObject>(context), waits] {
            if (alive)
                waits();
        };
    else
        held = std::move(waits);
    writeSoft(QStringLiteral("soft_dateFormat"), format, std::move(outcome), std::move(held));
    emit dateFormatChanged(format);
}

void Settings::changeTimeFormat(QString eTimeFormat)
{
    if (!m_writer)
        return;
    m_sTimeFormat = eTimeFormat;
    writeSoft(QStringLiteral("soft_timeFormat"), eTimeFormat);
    emit timeFormatChanged(eTimeFormat);
}

// Swaps the installed translator for that of locale, or for "en-US" when locale has none. The
// language and the unit names are set before languageChanged is emitted, so its receivers already
// find the new ones.
void Settings::changeLanguage(QString locale)
{
    APP_DEBUG(kSettingsUnit, QStringLiteral("language :") + locale);
    // Qt keeps installed translators in a stack and searches all of them, so the old one is taken
    // out first; otherwise its texts would fill the gaps in the new one.
    if (m_pCurrentTranslator) {
        QCoreApplication::removeTranslator(m_pCurrentTranslator);
        m_pCurrentTranslator = nullptr;
    }
    QTranslator* found = m_translators.value(locale, nullptr);
    if (found) {
        m_pCurrentTranslator = found;
        m_sLanguage = locale;
    } else {
        // The subscript gives null when "en-US" was not registered either. No translator is
        // installed then and languageChanged is not emitted, but the language is still set and
        // stored as "en-US".
        m_pCurrentTranslator = m_translators[QStringLiteral("en-US")];
        m_sLanguage = QStringLiteral("en-US");
    }
    if (m_pCurrentTranslator) {
        QCoreApplication::installTranslator(m_pCurrentTranslator);
        translateUnitNames("Settings", true);
        emit languageChanged();
    }
    if (m_writer)
        writeSoft(QStringLiteral("soft_language"), m_sLanguage);
}

// Sets the unit in memory even without a writer, but the file and the unitChanged signal need one.
// For type 2 the statement skips two rows by OFFSET and updates the third, the same place load
// read it from. A type beyond the loaded rows is changed in memory only.
void Settings::changeUnit(eUnitType unitType, eUnit unit)
{
    if (unitType < 0 || unitType >= UNIT_TYPE_COUNT)
        return;
    m_units[unitType] = unit;
    if (!m_writer)
        return;
    // The table has no key: the unit of a type is the row at the type's place, as it was loaded.
    if (unitType < m_unitRows)
        m_writer->post(QStringLiteral("UPDATE UnitParameters SET Unit_unit=:unit WHERE rowid = (SELECT rowid FROM "
                                      "UnitParameters ORDER BY rowid LIMIT 1 OFFSET :row)"),
                       {{QStringLiteral(":unit"), static_cast<int>(unit)}, {QStringLiteral(":row"), unitType}});
    emit unitChanged(unitType);
}

void Settings::changeGeometry(QByteArray info)
{
    writeSoft(QStringLiteral("soft_WinGeom"), info);
}

// writeRow0 finds the column without regard to case, so this spelling reaches the same column that
// load reads as soft_WinState.
void Settings::changeState(QByteArray info)
{
    writeSoft(QStringLiteral("soft_Winstate"), info);
}

void Settings::saveParamArchive(QByteArray param)
{
    m_paramArchive = param;
    writeSoft(QStringLiteral("soft_paramArchive"), param);
}

void Settings::changeLastIp(QString ipAdd)
{
    if (!m_writer)
        return;
    writeEthernet(QStringLiteral("ethernet_lastIP"), ipAdd);
    m_sLastIp = ipAdd;
}

void Settings::changeTimeOut(uint timeOut)
{
    if (!m_writer)
        return;
    m_iConnectTimeOut = static_cast<int>(timeOut);
    writeEthernet(QStringLiteral("ethernet_connectTimeOut"), timeOut);
}

// Limits a number to the range of int instead of letting it wrap: a stored 3000000000 gives
// 2147483647. A null, a missing value or a text that is no number gives 0.
int Settings::storedInt(const QVariant& stored)
{
    bool ok = false;
    const double number = stored.toDouble(&ok);
    if (ok && number >= std::numeric_limits<int>::max())
        return std::numeric_limits<int>::max();
    if (ok && number <= std::numeric_limits<int>::min())
        return std::numeric_limits<int>::min();
    return stored.toInt();
}

// Refuses an id outside the range of int rather than limiting it as storedInt does, since a
// limited id would name a different record. On false the caller's id is left untouched.
bool Settings::storedId(qlonglong stored, int& id)
{
    if (stored < std::numeric_limits<int>::min() || stored > std::numeric_limits<int>::max())
        return false;
    id = static_cast<int>(stored);
    return true;
}

// Limits the value to 0 up to the largest int: -5 gives 0, and 4000000000 gives 2147483647.
uint Settings::numberToRetrieveOf(const QVariant& stored)
{
    return static_cast<uint>(std::max(storedInt(stored), 0));
}

void Settings::changeNumberToRetrieve(uint number)
{
    // The number the user chose is the one of the transfers that follow at once (their callers read it back
    // straight away); the file takes it without the window waiting, as every other setting: while another
    // program holds the file the window runs on, and a write the file refuses leaves it the number it had for
    // the next start.
    number = numberToRetrieveOf(QVariant(number)); // held within the transfers' int
    m_uiNumberToRetrieve = number;
    writeSoft(QStringLiteral("soft_nbResults"), number);
}

// Returns the name in the table's own spelling, or an empty text if there is no such column.
// View_type is refused because it is the key of the rows, not an attribute; writing it would
// detach a row from its view.
QString Settings::knownAttributeColumn(const QString& name) const
{
    for (int i = 0; i < m_columnTable.count(); ++i) {
        const QString field = m_columnTable.fieldName(i);
        if (field.compare(name, Qt::CaseInsensitive) == 0
            && field.compare(QLatin1String("View_type"), Qt::CaseInsensitive) != 0)
            return field;
    }
    return QString();
}

// Changes one attribute of one view in the cache and in the file, where 2 stands for shown and 1
// for hidden. An unknown attribute is logged and changes nothing.
void Settings::changeHeader(QString strView, QString strAttribute, bool bVisible, bool withSignal)
{
    // The attribute names a column of the statement, so only a column the table has is accepted.
    const QString column = knownAttributeColumn(strAttribute);
    if (column.isEmpty()) {
        APP_DEBUG(kSettingsUnit, QStringLiteral("Unknown attribute column ") + strAttribute);
        return;
    }
    if (!m_writer)
        return;
    const int value = bVisible ? 2 : 1;
    // A view without a cached row is not added to the cache; the UPDATE is queued for it all the
    // same.
    auto row = m_columnVisibility.find(strView);
    if (row != m_columnVisibility.end())
        row->setValue(column, value);
    m_writer->post(QStringLiteral("UPDATE ColumnParameters SET ") + quotedField(m_dataBase, column)
                       + QStringLiteral("=:value WHERE View_type=:key"),
                   {{QStringLiteral(":value"), value}, {QStringLiteral(":key"), strView}});
    // The name of the view decides which signal is sent: one that contains "AssemblyProcess"
    // reports through attAPVisibilityChange, any other through attTightVisibilityChange.
    if (withSignal) {
        if (strView.contains(QLatin1String("AssemblyProcess")))
            emit attAPVisibilityChange(strAttribute, bVisible);
        else
            emit attTightVisibilityChange(strAttribute, bVisible);
    }
}

// The silent form: stores the change without telling other parts of the program.
void Settings::changeHeader(QString strView, QString strAttribute, bool bVisible)
{
    changeHeader(strView, strAttribute, bVisible, false);
}

// Turns the cached row of a view into flags. A column that holds neither 1 nor 2 is left out, so a
// caller must treat a missing entry as undecided. An unknown view gives an empty map.
QMap<QString, bool> Settings::getColumnVisibility(const QString& view)
{
    QMap<QString, bool> visibility;
    const QSqlRecord record = m_columnVisibility.value(view);
    for (int i = 0; i < record.count(); ++i) {
        if (record.fieldName(i) == QLatin1String("View_type"))
            continue;
        const int value = storedInt(record.value(i));
        if (value == 1)
            visibility.insert(record.fieldName(i), false);
        else if (value == 2)
            visibility.insert(record.fieldName(i), true);
    }
    return visibility;
}

// Gives the raw cached row, View_type included; an unknown view gives an empty record.
QSqlRecord Settings::attributeVisibility(const QString& viewType)
{
    return m_columnVisibility.value(viewType);
}

// Answers 2, shown, for an unknown attribute or view, so a column is hidden only where the table
// says so.
int Settings::getViewVisibility(const QString& viewType, const QString& attribute)
{
    const QString column = knownAttributeColumn(attribute);
    if (column.isEmpty()) {
        APP_DEBUG(kSettingsUnit, QStringLiteral("Unknown attribute column ") + attribute);
        return 2;
    }
    const auto row = m_columnVisibility.constFind(viewType);
    return row == m_columnVisibility.constEnd() ? 2 : storedInt(row->value(column));
}

// Keeps at most four paths, oldest first, joined by semicolons: with a;b;c;d stored, adding e
// gives b;c;d;e. A path already in the list keeps its place and the list is not written. In both
// cases the path becomes the last loaded database. False means that there is no writer or no
// SoftParameters row.
bool Settings::addRecentFile(const QString& path)
{
    APP_DEBUG(kSettingsUnit, QString());
    if (!m_writer || !m_bSoftRow)
        return false;
    // Entries are compared whole: a path that is only part of a stored path is a new entry.
    const QStringList entries = m_recentFiles.split(QLatin1Char(';'), Qt::KeepEmptyParts);
    // The test for an empty list comes first because splitting an empty text gives one empty
    // entry, which would match an empty path.
    if (m_recentFiles.isEmpty() || !entries.contains(path)) {
        if (m_recentFiles.isEmpty())
            m_recentFiles = path;
        else if (entries.size() == 4)
            m_recentFiles = entries.at(1) + QLatin1Char(';') + entries.at(2) + QLatin1Char(';') + entries.at(3)
                            + QLatin1Char(';') + path;
        else
            m_recentFiles += QLatin1Char(';') + path;
        // The row is found by the version that load read, so m_sSoftVersion has to stay equal to
        // the stored soft_version.
        m_writer->post(
            QStringLiteral("UPDATE SoftParameters SET soft_lastFileLoaded=:recentFiles WHERE soft_version=:vers"),
            {{QStringLiteral(":recentFiles"), m_recentFiles}, {QStringLiteral(":vers"), m_sSoftVersion}});
    }
    writeLastLoadedDB(path);
    return true;
}

// Splits the stored text at each call. While the row exists but holds no path, the result is a
// list with one empty entry, not an empty list.
QStringList Settings::getRecentFiles()
{
    if (!m_bSoftRow)
        return QStringList();
    return m_recentFiles.split(QLatin1Char(';'), Qt::KeepEmptyParts);
}

void Settings::setLastLoadedIsDefaultDB()
{
    if (!m_writer || !m_bSoftRow)
        return;
    writeLastLoadedDB(QString(QLatin1String("")));
}

// Uses m_writer without a test, so its callers check for a writer first.
void Settings::writeLastLoadedDB(const QString& path)
{
    m_lastLoadedDB = path;
    m_writer->post(QStringLiteral("UPDATE SoftParameters SET soft_lastDBLoaded=:recentFiles WHERE soft_version=:vers"),
                   {{QStringLiteral(":recentFiles"), path}, {QStringLiteral(":vers"), m_sSoftVersion}});
}

QString Settings::getLastLoadedDB()
{
    return m_lastLoadedDB;
}

#include "moc_Settings.cpp"

// OldSettingsCopy: the take-over of a kept settings database's values into the settings object.
#include "settings/OldSettingsCopy.h"

#include "database/GenericDataBase.h"
#include "settings/Settings.h"

#include <QDateTime>
#include <QSqlQuery>
#include <QSqlRecord>

#include <memory>

// True means only that the file was opened. A table or column that the file lacks is passed over
// and does not change the result.
bool OldSettingsCopy::copyFrom(const QString& path, const std::function<Settings*()>& loadedSettings)
{
    const QString connectionName = QStringLiteral("DBOLDSettings");
    bool result = false;
    {
        // The inner block ends the life of old before the connection is removed below, since Qt
        // wants no user of a connection left when its name is unregistered.
        std::unique_ptr<GenericDataBase> old(new GenericDataBase(QString(), QStringLiteral("QSQLITE")));
        // Frees the fixed connection name first, in case it is still registered.
        GenericDataBase::closeAndRemoveConnection(connectionName);
        old->setReadOnly(false);
        const bool loaded = old->loadDataBase(path, connectionName);
        const bool connected = old->connection();
        result = loaded && connected;
        if (result) {
            std::unique_ptr<QSqlQuery> query(old->createQuery(false));
            // Asked for only now, so a file that cannot be opened never causes the settings object
            // to be requested.
            Settings* settings = loadedSettings();
            if (query) {
                query->prepare(QStringLiteral("SELECT Unit_unit FROM UnitParameters WHERE Unit_type=:type"));
                query->bindValue(QStringLiteral(":type"), 2);
                if (query->exec() && query->next())
                    settings->changeUnit(UNIT_TYPE_TORQUE, static_cast<eUnit>(query->value(0).toInt()));
                // The copy steps share one query object. Each exec discards the result set before
                // it, so a step must finish reading before the next one starts.
                copySoftParameters(query.get(), settings);
                copyEthernetParameters(query.get(), settings);
                copyDateTimeFormats(query.get(), settings);
                copyViewProfiles(query.get(), settings);
            }
        }
        // The query was destroyed with the block above, so no statement is open when the
        // connection is closed.
        old->disconnection();
    }
    GenericDataBase::closeAndRemoveConnection(connectionName);
    return result;
}

// Takes the first row only. Each value goes through the setter of Settings, which updates the
// value in memory and queues the write to the new file.
void OldSettingsCopy::copySoftParameters(QSqlQuery* query, Settings* settings)
{
    if (!query->exec(QStringLiteral("SELECT * FROM SoftParameters")) || !query->next())
        return;
    const QSqlRecord record = query->record();
    if (record.contains(QStringLiteral("soft_language")))
        settings->changeLanguage(record.value(QStringLiteral("soft_language")).toString());
    // numberToRetrieveOf brings the old value into range: a stored -5 is taken over as 0.
    if (record.contains(QStringLiteral("soft_nbResults")))
        settings->changeNumberToRetrieve(Settings::numberToRetrieveOf(record.value(QStringLiteral("soft_nbResults"))));
    if (record.contains(QStringLiteral("soft_dateFormat")))
        settings->changeDateFormat(record.value(QStringLiteral("soft_dateFormat")).toString());
    if (record.contains(QStringLiteral("soft_timeFormat")))
        settings->changeTimeFormat(record.value(QStringLiteral("soft_timeFormat")).toString());
    if (record.contains(QStringLiteral("soft_pageSizeIndex")))
        settings->changePageSizeIndex(record.value(QStringLiteral("soft_pageSizeIndex")).toInt());
    if (record.contains(QStringLiteral("soft_lastFileLoaded"))) {
        const QStringList files = record.value(QStringLiteral("soft_lastFileLoaded"))
                                      .toString()
                                      .split(QLatin1Char(';'), Qt::KeepEmptyParts);
        // The files are added in stored order, oldest first, so the newest stay when addRecentFile
        // drops entries beyond four. Each call also sets the last loaded database, which therefore
        // ends as the last file of the list.
        for (const QString& file : files)
            settings->addRecentFile(file);
    }
}

void OldSettingsCopy::copyEthernetParameters(QSqlQuery* query, Settings* settings)
{
    if (!query->exec(QStringLiteral("SELECT * FROM EthernetParameters")) || !query->next())
        return;
    const QSqlRecord record = query->record();
    if (record.contains(QStringLiteral("ethernet_lastIP")))
        settings->changeLastIp(record.value(QStringLiteral("ethernet_lastIP")).toString());
}

// Adds the formats that the settings did not hold before the copy. The check is needed here
// because addDateFormat and addTimeFormat append without looking for a duplicate.
void OldSettingsCopy::copyDateTimeFormats(QSqlQuery* query, Settings* settings)
{
    const QStringList dates = settings->getDateFormats();
    const QStringList times = settings->getTimeFormats();
    if (query->exec(QStringLiteral("SELECT * FROM DateFormat"))) {
        while (query->next()) {
            const QString format = query->value(0).toString();
            if (!dates.contains(format))
                settings->addDateFormat(format);
        }
    }
    if (query->exec(QStringLiteral("SELECT * FROM TimeFormat"))) {
        while (query->next()) {
            const QString format = query->value(0).toString();
            if (!times.contains(format))
                settings->addTimeFormat(format);
        }
    }
}

void OldSettingsCopy::copyViewProfiles(QSqlQuery* query, Settings* settings)
{
    if (!query->exec(QStringLiteral("SELECT * FROM CustomView_ViewParameters")))
        return;
    // The rows are read first: saving a profile runs statements of its own.
    struct Row {
        QString name;
        sCustomViewProfile profile;
    };
    QList<Row> rows;
    while (query->next()) {
        const QSqlRecord record = query->record();
        // A missing column counts as not shown. This overrides the defaults of sCustomViewProfile:
        // bShowStep starts as true but becomes false if the old table has no ShowStep.
        auto flag = [&record](const QString& column) {
            return record.contains(column) ? record.value(column).toBool() : false;
        };
        Row row;
        row.name = record.value(QStringLiteral("Profile")).toString();
        sCustomViewProfile& p = row.profile;
        // Only the step selection keeps a default other than zero or false, namely 1, when its
        // column is missing.
        p.iStepSelection = record.contains(QStringLiteral("StepSelection"))
                               ? record.value(QStringLiteral("StepSelection")).toInt()
                               : 1;
        // Pairs each column name with its field in this row's profile. The pointers refer to the
        // local row, so the table must be used before row goes out of scope.
        const struct {
            const char* column;
            bool* field;
        } flags[] = {
            {"ShowFactory", &p.bShowFactory},
            {"ShowAssemblyLine", &p.bShowAssemblyLine},
            {"ShowStation", &p.bShowStation},
            {"ShowControllerName", &p.bShowControllerName},
            {"ShowControllerMAC", &p.bShowControllerMAC},
            {"ShowControllerSerial", &p.bShowControllerSerial},
            {"ShowControllerIP", &p.bShowControllerIP},
            {"ShowTighteningUnit", &p.bShowTighteningUnit},
            {"ShowPsetID", &p.bShowPsetID},
            {"ShowAPID", &p.bShowAPID},
            {"ShowPsetName", &p.bShowPsetName},
            {"ShowResultID", &p.bShowResultID},
            {"ShowResultDate", &p.bShowResultDate},
            {"ShowResultTime", &p.bShowResultTime},
            {"ShowResultDateTime", &p.bShowResultDateTime},
            {"ShowResultStatus", &p.bShowResultStatus},
            {"ShowStepStatus", &p.bShowStepStatus},
            {"ShowSpindle", &p.bShowSpindle},
            {"ShowToolSerial", &p.bShowToolSerial},
            {"ShowStopSrc", &p.bShowStopSrc},
            {"ShowStep", &p.bShowStep},
            {"ShowingTorqueOffset", &p.bShowTorqueOffset},
            {"ShowingTrend", &p.bShowTrend},
            {"ShowTolerance", &p.bShowTolerance},
        };
        for (const auto& f : flags)
            *f.field = flag(QLatin1String(f.column));
        // The measure names come from Settings, so both tables use one order: 0 reads ShowTorque
        // and 19 reads ShowPulse.
        for (int i = 0; i < sCustomViewProfile::kMeasureCount; ++i)
            p.bShowValues[i] = flag(settings->getMeasureColumnName(i));
        // The columns count from 1 and the array from 0: index 0 reads ShowingTightCode1, index 9
        // reads ShowingTightCode10.
        for (int i = 0; i < sCustomViewProfile::kTightCodeCount; ++i)
            p.bShowTightCodes[i] = flag(QStringLiteral("ShowingTightCode%1").arg(i + 1));
        // The profile is dated with the moment of the copy, not with a date from the old table.
        p.dtLastModifDate = QDateTime::currentDateTime();
        rows << row;
    }
    for (const Row& row : rows)
        settings->saveCustomViewProfile(row.name, false, row.profile);
    // The start-up reads the profiles taken over before any window exists.
    settings->flushWrites();
}

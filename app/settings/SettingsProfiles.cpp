// The custom view profiles and the filter profiles of Settings, on its settings database connection. A change
// of a profile first waits for the changes queued before it, so that the file takes them in their order.
#include "settings/Settings.h"

#include "database/TransactionGuard.h"
#include "settings/SettingsSql.h"

#include <QSqlRecord>

#include <algorithm>
#include <numeric>

namespace {

const char* const kSettingsProfilesUnit = "Settings";

// Column and placeholder of each stored member, in the order of the insert statement.
struct ProfileField {
    const char* column;
    const char* placeholder;
};

const ProfileField kFlagFields[] = {{"ShowFactory", ":factory"},
                                    {"ShowAssemblyLine", ":assemblyLine"},
                                    {"ShowStation", ":workingArea"},
                                    {"ShowControllerName", ":controllerName"},
                                    {"ShowControllerMAC", ":controllerMAC"},
                                    {"ShowControllerSerial", ":controllerSerial"},
                                    {"ShowControllerIP", ":controllerIP"},
                                    {"ShowTighteningUnit", ":tighteningUnit"},
                                    {"ShowPsetID", ":psetID"},
                                    {"ShowAPID", ":apID"},
                                    {"ShowPsetName", ":psetName"},
                                    {"ShowResultID", ":resultID"},
                                    {"ShowResultDate", ":resultDate"},
                                    {"ShowResultTime", ":resultTime"},
                                    {"ShowResultDateTime", ":resultDateTime"},
                                    {"ShowResultStatus", ":resultStatus"},
                                    {"ShowStepStatus", ":stepStatus"},
                                    {"ShowStep", ":step"},
                                    {"ShowSpindle", ":spindle"},
                                    {"ShowToolSerial", ":toolSerial"},
                                    {"ShowStopSrc", ":stopSrc"},
                                    {"ShowingTrend", ":trend"},
                                    {"ShowingTorqueOffset", ":torqueOffset"},
                                    {"ShowTolerance", ":tolerance"}};

const ProfileField kMeasureFields[sCustomViewProfile::kMeasureCount] = {
    {"ShowTorque", ":torque"},
    {"ShowAngle", ":angle"},
    {"ShowTorqueAdditional", ":torqueAdditional"},
    {"ShowAngleAdditional", ":angleAdditional"},
    {"ShowControllingTransducer", ":controllingTransducer"},
    {"ShowCurrent", ":current"},
    {"ShowAngle2vs1", ":angle2v1"},
    {"ShowAngle2Part1", ":angle2P1"},
    {"ShowAngle2Part2", ":angle2P2"},
    {"ShowTorque2vs1", ":torque2v1"},
    {"ShowMaxTorqueWin1", ":torquew1"},
    {"ShowMaxTorqueWin2", ":torquew2"},
    {"ShowOverallAngle", ":oAngle"},
    {"ShowOverallTime", ":oTime"},
    {"ShowRundownAngle", ":rAngle"},
    {"ShowTime", ":time"},
    {"ShowTorqueRate", ":torqueRate"},
    {"ShowAngleOffset", ":angleOffset"},
    {"ShowA0TorqueRate", ":A0TorqueRate"},
    {"ShowPulse", ":pulse"}};

bool* flagOf(sCustomViewProfile& p, int i)
{
    bool* flags[] = {&p.bShowFactory,        &p.bShowAssemblyLine,   &p.bShowStation,
                     &p.bShowControllerName, &p.bShowControllerMAC,  &p.bShowControllerSerial,
                     &p.bShowControllerIP,   &p.bShowTighteningUnit, &p.bShowPsetID,
                     &p.bShowAPID,           &p.bShowPsetName,       &p.bShowResultID,
                     &p.bShowResultDate,     &p.bShowResultTime,     &p.bShowResultDateTime,
                     &p.bShowResultStatus,   &p.bShowStepStatus,     &p.bShowStep,
                     &p.bShowSpindle,        &p.bShowToolSerial,     &p.bShowStopSrc,
                     &p.bShowTrend,          &p.bShowTorqueOffset,   &p.bShowTolerance};
    return flags[i];
}

constexpr int kFlagCount = static_cast<int>(sizeof(kFlagFields) / sizeof(kFlagFields[0]));

QString insertStatement()
{
    QStringList columns{QStringLiteral("StepSelection")};
    QStringList values{QStringLiteral(":stepSelect")};
    for (const ProfileField& f : kFlagFields) {
        columns << QLatin1String(f.column);
        values << QLatin1String(f.placeholder);
    }
    for (int i = 1; i <= sCustomViewProfile::kTightCodeCount; ++i) {
        columns << QStringLiteral("ShowingTightCode%1").arg(i);
        values << QStringLiteral(":tCode%1").arg(i);
    }
    for (const ProfileField& f : kMeasureFields) {
        columns << QLatin1String(f.column);
        values << QLatin1String(f.placeholder);
    }
    columns << QStringLiteral("Show2Angle") << QStringLiteral("Show2Torque") << QStringLiteral("isDefault")
            << QStringLiteral("Profile") << QStringLiteral("lastModifDate");
    values << QStringLiteral(":angle2") << QStringLiteral(":torque2") << QStringLiteral(":default")
           << QStringLiteral(":profile") << QStringLiteral(":lastModif");
    return QStringLiteral("INSERT INTO CustomView_ViewParameters (") + columns.join(QStringLiteral(", "))
           + QStringLiteral(") VALUES (") + values.join(QStringLiteral(", ")) + QLatin1Char(')');
}

QString updateStatement()
{
    QStringList sets{QStringLiteral("StepSelection=:stepSelect")};
    for (const ProfileField& f : kFlagFields)
        sets << QLatin1String(f.column) + QLatin1Char('=') + QLatin1String(f.placeholder);
    for (int i = 1; i <= sCustomViewProfile::kTightCodeCount; ++i)
        sets << QStringLiteral("ShowingTightCode%1=:tCode%1").arg(i);
    for (const ProfileField& f : kMeasureFields)
        sets << QLatin1String(f.column) + QLatin1Char('=') + QLatin1String(f.placeholder);
    sets << QStringLiteral("Show2Angle=:angle2") << QStringLiteral("Show2Torque=:torque2")
         << QStringLiteral("isDefault=:default") << QStringLiteral("lastModifDate=:lastModif");
    return QStringLiteral("UPDATE CustomView_ViewParameters SET ") + sets.join(QStringLiteral(", "))
           + QStringLiteral(" WHERE Profile=:profile");
}

} // namespace

void Settings::bindProfile(QSqlQuery& query, const sCustomViewProfile& profile) const
{
    sCustomViewProfile copy = profile;
    query.bindValue(QStringLiteral(":stepSelect"), profile.iStepSelection);
    for (int i = 0; i < kFlagCount; ++i)
        query.bindValue(QLatin1String(kFlagFields[i].placeholder), *flagOf(copy, i));
    for (int i = 0; i < sCustomViewProfile::kTightCodeCount; ++i)
        query.bindValue(QStringLiteral(":tCode%1").arg(i + 1), profile.bShowTightCodes[i]);
    for (int i = 0; i < sCustomViewProfile::kMeasureCount; ++i)
        query.bindValue(QLatin1String(kMeasureFields[i].placeholder), profile.bShowValues[i]);
    // The two columns without a member stay null.
    query.bindValue(QStringLiteral(":angle2"), QVariant(QVariant::Bool));
    query.bindValue(QStringLiteral(":torque2"), QVariant(QVariant::Bool));
    query.bindValue(QStringLiteral(":lastModif"), profile.dtLastModifDate);
}

bool Settings::profileExist(const QString& name) const
{
    QSqlQuery query(m_dataBase);
    query.prepare(QStringLiteral("SELECT * FROM CustomView_ViewParameters WHERE Profile=:prof"));
    query.bindValue(QStringLiteral(":prof"), name);
    if (!query.exec()) {
        SETTINGS_SQL_ERROR(query);
        return false;
    }
    return query.next();
}

bool Settings::loadProfile(const QString& name, sCustomViewProfile& profile)
{
    if (name.isEmpty()) {
        const QDateTime kept = profile.dtLastModifDate;
        profile = sCustomViewProfile();
        profile.dtLastModifDate = kept;
        return true;
    }
    QSqlQuery query(m_dataBase);
    query.prepare(QStringLiteral("SELECT * FROM CustomView_ViewParameters WHERE Profile=:prof"));
    query.bindValue(QStringLiteral(":prof"), name);
    if (!query.exec()) {
        SETTINGS_SQL_ERROR(query);
        return false;
    }
    if (!query.next())
        return false;
    const QSqlRecord row = query.record();
    const auto flag = [&row](const QString& column) { return row.value(column).toBool(); };
    profile.iStepSelection = row.value(getColumnName(0)).toInt();
    for (int i = 0; i < kFlagCount; ++i)
        *flagOf(profile, i) = flag(QLatin1String(kFlagFields[i].column));
    for (int i = 0; i < sCustomViewProfile::kTightCodeCount; ++i)
        profile.bShowTightCodes[i] = flag(getColumnName(23 + i));
    for (int i = 0; i < sCustomViewProfile::kMeasureCount; ++i)
        profile.bShowValues[i] = flag(getMeasureColumnName(i));
    profile.dtLastModifDate = row.value(getColumnName(55)).toDateTime();
    return true;
}

bool Settings::saveCustomViewProfile(const QString& name, const bool& isDefault, const sCustomViewProfile& profile)
{
    flushWrites();
    // Saving over a name deletes the old row first: both run in one transaction, so a failed insert keeps the
    // profile that was there. Inside a rename the rename's transaction holds both.
    TransactionGuard own(m_dataBase);
    const bool saved = insertCustomViewProfile(name, isDefault, profile);
    return saved && (!own.began() || own.commit());
}

bool Settings::insertCustomViewProfile(const QString& name, bool isDefault, const sCustomViewProfile& profile)
{
    {
        QSqlQuery exists(m_dataBase);
        exists.prepare(QStringLiteral("SELECT * FROM CustomView_ViewParameters WHERE Profile=:prof"));
        exists.bindValue(QStringLiteral(":prof"), name);
        if (!exists.exec())
            SETTINGS_SQL_ERROR(exists);
        else if (exists.next()) {
            exists.finish();
            deleteCustomViewProfile(name);
        }
    }
    QSqlQuery insert(m_dataBase);
    insert.prepare(insertStatement());
    bindProfile(insert, profile);

    bool mark = true;
    QSqlQuery current(m_dataBase);
    current.prepare(QStringLiteral("SELECT Profile FROM CustomView_ViewParameters WHERE isDefault=:default"));
    current.bindValue(QStringLiteral(":default"), true);
    if (!current.exec()) {
        SETTINGS_SQL_ERROR(current);
    } else if (current.next()) {
        const QString holder = current.value(0).toString();
        current.finish();
        if (isDefault) {
            writeDefaultMark(holder, false);
        } else {
            mark = false;
        }
    }
    insert.bindValue(QStringLiteral(":default"), mark);
    insert.bindValue(QStringLiteral(":profile"), name);
    if (!insert.exec()) {
        SETTINGS_SQL_ERROR(insert);
        return false;
    }
    return true;
}

bool Settings::updateCustomViewProfile(const QString& name, const bool& isDefault, const sCustomViewProfile& profile)
{
    flushWrites();
    {
        QSqlQuery current(m_dataBase);
        current.prepare(QStringLiteral("SELECT Profile FROM CustomView_ViewParameters WHERE isDefault=:def"));
        current.bindValue(QStringLiteral(":def"), true);
        if (!current.exec()) {
            SETTINGS_SQL_ERROR(current);
        } else if (current.next() && isDefault) {
            const QString holder = current.value(0).toString();
            current.finish();
            writeDefaultMark(holder, false);
        }
    }
    QSqlQuery update(m_dataBase);
    update.prepare(updateStatement());
    bindProfile(update, profile);
    update.bindValue(QStringLiteral(":default"), isDefault);
    update.bindValue(QStringLiteral(":profile"), name);
    if (!update.exec()) {
        SETTINGS_SQL_ERROR(update);
        return false;
    }
    emit profileUpdated(name);
    return true;
}

bool Settings::readIsDefault(const QString& name)
{
    QSqlQuery query(m_dataBase);
    query.prepare(QStringLiteral("SELECT isDefault FROM CustomView_ViewParameters WHERE Profile=:prof"));
    query.bindValue(QStringLiteral(":prof"), name);
    if (!query.exec()) {
        SETTINGS_SQL_ERROR(query);
        return false;
    }
    if (!query.next()) {
        APP_DEBUG(kSettingsProfilesUnit, QStringLiteral("Profile doesn't exist"));
        return false;
    }
    return query.value(0).toBool();
}

void Settings::passDefaultMark()
{
    // The heir is the first remaining profile by name, so the choice does not depend on storage order.
    QSqlQuery first(m_dataBase);
    if (!first.exec(QStringLiteral("SELECT Profile FROM CustomView_ViewParameters ORDER BY Profile"))) {
        SETTINGS_SQL_ERROR(first);
        return;
    }
    if (!first.next())
        return;
    const QString heir = first.value(0).toString();
    first.finish();
    writeDefaultMark(heir, true);
}

void Settings::writeDefaultMark(const QString& name, bool isDefault)
{
    QSqlQuery mark(m_dataBase);
    mark.prepare(QStringLiteral("UPDATE CustomView_ViewParameters SET isDefault=:def WHERE Profile=:prof"));
    mark.bindValue(QStringLiteral(":def"), isDefault);
    mark.bindValue(QStringLiteral(":prof"), name);
    if (!mark.exec())
        SETTINGS_SQL_ERROR(mark);
}

bool Settings::renameCustomViewProfile(const QString& oldName, const QString& newName,
                                       const sCustomViewProfile& profile)
{
    flushWrites();
    // The delete and the save run in one transaction: a failed save keeps the profile under its old name.
    TransactionGuard own(m_dataBase);
    const bool wasDefault = readIsDefault(oldName);
    QSqlQuery remove(m_dataBase);
    remove.prepare(QStringLiteral("DELETE FROM CustomView_ViewParameters WHERE Profile=:prof"));
    remove.bindValue(QStringLiteral(":prof"), oldName);
    bool renamed = remove.exec();
    if (!renamed) {
        SETTINGS_SQL_ERROR(remove);
    } else {
        if (wasDefault)
            passDefaultMark();
        renamed = saveCustomViewProfile(newName, wasDefault, profile);
    }
    return renamed && (!own.began() || own.commit());
}

bool Settings::deleteCustomViewProfile(const QString& name)
{
    flushWrites();
    const bool wasDefault = readIsDefault(name);
    QSqlQuery remove(m_dataBase);
    remove.prepare(QStringLiteral("DELETE FROM CustomView_ViewParameters WHERE Profile=:prof"));
    remove.bindValue(QStringLiteral(":prof"), name);
    if (!remove.exec()) {
        SETTINGS_SQL_ERROR(remove);
        return false;
    }
    if (wasDefault)
        passDefaultMark();
    emit profileDeleted(name);
    return true;
}

QStringList Settings::CustomViewprofiles(QString& defaultName)
{
    defaultName.clear();
    QStringList names;
    QSqlQuery query(m_dataBase);
    if (!query.exec(QStringLiteral("SELECT Profile, isDefault  FROM CustomView_ViewParameters"))) {
        SETTINGS_SQL_ERROR(query);
        return names;
    }
    while (query.next()) {
        names << query.value(0).toString();
        if (query.value(1).toBool())
            defaultName = query.value(0).toString();
    }
    std::sort(names.begin(), names.end());
    return names;
}

QStringList Settings::CustomViewprofiles(QString& defaultName, QList<QDateTime>& dates)
{
    defaultName.clear();
    QStringList names;
    QList<QDateTime> read;
    QSqlQuery query(m_dataBase);
    if (!query.exec(QStringLiteral("SELECT Profile, isDefault, lastModifDate FROM CustomView_ViewParameters"))) {
        SETTINGS_SQL_ERROR(query);
        return names;
    }
    while (query.next()) {
        names << query.value(0).toString();
        read << query.value(2).toDateTime();
        APP_DEBUG(kSettingsProfilesUnit, query.value(0).toString());
        if (query.value(1).toBool())
            defaultName = query.value(0).toString();
    }
    std::vector<int> order(static_cast<size_t>(names.size()));
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(), [&names](int a, int b) { return names.at(a) < names.at(b); });
    QStringList sorted;
    for (int i : order) {
        sorted << names.at(i);
        dates << read.at(i);
    }
    return sorted;
}

// ---- Filter profiles --------------------------------------------------------------------------------------

namespace {

const QString kDateForm = QStringLiteral("d/M/yyyy");
const QString kTimeForm = QStringLiteral("hh:mm:ss");
const QString kDateTimeForm = QStringLiteral("d/M/yyyy hh:mm:ss");

// The two stored texts of a condition's value; a list shorter than two gives empty texts where it ends.
void storedValues(Enum_ProfileColumn column, const QVariant& value, QVariant& first, QVariant& second)
{
    const QVariantList list = value.toList();
    const auto at = [&list](int i) { return i < list.size() ? list.at(i) : QVariant(); };
    switch (column) {
    case PROFILE_COL_RESULT_DATE:
        first = at(0).toDate().toString(kDateForm);
        second = at(1).toDate().toString(kDateForm);
        return;
    case PROFILE_COL_RESULT_TIME:
        first = at(0).toTime().toString(kTimeForm);
        second = at(1).toTime().toString(kTimeForm);
        return;
    case PROFILE_COL_RESULT_DATE_TIME:
        first = at(0).toDateTime().toString(kDateTimeForm);
        second = at(1).toDateTime().toString(kDateTimeForm);
        return;
    default:
        break;
    }
    if (value.type() == QVariant::List || value.type() == QVariant::StringList) {
        first = at(0);
        second = at(1);
    } else {
        first = value;
        second = QString(QLatin1String(""));
    }
}

QVariant readValue(Enum_ProfileColumn column, const QVariant& first, const QVariant& second)
{
    switch (column) {
    case PROFILE_COL_RESULT_DATE:
        return QVariantList{QDate::fromString(first.toString(), kDateForm),
                            QDate::fromString(second.toString(), kDateForm)};
    case PROFILE_COL_RESULT_TIME:
        return QVariantList{QTime::fromString(first.toString(), kTimeForm),
                            QTime::fromString(second.toString(), kTimeForm)};
    case PROFILE_COL_RESULT_DATE_TIME:
        return QVariantList{QDateTime::fromString(first.toString(), kDateTimeForm),
                            QDateTime::fromString(second.toString(), kDateTimeForm)};
    case PROFILE_COL_ZERO_T_ANGLE:
    case PROFILE_COL_A0_TORQUE_RATE:
    case PROFILE_COL_TORQUE_OFFSET:
        return QVariantList{first.toDouble(), second.toDouble()};
    default:
        return first;
    }
}

} // namespace

bool Settings::createNewFilterProfile(const QString& name, int& id)
{
    flushWrites();
    QSqlQuery query(m_dataBase);
    query.prepare(QStringLiteral("INSERT INTO FilterProfile_table (FilterProfile_name) VALUES (:name)"));
    query.bindValue(QStringLiteral(":name"), name);
    if (!query.exec()) {
        SETTINGS_SQL_ERROR(query);
        return false;
    }
    id = query.lastInsertId().toInt();
    return true;
}

bool Settings::updateFilterName(const int& id, const QString& newName)
{
    flushWrites();
    QSqlQuery query(m_dataBase);
    query.prepare(
        QStringLiteral("UPDATE FilterProfile_table SET FilterProfile_name=:newName WHERE FilterProfile_id=:id"));
    query.bindValue(QStringLiteral(":newName"), newName);
    query.bindValue(QStringLiteral(":id"), id);
    if (!query.exec()) {
        SETTINGS_SQL_ERROR(query);
        return false;
    }
    return true;
}

bool Settings::deleteFilterProfile(const int& id)
{
    flushWrites();
    TransactionGuard transaction(m_dataBase);
    QSqlQuery query(m_dataBase);
    const char* const statements[] = {"DELETE FROM Filter_table WHERE Filter_Id=:id",
                                      "DELETE FROM FilterProfile_table WHERE FilterProfile_id=:id"};
    for (const char* statement : statements) {
        query.prepare(QLatin1String(statement));
        query.bindValue(QStringLiteral(":id"), id);
        if (!query.exec()) {
            SETTINGS_SQL_ERROR(query);
            return false;
        }
    }
    emit filterRemoved(id);
    return !transaction.began() || transaction.commit();
}

bool Settings::updateFilter(const int& id, QMap<Enum_ProfileColumn, struct_FilterConfiguration>& conditions)
{
    flushWrites();
    TransactionGuard transaction(m_dataBase);
    QSqlQuery query(m_dataBase);
    query.prepare(QStringLiteral("DELETE FROM Filter_table WHERE Filter_Id=:id"));
    query.bindValue(QStringLiteral(":id"), id);
    if (!query.exec()) {
        SETTINGS_SQL_ERROR(query);
        return false;
    }
    query.prepare(QStringLiteral("INSERT INTO Filter_table VALUES(:Id, :Column, :Type, :apply, :value1, :value2)"));
    for (auto it = conditions.cbegin(); it != conditions.cend(); ++it) {
        QVariant first;
        QVariant second;
        storedValues(it.key(), it.value().value, first, second);
        query.bindValue(QStringLiteral(":Id"), id);
        query.bindValue(QStringLiteral(":Column"), static_cast<int>(it.key()));
        query.bindValue(QStringLiteral(":Type"), static_cast<int>(it.value().valuesType));
        query.bindValue(QStringLiteral(":apply"), static_cast<int>(it.value().applyType));
        query.bindValue(QStringLiteral(":value1"), first);
        query.bindValue(QStringLiteral(":value2"), second);
        if (!query.exec()) {
            SETTINGS_SQL_ERROR(query);
            return false;
        }
    }
    return !transaction.began() || transaction.commit();
}

QMap<Enum_ProfileColumn, struct_FilterConfiguration> Settings::loadFilterProfile(const int& id) const
{
    QMap<Enum_ProfileColumn, struct_FilterConfiguration> conditions;
    QSqlQuery query(m_dataBase);
    query.prepare(QStringLiteral("SELECT Filter_Column_Id, Filter_ValuesType, Filter_ApplyType, Filter_Value1, "
                                 "Filter_Value2 FROM Filter_table WHERE Filter_Id=:id"));
    query.bindValue(QStringLiteral(":id"), id);
    if (!query.exec()) {
        SETTINGS_SQL_ERROR(query);
        return conditions;
    }
    while (query.next()) {
        const auto column = static_cast<Enum_ProfileColumn>(query.value(0).toInt());
        struct_FilterConfiguration condition;
        condition.valuesType = static_cast<Enum_ARG_Types>(query.value(1).toInt());
        condition.applyType = static_cast<Enum_FilterApplication>(query.value(2).toInt());
        condition.value = readValue(column, query.value(3), query.value(4));
        conditions.insert(column, condition);
    }
    return conditions;
}

QMap<QString, int> Settings::filterProfiles() const
{
    QMap<QString, int> profiles;
    QSqlQuery query(m_dataBase);
    if (!query.exec(QStringLiteral("SELECT FilterProfile_id, FilterProfile_name FROM FilterProfile_table"))) {
        SETTINGS_SQL_ERROR(query);
        return profiles;
    }
    while (query.next())
        profiles.insert(query.value(1).toString(), query.value(0).toInt());
    return profiles;
}

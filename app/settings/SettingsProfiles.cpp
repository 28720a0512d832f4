// The custom view profiles and the filter profiles of Settings: read once at load, kept in memory and
// answered from there. A change is the user's save and is told its outcome: its statements go to the writer in
// one transaction, and the change stands in memory only when the file took them (a new filter's id is the one
// the file gives its row), so that no change is reported saved before it is. The changes run one at a time, in
// the order made, and nobody waits for them.
#include "settings/Settings.h"

#include "settings/SettingsSql.h"

#include <QMetaObject>
#include <QPointer>
#include <QSqlRecord>

#include <algorithm>
#include <cmath>
#include <iterator>
#include <numeric>

namespace {

const char* const kSettingsProfilesUnit = "Settings";

// Column and placeholder of each stored member, in the order of the insert statement.
struct ProfileField {
    // Column name in CustomView_ViewParameters, put into the SQL text as it stands: it is neither
    // quoted nor escaped, so it has to be a plain identifier.
    const char* column;
    // The name the value is bound under. It need not resemble the column (ShowStation goes with
    // :workingArea). The statements and profileBindings both take it from here, so a change in the
    // table reaches them together.
    const char* placeholder;
};

// Entry i belongs to the member that flagOf gives for i. The two lists are matched by position
// alone, so an entry added, removed or moved here needs the same change there; otherwise flags are
// stored under another flag's column without any error.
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

// Entry i is the column of bShowValues[i]. Saving takes the column from this table but
// readProfiles takes it from getMeasureColumnName(i), so both have to agree on the order. The
// explicit size refuses an entry too many at compile time, while one too few would leave null
// pointers at the end.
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

// Gives the address of the flag at position i of kFlagFields, so that one loop can read or write
// the flags. For example, i = 2 gives bShowStation, stored in ShowStation. The index is not
// checked: it has to be from 0 to kFlagCount - 1. The pointer lives as long as p.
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

// Taken from the table, 24 at present, so the loops over the flags follow a change of kFlagFields.
// The array in flagOf does not follow by itself.
constexpr int kFlagCount = static_cast<int>(sizeof(kFlagFields) / sizeof(kFlagFields[0]));

// Builds the column list and the placeholder list side by side. SQL pairs them by position, so
// whatever is added to one list has to be added to the other at the same place.
QString insertStatement()
{
    QStringList columns{QStringLiteral("StepSelection")};
    QStringList values{QStringLiteral(":stepSelect")};
    for (const ProfileField& f : kFlagFields) {
        columns << QLatin1String(f.column);
        values << QLatin1String(f.placeholder);
    }
    // The names count from 1 while the member array counts from 0: ShowingTightCode1 and :tCode1
    // hold bShowTightCodes[0].
    for (int i = 1; i <= sCustomViewProfile::kTightCodeCount; ++i) {
        columns << QStringLiteral("ShowingTightCode%1").arg(i);
        values << QStringLiteral(":tCode%1").arg(i);
    }
    for (const ProfileField& f : kMeasureFields) {
        columns << QLatin1String(f.column);
        values << QLatin1String(f.placeholder);
    }
    // The columns that no table above covers. :angle2, :torque2 and :lastModif are bound by
    // profileBindings, :default and :profile by the caller.
    columns << QStringLiteral("Show2Angle") << QStringLiteral("Show2Torque") << QStringLiteral("isDefault")
            << QStringLiteral("Profile") << QStringLiteral("lastModifDate");
    values << QStringLiteral(":angle2") << QStringLiteral(":torque2") << QStringLiteral(":default")
           << QStringLiteral(":profile") << QStringLiteral(":lastModif");
    return QStringLiteral("INSERT INTO CustomView_ViewParameters (") + columns.join(QStringLiteral(", "))
           + QStringLiteral(") VALUES (") + values.join(QStringLiteral(", ")) + QLatin1Char(')');
}

// Sets the same columns as the insert except Profile, which only picks the row: an update cannot
// rename a profile. It uses the insert's placeholders, so the same bindings serve both statements.
QString updateStatement()
{
    QStringList sets{QStringLiteral("StepSelection=:stepSelect")};
    for (const ProfileField& f : kFlagFields)
        sets << QLatin1String(f.column) + QLatin1Char('=') + QLatin1String(f.placeholder);
    // arg replaces both %1 marks with the same number: i = 3 gives ShowingTightCode3=:tCode3.
    for (int i = 1; i <= sCustomViewProfile::kTightCodeCount; ++i)
        sets << QStringLiteral("ShowingTightCode%1=:tCode%1").arg(i);
    for (const ProfileField& f : kMeasureFields)
        sets << QLatin1String(f.column) + QLatin1Char('=') + QLatin1String(f.placeholder);
    sets << QStringLiteral("Show2Angle=:angle2") << QStringLiteral("Show2Torque=:torque2")
         << QStringLiteral("isDefault=:default") << QStringLiteral("lastModifDate=:lastModif");
    return QStringLiteral("UPDATE CustomView_ViewParameters SET ") + sets.join(QStringLiteral(", "))
           + QStringLiteral(" WHERE Profile=:profile");
}

// The stored members of a profile with their placeholders, in the order of the statements.
SettingsWriter::Bindings profileBindings(const sCustomViewProfile& profile)
{
    // flagOf takes a reference it may write through, so a const profile has to be copied before
    // its flags can be read.
    sCustomViewProfile copy = profile;
    SettingsWriter::Bindings bindings{{QStringLiteral(":stepSelect"), profile.iStepSelection}};
    for (int i = 0; i < kFlagCount; ++i)
        bindings << qMakePair(QString(QLatin1String(kFlagFields[i].placeholder)), QVariant(*flagOf(copy, i)));
    // Shifted by one to meet the statements' numbering: element 0 is bound as :tCode1.
    for (int i = 0; i < sCustomViewProfile::kTightCodeCount; ++i)
        bindings << qMakePair(QStringLiteral(":tCode%1").arg(i + 1), QVariant(profile.bShowTightCodes[i]));
    for (int i = 0; i < sCustomViewProfile::kMeasureCount; ++i)
        bindings << qMakePair(QString(QLatin1String(kMeasureFields[i].placeholder)), QVariant(profile.bShowValues[i]));
    // The two columns without a member stay null.
    bindings << qMakePair(QStringLiteral(":angle2"), QVariant(QVariant::Bool))
             << qMakePair(QStringLiteral(":torque2"), QVariant(QVariant::Bool))
             << qMakePair(QStringLiteral(":lastModif"), QVariant(profile.dtLastModifDate));
    // Not yet complete for either statement: :default and :profile are missing, as the mark and
    // the name are not members of the profile. The caller has to add both before the statement is
    // posted.
    return bindings;
}

// The stored members of from into to; the view's own sort and curve selection stay.
void copyStored(const sCustomViewProfile& from, sCustomViewProfile& to)
{
    // A copy for flagOf, which does not take a const profile.
    sCustomViewProfile source = from;
    to.iStepSelection = from.iStepSelection;
    for (int i = 0; i < kFlagCount; ++i)
        *flagOf(to, i) = *flagOf(source, i);
    std::copy(std::begin(from.bShowTightCodes), std::end(from.bShowTightCodes), std::begin(to.bShowTightCodes));
    std::copy(std::begin(from.bShowValues), std::end(from.bShowValues), std::begin(to.bShowValues));
    to.dtLastModifDate = from.dtLastModifDate;
}

// Changes the mark alone, so moving the default from one profile to another leaves the
// modification date of both as it was. It reaches every row of the name.
SettingsWriter::Statement markStatement(const QString& name, bool isDefault)
{
    return {QStringLiteral("UPDATE CustomView_ViewParameters SET isDefault=:def WHERE Profile=:prof"),
            {{QStringLiteral(":def"), isDefault}, {QStringLiteral(":prof"), name}}};
}

} // namespace

void Settings::readProfiles()
{
    // Emptied first, so that a second read replaces the lists instead of adding to them. A query
    // that fails below leaves its own list empty, and the errors are logged.
    m_viewProfiles.clear();
    m_filterProfiles.clear();
    m_filterConditions.clear();
    QSqlQuery query(m_dataBase);
    if (!query.exec(QStringLiteral("SELECT * FROM CustomView_ViewParameters"))) {
        SETTINGS_SQL_ERROR(query);
    } else {
        while (query.next()) {
            const QSqlRecord row = query.record();
            // A column that is null or absent from the row gives an invalid or null value, which
            // toBool turns into false. Such a flag therefore reads as not shown.
            const auto flag = [&row](const QString& column) { return row.value(column).toBool(); };
            StoredViewProfile stored;
            stored.name = row.value(QStringLiteral("Profile")).toString();
            stored.isDefault = flag(QStringLiteral("isDefault"));
            sCustomViewProfile& profile = stored.profile;
            profile.iStepSelection = row.value(getColumnName(0)).toInt();
            // Reads by the same table that the statements are built from, so a flag comes back
            // from the column it was stored in.
            for (int i = 0; i < kFlagCount; ++i)
                *flagOf(profile, i) = flag(QLatin1String(kFlagFields[i].column));
            for (int i = 0; i < sCustomViewProfile::kTightCodeCount; ++i)
                profile.bShowTightCodes[i] = flag(getColumnName(23 + i));
            for (int i = 0; i < sCustomViewProfile::kMeasureCount; ++i)
                profile.bShowValues[i] = flag(getMeasureColumnName(i));
            profile.dtLastModifDate = row.value(getColumnName(55)).toDateTime();
            m_viewProfiles << stored;
        }
    }
    if (!query.exec(QStringLiteral("SELECT FilterProfile_id, FilterProfile_name FROM FilterProfile_table"))) {
        SETTINGS_SQL_ERROR(query);
    } else {
        // Filled by storedId. The value counts only when the call returned true, hence the test
        // before each use.
        int id = 0;
        while (query.next()) {
            if (storedId(query.value(0).toLongLong(), id))
                m_filterProfiles.insert(id, query.value(1).toString());
            else
                APP_WARNING("Settings", QStringLiteral("Filter profile id %1 is past the int's range: left out")
                                            .arg(query.value(0).toLongLong()));
        }
    }
    if (!query.exec(QStringLiteral("SELECT Filter_Id, Filter_Column_Id, Filter_ValuesType, Filter_ApplyType, "
                                   "Filter_Value1, Filter_Value2 FROM Filter_table"))) {
        SETTINGS_SQL_ERROR(query);
        // The filter profiles read above stay available, without conditions.
        return;
    }
    int id = 0;
    while (query.next()) {
        // A condition of a profile left out goes with it.
        if (storedId(query.value(0).toLongLong(), id))
            m_filterConditions[id] << StoredCondition{storedInt(query.value(1)), storedInt(query.value(2)),
                                                      storedInt(query.value(3)), query.value(4), query.value(5)};
    }
}

// Gives the first profile with exactly this name, case included, or null. The pointer leads into
// m_viewProfiles: use it before the list is changed or replaced.
const Settings::StoredViewProfile* Settings::findViewProfile(const QString& name) const
{
    for (const StoredViewProfile& stored : m_viewProfiles)
        if (stored.name == name)
            return &stored;
    return nullptr;
}

bool Settings::profileExist(const QString& name) const
{
    return findViewProfile(name) != nullptr;
}

// Fills profile from memory, without a query. An unknown name returns false and leaves profile as
// it was. A known name overwrites the stored members only, so the view keeps its own sort and
// curve selection.
bool Settings::loadProfile(const QString& name, sCustomViewProfile& profile)
{
    // An empty name asks for the defaults. The whole object is reset here, including the members
    // that copyStored would leave alone; the modification date alone is carried over.
    if (name.isEmpty()) {
        const QDateTime kept = profile.dtLastModifDate;
        profile = sCustomViewProfile();
        profile.dtLastModifDate = kept;
        return true;
    }
    const StoredViewProfile* stored = findViewProfile(name);
    if (!stored)
        return false;
    copyStored(stored->profile, profile);
    return true;
}

// Makes the callback fit to be called without further checks: a missing one becomes a function
// that does nothing, and one with a context is dropped once that object is destroyed. Without a
// context it is called in any case, so whatever it captured has to live until the outcome.
Settings::Saved Settings::guarded(QObject* context, Saved saved)
{
    if (!saved)
        return [](bool) {};
    if (!context)
        return saved;
    // Becomes null when the context is destroyed, which may happen between the request and the
    // outcome. A plain pointer would be left dangling then.
    QPointer<QObject> alive(context);
    return [alive, saved](bool stored) {
        if (alive)
            saved(stored);
    };
}

// The same guard for the callback that also receives the new id.
Settings::Created Settings::guarded(QObject* context, Created created)
{
    if (!created)
        return [](bool, int) {};
    if (!context)
        return created;
    QPointer<QObject> alive(context);
    return [alive, created](bool stored, int id) {
        if (alive)
            created(stored, id);
    };
}

// Starts the change at once, inside this call, when none is running; otherwise it waits behind
// those queued before. Changes run one by one because each builds its statements and its new list
// from memory, which has to show the outcome of the one before: two saves in a row, for instance,
// must not both find the list without a default.
void Settings::queueProfileChange(std::function<void()> change)
{
    m_profileChanges.push_back(std::move(change));
    if (!m_profileChangeRunning)
        startNextProfileChange();
}

void Settings::startNextProfileChange()
{
    if (m_profileChanges.empty())
        return;
    // Taken out of the queue before it runs, so that the queue holds only waiting changes while
    // the change is at work.
    std::function<void()> change = std::move(m_profileChanges.front());
    m_profileChanges.pop_front();
    // Stays set until the outcome in storeProfileChange clears it. Each change therefore has to
    // end in one call of storeProfileChange, even when it has nothing to store: a change that
    // returned without it would hold up those behind it for good.
    m_profileChangeRunning = true;
    change();
}

// Posts the statements of the running change and, at the outcome, calls stored, then starts the
// next change. stored is where memory is brought up to date, so it has to come before the next
// change, which reads that memory. An empty list of statements stands for a refusal and ends with
// false.
void Settings::storeProfileChange(const SettingsWriter::Statements& statements, ChangeStored stored)
{
    // Shared by the transaction, which receives it to report the inserted row's id, and the
    // outcome, which reads it. It stays 0 if nothing fills it, so the id means something only
    // after a successful insert.
    auto insertedId = std::make_shared<qlonglong>(0);
    // Remembers whether profileChangeWaits(true) was sent, so that the outcome sends the closing
    // false exactly when there was a start.
    auto waited = std::make_shared<bool>(false);
    SettingsWriter::Outcome outcome = [this, stored = std::move(stored), insertedId, waited](bool done) {
        // The change is over before its caller hears of it: a change the caller makes then waits its turn.
        m_profileChangeRunning = false;
        // May queue and start a further change, since the flag is already clear.
        // queueProfileChange takes the oldest waiting change first, so the order holds even then.
        stored(done, *insertedId);
        if (*waited)
            emit profileChangeWaits(false);
        // If the callback above has set a change going, starting another here would run two at a
        // time. That change's own outcome goes on with the queue.
        if (!m_profileChangeRunning)
            startNextProfileChange();
    };
    // The running flag stays set until the queued call arrives, so changes made in the meantime
    // wait as they would with a writer.
    if (!m_writer) {
        // No file to store in: refused, on a later turn as any outcome.
        QMetaObject::invokeMethod(
            this, [outcome] { outcome(false); }, Qt::QueuedConnection);
        return;
    }
    // A change refused before its statements goes through the writer too, so that its outcome keeps its turn.
    if (statements.isEmpty())
        m_writer->post([](QSqlDatabase&) { return false; }, std::move(outcome));
    else
        m_writer->post(SettingsWriter::transaction(statements, insertedId), std::move(outcome),
                       SettingsWriter::whatOf(statements), [this, waited] {
                           *waited = true;
                           emit profileChangeWaits(true);
                       });
}

// Expects m_viewProfiles already edited to the wanted state, with before as it was ahead of the
// edits. It keeps the edited list aside, puts the old one back and installs the edited one on
// success. After a failure there is nothing to undo. Installing a whole list loses no other
// change, because no second one runs in between.
void Settings::storeViewProfiles(const QList<StoredViewProfile>& before, const SettingsWriter::Statements& statements,
                                 std::function<void()> emitStored, Saved saved)
{
    // The profiles in memory stay those of the file until it took the change.
    QList<StoredViewProfile> after = m_viewProfiles;
    m_viewProfiles = before;
    storeProfileChange(statements, [this, after, emitStored, saved](bool stored, qlonglong) {
        if (stored) {
            // Memory comes first, then the signal, then the caller's callback: both may ask for
            // profiles or make another change, and have to find the new list.
            m_viewProfiles = after;
            if (emitStored)
                emitStored();
        }
        saved(stored);
    });
}

// Gives the signal as a function to be run once the file took the change. An empty name makes it
// silent, which is how the callers say that no profile was replaced.
std::function<void()> Settings::deletedNotice(const QString& name)
{
    return [this, name] {
        if (!name.isEmpty())
            emit profileDeleted(name);
    };
}

void Settings::saveCustomViewProfile(const QString& name, bool isDefault, const sCustomViewProfile& profile,
                                     QObject* context, Saved saved)
{
    // The guard is made now, while the context is sure to exist; the change itself may run much
    // later. Name and profile are captured by value for the same reason.
    queueProfileChange([this, name, isDefault, profile, saved = guarded(context, std::move(saved))] {
        // Saving over a name deletes the old row first: both go in one transaction, so a failed insert keeps the
        // profile that was there.
        const QList<StoredViewProfile> before = m_viewProfiles;
        SettingsWriter::Statements statements;
        // Edits m_viewProfiles and adds the matching statements in the same order. The edit is
        // provisional, and storeViewProfiles takes it back until the file has answered.
        const bool replaced = addViewProfile(name, isDefault, profile, statements);
        storeViewProfiles(before, statements, deletedNotice(replaced ? name : QString()), saved);
    });
}

// Adds a profile, replacing one of the same name, and returns whether there was one. With A as
// default and B, saving B as default gives three statements: delete B, unmark A, insert B marked.
// Saving A without asking for the mark gives: delete A, mark B, insert A unmarked.
bool Settings::addViewProfile(const QString& name, bool isDefault, const sCustomViewProfile& profile,
                              SettingsWriter::Statements& statements)
{
    const bool replaced = profileExist(name);
    if (replaced)
        removeViewProfile(name, statements);
    // The first profile takes the mark whatever it asks; a later one only when it asks.
    bool mark = true;
    // Searched after the removal, as that may just have passed the mark to another profile. If the
    // removed profile was the only one, nobody holds the mark and the new row takes it.
    const auto holder = std::find_if(m_viewProfiles.cbegin(), m_viewProfiles.cend(),
                                     [](const StoredViewProfile& stored) { return stored.isDefault; });
    if (holder != m_viewProfiles.cend()) {
        if (isDefault)
            setDefaultMark(holder->name, false, statements);
        else
            mark = false;
    }
    StoredViewProfile added;
    added.name = name;
    added.isDefault = mark;
    // Copies the stored members only, so the entry in memory equals what a load would give,
    // without the sort and curve selection of the view that saved it.
    copyStored(profile, added.profile);
    m_viewProfiles << added;
    SettingsWriter::Bindings bindings = profileBindings(profile);
    bindings << qMakePair(QStringLiteral(":default"), QVariant(mark))
             << qMakePair(QStringLiteral(":profile"), QVariant(name));
    // Comes after the delete of the old row and the change of marks, which the statements before
    // it have done.
    statements << SettingsWriter::Statement{insertStatement(), bindings};
    return replaced;
}

// Changes the row in place instead of deleting and inserting, so no profileDeleted is sent. Once
// the file took it, profileUpdated tells the views to load the profile again if they show it.
void Settings::updateCustomViewProfile(const QString& name, bool isDefault, const sCustomViewProfile& profile,
                                       QObject* context, Saved saved)
{
    queueProfileChange([this, name, isDefault, profile, saved = guarded(context, std::move(saved))] {
        // Shares its data with m_viewProfiles until the first edit, which makes the list copy
        // itself. The edits below therefore do not reach before.
        const QList<StoredViewProfile> before = m_viewProfiles;
        SettingsWriter::Statements statements;
        // The old holder is unmarked ahead of the update. When the holder is the named profile
        // itself, its mark is cleared and then set again by the update, so it ends marked.
        const auto holder = std::find_if(m_viewProfiles.cbegin(), m_viewProfiles.cend(),
                                         [](const StoredViewProfile& stored) { return stored.isDefault; });
        if (holder != m_viewProfiles.cend() && isDefault)
            setDefaultMark(holder->name, false, statements);
        // Every row of the name, none for a name without a row.
        for (StoredViewProfile& stored : m_viewProfiles) {
            if (stored.name != name)
                continue;
            copyStored(profile, stored.profile);
            stored.isDefault = isDefault;
        }
        SettingsWriter::Bindings bindings = profileBindings(profile);
        bindings << qMakePair(QStringLiteral(":default"), QVariant(isDefault))
                 << qMakePair(QStringLiteral(":profile"), QVariant(name));
        statements << SettingsWriter::Statement{updateStatement(), bindings};
        storeViewProfiles(
            before, statements, [this, name] { emit profileUpdated(name); }, saved);
    });
}

// An unknown name counts as not default. removeViewProfile relies on this: deleting a name without
// a profile passes no mark on.
bool Settings::viewProfileIsDefault(const QString& name) const
{
    const StoredViewProfile* stored = findViewProfile(name);
    if (!stored) {
        APP_DEBUG(kSettingsProfilesUnit, QStringLiteral("Profile doesn't exist"));
        return false;
    }
    return stored->isDefault;
}

// Call it when the holder of the mark has left the list. Names are compared as UTF-8 bytes, so
// capitals precede small letters: of "alpha" and "Zeta" the heir is "Zeta". An empty list has no
// heir and adds no statement; the next profile added then takes the mark.
void Settings::passDefaultMark(SettingsWriter::Statements& statements)
{
    // The heir is the first remaining profile by name, so the choice does not depend on storage order.
    const auto heir = std::min_element(
        m_viewProfiles.cbegin(), m_viewProfiles.cend(),
        [](const StoredViewProfile& a, const StoredViewProfile& b) { return a.name.toUtf8() < b.name.toUtf8(); });
    if (heir != m_viewProfiles.cend())
        setDefaultMark(heir->name, true, statements);
}

// Changes memory and adds the matching statement, so the two stay in step. The name is taken by
// value because callers pass the name of an entry of the very list that is edited here.
void Settings::setDefaultMark(QString name, bool isDefault, SettingsWriter::Statements& statements)
{
    for (StoredViewProfile& stored : m_viewProfiles)
        if (stored.name == name)
            stored.isDefault = isDefault;
    statements << markStatement(name, isDefault);
}

void Settings::removeViewProfile(const QString& name, SettingsWriter::Statements& statements)
{
    // Asked before the erase: afterwards the name would not be found and the answer would be
    // false, leaving the remaining profiles without a default.
    const bool wasDefault = viewProfileIsDefault(name);
    m_viewProfiles.erase(std::remove_if(m_viewProfiles.begin(), m_viewProfiles.end(),
                                        [&name](const StoredViewProfile& stored) { return stored.name == name; }),
                         m_viewProfiles.end());
    statements << SettingsWriter::Statement{QStringLiteral("DELETE FROM CustomView_ViewParameters WHERE Profile=:prof"),
                                            {{QStringLiteral(":prof"), name}}};
    // The delete is already in the list, so the heir is marked after the old holder's row has
    // gone.
    if (wasDefault)
        passDefaultMark(statements);
}

void Settings::renameCustomViewProfile(const QString& oldName, const QString& newName,
                                       const sCustomViewProfile& profile, QObject* context, Saved saved)
{
    queueProfileChange([this, oldName, newName, profile, saved = guarded(context, std::move(saved))] {
        // The delete and the save go in one transaction: a failed save keeps the profile under its old name.
        const QList<StoredViewProfile> before = m_viewProfiles;
        // Also read before the removal, for addViewProfile has to be told whether the new name
        // takes the mark over.
        const bool wasDefault = viewProfileIsDefault(oldName);
        SettingsWriter::Statements statements;
        removeViewProfile(oldName, statements);
        // With A as default and B, renaming A to C gives: delete A, mark B, unmark B, insert C
        // marked. The mark visits B only within the transaction and ends on C. When both names are
        // equal the old row has already gone, so nothing counts as replaced and no profileDeleted
        // is sent.
        const bool replaced = addViewProfile(newName, wasDefault, profile, statements);
        storeViewProfiles(before, statements, deletedNotice(replaced ? newName : QString()), saved);
    });
}

void Settings::deleteCustomViewProfile(const QString& name, QObject* context, Saved saved)
{
    queueProfileChange([this, name, saved = guarded(context, std::move(saved))] {
        const QList<StoredViewProfile> before = m_viewProfiles;
        SettingsWriter::Statements statements;
        removeViewProfile(name, statements);
        storeViewProfiles(before, statements, deletedNotice(name), saved);
    });
}

QStringList Settings::CustomViewprofiles(QString& defaultName)
{
    QList<QDateTime> dates;
    return CustomViewprofiles(defaultName, dates);
}

// Gives the names sorted and their dates in the same order. The dates are appended to the list
// passed in, so they match the names by index only when it arrives empty. defaultName ends empty
// when no profile is marked.
QStringList Settings::CustomViewprofiles(QString& defaultName, QList<QDateTime>& dates)
{
    defaultName.clear();
    // Positions are sorted instead of profiles, so that names and dates can be read in one order
    // without moving m_viewProfiles. Being stable, the sort keeps entries of equal name in their
    // stored order.
    std::vector<int> order(static_cast<size_t>(m_viewProfiles.size()));
    std::iota(order.begin(), order.end(), 0);
    for (const StoredViewProfile& stored : m_viewProfiles)
        if (stored.isDefault)
            defaultName = stored.name;
    std::stable_sort(order.begin(), order.end(),
                     [this](int a, int b) { return m_viewProfiles.at(a).name < m_viewProfiles.at(b).name; });
    QStringList sorted;
    for (int i : order) {
        sorted << m_viewProfiles.at(i).name;
        dates << m_viewProfiles.at(i).profile.dtLastModifDate;
    }
    return sorted;
}

// ---- Filter profiles --------------------------------------------------------------------------------------

namespace {

// These forms are the storage format: storedValues writes with them and readValue parses with
// them. 5 March 2021 is stored as 5/3/2021. After a change of form, texts already stored would no
// longer parse and would come back as invalid dates.
const QString kDateForm = QStringLiteral("d/M/yyyy");
// Whole seconds only: the milliseconds of a time are lost when it is stored.
const QString kTimeForm = QStringLiteral("hh:mm:ss");
const QString kDateTimeForm = QStringLiteral("d/M/yyyy hh:mm:ss");

// The two stored texts of a condition's value; a list shorter than two gives empty texts where it ends.
void storedValues(Enum_ProfileColumn column, const QVariant& value, QVariant& first, QVariant& second)
{
    // A value that is not a list gives an empty list here. The date and time columns then get
    // empty texts, as an invalid date or time has no text.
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
    // The two ends of a range go into the two texts, and elements past the second are not stored.
    // A single value takes the first text alone.
    if (value.type() == QVariant::List || value.type() == QVariant::StringList) {
        first = at(0);
        second = at(1);
    } else {
        first = value;
        second = QString(QLatin1String(""));
    }
}

// Turns the two stored texts back into the value of a condition. Date, time and number ranges come
// back as a list of two, any other column as its first text alone. A text that does not parse
// gives an invalid date or time.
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
        // The texts are turned back into numbers here; one that is no number, or a null, gives 0.
        return QVariantList{first.toDouble(), second.toDouble()};
    default:
        return first;
    }
}

// What a TEXT column gives back for a bound value, as the file converts it: numbers become their text (a real
// one always with its decimal point, to fifteen digits), a null stays null and a blob a blob.
QVariant asStoredText(const QVariant& value)
{
    if (value.isNull())
        return QVariant(QVariant::String);
    switch (value.type()) {
    case QVariant::ByteArray:
        return value;
    case QVariant::Bool:
    case QVariant::Int:
    case QVariant::UInt:
    case QVariant::LongLong:
    case QVariant::ULongLong:
        // Goes through an integer so that a bool becomes 1 or 0, where its own toString would give
        // true or false.
        return QString::number(value.toLongLong());
    case QVariant::Double: {
        const double number = value.toDouble();
        // A NaN has no text and is kept as null.
        if (std::isnan(number))
            return QVariant(QVariant::String);
        if (std::isinf(number))
            return number < 0 ? QStringLiteral("-Inf") : QStringLiteral("Inf");
        const QString text = QString::number(number, 'g', 15);
        const int exponent = text.indexOf(QLatin1Char('e'));
        QString mantissa = exponent < 0 ? text : text.left(exponent);
        // Whole numbers come out of the 'g' format without a point: 3 becomes 3.0, while 2.5 stays
        // as it is.
        if (!mantissa.contains(QLatin1Char('.')))
            mantissa += QStringLiteral(".0");
        // The exponent goes back behind the completed mantissa: 1e+20 is split into 1 and e+20 and
        // becomes 1.0e+20.
        return exponent < 0 ? mantissa : mantissa + text.mid(exponent);
    }
    default:
        return value.toString();
    }
}

} // namespace

// Unlike the view profiles, nothing is prepared in memory, since the key is not known until the
// row exists. The callback gets the new id, or false and -1 if the creation failed.
void Settings::createNewFilterProfile(const QString& name, QObject* context, Created created)
{
    queueProfileChange([this, name, created = guarded(context, std::move(created))] {
        // The file gives the id within the insert's own write: another writer of the file never gets the same one.
        storeProfileChange({{QStringLiteral("INSERT INTO FilterProfile_table (FilterProfile_name) VALUES (:name)"),
                             {{QStringLiteral(":name"), name}}}},
                           [this, name, created](bool stored, qlonglong newId) {
                               // An id past the int's range (the file's ids reached it) names no profile of ours:
                               // the row stays in the file, left out as at a load, and the creation fails.
                               int id = -1;
                               if (stored && !storedId(newId, id)) {
                                   APP_WARNING(
                                       "Settings",
                                       QStringLiteral("New filter profile id %1 is past the int's range").arg(newId));
                                   stored = false;
                                   id = -1;
                               }
                               // The entry is made before the callback, so the caller can at once
                               // fill the new profile through updateFilter, which refuses an id
                               // not in this map.
                               if (stored)
                                   m_filterProfiles.insert(id, name);
                               created(stored, id);
                           });
    });
}

void Settings::updateFilterName(int id, const QString& newName, QObject* context, Saved saved)
{
    queueProfileChange([this, id, newName, saved = guarded(context, std::move(saved))] {
        storeProfileChange(
            {{QStringLiteral("UPDATE FilterProfile_table SET FilterProfile_name=:newName WHERE FilterProfile_id=:id"),
              {{QStringLiteral(":newName"), newName}, {QStringLiteral(":id"), id}}}},
            [this, id, newName, saved](bool stored, qlonglong) {
                // Looked up with find, because the index operator would add a profile that the
                // file does not have when the id is unknown.
                const auto profile = m_filterProfiles.find(id);
                if (stored && profile != m_filterProfiles.end())
                    *profile = newName;
                saved(stored);
            });
    });
}

void Settings::deleteFilterProfile(int id, QObject* context, Saved saved)
{
    queueProfileChange([this, id, saved = guarded(context, std::move(saved))] {
        // The conditions go first, so that no condition is left without its profile.
        storeProfileChange(
            {{QStringLiteral("DELETE FROM Filter_table WHERE Filter_Id=:id"), {{QStringLiteral(":id"), id}}},
             {QStringLiteral("DELETE FROM FilterProfile_table WHERE FilterProfile_id=:id"),
              {{QStringLiteral(":id"), id}}}},
            [this, id, saved](bool stored, qlonglong) {
                // Conditions and profile leave memory only after both deletes were stored, and
                // before the signal, so whoever answers it no longer finds the id.
                if (stored) {
                    m_filterConditions.remove(id);
                    m_filterProfiles.remove(id);
                    emit filterRemoved(id);
                }
                saved(stored);
            });
    });
}

// Replaces the whole set of conditions: the old rows are deleted and the new ones inserted in one
// transaction, so a failure keeps the old set. An empty map just clears the conditions.
void Settings::updateFilter(int id, const QMap<Enum_ProfileColumn, struct_FilterConfiguration>& conditions,
                            QObject* context, Saved saved)
{
    queueProfileChange([this, id, conditions, saved = guarded(context, std::move(saved))] {
        // A condition belongs to a stored profile (foreign key): one for another id is refused, and nothing
        // changes.
        if (!conditions.isEmpty() && !m_filterProfiles.contains(id)) {
            // The empty statement list ends in failure by way of storeProfileChange, which a
            // change has to call even when refused, or the queue would not go on.
            storeProfileChange({}, [saved](bool, qlonglong) { saved(false); });
            return;
        }
        SettingsWriter::Statements statements{
            {QStringLiteral("DELETE FROM Filter_table WHERE Filter_Id=:id"), {{QStringLiteral(":id"), id}}}};
        // The conditions as a load would read them back, ready to replace those in memory without
        // another query.
        QList<StoredCondition> kept;
        for (auto it = conditions.cbegin(); it != conditions.cend(); ++it) {
            QVariant first;
            QVariant second;
            storedValues(it.key(), it.value().value, first, second);
            // The enums are stored as their numbers, so giving an existing enumerator another
            // number would change the meaning of rows already in the file.
            const int column = static_cast<int>(it.key());
            const int valuesType = static_cast<int>(it.value().valuesType);
            const int applyType = static_cast<int>(it.value().applyType);
            // Memory takes the text form while the statement below binds the original values: a
            // number 3.0 has to be kept as the text 3.0, just as it would come back from the file.
            kept << StoredCondition{column, valuesType, applyType, asStoredText(first), asStoredText(second)};
            // The insert names no columns, so its values go by the column order of Filter_table. A
            // column added to or moved in that table has to be followed here.
            statements << SettingsWriter::Statement{
                QStringLiteral("INSERT INTO Filter_table VALUES(:Id, :Column, :Type, :apply, :value1, :value2)"),
                {{QStringLiteral(":Id"), id},
                 {QStringLiteral(":Column"), column},
                 {QStringLiteral(":Type"), valuesType},
                 {QStringLiteral(":apply"), applyType},
                 {QStringLiteral(":value1"), first},
                 {QStringLiteral(":value2"), second}}};
        }
        storeProfileChange(statements, [this, id, kept, saved](bool stored, qlonglong) {
            if (stored) {
                // Leaves no empty list behind, so a profile without conditions looks the same as
                // after a load.
                if (kept.isEmpty())
                    m_filterConditions.remove(id);
                else
                    m_filterConditions.insert(id, kept);
            }
            saved(stored);
        });
    });
}

// Builds the conditions from memory at each call, so the caller may change the result freely. An
// unknown id gives an empty map, the same as a profile without conditions.
QMap<Enum_ProfileColumn, struct_FilterConfiguration> Settings::loadFilterProfile(const int& id) const
{
    QMap<Enum_ProfileColumn, struct_FilterConfiguration> conditions;
    for (const StoredCondition& stored : m_filterConditions.value(id)) {
        const auto column = static_cast<Enum_ProfileColumn>(stored.column);
        struct_FilterConfiguration condition;
        condition.valuesType = static_cast<Enum_ARG_Types>(stored.valuesType);
        condition.applyType = static_cast<Enum_FilterApplication>(stored.applyType);
        condition.value = readValue(column, stored.value1, stored.value2);
        // One condition per column: if the file holds several rows for the same column, the last
        // one read replaces the others.
        conditions.insert(column, condition);
    }
    return conditions;
}

// Turns the map round, from name to id. Names need not be unique here: two profiles of one name
// leave a single entry, with the id of the one visited last.
QMap<QString, int> Settings::filterProfiles() const
{
    QMap<QString, int> profiles;
    for (auto it = m_filterProfiles.cbegin(); it != m_filterProfiles.cend(); ++it)
        profiles.insert(it.value(), it.key());
    return profiles;
}

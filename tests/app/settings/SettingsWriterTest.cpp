// The settings object's writes off the GUI thread, over a real settings file that another connection holds
// locked: a change returns at once and is read back from the object, the file takes the changes in their order
// once the lock goes, and the end of the object waits for every queued change.
#include "SettingsTestSupport.h"

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QUuid>

#include <condition_variable>
#include <mutex>
#include <thread>

namespace {

using settingstest::LoadedSettings;

// A connection of its own that holds the write lock of the file while it lives (readers may still read).
class WriteLock {
public:
    explicit WriteLock(const QString& file) : m_name(QUuid::createUuid().toString())
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_name);
        db.setDatabaseName(file);
        EXPECT_TRUE(db.open()) << db.lastError().text().toStdString();
        QSqlQuery begin(db);
        EXPECT_TRUE(begin.exec(QStringLiteral("BEGIN IMMEDIATE"))) << begin.lastError().text().toStdString();
    }
    ~WriteLock()
    {
        {
            QSqlDatabase db = QSqlDatabase::database(m_name);
            QSqlQuery(db).exec(QStringLiteral("ROLLBACK"));
            db.close();
        }
        QSqlDatabase::removeDatabase(m_name);
    }
    WriteLock(const WriteLock&) = delete;
    WriteLock& operator=(const WriteLock&) = delete;

    // What the file holds while locked, through the locking connection.
    QVariant value(const QString& statement) const
    {
        QSqlQuery query(QSqlDatabase::database(m_name));
        return query.exec(statement) && query.next() ? query.value(0) : QVariant();
    }

private:
    QString m_name;
};

const QByteArray kGeometry("\x01\x00g", 3);
const QByteArray kState("\x02\x00s", 3);

TEST(SettingsWriter, ChangesReturnWhileTheFileIsLockedAndReachItOnceItIsFree)
{
    LoadedSettings settings;
    const struct {
        const char* name;
        std::function<void(Settings*)> change;
        std::function<QVariant(Settings*)> inMemory;
        const char* statement;
        QVariant changed;
    } cases[] = {
        {"default layout", [](Settings* s) { s->setDefaultLayout(kGeometry, kState); },
         [](Settings* s) {
             return QVariant(QString::fromLatin1((s->getDefaultGeometry() + s->getDefaultState()).toHex()));
         },
         "SELECT lower(hex(soft_DefaultWinGeom) || hex(soft_DefaultWinstate)) FROM SoftParameters",
         QString::fromLatin1((kGeometry + kState).toHex())},
        {"page size", [](Settings* s) { s->changePageSizeIndex(3); },
         [](Settings* s) { return QVariant(s->getPageSizeIndex()); }, "SELECT soft_pageSizeIndex FROM SoftParameters",
         3},
        {"torque unit", [](Settings* s) { s->changeUnit(UNIT_TYPE_TORQUE, UNIT_FT_LB); },
         [](Settings* s) { return QVariant(static_cast<int>(s->getUnitByType(UNIT_TYPE_TORQUE))); },
         "SELECT Unit_unit FROM UnitParameters WHERE Unit_type=2", static_cast<int>(UNIT_FT_LB)},
        {"date format", [](Settings* s) { s->addDateFormat(QStringLiteral("yy~MM")); },
         [](Settings* s) { return QVariant(s->getDateFormats().last()); },
         "SELECT format_date FROM DateFormat ORDER BY rowid DESC LIMIT 1", QStringLiteral("yy~MM")},
        {"column",
         [](Settings* s) { s->changeHeader(QStringLiteral("psetTightResultView"), QStringLiteral("Tool"), false); },
         [](Settings* s) {
             return QVariant(s->getViewVisibility(QStringLiteral("psetTightResultView"), QStringLiteral("Tool")));
         },
         "SELECT Tool FROM ColumnParameters WHERE View_type='psetTightResultView'", 1},
        {"recent file", [](Settings* s) { s->addRecentFile(QStringLiteral("/data/r.db")); },
         [](Settings* s) { return QVariant(s->getLastLoadedDB()); }, "SELECT soft_lastDBLoaded FROM SoftParameters",
         QStringLiteral("/data/r.db")},
    };
    {
        const WriteLock lock(settings.file());
        for (const auto& c : cases) {
            const QVariant before = lock.value(QLatin1String(c.statement));
            ASSERT_NE(before, c.changed) << c.name;
            c.change(settings.get());
            EXPECT_EQ(c.inMemory(settings.get()), c.changed) << c.name;
            EXPECT_EQ(lock.value(QLatin1String(c.statement)), before) << c.name << ": written while locked";
        }
    }
    for (const auto& c : cases)
        EXPECT_EQ(settings.select(QLatin1String(c.statement)), QVariantList{c.changed}) << c.name;
}

TEST(SettingsWriter, TheEndWaitsForEveryQueuedChangeInItsOrder)
{
    apptest::DataFolder folder;
    Settings* settings = Settings::getInstance();
    settings->load();
    const QString file = Settings::dataBasePath();

    // The lock is held on a thread of its own until a moment after the end of the object has begun.
    std::mutex mutex;
    std::condition_variable changed;
    bool locked = false;
    std::thread holder([&] {
        const WriteLock lock(file);
        {
            std::lock_guard<std::mutex> guard(mutex);
            locked = true;
        }
        changed.notify_all();
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
    });
    {
        std::unique_lock<std::mutex> guard(mutex);
        changed.wait(guard, [&] { return locked; });
    }
    for (int index : {1, 2, 3})
        settings->changePageSizeIndex(index);
    settings->addTimeFormat(QStringLiteral("a"));
    settings->deleteTimeFormat(QStringLiteral("a"));
    settings->addTimeFormat(QStringLiteral("b"));
    settings->changeUnit(UNIT_TYPE_TORQUE, UNIT_FT_LB);
    settings->changeUnit(UNIT_TYPE_TORQUE, UNIT_N_CM);
    settings->addRecentFile(QStringLiteral("/x/1.db"));
    settings->addRecentFile(QStringLiteral("/x/2.db"));
    settings->setLastLoadedIsDefaultDB();
    Settings::deleteInstance();
    holder.join();

    const struct {
        const char* statement;
        QVariantList stored;
    } cases[] = {
        {"SELECT soft_pageSizeIndex FROM SoftParameters", {3}},
        {"SELECT format_time FROM TimeFormat", {QStringLiteral("HH:mm:ss"), QStringLiteral("b")}},
        {"SELECT Unit_unit FROM UnitParameters WHERE Unit_type=2", {static_cast<int>(UNIT_N_CM)}},
        {"SELECT soft_lastFileLoaded FROM SoftParameters", {QStringLiteral("/x/1.db;/x/2.db")}},
        {"SELECT soft_lastDBLoaded FROM SoftParameters", {QString(QLatin1String(""))}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(apptest::selectColumn(file, QLatin1String(c.statement)), c.stored) << c.statement;
}

} // namespace

// StationLookup: the scan's station look-up on the GUI thread's connection.
#include "database/StationLookup.h"

#include "database/Datas.h"
#include "utils/AppLog.h"

#include <QSqlDatabase>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

namespace {

const char* const kStationLookupUnit = "StationLookup";

const QString kStationLookupStatement = QStringLiteral(
    "SELECT ctrl_uniqueIdentifier FROM Controllers_table WHERE ctrl_serial=:cSerial AND ctrl_MAC=''");

} // namespace

StationLookup::StationLookup() = default;

StationLookup::~StationLookup() = default;

bool StationLookup::prepare()
{
    itsQuery.reset();
    itsDriver.clear();
    itsReady = false;
    QSqlDatabase* db = Datas::getInstance()->getDataBase();
    if (!db || !db->isValid() || !db->isOpen())
        return false;
    itsQuery.reset(Datas::getInstance()->createQuery(false));
    if (!itsQuery)
        return false;
    itsDriver = db->driver();
    itsReady = itsQuery->prepare(kStationLookupStatement);
    if (!itsReady)
        APP_WARNING(kStationLookupUnit,
                    QStringLiteral("Look-up of docking stations not prepared: ") + itsQuery->lastError().text());
    return true;
}

bool StationLookup::find(const QString& serial, bool& found, int& controllerId)
{
    found = false;
    if (!itsQuery)
        return false;
    // The scan's turns let another file be loaded: its connection replaced the one of the statement.
    QSqlDatabase* db = Datas::getInstance()->getDataBase();
    QSqlDriver* driver = db && db->isValid() && db->isOpen() ? db->driver() : nullptr;
    if ((itsDriver.isNull() || itsDriver.data() != driver) && !prepare())
        return false;
    // A statement that SQLite refused is prepared again (another program's lock may have gone since).
    if (!itsReady)
        itsReady = itsQuery->prepare(kStationLookupStatement);
    bool read = itsReady;
    if (read) {
        itsQuery->bindValue(QStringLiteral(":cSerial"), serial);
        read = itsQuery->exec();
    }
    if (!read) {
        // Within Datas::writeAtOnce a refusal for another program's lock is noted.
        if (!Datas::noteRefusal(itsQuery->lastError()))
            APP_WARNING(kStationLookupUnit, QStringLiteral("Look-up of docking station ") + serial
                                                + QStringLiteral(" failed: ") + itsQuery->lastError().text());
    } else if (itsQuery->next()) {
        controllerId = itsQuery->value(0).toInt();
        found = true;
    }
    itsQuery->finish();
    return read;
}

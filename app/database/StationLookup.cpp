// StationLookup: the scan's station look-up on the GUI thread's connection.
#include "database/StationLookup.h"

#include "database/Datas.h"
#include "utils/AppLog.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

namespace {

const char* const kStationLookupUnit = "StationLookup";

const QString kStationLookupStatement = QStringLiteral(
    "SELECT ctrl_uniqueIdentifier FROM Controllers_table WHERE ctrl_serial=:cSerial AND ctrl_MAC=''");

} // namespace

bool StationLookup::prepare()
{
    itsQuery = Datas::getInstance()->createQuery(true);
    if (!itsQuery)
        return false;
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

// StationLookup: the scan's station look-up on the GUI thread's connection.
#include "database/StationLookup.h"

#include "database/Datas.h"
#include "utils/AppLog.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

namespace {

const char* const kStationLookupUnit = "StationLookup";

} // namespace

bool StationLookup::prepare()
{
    itsQuery = Datas::getInstance()->createQuery(true);
    if (!itsQuery)
        return false;
    itsQuery->prepare(QStringLiteral(
        "SELECT ctrl_uniqueIdentifier FROM Controllers_table WHERE ctrl_serial=:cSerial AND ctrl_MAC=''"));
    return true;
}

bool StationLookup::find(const QString& serial, bool& found, int& controllerId)
{
    found = false;
    if (!itsQuery)
        return false;
    itsQuery->bindValue(QStringLiteral(":cSerial"), serial);
    const bool read = itsQuery->exec();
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

// StationLookup: the scan's station look-up on the GUI thread's connection.
#include "database/StationLookup.h"

#include "database/Datas.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

bool StationLookup::prepare()
{
    itsQuery = Datas::getInstance()->createQuery(true);
    if (!itsQuery)
        return false;
    itsQuery->prepare(QStringLiteral(
        "SELECT ctrl_uniqueIdentifier FROM Controllers_table WHERE ctrl_serial=:cSerial AND ctrl_MAC=''"));
    return true;
}

bool StationLookup::find(const QString& serial, int& controllerId)
{
    if (!itsQuery)
        return false;
    itsQuery->bindValue(QStringLiteral(":cSerial"), serial);
    bool found = false;
    if (!itsQuery->exec()) {
        // Within Datas::writeAtOnce a refusal for another program's lock is noted.
        Datas::noteRefusal(itsQuery->lastError());
    } else if (itsQuery->next()) {
        controllerId = itsQuery->value(0).toInt();
        found = true;
    }
    itsQuery->finish();
    return found;
}

// KnownControllerLookup: the look-up of a scanned controller on the GUI thread's connection.
#include "database/KnownControllerLookup.h"

#include "database/Datas.h"
#include "utils/AppLog.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

#include <memory>

namespace {

const char* const kKnownControllerLookupUnit = "KnownControllerLookup";

} // namespace

// Finds a controller whose serial and MAC both match. The return value tells only whether the
// query ran: true with found false means there is no such row, and id is then left as the caller
// set it.
bool KnownControllerLookup::find(const QString& serial, const QString& mac, bool& found, int& id)
{
    found = false;
    const std::unique_ptr<QSqlQuery> query(Datas::getInstance()->createQuery(false));
    if (!query)
        return false;
    // A null QString is bound as SQL NULL, and a comparison with = NULL is true for no row, so a
    // null value is replaced by a non-null string first.
    const auto text = [](const QString& value) { return value.isNull() ? QStringLiteral("") : value; };
    const bool prepared = query->prepare(QStringLiteral(
        "SELECT ctrl_uniqueIdentifier FROM Controllers_table WHERE ctrl_serial=:cSerial AND ctrl_MAC=:cMAC"));
    if (prepared) {
        query->bindValue(QStringLiteral(":cSerial"), text(serial));
        query->bindValue(QStringLiteral(":cMAC"), text(mac));
    }
    // A failed prepare skips exec; lastError() then tells of whichever of the two failed.
    if (!prepared || !query->exec()) {
        // Within Datas::writeAtOnce a refusal for another program's lock is noted.
        if (!Datas::noteRefusal(query->lastError()))
            APP_WARNING(kKnownControllerLookupUnit, QStringLiteral("Look-up of controller ") + serial
                                                        + QStringLiteral(" failed: ") + query->lastError().text());
        return false;
    }
    if (query->next()) {
        id = query->value(0).toInt();
        found = true;
    }
    return true;
}

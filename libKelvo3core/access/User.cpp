#include "access/User.h"

void User::declareTable(SerializableClassTable<User>& table)
{
    table.name("User")
        .attribute(0, "sName", &User::sName, "")
        .attribute(1, "sSerialNumberOfUSBKey", &User::sSerialNumberOfUSBKey, "")
        .attribute(2, "uiExpirationDate", &User::uiExpirationDate, 0u)
        .compositionByValue("itsCurrentLevel", &User::itsCurrentLevel)
        .field("iCurrentTime", &User::iCurrentTime, int64_t{0});
}

bool User::isExpired() const
{
    return iCurrentTime >= static_cast<int64_t>(uiExpirationDate);
}

bool User::withdrawRightsWhenExpired()
{
    const bool expired = isExpired();
    if (expired)
        itsCurrentLevel.setAllFunctionRights(false);
    return expired;
}

SERIALIZABLE_TABLE_INSTANCE(User)

// User: the holder of an access key: a name, the serial number of the USB stick the key belongs to, the
// key's expiration date (seconds since 1970, UTC; stored in 32 unsigned bits, which reach 2106) and the user's
// current access level. The time the key was read is set by the caller, 64 bits wide, and kept in memory only;
// the key is expired from its expiration date on (a key without a date, 0, is always expired).
// Not thread-safe: a plain value.
#pragma once

#include "access/Level.h"
#include "base/ModelAttribute.h"
#include "serialization/SerializableCompatiblePersistentItem.h"
#include "serialization/SerializableTable.h"

#include <cstdint>

class User : public SerializableTable<User, SerializableCompatiblePersistentItem> {
public:
    User() { resetToDefault(); }
    SERIALIZABLE_TABLE_COPY(User)
    ~User() override = default;

    static void declareTable(SerializableClassTable<User>& table);

    // The time against which isExpired compares the expiration date: seconds since 1970 (UTC).
    void setCurrentTime(int64_t now) { iCurrentTime = now; }
    int64_t getCurrentTime() const { return iCurrentTime; }
    bool isExpired() const;
    // When the key is expired, withdraws every right of the current level (name and level name are kept);
    // answers whether it was expired.
    bool withdrawRightsWhenExpired();

    ::Level& getItsCurrentLevel() { return itsCurrentLevel; }
    const ::Level& getItsCurrentLevel() const { return itsCurrentLevel; }

    MODEL_ATTRIBUTE(OMString, sName, SName)
    MODEL_ATTRIBUTE(OMString, sSerialNumberOfUSBKey, SSerialNumberOfUSBKey)
    MODEL_ATTRIBUTE(uint32_t, uiExpirationDate, UiExpirationDate)

private:
    int64_t iCurrentTime;
    ::Level itsCurrentLevel;
};

SERIALIZABLE_TABLE_EXTERN(User)

// WifiKeySetting: the program's setting of the security key that a new or reset Wi-Fi network entry gets
// ("bluewinters_9" until it is changed). The key is a secret: it is never logged or shown.
// Thread-safe: reads and changes are serialised by a lock of the setting's own.
#pragma once

#include "framework/OMString.h"

class WifiKeySetting {
public:
    // The key that new and reset Wi-Fi entries get.
    static OMString getDefaultKey();
    static void setDefaultKey(const OMString& key);
    // Gives the key its first value back.
    static void restoreDefaultKey();
};

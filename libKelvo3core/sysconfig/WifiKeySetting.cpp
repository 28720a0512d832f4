#include "sysconfig/WifiKeySetting.h"

#include <mutex>

namespace {
const char* const kInitialKey = "bluewinters_9";

std::mutex& keyLock()
{
    static std::mutex lock;
    return lock;
}

OMString& currentKey()
{
    static OMString key(kInitialKey);
    return key;
}
} // namespace

OMString WifiKeySetting::getDefaultKey()
{
    std::lock_guard<std::mutex> hold(keyLock());
    return currentKey();
}

void WifiKeySetting::setDefaultKey(const OMString& key)
{
    std::lock_guard<std::mutex> hold(keyLock());
    currentKey() = key;
}

void WifiKeySetting::restoreDefaultKey()
{
    setDefaultKey(OMString(kInitialKey));
}

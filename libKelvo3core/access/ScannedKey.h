// ScannedKey: one key file found by a drive scan: the drive it is on, its path and how it was read.
// Not thread-safe: a plain value.
#pragma once

#include "access/Enum_AccessKeyStatus.h"
#include "access/RemovableDrive.h"

#include <string>

class ScannedKey {
public:
    RemovableDrive drive;
    std::string keyFilePath;
    Enum_AccessKeyStatus eStatus = ACCESS_KEY_NONE;
};

// SettingsReader: what the unit and version helpers of this folder read of the user's settings (the unit
// selected for a unit type, the program version text), without reaching up to the settings folder: the
// settings object registers itself as the process-wide reader while it lives.
// Thread-safe: the registration is atomic; the reader itself is read on the GUI thread.
#pragma once

#include "utils/Units.h"

#include <QString>

class SettingsReader {
public:
    SettingsReader() = default;
    SettingsReader(const SettingsReader&) = delete;
    SettingsReader& operator=(const SettingsReader&) = delete;
    virtual ~SettingsReader() = default;

    virtual eUnit getUnitByType(eUnitType type) const = 0;
    virtual QString getSoftVersion() const = 0;

    // The registered reader; null while no settings object exists.
    static const SettingsReader* current();
    static void setCurrent(const SettingsReader* reader);
    // Clears the registration when it is still reader's.
    static void clearCurrent(const SettingsReader* reader);
    // The unit of the type: the registered reader's, or the unit before any setting is loaded (rpm for
    // speeds, N.m for torques) when there is none.
    static eUnit unitByType(eUnitType type);
    // The program version text; empty without a reader.
    static QString softVersion();
};

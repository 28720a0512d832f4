/*
 * Holds one process-wide pointer to the settings reader and forwards unit and version requests to
 * it, with fixed answers while none is registered.
 */
#include "utils/SettingsReader.h"

#include <atomic>

namespace {
std::atomic<const SettingsReader*> s_settingsReaderCurrent{nullptr};
}

const SettingsReader* SettingsReader::current()
{
    return s_settingsReaderCurrent.load();
}

void SettingsReader::setCurrent(const SettingsReader* reader)
{
    s_settingsReaderCurrent.store(reader);
}

void SettingsReader::clearCurrent(const SettingsReader* reader)
{
    const SettingsReader* expected = reader;
    // The exchange happens only while reader is still registered, so a later registration
    // survives. The copy is needed because a failed exchange overwrites expected.
    s_settingsReaderCurrent.compare_exchange_strong(expected, nullptr);
}

eUnit SettingsReader::unitByType(eUnitType type)
{
    // Loaded once, so the null test and the call use the same pointer.
    if (const SettingsReader* reader = current())
        return reader->getUnitByType(type);
    switch (type) {
    case UNIT_TYPE_ANGLE:
        return UNIT_DEGREE;
    case UNIT_TYPE_TORQUE:
    case UNIT_TYPE_TORQUE_RATE:
        return UNIT_N_M;
    case UNIT_TYPE_CURRENT:
        return UNIT_AMPERE;
    case UNIT_TYPE_SPEED:
        return UNIT_RPM;
    default:
        return UNIT_SECOND;
    }
}

QString SettingsReader::softVersion()
{
    const SettingsReader* reader = current();
    return reader ? reader->getSoftVersion() : QString();
}

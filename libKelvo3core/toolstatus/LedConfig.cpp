/*
 * Holds one LED's settings and stores them in two ways: through the table rows, and through Load()
 * and Store() on a PersistenceSupport. Both ways check the LED against the same bounds.
 */
#include "toolstatus/LedConfig.h"

#include "serialization/PersistenceSupport.h"

namespace {
const char* const kLedConfigUnit = "LedConfig";
const SerializableEnumCheck kLedCheck = {kLedLowerBound, kLedUpperBound, "Enum_LED", "Enum_LED_GREEN"};
} // namespace

void LedConfig::declareTable(SerializableClassTable<LedConfig>& table)
{
    typedef LedConfig C;
    table.name("LedConfig")
        .attribute(0, "iDuration", &C::iDuration, 0u)
        .checked<int32_t>(1, "tLed", &C::tLed, Enum_LED_GREEN, kLedCheck)
        .attribute(2, "ucFrequency", &C::ucFrequency, 0u)
        .attribute(3, "uiDelay", &C::uiDelay, 0u)
        .attribute(4, "uiDutyCycle", &C::uiDutyCycle, 0u);
}

// Only decides whether to stop; Load() then returns the code from beginLoad(), not the one from
// failedLoad().
bool LedConfig::loadFailed(int result) const
{
    return PersistenceSupport::failedLoad(result, *this, kLedConfigUnit, "LedConfig::Load",
                                          PersistenceSupport::LoadWording::File)
           != 0;
}

// Mode 1 runs the first pass, which reads the values; mode 2 runs the second, which opens and
// closes without reading a value; mode 0 runs both. Another mode or a null support returns 0, as
// success does, with the record unchanged.
int LedConfig::Load(PersistenceSupport* support, const int& mode)
{
    if (mode < 0 || mode > 2 || support == nullptr)
        return 0;
    if (mode == 0 || mode == 1) {
        const int result = support->beginLoad(this, 0);
        if (loadFailed(result))
            return result;
        // Read into a plain integer so that an invalid number does not reach tLed: 10 is kept,
        // while 11 or -1 becomes green with an error logged, and loading goes on.
        int32_t led = Enum_LED_GREEN;
        support->readInt("tLed", led);
        if (led > kLedLowerBound && led < kLedUpperBound) {
            tLed = static_cast<Enum_LED>(led);
        } else {
            tLed = Enum_LED_GREEN;
            KLOG(Loggable::ERROR, kLedConfigUnit, "LedConfig::Load",
                 " Reading Error param : tLed set to default value : ");
        }
        support->readUnsignedLong("ucFrequency", ucFrequency);
        support->readUnsignedLong("uiDutyCycle", uiDutyCycle);
        support->readUnsignedLong("uiDelay", uiDelay);
        support->readUnsignedLong("iDuration", iDuration);
        // The flag is 1 only when the second pass follows.
        support->endLoad(this, mode == 0 ? 1 : 0);
        if (mode == 1)
            return 0;
    }
    const int result = support->beginLoad(this, 1);
    if (loadFailed(result))
        return result;
    support->endLoad(this, 0);
    return 0;
}

int LedConfig::Store(PersistenceSupport* support)
{
    if (support == nullptr)
        return -1;
    const int begun = support->beginStore(this);
    if (begun == -1)
        KLOG(Loggable::ERROR, kLedConfigUnit, "LedConfig::Store", "can not open the file");
    // Any nonzero code ends the store before a value is written and without endStore(); only -1 is
    // logged.
    if (begun != 0)
        return begun;
    // Load() reads the values in this same order, so change both together.
    support->writeInt("tLed", static_cast<int32_t>(tLed));
    support->writeUnsignedLong("ucFrequency", ucFrequency);
    support->writeUnsignedLong("uiDutyCycle", uiDutyCycle);
    support->writeUnsignedLong("uiDelay", uiDelay);
    support->writeUnsignedLong("iDuration", iDuration);
    const int result = support->endStore(this);
    if (result == -4)
        KLOG(Loggable::ERROR, kLedConfigUnit, "LedConfig::Store", "can not write in the file");
    else if (result == -3)
        KLOG(Loggable::ERROR, kLedConfigUnit, "LedConfig::Store", "store operation failed");
    // Passed on whatever it is; codes other than -4 and -3 go back without a log entry.
    return result;
}

SERIALIZABLE_TABLE_INSTANCE(LedConfig)

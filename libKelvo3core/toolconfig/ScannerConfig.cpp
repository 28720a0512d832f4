/*
 * Declares the scanner settings as eight numbered rows with their defaults, and packs the six
 * start conditions into one byte. The mask is worked out from the arguments alone, so it reads no
 * settings object and the caller passes the flags.
 */
#include "toolconfig/ScannerConfig.h"

namespace {
constexpr int32_t kOkLedWhenScanned = 1;
// Both bounds lie just outside the accepted values: 0, 1 and 2 pass.
constexpr SerializableEnumCheck kOkLedBehavior{-1, 3, "Enum_SCANNER_OK_LED_BEHAVIOR",
                                               "Enum_SCANNER_OK_LED_BEHAVIOR_WHEN_SCANNED"};
} // namespace

void ScannerConfig::declareTable(SerializableClassTable<ScannerConfig>& table)
{
    typedef ScannerConfig C;
    table.name("ScannerConfig")
        .attribute(1, "uiMaxScanTime", &C::uiMaxScanTime, 3u)
        .checked<int32_t>(2, "tOkLedBehavior", &C::tOkLedBehavior, kOkLedWhenScanned, kOkLedBehavior)
        .attribute(3, "bStartWithScanButton", &C::bStartWithScanButton, true)
        .attribute(4, "bStartWithHandleTrigger", &C::bStartWithHandleTrigger, false)
        .attribute(5, "bStartWithScanInputEvent", &C::bStartWithScanInputEvent, false)
        .attribute(6, "bStartWithMiddleCourseTrigger", &C::bStartWithMiddleCourseTrigger, false)
        .attribute(7, "bStartWithFunctionTrigger", &C::bStartWithFunctionTrigger, false)
        .attribute(8, "bStartWithFrontTrigger", &C::bStartWithFrontTrigger, false);
}

uint8_t ScannerConfig::computeStartTriggerMask(bool scanButton, bool scanInputEvent, bool handleTrigger,
                                               bool frontTrigger, bool functionTrigger, bool middleCourseTrigger)
{
    // The position in this array is the bit number, so the order must not change. Scan button and
    // handle trigger alone set bits 0 and 2, giving 5.
    const bool flags[] = {scanButton,   scanInputEvent,  handleTrigger,
                          frontTrigger, functionTrigger, middleCourseTrigger};
    uint8_t mask = 0;
    for (uint8_t bit = 0; bit < 6; ++bit) {
        if (flags[bit])
            mask = static_cast<uint8_t>(mask | (1u << bit));
    }
    return mask;
}

SERIALIZABLE_TABLE_INSTANCE(ScannerConfig)

// ScannerConfig: the barcode-scanner settings of one tool: the longest scan, the behaviour of the OK LED and
// which of six tool events starts a scan, with the 8-bit start-trigger mask that the tool frames carry.
// Not thread-safe: used with its tool configuration, on one thread at a time.
#pragma once

#include "base/ModelAttribute.h"
#include "serialization/SerializableTable.h"

#include <cstdint>

class ScannerConfig : public SerializableTable<ScannerConfig> {
public:
    ScannerConfig() { resetToDefault(); }
    SERIALIZABLE_TABLE_COPY(ScannerConfig)
    ~ScannerConfig() override = default;

    static void declareTable(SerializableClassTable<ScannerConfig>& table);

    // Bit 0 scan button, 1 scan input event, 2 handle trigger, 3 front trigger, 4 function trigger, 5 middle-course
    // trigger; bits 6 and 7 are 0.
    static uint8_t computeStartTriggerMask(bool scanButton, bool scanInputEvent, bool handleTrigger, bool frontTrigger,
                                           bool functionTrigger, bool middleCourseTrigger);

    MODEL_ATTRIBUTE(bool, bStartWithFrontTrigger, BStartWithFrontTrigger)
    MODEL_ATTRIBUTE(bool, bStartWithFunctionTrigger, BStartWithFunctionTrigger)
    MODEL_ATTRIBUTE(bool, bStartWithHandleTrigger, BStartWithHandleTrigger)
    MODEL_ATTRIBUTE(bool, bStartWithMiddleCourseTrigger, BStartWithMiddleCourseTrigger)
    MODEL_ATTRIBUTE(bool, bStartWithScanButton, BStartWithScanButton)
    MODEL_ATTRIBUTE(bool, bStartWithScanInputEvent, BStartWithScanInputEvent)
    // Enum_SCANNER_OK_LED_BEHAVIOR, 0 to 2; 1 lights when scanned.
    MODEL_ATTRIBUTE(int32_t, tOkLedBehavior, TOkLedBehavior)
    MODEL_ATTRIBUTE(uint32_t, uiMaxScanTime, UiMaxScanTime)
};

SERIALIZABLE_TABLE_EXTERN(ScannerConfig)

// BTStepLinks: the model entries that one step record of a tightening makes, as every result codec makes them:
// the TighteningResultByStep of the record (made with the record's index and step id, then iIdStep and
// uiExecIndex both the step id, marked executed) and its spindle's TighteningStepResultBySpindle (the spindle id
// and the step report: 1 when the record says OK, else -1). Stateless; messages through the caller's logger.
#pragma once

#include "base/Loggable.h"

#include <cstdint>

class TighteningResult;
class TighteningStepResultBySpindle;

class BTStepLinks {
public:
    BTStepLinks() = delete;

    // The entries of record index; stepResult receives the step result. 7 with ERROR "Duplicate step record,
    // index=<index>, stepId=<id>" when the tightening refuses the entry (an earlier record made one with this
    // index and id), 7 with ERROR "pTighteningStepResultBySpindle is NULL" without a step result; the method field
    // is the caller's, the file field "[TU:<spindle>]<unit>", composed only when a message is written.
    static int32_t newStepResult(TighteningResult& tightening, uint32_t index, uint32_t stepId, int32_t spindleNumber,
                                 bool reportOk, const Loggable& logger, const char* unit, const char* method,
                                 TighteningStepResultBySpindle*& stepResult);
};

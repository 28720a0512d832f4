// BTStepLayout: the step header of one step-record layout (offsets from the first byte of the step record,
// BTRecordFields::kAbsent for a field the layout does not have), the fields of the whole program's overall time
// and overall angle that the record builder writes into every step record, and the rules in which the layouts'
// step builders differ. Constant data, made once by the named step builder of the version
// (BTFramePSetStepV32::layout() and so on); a later layout adds its table there and reuses BTPSetStepBuilder.
#pragma once

#include "toolframes/BTRecordFields.h"

#include <cstdint>

struct BTStepLayout {
    static constexpr uint16_t kAbsent = BTRecordFields::kAbsent;

    const char* file = "";
    // Also the source name of the strategy builder's log records.
    const char* strategyFile = "";
    uint16_t size = 0;

    uint16_t code = 0;
    uint16_t threshold = kAbsent;
    uint16_t secondWord = kAbsent;
    uint16_t maximumTime = kAbsent;
    uint16_t ergoStopTime = kAbsent;
    uint16_t rejectOnTimeout = kAbsent;
    uint16_t continueOnNok = kAbsent;
    uint16_t ignoreNokForFinalReporting = kAbsent;
    uint16_t storeResults = kAbsent;
    uint16_t postStepDelay = kAbsent;
    // The pulse target word of tightening steps, and of loosening steps when loosensWithPulse.
    uint16_t pulseTarget = kAbsent;
    // The pulse block of tightening and loosening steps, in place of the pulse target word: pulse control type
    // (u16), first target (u32), second target (u32, loosening steps 0), amplitude ramp duration (u16); 12 bytes.
    uint16_t pulseBlock = kAbsent;
    bool loosensWithPulse = false;
    // The torque and angle monitoring bytes that the step builder itself writes for the jog kinds and prevailing.
    uint16_t offsetReset = kAbsent;
    uint16_t torqueReset = kAbsent;
    uint16_t angleReset = kAbsent;
    uint16_t latchThreshold = kAbsent;
    // A jog step's rehit monitoring is written (true) or fails the step without a message (false).
    bool writesJogRehit = false;
    // External-tool steps are built (code 103) instead of refused by the record builder.
    bool buildsExternalTool = false;

    // Written by the record builder into every step record after its step.
    struct Overall {
        uint16_t timeOn = kAbsent, angleOn = kAbsent, timeThreshold = kAbsent, minTime = kAbsent, maxTime = kAbsent,
                 angleMode = kAbsent, angleThreshold = kAbsent, minAngle = kAbsent, maxAngle = kAbsent;
    } overall;
};

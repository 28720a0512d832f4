// BTPSetRecordBuilder: the one implementation of the program (PSet) record codecs, over a BTProgramLayout: the
// head, one step record per step through the step builder it owns, the overall time and angle fields of every
// step record, the run-reverse or reindex block, then the envelope's length and CRC; and the read-back of the head
// (extractPsetInfos). A build runs in one BTProgramPass on its own stack (the previous-step state), writes only
// inside its work record and appends the whole record to the output only when every part was written; any refusal
// leaves the output as it was. The named codecs (BTFramePSetV32, ...) are this class with their layout.
// Not thread-safe: one build at a time on the session's thread.
#pragma once

#include "base/Loggable.h"
#include "toolframes/BTFramePSet.h"
#include "toolframes/BTPSetStepBuilder.h"
#include "toolframes/BTPartialFrameDateTimeV32.h"
#include "toolframes/BTPartialFrameDescriptionV32.h"
#include "toolframes/BTPartialFrameGUIDV32.h"
#include "toolframes/BTProgramLayout.h"

#include <cstdint>

class BTProgramPass;
class BTRecordFields;

class BTPSetRecordBuilder : public BTFramePSet,
                            public BTPartialFrameGUIDV32,
                            public BTPartialFrameDateTimeV32,
                            public BTPartialFrameDescriptionV32 {
public:
    explicit BTPSetRecordBuilder(const BTProgramLayout& layout);
    ~BTPSetRecordBuilder() override = default;

    const BTProgramLayout& getLayout() const { return itsLayout; }
    const BTPSetStepBuilder& getStepBuilder() const { return itsSteps; }

    // 0 appended; 1 refused (logged); 12 a step kind the layout does not handle. Nothing appended unless 0.
    int32_t build(RhpBinary& aBuffer, const SpindlePrgForBT& program, const RunReverseParam& runReverse,
                  const CycleParameterPerSpindle& spindleParameters, const ToolParameters& tool) override;
    // Number and GUID of the removable accessory (both little-endian, read where the layout's infoNumber and
    // infoGuid say, else at its accessory fields) and the description of a stored record's head (at most the
    // record's size is looked at; a shorter buffer reads as zero-filled). Always 0.
    int32_t extractPsetInfos(const RhpBinary& aBuffer, PSetBTInfos& infos) override;

    // The record from byte 2 up to the block: head and steps. Status as build.
    virtual int32_t buildPSetData(BTProgramPass& pass, BTRecordFields& record, const SpindlePrgForBT& program,
                                  const CycleParameterPerSpindle& spindleParameters) const;
    virtual bool buildReindexTubenutParam(BTProgramPass& pass, BTRecordFields& block,
                                          const CycleParameterPerSpindle& spindleParameters) const;
    virtual bool buildRunReverseBTProgram(BTProgramPass& pass, BTRecordFields& block, const RunReverseParam& runReverse,
                                          const CycleParameterPerSpindle& spindleParameters) const;

private:
    int32_t buildHead(BTProgramPass& pass, BTRecordFields& record, const SpindlePrgForBT& program,
                      const CycleParameterPerSpindle& spindleParameters) const;
    int32_t buildStep(BTProgramPass& pass, BTRecordFields& step, SpindleAction& action) const;
    void buildOverall(BTProgramPass& pass, BTRecordFields& step,
                      const CycleParameterPerSpindle& spindleParameters) const;
    void buildTail(BTProgramPass& pass, BTRecordFields& record, const SpindlePrgForBT& program,
                   const CycleParameterPerSpindle& spindleParameters) const;
    // Logs and answers false when a field of the part lay outside its record.
    bool inside(const BTRecordFields& fields, const char* method) const;

    const BTProgramLayout& itsLayout;
    BTPSetStepBuilder itsSteps;
};

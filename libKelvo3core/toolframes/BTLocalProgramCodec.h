// BTLocalProgramCodec: the one implementation of the local program record over the table of a version
// (BTLocalProgramLayout): a program reduced to one tightening step of one spindle, checked against the tool
// (BTLocalProgramCoherency), its values scaled into the record (hundredths of torques and times, tenths of the
// speeds where the version says so, halves away from zero) and read back. The named codecs of the versions
// (BTFrameLocalProgramV40 to V62) are this class made with their tables.
//
// A value whose scaled form does not fit its field refuses the build with a report entry for that value (the
// record never carries a silent 0 in its place); the extract checks the buffer size, the record's length word
// (8) and its CRC (9) before it reads anything. Every write is bounded by the record; a failed build appends
// nothing, a failed extract stores no program.
// No state between calls; not thread-safe: used on the thread of the tool session that owns it.
#pragma once

#include "toolframes/BTFieldCodec.h"
#include "toolframes/BTFrameLocalProgram.h"
#include "toolframes/BTLocalProgramLayout.h"
#include "toolframes/BTPartialFrameDescriptionV32.h"
#include "toolframes/BTPartialFrameGUIDV32.h"
#include "toolframes/BTRecordFields.h"

#include <cstdint>

class BTLocalProgramShape;
class CycleParameterPerSpindle;

class BTLocalProgramCodec : public BTFrameLocalProgram,
                            public BTPartialFrameGUIDV32,
                            public BTPartialFrameDescriptionV32 {
public:
    // layout: the record of this version; plainLayout: the record of the five-argument build when it differs
    // (the run-reverse versions keep the record of the version before them there). The layouts are constant
    // data that outlive the codec.
    explicit BTLocalProgramCodec(const BTLocalProgramLayout& layout, const BTLocalProgramLayout* plainLayout = nullptr);
    ~BTLocalProgramCodec() override = default;

    bool build(RhpBinary& aBuffer, Cycle& program, const ToolParameters& tool, int32_t spindleNumber,
               CheckReport& report) override;
    bool build(RhpBinary& aBuffer, Cycle& program, const ToolParameters& tool, int32_t spindleNumber,
               CheckReport& report, const RunReverseParam& runReverse) override;
    int32_t extract(Cycle*& program, int32_t spindleNumber, const RhpBinary& aBuffer) override;
    int32_t extract(Cycle*& program, int32_t spindleNumber, const RhpBinary& aBuffer, const ToolParameters& tool,
                    RunReverseParam& runReverse) override;

    // True when the program can be encoded; findings go to the report.
    bool coherencyCheck(const Cycle& program, const ToolParameters& tool, int32_t spindleNumber,
                        CheckReport& report) const;

    // The magnitude rounded half away from zero, 0 when it passes the limit, the sign put back (the caller keeps
    // the low bits).
    static int64_t roundToLimit(double value, int64_t limit);
    static int32_t roundToUInt16(double value) { return static_cast<int32_t>(roundToLimit(value, 0xFFFF)); }
    static int16_t roundToInt16(double value) { return static_cast<int16_t>(roundToLimit(value, 0x7FFF)); }
    static int64_t roundToUInt32(double value) { return roundToLimit(value, 0xFFFFFFFFLL); }

    const BTLocalProgramLayout& getLayout() const { return itsLayout; }

private:
    // One scaled field's report entry when it does not fit: the value's parameter id, check code and step type.
    struct Finding {
        const char* name;
        int32_t parameterId;
        int32_t code;
        int32_t stepType;
    };
    // The record being built and where a value that does not fit is reported.
    struct Target {
        BTRecordFields& fields;
        CheckReport& report;
        int32_t spindle;
        bool fits = true;
    };

    bool buildRecord(const BTLocalProgramLayout& layout, RhpBinary& aBuffer, Cycle& program, const ToolParameters& tool,
                     int32_t spindleNumber, CheckReport& report, const RunReverseParam* runReverse);
    bool convertPSetToLocalProgram(const BTLocalProgramLayout& layout, Target& target, const Cycle& program,
                                   int32_t spindleNumber);
    bool convertRunReverseToLocalProgram(const BTLocalProgramLayout& layout, Target& target, const ToolParameters& tool,
                                         const RunReverseParam& runReverse);
    // The value times the factor, rounded with the limit, written as a field of the type; a value whose rounded
    // magnitude passes the limit is not written, reported and marks the target failed.
    void scaled(Target& target, uint16_t offset, BTFieldCodec::Type type, double value, double factor, int64_t limit,
                const Finding& finding);
    void torque(Target& target, uint16_t offset, double value, const Finding& finding,
                const BTLocalProgramLayout& layout);

    // Checks the buffer size, the length word and the CRC against the layout's record.
    int32_t checkRecord(const BTLocalProgramLayout& layout, const RhpBinary& aBuffer, const char* method);
    bool convertLocalProgramToPSet(Cycle*& program, int32_t spindleNumber, const BTFieldCodec& record, bool& invalid);
    bool convertLocalProgramToRunReverse(RunReverseParam& runReverse, const BTFieldCodec& record,
                                         const ToolParameters& tool);
    bool logError(const char* method, const OMString& message) const;

    const BTLocalProgramLayout& itsLayout;
    const BTLocalProgramLayout& itsPlainLayout;
};

// BTFrameLocalProgram: the codec interface of the battery tool's local program record; one concrete codec per record
// layout, named after the interface version that introduced the layout. No data. A build returns true when it appended
// its record, unless its comment gives a status; an extract returns a BTFrameStatus code. Not thread-safe: used on the
// thread of the tool session that owns it.
#pragma once

#include "base/RhpBinary.h"

#include <cstdint>

class Cycle;
class ToolParameters;
class CheckReport;
class RunReverseParam;

class BTFrameLocalProgram {
public:
    BTFrameLocalProgram() = default;
    BTFrameLocalProgram(const BTFrameLocalProgram&) = delete;
    BTFrameLocalProgram& operator=(const BTFrameLocalProgram&) = delete;
    virtual ~BTFrameLocalProgram() = default;

    // A program without an identifier is given a new one before it is encoded (it keeps it whatever follows).
    virtual bool build(RhpBinary& aBuffer, Cycle& program, const ToolParameters& tool, int32_t spindleNumber,
                       CheckReport& report)
        = 0;
    virtual bool build(RhpBinary& aBuffer, Cycle& program, const ToolParameters& tool, int32_t spindleNumber,
                       CheckReport& report, const RunReverseParam& runReverse)
        = 0;
    // program receives a new Cycle owned by the caller; it holds null on entry.
    virtual int32_t extract(Cycle*& program, int32_t spindleNumber, const RhpBinary& aBuffer) = 0;
    // A record with run-reverse data resets runReverse to its defaults and sets it from the record; the others
    // leave it as it was.
    virtual int32_t extract(Cycle*& program, int32_t spindleNumber, const RhpBinary& aBuffer,
                            const ToolParameters& tool, RunReverseParam& runReverse)
        = 0;
};

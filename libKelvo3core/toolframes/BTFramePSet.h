// BTFramePSet: the codec interface of the battery tool's tightening program record; one concrete codec per record
// layout, named after the interface version that introduced the layout. No data. A build returns true when it appended
// its record, unless its comment gives a status; an extract returns a BTFrameStatus code. Not thread-safe: used on the
// thread of the tool session that owns it.
#pragma once

#include "base/RhpBinary.h"

#include <cstdint>

class SpindlePrgForBT;
class RunReverseParam;
class CycleParameterPerSpindle;
class ToolParameters;
class PSetBTInfos;

class BTFramePSet {
public:
    BTFramePSet() = default;
    BTFramePSet(const BTFramePSet&) = delete;
    BTFramePSet& operator=(const BTFramePSet&) = delete;
    virtual ~BTFramePSet() = default;

    // Appends the program record; 0 when written, else the status of the failed part (1 for the run-reverse or
    // reindex-tubenut block).
    virtual int32_t build(RhpBinary& aBuffer, const SpindlePrgForBT& program, const RunReverseParam& runReverse,
                          const CycleParameterPerSpindle& spindleParameters, const ToolParameters& tool)
        = 0;
    // Number, GUID and description of a stored program.
    virtual int32_t extractPsetInfos(const RhpBinary& aBuffer, PSetBTInfos& infos) = 0;
};

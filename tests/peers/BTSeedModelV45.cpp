#include "BTSeedModelV45.h"

#include "BTCustomProtocolWriter.h"

#include "results/BatchIncrementResult.h"
#include "results/Result.h"
#include "toolparams/ToolParameters.h"

BTSeedModelV45::BTSeedModelV45(uint32_t seed, int32_t apiVersion)
    // V42's rules: its reference step is the first one that is not OK, as in these versions.
    : itsSeed(seed), itsBase(seed, 42), itsRandom(seed), itsApiVersion(apiVersion)
{
}

void BTSeedModelV45::randomise(UniqueIdentifier& id)
{
    id.setPart1(static_cast<uint32_t>(between(0, 0xFFFFFFFF)));
    id.setPart2(static_cast<uint32_t>(between(0, 0xFFFFFFFF)));
    id.setPart3(static_cast<uint32_t>(between(0, 0xFFFFFFFF)));
    id.setPart4(static_cast<uint32_t>(between(0, 0xFFFFFFFF)));
}

void BTSeedModelV45::complete(Result& result, bool withProcessInfos)
{
    result.setUiResultExtraNumber(static_cast<uint32_t>(between(0, 0xFFFFFFFF)));
    result.setTenumBatchStatus(static_cast<int32_t>(between(0, 4)));
    if (withProcessInfos && between(0, 1) != 0)
        BTCustomProtocolWriter::makeProcessInfos(result, itsSeed);
}

void BTSeedModelV45::makeTightening(Result& result, const ToolParameters& tool, const BTToolSide& side,
                                    int32_t unitNumber, int32_t spindleNumber, uint32_t stepCount)
{
    itsBase.makeResult(result, tool, side, unitNumber, spindleNumber, 1, stepCount);
    complete(result, true);
}

void BTSeedModelV45::makeLoosening(Result& result, const ToolParameters& tool, const BTToolSide& side,
                                   int32_t unitNumber, int32_t spindleNumber)
{
    itsBase.makeResult(result, tool, side, unitNumber, spindleNumber, 2, 0);
    complete(result, true);
    if (itsApiVersion >= 47) {
        UniqueIdentifier* curve = result.newItsUid_CrvRes();
        curve->setIKey(spindleNumber);
        randomise(*curve);
    }
}

void BTSeedModelV45::makeBatch(Result& result, uint16_t type, int32_t unitNumber)
{
    itsBase.makeResult(result, ToolParameters(), BTToolSide(), unitNumber, 0, type, 0);
    complete(result, false);
    if (BatchIncrementResult* increment = result.getBatchIncrementResult()) {
        randomise(*increment->getItsUid_PsetPar());
        increment->setUiCycleId(static_cast<uint32_t>(between(0, 65535)));
    }
}

#include "BTSoundRecords.h"

#include "BTCurveSeedModel.h"
#include "BTResultWriterV57.h"
#include "BTSeedModel.h"
#include "BTSeedModelV41.h"
#include "BTSeedModelV45.h"
#include "BTSeedModelV57.h"

#include "results/Curve.h"
#include "results/Result.h"
#include "toolparams/ToolParameters.h"

namespace {

const int32_t kUnit = 1;
const int32_t kSpindle = 1;

const ToolParameters& batteryTool()
{
    static const ToolParameters tool = BTSeedModel::batteryTool();
    return tool;
}

// The result of the type made by a seed model (the makers of every version share their operations).
template <typename Maker>
void makeResult(Maker& maker, Result& result, const BTToolSide& side, uint16_t type, uint32_t stepCount)
{
    if (type == 1)
        maker.makeTightening(result, batteryTool(), side, kUnit, kSpindle, stepCount);
    else if (type == 2)
        maker.makeLoosening(result, batteryTool(), side, kUnit, kSpindle);
    else
        maker.makeBatch(result, type, kUnit);
}

} // namespace

RhpBinary BTSoundRecords::result(int32_t apiVersion, uint32_t seed, uint16_t type, uint32_t stepCount,
                                 uint32_t numberShift, std::optional<uint32_t> number)
{
    Result model;
    const BTResultWriterV57 writerV57(apiVersion);
    if (writerV57.isSupported()) {
        BTSeedModelV57 maker(seed, apiVersion);
        const BTToolSide side = maker.toolSide();
        makeResult(maker, model, side, type, stepCount);
        model.setUiIdRes(number ? *number : model.getUiIdRes() + numberShift);
        return writerV57.writeResult(model, batteryTool(), side, kSpindle, maker.getRawDivisor());
    }
    const BTRecordWriter writer(apiVersion);
    if (!writer.isSupported())
        return RhpBinary();
    BTToolSide side;
    if (apiVersion >= 45) {
        BTSeedModelV45 maker(seed, apiVersion);
        side = maker.toolSide();
        makeResult(maker, model, side, type, stepCount);
    } else if (apiVersion >= 41) {
        BTSeedModelV41 maker(seed, apiVersion);
        side = maker.toolSide();
        maker.makeResult(model, batteryTool(), side, kUnit, kSpindle, type, stepCount);
    } else {
        BTSeedModel maker(seed, apiVersion);
        side = maker.toolSide();
        maker.makeResult(model, batteryTool(), side, kUnit, kSpindle, type, stepCount);
    }
    model.setUiIdRes(number ? *number : model.getUiIdRes() + numberShift);
    return writer.writeResult(model, batteryTool(), side, kSpindle);
}

RhpBinary BTSoundRecords::curve(int32_t apiVersion, uint32_t seed, uint32_t pointCount, const BTCurveRing& ring)
{
    BTSeedModel maker(seed, apiVersion);
    const BTToolSide side = maker.toolSide();
    Curve model;
    if (apiVersion >= 33)
        BTCurveSeedModel(seed, apiVersion).makeCurve(model, batteryTool(), side, kUnit, kSpindle, pointCount);
    else
        maker.makeCurve(model, batteryTool(), side, kUnit, kSpindle, pointCount);
    return BTRecordWriter(apiVersion).writeCurve(model, batteryTool(), side, ring);
}

#include "utils/PsetUtils.h"

#include "pset/Cycle.h"
#include "pset/CycleParameterPerSpindle.h"
#include "pset/MotorCtrl.h"
#include "pset/RotationMacStep.h"
#include "pset/SimpleCycleFactory.h"
#include "pset/SpindleActionWithMotorCtrl.h"
#include "toolconfig/ReindexTubenutParam.h"
#include "toolparams/ToolParameters.h"
#include "utils/AppLog.h"

#include <memory>
#include <vector>

namespace {
const char* const kPsetUtilsSimpleUnit = "PsetUtils";

// The profile of the factory's down-shift torque table used for simple PSets.
constexpr uint32_t kPsetSimpleProfileIndex = 9;
} // namespace

Cycle* PsetUtils::createSimplePset(const QString& sName, int iPsetId, double rTargetTorque, QList<int>& qlToolId,
                                   QMap<int, ToolParameters>& qmTools)
{
    APP_DEBUG(kPsetUtilsSimpleUnit, QString());
    if (qlToolId.isEmpty() || qmTools.isEmpty()) {
        APP_CRITICAL(kPsetUtilsSimpleUnit, QStringLiteral(": error : no tool id / parameters in the list !"));
        return nullptr;
    }
    const OMString name(sName.toUtf8().constData());
    SimpleCycleFactory factory;
    Cycle* pset = nullptr;
    if (qlToolId.size() == 1) {
        const int tool = qlToolId.first();
        // A tool without parameters gets a default record in the caller's map.
        pset = factory.createCycle(rTargetTorque, qmTools[tool], kPsetSimpleProfileIndex, tool, name);
    } else {
        std::vector<std::unique_ptr<ToolParameters>> copies;
        OMList<ToolParameters*> tools;
        OMList<int32_t> numbers;
        for (int tool : qlToolId) {
            copies.emplace_back(new ToolParameters(qmTools[tool]));
            tools.add(copies.back().get());
            numbers.add(tool);
        }
        pset = factory.createCycleForTools(rTargetTorque, tools, kPsetSimpleProfileIndex, numbers, name);
    }
    if (pset == nullptr)
        return nullptr;

    pset->getItsUniqueId().generate();
    if (RotationMacStep* step = asRotationMacStep(pset->getMacStep(0))) {
        auto* action = dynamic_cast<SpindleActionWithMotorCtrl*>(step->getSpindleActionOfSpindle(qlToolId.first()));
        if (action != nullptr && action->getMotorCtrl() != nullptr)
            action->getMotorCtrl()->setTEnumRotationDirection(0);
    }
    for (int tool : qlToolId) {
        CycleParameterPerSpindle* block = pset->getCycleParameterPerSpindle(static_cast<uint32_t>(tool));
        if (block == nullptr)
            continue;
        block->getItsCalibrationFactorsParameters().setTRunReverseDirection(1);
        double speed = 0.0;
        int torque = 0;
        if (getTubeNutIndexParameters(speed, torque, &qmTools[tool], block)) {
            ReindexTubenutParam reindex;
            reindex.setRIndexSpeed(speed);
            reindex.setUiIndexTorque(static_cast<uint32_t>(torque));
            block->setItsReindexTubenutParam(&reindex);
        }
    }
    pset->setIId(iPsetId);
    return pset;
}

Cycle* PsetUtils::createTwoSpeedSimplePset(const QString& sName, int iPsetId, int iNbTurns, double rRundownSpeed,
                                           double rDownshiftSpeed, QList<int>& qlToolId,
                                           QMap<int, ToolParameters>& qmTools)
{
    Cycle* pset = createSimplePset(sName, iPsetId, 1.0, qlToolId, qmTools);
    setTwoSpeedTightening(pset, iNbTurns, rRundownSpeed, rDownshiftSpeed);
    return pset;
}

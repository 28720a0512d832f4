#include "utils/PsetUtils.h"

#include "pset/Cycle.h"
#include "pset/CycleParameterPerSpindle.h"
#include "toolparams/ToolParameters.h"
#include "utils/AppLog.h"

namespace {
const char* const kPsetUtilsSpindlesUnit = "PsetUtils";
} // namespace

CycleParameterPerSpindle* PsetUtils::getCycleParameterPerSpindle(Cycle* pCycle, int iToolId)
{
    APP_DEBUG(kPsetUtilsSpindlesUnit, QStringLiteral(" iToolId = ") + QString::number(iToolId));
    if (pCycle == nullptr) {
        APP_CRITICAL(kPsetUtilsSpindlesUnit, QStringLiteral(" error : pCycle is NULL !"));
        return nullptr;
    }
    for (CycleParameterPerSpindle* block : pCycle->getItsCycleParameterPerSpindle())
        if (block != nullptr && block->getUiSpindleNumber() == static_cast<uint32_t>(iToolId))
            return block;
    return nullptr;
}

CycleParameterPerSpindle* PsetUtils::createNewCycleParameterPerSpindle(int iTsId, int iTuId, int iToolId,
                                                                       ToolParameters* pToolParameters, int iUnused)
{
    (void)iUnused;
    APP_DEBUG(kPsetUtilsSpindlesUnit,
              QStringLiteral(" iTsId = %1 / iTuId = %2 / iToolId = %3").arg(iTsId).arg(iTuId).arg(iToolId));
    auto* block = new CycleParameterPerSpindle();
    block->setUiSpindleNumber(static_cast<uint32_t>(iToolId));
    if (iTsId == -1) {
        if (pToolParameters != nullptr) {
            block->getItsMeasurementControl().setDefault(*pToolParameters, false);
            block->getItsCalibrationFactorsParameters().setDefault(*pToolParameters);
        }
        APP_DEBUG(kPsetUtilsSpindlesUnit,
                  QStringLiteral(" RRemoveFastenerTorqueLimit = ")
                      + QString::number(block->getItsMeasurementControl().getRRemoveFastenerTorqueLimit()));
    }
    APP_DEBUG(kPsetUtilsSpindlesUnit,
              QStringLiteral("=   ")
                  + (block->getItsGyroMonitoringParameters().getBECompassEnabled() ? QStringLiteral("true")
                                                                                   : QStringLiteral("false")));
    return block;
}

bool PsetUtils::getAllCycleParameterPerSpindleForThisGroupOfTools(Cycle* pCycle, const QList<int>& qlToolId,
                                                                  QMap<int, CycleParameterPerSpindle*>& qmResult)
{
    APP_DEBUG(kPsetUtilsSpindlesUnit, QString());
    qmResult.clear();
    if (pCycle == nullptr) {
        APP_CRITICAL(kPsetUtilsSpindlesUnit, QStringLiteral("pCycle is NULL"));
        return false;
    }
    for (CycleParameterPerSpindle* block : pCycle->getItsCycleParameterPerSpindle()) {
        if (block == nullptr) {
            APP_CRITICAL(kPsetUtilsSpindlesUnit, QStringLiteral(" error : pCycleParameterPerSpindle is NULL !"));
            return false;
        }
        const int tool = static_cast<int>(block->getUiSpindleNumber());
        if (qlToolId.contains(tool))
            qmResult.insert(tool, block);
    }
    return true;
}

bool PsetUtils::checkPSetCorruption(Cycle* pCycle)
{
    if (pCycle == nullptr)
        return false;
    QList<int> collected;
    bool corrupted = false;
    for (CycleParameterPerSpindle* block : pCycle->getItsCycleParameterPerSpindle()) {
        if (block == nullptr)
            continue;
        const int tool = static_cast<int>(block->getUiSpindleNumber());
        if (collected.contains(tool)) {
            corrupted = true;
            break;
        }
        collected.append(tool);
    }
    APP_DEBUG(kPsetUtilsSpindlesUnit, QStringLiteral(" qlCycleParameterPerSpindleToolId = ") + listText(collected));
    return corrupted;
}

namespace {
// True at the first block that passes the test (and holds a listed tool when a list is given).
template <typename Test>
bool psetSpindlesAnyBlock(Cycle* pCycle, const QList<int>* tools, Test test)
{
    if (pCycle == nullptr)
        return false;
    for (CycleParameterPerSpindle* block : pCycle->getItsCycleParameterPerSpindle()) {
        if (block == nullptr)
            continue;
        if (tools != nullptr && !tools->contains(static_cast<int>(block->getUiSpindleNumber())))
            continue;
        if (test(*block))
            return true;
    }
    return false;
}
} // namespace

bool PsetUtils::isJogEnabled(Cycle* pCycle)
{
    return psetSpindlesAnyBlock(pCycle, nullptr, [](CycleParameterPerSpindle& block) {
        return block.getItsJogParametersPerSpindle().getBJogEnabled();
    });
}

bool PsetUtils::isSocketRelaxationEnabled(Cycle* pCycle)
{
    return psetSpindlesAnyBlock(pCycle, nullptr, [](CycleParameterPerSpindle& block) {
        return block.getItsSocketRelaxationParameters().getBSocketRelaxationEnabled();
    });
}

bool PsetUtils::isSocketRelaxationEnabledForTools(Cycle* pCycle, const QList<int>& qlToolId)
{
    return psetSpindlesAnyBlock(pCycle, &qlToolId, [](CycleParameterPerSpindle& block) {
        return block.getItsSocketRelaxationParameters().getBSocketRelaxationEnabled();
    });
}

bool PsetUtils::isErgoStopEnabledForTools(Cycle* pCycle, const QList<int>& qlToolId)
{
    return psetSpindlesAnyBlock(pCycle, &qlToolId, [](CycleParameterPerSpindle& block) {
        return block.getItsErgoStopParameters().getBErgoStopEnabled();
    });
}

bool PsetUtils::getTubeNutIndexParameters(double& rIndexSpeed, int& iIndexTorque, ToolParameters* pToolParameters,
                                          CycleParameterPerSpindle* pCycleParameterPerSpindle)
{
    if (pToolParameters == nullptr || pCycleParameterPerSpindle == nullptr)
        return false;
    // A removable accessory on the spindle takes precedence over the tool's own tube nut.
    if (pCycleParameterPerSpindle->getItsRemovableAccessoryGuid().getUUIDString().length() != 0)
        return false;
    const ToolAccessoryConfiguration& accessory = pToolParameters->getItsToolAccessoryConfiguration();
    if (!accessory.getIsToolEquippedOfATubeNut())
        return false;
    rIndexSpeed = accessory.getRIndexSpeed();
    iIndexTorque = static_cast<int>(accessory.getUiIndexTorque());
    return true;
}

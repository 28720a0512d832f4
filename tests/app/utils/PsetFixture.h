// Small PSets for the tests of the PSet helpers: rotation steps whose actions are shared by groups of tools,
// control steps, per-spindle blocks, groups of tools, and tools with given limits.
#pragma once

#include "pset/ActOnNOKParametersPerSpin.h"
#include "pset/ActionOnNOKMacStep.h"
#include "pset/Cycle.h"
#include "pset/CycleParameterPerSpindle.h"
#include "pset/EndMacStep.h"
#include "pset/GroupOfTools.h"
#include "pset/IdBroche.h"
#include "pset/RotationMacStep.h"
#include "pset/SpindleAction.h"
#include "serialization/ISerializerFactory.h"
#include "serialization/factory/SerializerFactory.h"
#include "toolparams/ToolParameters.h"

#include <QList>
#include <QString>

#include <initializer_list>
#include <memory>
#include <vector>

namespace psetfixture {

// The serializers that the markup copies of the PSet helpers go through.
inline void ensureSerializers()
{
    if (ISerializerFactory::GetInstance() == nullptr) {
        static SerializerFactory serializers;
    }
}

// A rotation step with one action of that kind per group of tools, each group's tools referencing it; the
// enabled-spindle text lists the tools in the order given ("3,1,2"). Added to the PSet, which owns it.
inline RotationMacStep* addRotation(Cycle& pset, std::initializer_list<std::vector<int>> groups, int kind = 0)
{
    auto* step = new RotationMacStep();
    QStringList enabled;
    for (const std::vector<int>& tools : groups) {
        SpindleAction* action = RotationMacStep::newSpindleActionOfKind(static_cast<uint32_t>(kind), 0);
        step->addItsSpindleAction(action);
        for (int tool : tools) {
            IdBroche* reference = step->newItsIdBroche();
            reference->setISpindleNb(tool);
            reference->setItsSpindleAction(action);
            enabled << QString::number(tool);
        }
    }
    step->setSEnabledSpindle(OMString(enabled.join(QLatin1Char(',')).toUtf8().constData()));
    pset.addItsMacStep(step);
    return step;
}

inline EndMacStep* addEnd(Cycle& pset)
{
    auto* step = new EndMacStep();
    pset.addItsMacStep(step);
    return step;
}

// An action on NOK with one record per tool.
inline ActionOnNOKMacStep* addNok(Cycle& pset, std::initializer_list<int> tools)
{
    auto* step = new ActionOnNOKMacStep();
    for (int tool : tools)
        step->newItsActOnNOKParametersPerSpin()->setUiSpindleNumber(static_cast<uint32_t>(tool));
    pset.addItsMacStep(step);
    return step;
}

inline CycleParameterPerSpindle* addBlock(Cycle& pset, int tool)
{
    auto* block = new CycleParameterPerSpindle();
    block->setUiSpindleNumber(static_cast<uint32_t>(tool));
    pset.addItsCycleParameterPerSpindle(block);
    return block;
}

inline GroupOfTools* addGroup(Cycle& pset, std::initializer_list<int> tools, const char* name = "")
{
    auto* group = new GroupOfTools();
    OMList<uint32_t> list;
    for (int tool : tools)
        list.add(static_cast<uint32_t>(tool));
    group->setListOfTools(list);
    group->setSName(OMString(name));
    pset.addItsGroupOfTools(group);
    return group;
}

// The tool numbers of a group, in list order.
inline QList<int> toolsOf(const GroupOfTools* group)
{
    QList<int> tools;
    for (uint32_t tool : group->getListOfTools())
        tools << static_cast<int>(tool);
    return tools;
}

// The tool numbers of the step's references, in list order.
inline QList<int> referencesOf(const RotationMacStep* step)
{
    QList<int> tools;
    for (IdBroche* reference : step->getItsIdBroche())
        tools << reference->getISpindleNb();
    return tools;
}

inline QList<int> blocksOf(const Cycle& pset)
{
    QList<int> tools;
    for (CycleParameterPerSpindle* block : pset.getItsCycleParameterPerSpindle())
        tools << static_cast<int>(block->getUiSpindleNumber());
    return tools;
}

inline QList<int> nokToolsOf(const ActionOnNOKMacStep* step)
{
    QList<int> tools;
    for (ActOnNOKParametersPerSpin* block : step->getItsActOnNOKParametersPerSpin())
        tools << static_cast<int>(block->getUiSpindleNumber());
    return tools;
}

inline QString enabledOf(const RotationMacStep* step)
{
    return QString::fromUtf8(step->getSEnabledSpindle().c_str());
}

inline RotationMacStep* rotationAt(const Cycle& pset, uint32_t number)
{
    return dynamic_cast<RotationMacStep*>(pset.getMacStep(number));
}

// A tool with these limits at its output (no accessory: gear factor 1).
inline ToolParameters tool(double maxSpeed, double maxTorque, double minTorque = 0.0, double nominalTorque = 0.0)
{
    ToolParameters parameters;
    ToolCharacteristics& characteristics = parameters.getItsToolCharacteristics();
    characteristics.setRToolMaximumSpeed(maxSpeed);
    characteristics.setRToolMaximumSpeedLowVoltage(maxSpeed / 2.0);
    characteristics.setRToolMaximumTorque(maxTorque);
    characteristics.setRToolMinimumTorque(minTorque);
    characteristics.setRToolNominalTorque(nominalTorque);
    return parameters;
}

} // namespace psetfixture

#include "resultmodels/PsetDataStruct.h"

#include "utils/PsetUtils.h"

#include "pset/Cycle.h"
#include "pset/CycleParameterPerSpindle.h"
#include "pset/GroupOfTools.h"
#include "pset/MacStep.h"
#include "pset/RotationMacStep.h"

#include <QRegularExpression>

#include <algorithm>
#include <vector>

namespace {

// The parameter ids of the lower and the upper limit of a monitoring index; 0 where the step has none.
struct PsetDataStructLimitIds {
    int index;
    int32_t lower;
    int32_t upper;
};

constexpr PsetDataStructLimitIds kPsetDataStructLimitIds[] = {
    {0, 514, 513}, // angle
    {1, 543, 542}, // torque
    {2, 514, 513}, // additional-sensor angle: the angle monitoring
    {3, 543, 542}, // additional-sensor torque: the torque monitoring
    {5, 519, 518}, // current
    {7, 505, 503}, // second-part angle 1
    {8, 507, 504}, // second-part angle 2
    {14, 558, 557}, // rundown angle
    {15, 541, 540}, // time
    {16, 546, 545}, // torque rate
};

// The limit table of step n for tool t.
MonitoringLimits psetDataStructLimits(const Cycle& cycle, uint32_t stepNumber, uint32_t tool)
{
    MonitoringLimits limits;
    for (const PsetDataStructLimitIds& ids : kPsetDataStructLimitIds) {
        cycle.getParameterValue(stepNumber, tool, ids.lower, limits.lower[ids.index]);
        cycle.getParameterValue(stepNumber, tool, ids.upper, limits.upper[ids.index]);
    }
    if (const CycleParameterPerSpindle* spindle = cycle.getCycleParameterPerSpindle(tool)) {
        limits.lower[12] = spindle->getItsOverallAngleControl().getRMinOverallAngle();
        limits.upper[12] = spindle->getItsOverallAngleControl().getRMaxOverallAngle();
        limits.lower[13] = spindle->getItsOverallTimeMonitoring().getRMinOverallTime();
        limits.upper[13] = spindle->getItsOverallTimeMonitoring().getRMaxOverallTime();
    }
    return limits;
}

std::vector<uint32_t> psetDataStructSortedTools(const GroupOfTools& group)
{
    std::vector<uint32_t> tools;
    for (uint32_t tool : group.getListOfTools())
        tools.push_back(tool);
    std::sort(tools.begin(), tools.end());
    return tools;
}

} // namespace

qint64 PsetDataStruct::monitoringKey(int stepIndex, int tool)
{
    const quint64 high = static_cast<quint64>(static_cast<qint64>(stepIndex)) << 32;
    return static_cast<qint64>(high | static_cast<quint64>(static_cast<qint64>(tool)));
}

void PsetDataStruct::build(Cycle* cycle, const quint64& guidFirst, const quint64& guidSecond)
{
    guidFirstPart = guidFirst;
    guidSecondPart = guidSecond;
    if (cycle == nullptr)
        return;

    int groupNumber = 0;
    for (const GroupOfTools* group : cycle->getItsGroupOfTools()) {
        if (group == nullptr)
            continue;
        for (uint32_t tool : group->getListOfTools())
            toolGroups.insert(static_cast<int>(tool), groupNumber);
        ++groupNumber;
    }
    for (const CycleParameterPerSpindle* spindle : cycle->getItsCycleParameterPerSpindle()) {
        if (spindle != nullptr)
            curveComments.insert(static_cast<int>(spindle->getUiSpindleNumber()),
                                 QString::fromUtf8(spindle->getItsCurveParameters().getSComment().c_str()));
    }
    nbSteps = static_cast<int>(cycle->updateNbMacStep());
    // A tab or a line break between two words of the name is shown, and exported, as one blank ("Axle, rear left").
    static const QRegularExpression kControlCharacters(QStringLiteral("[\n\t\r]+"));
    name = QString::fromUtf8(cycle->getSDescription().c_str()).replace(kControlCharacters, QStringLiteral(" "));
    storageVersion = QString::fromUtf8(cycle->getSStorageVersion().c_str());

    // The tools of one group share one limit table per step: the limits of the group's first tool that the
    // step drives.
    const QList<GroupOfTools*> groups = PsetUtils::getSortedGroupsOfTools(cycle);
    for (const auto& entry : cycle->getItsMacStep()) {
        const MacStep* macStep = entry.second;
        if (macStep == nullptr || macStep->getMacStepType() != 0)
            continue;
        const auto* rotation = static_cast<const RotationMacStep*>(macStep);
        const uint32_t stepNumber = macStep->getNumOfTheStep();
        for (const GroupOfTools* group : groups) {
            int tableIndex = -1;
            for (uint32_t tool : psetDataStructSortedTools(*group)) {
                if (rotation->getIdBrocheOfSpindle(static_cast<int32_t>(tool)) == nullptr)
                    continue;
                if (tableIndex < 0) {
                    monitoringLimits.append(psetDataStructLimits(*cycle, stepNumber, tool));
                    tableIndex = monitoringLimits.size() - 1;
                }
                mpMonitorings.insert(monitoringKey(static_cast<int>(stepNumber), static_cast<int>(tool)), tableIndex);
            }
        }
    }
}

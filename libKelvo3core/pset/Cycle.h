// Cycle: the PSet, one tightening program of a tightening unit, known by its number and its GUID. It owns the
// PSet-wide jog and spindle-check blocks, one per-spindle parameter set per spindle, its tool groups and its
// macro steps, kept in a map under their positions 0..n-1 (each step's NumOfTheStep equals its key).
// Copies are deep: the copied actions on NOK are linked to the copy's own tool groups. Equality takes the
// lists and the steps in any order.
// Not thread-safe: a PSet is used by one thread at a time.
#pragma once

#include "base/ModelAttribute.h"
#include "framework/OMList.h"
#include "framework/OMString.h"
#include "pset/CycleParameterPerSpindle.h"
#include "pset/GroupOfTools.h"
#include "pset/JogParameters.h"
#include "pset/MacStep.h"
#include "pset/SpindleCheckParameters.h"
#include "serialization/SerializableCompatiblePersistentItem.h"
#include "serialization/SerializableOwnedList.h"
#include "serialization/SerializableOwnedMap.h"
#include "serialization/SerializableTable.h"
#include "serialization/UniqueIdentifier.h"
#include "utilities/TimeValue.h"

#include <cstdint>
#include <vector>

class CheckReport;
class ExternalToolStep;
class PsetInfo;
class SpindleAction;
class StopCondition;
class ToolParameters;

class Cycle : public SerializableTable<Cycle, SerializableCompatiblePersistentItem> {
public:
    // Destinations of a move are accepted below this number, whatever the number of steps.
    static constexpr uint32_t kMaxMacStepDestination = 40;

    Cycle();
    // The defaults, then the other PSet assigned.
    Cycle(const Cycle& other);
    // Attributes, then the tool groups (before the steps, so that the copied actions on NOK link this PSet's
    // own groups), the blocks, the per-spindle sets, the steps (copyMacStep) and the GUID.
    Cycle& operator=(const Cycle& other);
    // Per-spindle sets first, then the tool groups (unlinked from the actions on NOK), then the steps.
    ~Cycle() override;

    static void declareTable(SerializableClassTable<Cycle>& table);

    // A new PSet again: everything owned deleted, defaults back, GUID zero.
    void resetToDefault() override;
    // Four lines: PsetID, GUID, description and last change date.
    void serializeTypeSpecificMetadata(OMString& out) const override;

    // Equal attributes, step counts, blocks and GUIDs; per-spindle sets, tool groups and steps matched in
    // any order, both ways (steps through MacStep::isIdentical). The table's tree equality stays ordered.
    bool operator==(const Cycle& other) const;
    bool operator!=(const Cycle& other) const { return !(*this == other); }

    // ---- Held blocks and GUID ---------------------------------------------------------------------------------
    JogParameters& getItsJogParameters() { return itsJogParameters; }
    const JogParameters& getItsJogParameters() const { return itsJogParameters; }
    SpindleCheckParameters& getItsSpindleCheckParameters() { return itsSpindleCheckParameters; }
    const SpindleCheckParameters& getItsSpindleCheckParameters() const { return itsSpindleCheckParameters; }
    UniqueIdentifier& getItsUniqueId() { return itsUniqueId; }
    const UniqueIdentifier& getItsUniqueId() const { return itsUniqueId; }
    // 32 upper-case hexadecimal digits; empty for a zero GUID.
    OMString getItsUniqueIvString() const { return itsUniqueId.getUUIDString(); }

    // ---- Per-spindle sets -------------------------------------------------------------------------------------
    // Appends; the PSet takes ownership (a second set of the same spindle is not refused).
    void addItsCycleParameterPerSpindle(CycleParameterPerSpindle* spindle);
    // Unlinks the first entry holding it; not deleted (the caller owns it then).
    void removeItsCycleParameterPerSpindle(CycleParameterPerSpindle* spindle);
    // The first set of that spindle, or null.
    CycleParameterPerSpindle* getCycleParameterPerSpindle(uint32_t spindleNumber) const;
    const OMList<CycleParameterPerSpindle*>& getItsCycleParameterPerSpindle() const
    {
        return itsCycleParameterPerSpindle;
    }

    // ---- Tool groups ------------------------------------------------------------------------------------------
    // Appends; the PSet takes ownership.
    void addItsGroupOfTools(GroupOfTools* group);
    // Unlinks the first entry holding it and removes it from the ANOK groups of every action on NOK; not
    // deleted (the caller owns it then).
    void removeItsGroupOfTools(GroupOfTools* group);
    const OMList<GroupOfTools*>& getItsGroupOfTools() const { return itsGroupOfTools; }
    // The first group equal to the model (GroupOfTools equality): true and found set, else false and null.
    bool findGroupOfTools(const GroupOfTools& model, GroupOfTools*& found) const;

    // ---- Macro steps ------------------------------------------------------------------------------------------
    // Gives the step the number n (the current count) and files it under n (after a gap left by
    // removeItsMacStep, under the key after the last one); the PSet takes ownership.
    void addItsMacStep(MacStep* step);
    // The step under that number, or null.
    MacStep* getMacStep(uint32_t number) const;
    const OMMap<uint32_t, MacStep*>& getItsMacStep() const { return itsMacStep; }
    // Refreshes the step count from the map and returns it.
    uint32_t updateNbMacStep();
    uint32_t getNbMacStep() const { return uiNbMacStep; }
    // Adds a clone of a step of another PSet; the clone of an action on NOK is linked to this PSet's tool
    // groups equal to those of the source (a group without an equal one here is logged and left out).
    // Nothing for null or a failed clone.
    void copyMacStep(const MacStep* step);

    // A new macro step of the kind (0 rotation made with the step kind and argument for spindle "0", 1 action
    // on NOK with one record, 2 jump, 3 end, 4 synchronisation), added and returned; null for another kind.
    MacStep* createMacStep(int32_t macStepKind, uint32_t stepKind, int32_t stepArgument);
    // Deletes the step and renumbers the others; false (logged) when there is no such step.
    bool eraseAMacStep(uint32_t number);
    // Moves the step to position min(destination, n - 1), the steps in between shifting by one; false
    // (logged) for a missing source or a destination of 40 or more.
    bool moveMacStep(uint32_t source, uint32_t destination);
    // Numbers the steps 0..n-1 in key order and files them again under their numbers.
    void renumberMacSteps();
    // Unlinks the step without deleting or renumbering (a gap stays until renumberMacSteps).
    void removeItsMacStep(MacStep* step);
    void deleteAllMacSteps();

    // ---- One spindle's step -----------------------------------------------------------------------------------
    // The spindle's step object in that rotation step; null when the step is missing, not a rotation step or
    // has nothing for the spindle.
    SpindleAction* getSpindleAction(uint32_t stepNumber, uint32_t spindleNumber) const;
    // Its step kind, -1 when there is none.
    int32_t getStepKindOfSpindle(uint32_t stepNumber, uint32_t spindleNumber) const;
    // The spindle's step when it is an external-tool step (kind 8), else null.
    ExternalToolStep* getExternalToolStep(uint32_t stepNumber, uint32_t spindleNumber) const;
    // The stop condition of the spindle's step's strategy, or null.
    StopCondition* getStopCondition(uint32_t stepNumber, uint32_t spindleNumber) const;
    // The type of that stop condition for a tightening, external-tool or residual step; false (type
    // untouched) otherwise.
    bool getStopConditionType(uint32_t stepNumber, uint32_t spindleNumber, int32_t& type) const;
    // A parameter of the spindle's step by numeric id, through the rotation step; false (value untouched)
    // when the step is missing or is not a rotation step.
    bool getParameterValue(uint32_t stepNumber, uint32_t spindleNumber, int32_t parameterId, double& value) const;
    bool getParameterValue(uint32_t stepNumber, uint32_t spindleNumber, int32_t parameterId, uint32_t& value) const;
    // The first enabled spindle of the rotation step (0 when none is); false (logged) for a missing or
    // non-rotation step.
    bool getFirstToolUsedInMacStep(uint32_t stepNumber, uint32_t& tool) const;
    // The key of the last rotation step, -1 when none.
    int32_t getLastRotationMacStepId() const;
    // The number of the first rotation step, -1 when none.
    int32_t getFirstRotationMacStepId() const;

    // ---- Spindles and tools -----------------------------------------------------------------------------------
    // Replaces the list's content with the spindle numbers of the per-spindle sets, in list order.
    void getListOfSpindleNumbers(OMList<uint32_t>& spindles) const;
    bool isSpindleUsed(uint32_t spindleNumber) const;
    bool isUsingAdditionalSensor(uint32_t spindleNumber) const;
    // Makes the number the only spindle of the whole PSet: per-spindle sets, spindle references and enabled
    // spindles of the rotation steps, NOK records and tool groups.
    void changeSpindleNumber(uint32_t spindleNumber);
    // A copy of each group's tool list, in group order.
    OMList<OMList<uint32_t>> getListOfListOfTools() const;
    // The tools of all groups one after the other, in group and list order.
    std::vector<uint32_t> getAllToolsOfGroups() const;
    // A new description of this PSet (number and description); the caller owns it.
    PsetInfo* createPsetInfo() const;
    bool isEndFittingEnabled() const;
    bool isHeadCheckEnabled() const;
    bool hasReportConditionOne() const;
    bool hasVibrationModeOne() const;

    // ---- Questions about the steps ----------------------------------------------------------------------------
    bool hasPrevailingStep() const { return hasStepOfKind(4); }
    bool hasResidualTorqueAngleStep() const { return hasStepOfKind(10); }
    // False when more than one step is a tightening or loosening step and some step uses pulse control mode 1.
    bool isPulseModeAllowed() const;
    // Every action on NOK restarts its count of remaining tries.
    void resetNokTestCounters();

    // ---- Comparison of the advanced parameters ----------------------------------------------------------------
    // True when the two PSets agree on the run-reverse direction, ergo stop and measurement limits of each
    // spindle and, step by step, on the kinds and the torque or angle stop-condition values of the spindles'
    // steps; the first difference is logged and ends it. Refreshes both step counts.
    bool compareLUNETAdvancedParameters(Cycle& other);

    MODEL_ATTRIBUTE(bool, bEnabled, BEnabled)
    MODEL_ATTRIBUTE(bool, bRejectOnCycleAbort, BRejectOnCycleAbort)
    MODEL_ATTRIBUTE(int32_t, iId, IId)
    MODEL_ATTRIBUTE(OMString, sDescription, SDescription)
    MODEL_ATTRIBUTE(OMString, sStorageVersion, SStorageVersion)
    MODEL_ATTRIBUTE(TimeValue, tLastChangeDate, TLastChangeDate)
    MODEL_ATTRIBUTE(int32_t, tTypeTU, TTypeTU)

private:
    // Files the steps of order under 0..n-1 with their numbers, then points every jump target and NOK jump id
    // at the new place of its step (newKeyOfOldKey: the new key of the step under each old key, -1 for gone).
    void refileMacSteps(const std::vector<MacStep*>& order, const std::vector<int32_t>& newKeyOfOldKey);
    // The steps in key order.
    std::vector<MacStep*> macStepsInOrder() const;
    // Removes every tool group (unlinked from the actions on NOK first) and deletes it.
    void deleteAllGroupsOfTools();
    bool hasStepOfKind(int32_t stepKind) const;

    JogParameters itsJogParameters;
    SpindleCheckParameters itsSpindleCheckParameters;
    SerializableOwnedList<CycleParameterPerSpindle> itsCycleParameterPerSpindle;
    SerializableOwnedList<GroupOfTools> itsGroupOfTools;
    SerializableOwnedMap<uint32_t, MacStep> itsMacStep;
    UniqueIdentifier itsUniqueId;
    // Always the size of itsMacStep; not stored.
    uint32_t uiNbMacStep = 0;

    friend class CycleMacStepsRow;

    // ---- Analyses of the program and check against a tool (CycleAnalyses.cpp) ---------------------------------
public:
    // One pulse amplitude gathered by checkToolCharacteristics.
    struct structAmplitudeStepInfo {
        double rPulseAmplitude;
        // NumOfTheStep of the rotation step it comes from.
        int32_t iStepId;
        // 0 tightening or 2 loosening.
        int32_t iStepKind;
    };

    // The key of the rotation step that runs last when the program is followed from its first step, -1 when
    // it cannot be told; a jump backwards or to itself loops (logged, -1). An end step ends the walk and a
    // synchronisation step is passed over.
    int32_t getLastExecutedMacStepId() const;
    // No jump and no rotation step running the spindle after the step, up to an end step; false (logged)
    // when no step follows it.
    bool isStepLastStepForTool(uint32_t stepNumber, uint32_t spindleNumber) const;
    // The same after an action on NOK; true when the step is missing, is no action on NOK or is the last one.
    bool isNokStepLastStepForTool(uint32_t stepNumber, uint32_t spindleNumber) const;
    // isStepLastStepForTool for every spindle of the PSet (true without per-spindle sets).
    bool isStepLastStep(uint32_t stepNumber) const;
    // True when a tool of a group runs an external tool step; valid only in a PSet of one macro step and one
    // tool group, on the group's first tool (each other case logged).
    bool hasExternalToolStep(bool& valid) const;
    // Every spindle group of every rotation step lies in one of the PSet's tool groups (a mismatch logged).
    bool isGroupOfToolsCoherent() const;
    // The spindle's blocks, the actions on NOK and the spindle's steps checked against the tool into the
    // report, pulse amplitudes that must not decrease from step to step, and the external tool step's use;
    // the OR of the codes. jogEnabled tells whether the spindle's jog is on.
    int32_t checkToolCharacteristics(uint32_t spindleNumber, const ToolParameters& tool, CheckReport& report,
                                     bool& jogEnabled, bool reportOk);
    // The same stored text once GUIDs and last change dates are set aside; both PSets stay as they are.
    bool isIdentical(const Cycle& other) const;

private:
    // No jump and no rotation step running the spindle from that key on, up to an end step.
    bool isRemainingProgramFreeOfTool(uint32_t fromKey, uint32_t spindleNumber) const;
};

SERIALIZABLE_TABLE_EXTERN(Cycle)

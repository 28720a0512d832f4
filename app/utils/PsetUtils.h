// PsetUtils: static operations that read and edit a tightening program (a PSet, the model's Cycle) for the
// windows of the analyzer: step names and listings, per-spindle blocks, the actions and spindle references of
// rotation steps, action-on-NOK parameters and groups of tools, second-sensor monitorings, new rotation and
// macro steps, feature checks, tool numbers, and the simple and production-test PSets.
// The operations never throw and show nothing: a missing argument or part of the model is logged and answered
// with an empty, false or null result, the PSet left as it was.
// Not thread-safe as to the model: a PSet is edited by one thread at a time; the class itself holds no state.
#pragma once

#include "conditions/Enum_MonitoringCondition.h"
#include "framework/OMList.h"

#include <QHash>
#include <QList>
#include <QMap>
#include <QObject>
#include <QSet>
#include <QString>
#include <QVector>

#include <cstdint>

class QAbstractButton;
class ActionOnNOKMacStep;
class ActOnNOKParametersPerSpin;
class CheckReport;
class Cycle;
class CycleParameterPerSpindle;
class GroupOfTools;
class MacStep;
class Monitoring2ndSensor;
class MonitoringCondition;
class RotationMacStep;
class SpindleAction;
class StopCondition;
class ToolParameters;

class PsetUtils : public QObject {
    Q_OBJECT

public:
    PsetUtils() = delete;

    // ---- Step names and PSet listings (PsetUtils.cpp) -------------------------------------------------------
    // The translated name of a step of that macro-step kind (phase) and action kind (strategy); phase 10 is the
    // automatic residual torque/angle step. Unknown codes are logged and named "DCT_MOT_UNKNOWN_STEP".
    static QString stepName(int iTypePhase, int iTypeStrategy);
    // The names of the rotation steps keyed by step number + 1, the numbers 0..count-1 looked up.
    static QMap<int, QString> getRotationStepMapIdDesc(Cycle* pCycle);
    // One debug line per spindle reference of every rotation step.
    static void printSpindleActions(Cycle* pCycle);
    // "count/size", "count/∞" without a size, empty when both are 0.
    static QString getBatchText(int iBatchCount, int iBatchSize);
    // True for the prevailing strategy codes of step results (5, 6, 7, 9).
    static bool isPrevailingStrategy(int iStrategy);
    static int getNbMacStep(Cycle* pCycle);
    // At most one tightening or loosening action per rotation step, in step order: the first whose pulse
    // control mode is 1 (or 0 as well when bModeOneOnly is false).
    static QList<SpindleAction*> getTighteningAndLooseningActions(Cycle* pCycle, bool bModeOneOnly);
    // "3,1,2": the numbers in list order.
    static QString toCommaSeparatedText(const QList<int>& list);
    static QList<int> toSortedQList(const OMList<uint32_t>& list);
    static OMList<uint32_t> toSortedOMList(const QList<int>& list);

    // ---- Per-spindle parameter blocks (PsetUtilsSpindles.cpp) -----------------------------------------------
    static CycleParameterPerSpindle* getCycleParameterPerSpindle(Cycle* pCycle, int iToolId);
    // A new block of that tool (the caller adds it to a PSet); with iTsId -1 and a tool, the tool's measurement
    // and calibration defaults. The last argument is not read.
    static CycleParameterPerSpindle* createNewCycleParameterPerSpindle(int iTsId, int iTuId, int iToolId,
                                                                       ToolParameters* pToolParameters, int iUnused);
    // The PSet's blocks of the listed tools by tool number (a later duplicate replaces an earlier one).
    static bool getAllCycleParameterPerSpindleForThisGroupOfTools(Cycle* pCycle, const QList<int>& qlToolId,
                                                                  QMap<int, CycleParameterPerSpindle*>& qmResult);
    // True when two blocks have the same tool number.
    static bool checkPSetCorruption(Cycle* pCycle);
    // The value under the smallest key, null for an empty map.
    template <typename T>
    static T* getFirstMapValue(const QMap<int, T*>& map)
    {
        return map.isEmpty() ? nullptr : map.constBegin().value();
    }
    static bool isJogEnabled(Cycle* pCycle);
    static bool isSocketRelaxationEnabled(Cycle* pCycle);
    static bool isSocketRelaxationEnabledForTools(Cycle* pCycle, const QList<int>& qlToolId);
    static bool isErgoStopEnabledForTools(Cycle* pCycle, const QList<int>& qlToolId);
    // The tube-nut index speed and torque of a tool without a removable accessory on the spindle.
    static bool getTubeNutIndexParameters(double& rIndexSpeed, int& iIndexTorque, ToolParameters* pToolParameters,
                                          CycleParameterPerSpindle* pCycleParameterPerSpindle);

    // ---- Spindle actions and references of rotation steps (PsetUtilsActions.cpp) ----------------------------
    static SpindleAction* getFirstExistingSpindleAction(RotationMacStep* pRotationMacStep, const QList<int>& qlToolId);
    // Removes the actions and references of the enabled tools that are not kept; the text is not rewritten.
    static void keepSpindleActionAndIdBroche(RotationMacStep* pRotationMacStep, const QList<int>& qlKeepToolId);
    // The step ends with one clone of the first source tool's action, shared by exactly the kept tools.
    static void convertSpindleActionAndIdBroche(RotationMacStep* pRotationMacStep, const QList<int>& qlKeepToolId,
                                                const QList<int>& qlSrcToolId);
    // Removes the listed tools' references and the actions they link, unless another tool of the step still
    // runs that action; the number of actions left.
    static int removeSpindleActionAndIdBroche(RotationMacStep* pRotationMacStep, const QList<int>& qlRemoveToolId);
    // The sorted tool numbers of the references, as "1,2,5".
    static void updateSEnabledSpindle(RotationMacStep* pRotationMacStep);
    // True when the tools are exactly all the tools of that rotation step.
    static bool isLastActionOfStep(const QList<int>& qlToolId, int iStepId, const Cycle* pCycle);
    static QList<int> getToolsOfStep(Cycle* pCycle, int iStepId, const QList<int>& qlToolId);
    static QString getEnabledSpindleTextOfTools(Cycle* pCycle, int iStepId, const QList<int>& qlToolId);
    static void updateMaximumTime(RotationMacStep* pRotationMacStep, int iSeconds);
    // One external-tool action for tool 0 appended to every rotation step.
    static void addExternalToolSteps(Cycle* pCycle);

    // ---- Action-on-NOK parameters and groups of tools (PsetUtilsNok.cpp) ------------------------------------
    static void copyActOnNOKParametersPerSpin(ActionOnNOKMacStep* pActionOnNOKMacStep,
                                              ActOnNOKParametersPerSpin* pRefActOnNOKParametersPerSpin, int iNewToolId);
    static void newItsActOnNOKParametersPerSpin(ActionOnNOKMacStep* pActionOnNOKMacStep, int iToolId,
                                                ToolParameters* pMostConstrainedToolParameters);
    static ActOnNOKParametersPerSpin* getFirstExistingActOnNOKParametersPerSpin(
        ActionOnNOKMacStep* pActionOnNOKMacStep);
    static ActOnNOKParametersPerSpin* getFirstExistingActOnNOKParametersPerSpinFromToolIdList(
        const QList<int>& qlToolId, ActionOnNOKMacStep* pActionOnNOKMacStep);
    static void removeActOnNOKParametersPerSpin(ActionOnNOKMacStep* pActionOnNOKMacStep, const QList<int>& listToolId);
    static bool hasAnyAnokGroup(ActionOnNOKMacStep* pActionOnNOKMacStep);
    static bool isInAnyAnokGroup(ActionOnNOKMacStep* pActionOnNOKMacStep, GroupOfTools* pGroupOfTools);
    static void addAnokGroupForGroupOfTools(ActionOnNOKMacStep* pActionOnNOKMacStep, GroupOfTools* pGroupOfTools);
    static void addMissingAnokGroups(ActionOnNOKMacStep* pActionOnNOKMacStep, Cycle* pCycle);
    // bRemove: the keys leave every group; otherwise each tool becomes its value and tools not in the map go.
    static void updateGroupOfTools(Cycle* pCycle, const QMap<int, int>& qmTools, bool bRemove);
    // Less-than on the smallest tool numbers of the groups.
    static bool isGroupOfToolsBefore(GroupOfTools* pFirst, GroupOfTools* pSecond);
    static bool hasToolInRange(Cycle* pCycle, uint32_t uiLow, uint32_t uiHigh);
    static bool hasToolFrom0To49(Cycle* pCycle);
    static bool hasToolFrom50To69(Cycle* pCycle);
    static void getAllToolsOfGroups(Cycle* pCycle, QSet<int>& qsTools);

    // ---- Second-sensor monitoring (PsetUtilsSecondSensor.cpp) -----------------------------------------------
    // A copy of the first additional monitoring of that type (owned by the caller), or null.
    static MonitoringCondition* cloneMonitoring(StopCondition* pStopCondition,
                                                Enum_MonitoringCondition eMonitoringCondition);
    // Puts a copy back in place of the monitoring of that type; the stop condition then owns it.
    static void restoreMonitoring(StopCondition* pStopCondition, MonitoringCondition* pMonitoringConditionBK,
                                  Enum_MonitoringCondition eMonitoringCondition);
    static Monitoring2ndSensor* findFirstSecondSensorMonitoringForStep(MacStep* pMacStep,
                                                                       const QList<int>& qlDestToolId,
                                                                       bool& bFirstSpindleActionFounded);
    static Monitoring2ndSensor* findFirstSecondSensorMonitoring(Cycle* pCycle, const QList<int>& qlDestToolId,
                                                                bool& bFirstSpindleActionFounded, bool bModeRequired,
                                                                bool& bNonPrevailingStepFound);
    static void updateSecondSensorMonitoringForOneStep(RotationMacStep* pRotationMacStep, const QList<int>& qlToolId,
                                                       Monitoring2ndSensor* pMonitoring2ndSensor,
                                                       ToolParameters* pToolParameters, bool bSetDefault);

    // ---- Rotation steps and tool-derived settings (PsetUtilsRotation.cpp) -----------------------------------
    static void addRotationMacStep(Cycle* pCycle, RotationMacStep* pRotationMacStep, int iRotationMacStepType,
                                   const ToolParameters& mostConstrainedTool, const QList<int>& qlToolId);
    static bool setTwoSpeedTightening(Cycle* pCycle, int iNbTurns, double rRundownSpeed, double rDownshiftSpeed);
    static void getTubeNutDirection(ToolParameters* pToolParameters, bool& bSameDirection, bool& bTubeNut,
                                    bool& bUnused, int& iAccessoryDirection);
    static double getToolMaximumValueOnOutput(ToolParameters* pToolParameters, bool bNormalVoltage);
    // Offers the rotation directions a tube nut allows on two exclusive buttons (defined in the widgets layer,
    // app/widgets/PsetUtilsWidgets.cpp).
    static void updateRotationDirectionButtons(ToolParameters* pToolParameters, QAbstractButton* pFirst,
                                               QAbstractButton* pSecond);
    static double getAngleLimitForTool(ToolParameters* pToolParameters);
    // a × b / 100 with one decimal.
    static double applyPercentage(double a, double b);

    // ---- Feature checks (PsetUtilsFeatures.cpp) -------------------------------------------------------------
    static bool hasOnlyBasicSteps(Cycle* pCycle);
    static bool isBasicPSetForTool(Cycle* pCycle, int iToolId);
    static void getStepKinds(Cycle* pCycle, QSet<int>& qsStepKinds);
    static bool hasMacStepOfKind(Cycle* pCycle, const QVector<int>& qvKinds);
    static bool hasControlKindOutside(Cycle* pCycle, const QVector<int>& qvKinds);
    // The code of the fixed 13 × 13 table; code 4 becomes 3 for a count above 1, else 1.
    static int getTableCode(int iRow, int iColumn, int iCount);

    // ---- Tool numbers in PSet steps (PsetUtilsTools.cpp) ----------------------------------------------------
    static void addToolsInStep(Cycle* pCycle, int iTsId, int iTuId, const QList<int>& qlNewTools);
    static void removeToolsIdInSteps(Cycle* pCycle, const QList<int>& qlTools);
    static void changeToolsIdInSteps(Cycle* pCycle, const QMap<int, int>& qmConvert);
    static bool changePsetToolsID(Cycle* pCycle, int iUnused1, int iUnused2, const QList<int>& qlToolIdInController);
    static QList<GroupOfTools*> getSortedGroupsOfTools(Cycle* pCycle);

    // ---- Macro steps (PsetUtilsMacSteps.cpp) ----------------------------------------------------------------
    static bool addMacStep(Cycle* pCycle, int iTypePhase, int iSpindleActionType, const QList<int>& qlToolId,
                           const QMap<int, ToolParameters*>& qmTools, int iJumpBase);
    static bool addMacStep(Cycle* pCycle, int iTypePhase, int iSpindleActionType, const QList<int>& qlToolId,
                           const QMap<int, ToolParameters>& qmTools, int iJumpBase);

    // ---- Pulse amplitude and second-sensor update (PsetUtilsPulse.cpp) --------------------------------------
    static void checkPulseAmplitude(Cycle* pCycle, SpindleAction* pSpindleAction, uint32_t uiSpindleNumber,
                                    const ToolParameters& tool, CheckReport& report);
    static bool updateMonitoringForAllSteps(Cycle* pCycle, const QList<int>& qlToolId,
                                            ToolParameters* pMostConstrainedToolParameters, int eSensorId,
                                            int eSecondSensorMode);

    // ---- Simple PSet (PsetUtilsSimple.cpp) ------------------------------------------------------------------
    static Cycle* createSimplePset(const QString& sName, int iPsetId, double rTargetTorque, QList<int>& qlToolId,
                                   QMap<int, ToolParameters>& qmTools);
    static Cycle* createTwoSpeedSimplePset(const QString& sName, int iPsetId, int iNbTurns, double rRundownSpeed,
                                           double rDownshiftSpeed, QList<int>& qlToolId,
                                           QMap<int, ToolParameters>& qmTools);

    // ---- Production-test PSet (PsetUtilsProductionTest.cpp) -------------------------------------------------
    static Cycle* createPSetForProductionTest(int iRefId, const QString& sToolModel, ToolParameters* pToolParameters,
                                              const QHash<QString, QString>& sHListParam, bool bCurrent,
                                              bool bSecondSensor, bool bPulse, uint32_t uiMaxTorque,
                                              uint32_t uiMaxSpeed, uint32_t uiTuId, uint32_t uiToolId);

private:
    // The numbers of a list or map as the log lines show them: "(1, 2, 3)", "((1, 2), (3, 4))".
    static QString listText(const QList<int>& list);
    static QString mapText(const QMap<int, int>& map);
    // The macro step as a rotation step, null for another kind.
    static RotationMacStep* asRotationMacStep(MacStep* pMacStep);
    // The cycle's rotation steps in the order of their numbers, none without a cycle.
    static QList<RotationMacStep*> rotationSteps(Cycle* pCycle);
    // The cycle's steps of the rotation kind in the order of their numbers, each as a rotation step: null for one
    // that is not one after all.
    static QList<RotationMacStep*> rotationKindSteps(Cycle* pCycle);
};

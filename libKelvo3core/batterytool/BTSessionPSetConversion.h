// BTSessionPSetConversion: turns a PSet of the model into the linear program that one battery tool runs. The
// walk (the PSet analysis) starts at the first macro step and follows the jumps; it takes the tool's action of
// every rotation step on its way, puts the jog step in front, adds one rehit monitoring, ends the program with
// the ergo stop and the socket release, and the conversion fills the program's header from the PSet and the
// removable accessory. The state of the last walk stays readable after the call.
// A conversion works on its own copy of the PSet (kept until the next conversion, so that the current macro
// step stays valid): the caller's PSet is never changed. A walk (psetAnalysisLoop) that comes back to a macro
// step it has already examined (a jump backwards into its own path) ends as an invalid PSet.
// Not thread-safe: used by the session's caller, one conversion at a time.
#pragma once

#include "framework/OMString.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

class Cycle;
class CycleParameterPerSpindle;
class MacStep;
class RemovableAccessoryForBT;
class SpindleAction;
class SpindlePrgForBT;
class ToolParameters;

namespace BatteryToolTarnDeviceManagerImplementationPkg {

class BTSessionPSetConversion {
public:
    // Results of a walk and of one of its steps.
    enum AnalysisCode : int32_t {
        kInvalid = -1, // invalid PSet number, missing step, step of the wrong class, invalid jump
        kNoActionForTool = -2,
        kGoOn = 0, // go on with the next key (never a final result)
        kDone = 1, // ended on the tool's last rotation step
        kEndReached = 3 // the end step, or past the last key, before that
    };

    // Where the walk stands; the values at the start of every walk.
    struct AnalysisState {
        int32_t iCurrentStepIdent = -1;
        MacStep* itsCurrentMacStep = nullptr;
        int32_t iMinStepIdent = 9999;
        int32_t iMaxStepIdent = -9999;
        bool bPSetGenerated = false;
        bool bCurveStarted = false;
        bool bRehitAdded = false;
        bool bAcceptedForActionOnNok = true;
    };

    // One ERROR record of the session: (operation name, message).
    typedef std::function<void(const char* method, const OMString& message)> LogSink;

    BTSessionPSetConversion() = default;
    ~BTSessionPSetConversion();
    BTSessionPSetConversion(const BTSessionPSetConversion&) = delete;
    BTSessionPSetConversion& operator=(const BTSessionPSetConversion&) = delete;

    // What a walk works with: the program it fills, the session's own tool parameters, the tightening-unit
    // number (spindle of the per-spindle block of the header, and the number in front of the messages) and the
    // tool number (spindle of the walk). Must be given before the first walk.
    void bind(SpindlePrgForBT& program, const ToolParameters& tool, int32_t tuNumber, int32_t toolId, LogSink log);

    // The walk on a copy of pset, then the header. analysisResult receives the walk's code. True when the
    // program is ready.
    bool convertPSet(const Cycle& pset, const RemovableAccessoryForBT* accessory, int32_t& analysisResult);

    // The walk and its steps on the PSet given (which they change: the tool's actions on the walk get their
    // step's flags and delay, the first eligible strategy the rehit monitoring).
    int32_t psetAnalysisLoop(Cycle& pset);
    int32_t psetAnalysisAddJog(Cycle& pset);
    int32_t psetAnalysisCurrentMacStep(Cycle& pset);
    bool psetAnalysisIsLastStep(Cycle& pset) const;

    AnalysisState& state() { return itsState; }
    const AnalysisState& state() const { return itsState; }

private:
    void log(const char* method, const OMString& message) const;
    void resetWalk();
    int32_t rotationStep(Cycle& pset, int32_t key, int32_t count);
    int32_t jumpStep(int32_t count);
    void addRehitMonitoring(SpindleAction& action, const CycleParameterPerSpindle* spindle);

    SpindlePrgForBT* itsProgram = nullptr;
    const ToolParameters* itsToolParameters = nullptr;
    int32_t iTUNumber = 0;
    int32_t iToolId = 0;
    LogSink itsLog;
    AnalysisState itsState;
    // Keys the current walk has examined (a second visit ends it); steps examined outside a walk are not kept.
    std::vector<bool> itsVisitedKeys;
    bool bWalking = false;
    // The copy the last conversion walked.
    std::unique_ptr<Cycle> itsWorkingCopy;
};

} // namespace BatteryToolTarnDeviceManagerImplementationPkg

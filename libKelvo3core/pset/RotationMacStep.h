// RotationMacStep: the macro step in which spindles turn: one step object (SpindleAction) per group of
// spindles and one entry (IdBroche) per spindle, linked to the step object the spindle runs; the flags and
// delay that the step gives its step objects, and the text list of the enabled spindles.
// Every step object it holds carries the macro step's position as its step number.
// Not thread-safe: used with the PSet that holds it, by one thread at a time.
#pragma once

#include "framework/OMList.h"
#include "pset/IdBroche.h"
#include "pset/MacStep.h"
#include "pset/SpindleAction.h"
#include "serialization/SerializableOwnedList.h"
#include "utilities/TextListFunctions.h"

class CycleParameterPerSpindle;
class ToolParameters;

class RotationMacStep : public SerializableTable<RotationMacStep, MacStep> {
public:
    RotationMacStep() { resetToDefault(); }
    // One step object of that step kind, made with the kind argument, run by spindle 0.
    RotationMacStep(uint32_t stepKind, int32_t kindArgument);
    // A deep copy: the copy's entries link to the copy's own step objects.
    SERIALIZABLE_TABLE_COPY(RotationMacStep)
    ~RotationMacStep() override = default;

    static void declareTable(SerializableClassTable<RotationMacStep>& table);

    MacStep* clone() const override { return new RotationMacStep(*this); }
    int32_t getMacStepType() const override { return 0; }
    // The number goes to every step object too.
    void setNumOfTheStep(const uint32_t& number) override;

    // A new step object of the step kind (0 to 10), made with the kind argument where the kind takes one;
    // null for another kind. The caller owns it.
    static SpindleAction* newSpindleActionOfKind(uint32_t stepKind, int32_t kindArgument);
    // One new step object of the step kind, run by every spindle of the text ("1,3-5"); the enabled spindles
    // are not changed. An unknown step kind is logged and creates nothing (false).
    bool createSpindleAction(const OMString& spindles, uint32_t stepKind, int32_t kindArgument);

    void getStepParameters(bool& rejectOnTimeout, bool& continueOnNok, bool& ignoreNokForFinalReporting,
                           bool& storeResults, double& postStepDelay, OMString& enabledSpindle) const;
    void setStepParameters(bool rejectOnTimeout, bool continueOnNok, bool ignoreNokForFinalReporting, bool storeResults,
                           double postStepDelay, const OMString& enabledSpindle);

    // ---- Entries and step objects ----------------------------------------------------------------------------
    const OMList<IdBroche*>& getItsIdBroche() const { return itsIdBroche; }
    const OMList<SpindleAction*>& getItsSpindleAction() const { return itsSpindleAction; }
    // Appends; the step takes ownership.
    void addItsIdBroche(IdBroche* entry);
    // Appends and gives it this step's number; the step takes ownership.
    void addItsSpindleAction(SpindleAction* action);
    IdBroche* newItsIdBroche();
    // Unlink without deleting (the caller owns it then); entries linked to a removed step object keep their
    // link, which the caller removes or points elsewhere.
    void removeItsIdBroche(IdBroche* entry);
    void removeItsSpindleAction(SpindleAction* action);
    // Unlink and delete.
    void deleteItsIdBroche(IdBroche* entry);
    void deleteItsSpindleAction(SpindleAction* action);
    void deleteAllIdBroche() { itsIdBroche.deleteAll(); }
    void deleteAllSpindleActions() { itsSpindleAction.deleteAll(); }

    // ---- Per spindle -----------------------------------------------------------------------------------------
    // The first entry of that spindle, or null.
    IdBroche* getIdBrocheOfSpindle(int32_t spindleNumber) const;
    // The step object of the first entry of that spindle that has one, or null.
    SpindleAction* getSpindleActionOfSpindle(int32_t spindleNumber) const;
    // The spindle is in the enabled-spindle text.
    bool isSpindleEnabled(uint32_t spindleNumber) const;
    // The numbers of the enabled-spindle text, in text order, each once (replaces what the list held).
    void getEnabledSpindleList(OMList<uint32_t>& spindles) const;
    // The spindle's step object, given this step's post-step delay, checked against the tool and the
    // spindle's parameters (default ones when none are given) without passed entries; the OR of the codes,
    // 0 when the spindle has no step object. The findings themselves are dropped.
    int32_t checkSpindleAction(int32_t spindleNumber, const ToolParameters& tool,
                               const CycleParameterPerSpindle* spindle);
    // The spindle numbers grouped by the step object they run (the entries without one form one group),
    // each group in entry order without repeats; groups in the order of their first entry (replaces what the
    // list held).
    void getListOfGroupOfIdBroche(IntegerGroupList& groups) const;

    // ---- Parameters by id -------------------------------------------------------------------------------------
    // 50 to 53 the flags (0 or 1), 54 the post-step delay, 55 the enabled spindles (a text: found, nothing
    // read); any other id is read on the spindle's step object through its kind's parts. A jog step answers
    // nothing; no step object for the spindle answers false. The unsigned form truncates and keeps the low
    // 32 bits.
    bool find(const int32_t& spindleNumber, const int32_t& id, double& value) const;
    bool find(const int32_t& spindleNumber, const int32_t& id, uint32_t& value) const;
    // The same ids written: a flag is set by any value but 0; 55 is not written (false).
    bool findAndSet(const int32_t& spindleNumber, const int32_t& id, const double& value);
    // The spindle is enabled here and its step object uses the additional sensor; an enabled spindle without
    // a step object is logged.
    bool isUsingAdditionalSensor(const int32_t& spindleNumber) const;

    MODEL_ATTRIBUTE(bool, bContinueOnNok, BContinueOnNok)
    MODEL_ATTRIBUTE(bool, bIgnoreNokForFinalReporting, BIgnoreNokForFinalReporting)
    MODEL_ATTRIBUTE(bool, bRejectOnTimeout, BRejectOnTimeout)
    MODEL_ATTRIBUTE(bool, bStoreResults, BStoreResults)
    MODEL_ATTRIBUTE(double, rPostStepDelay, RPostStepDelay)
    MODEL_ATTRIBUTE(OMString, sEnabledSpindle, SEnabledSpindle)

private:
    // The spindle's step object when its kind is read and written by id here (null for a jog step and for
    // none; an unknown kind is logged with the given source name, line and method name).
    SpindleAction* routedActionOfSpindle(int32_t spindleNumber, const char* unit, int32_t line,
                                         const char* method) const;

    // Declared first so that the step objects go first when the step is destroyed.
    SerializableOwnedList<IdBroche> itsIdBroche;
    SerializableOwnedList<SpindleAction> itsSpindleAction;
};

SERIALIZABLE_TABLE_EXTERN(RotationMacStep)

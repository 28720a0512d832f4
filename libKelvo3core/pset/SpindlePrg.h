// SpindlePrg: the program of one spindle for one PSet: the ordered steps it runs (owned clones of the PSet's
// steps, at most the controller's maximum of counted steps), a few flags of the whole program, its checks
// against a tool and its stored form.
// Not thread-safe: a program is built, checked and read by one thread at a time.
#pragma once

#include "base/ModelAttribute.h"
#include "pset/ISpindlePrg.h"
#include "pset/SpindleAction.h"
#include "serialization/SerializableCompatiblePersistentItem.h"
#include "serialization/SerializableOwnedList.h"
#include "serialization/SerializableTable.h"

#include <cstdint>

class SpindlePrg : public ISpindlePrg, public SerializableTable<SpindlePrg, SerializableCompatiblePersistentItem> {
public:
    // The maximum of steps without a controller characteristics service, and the most entries of any kind
    // that a program may hold when it is converted.
    static constexpr uint32_t kNbExtremeMaxStep = 15;

    SpindlePrg() { resetToDefault(); }
    SERIALIZABLE_TABLE_COPY(SpindlePrg)
    ~SpindlePrg() override = default;

    static void declareTable(SerializableClassTable<SpindlePrg>& table);

    void setErgoStopOnLastStep(const ErgoStopParameters& ergoStop) override;
    // A null step, a step the program holds already and a step beyond the maximum of counted steps are
    // refused (the first and the last logged).
    bool addItsSpindleAction(SpindleAction* step) override;
    // The step is not kept when it is refused (the answer is then false and the program unchanged);
    // bIsSpindleInvolved is set when it is kept.
    bool addSocketReleaseStep(const SocketRelaxationParameters& relaxation, int32_t rotationDirection,
                              const ToolParameters& tool) override;
    bool addVibrationOnNOKStep() override;
    int32_t check(const ToolParameters& tool, const CycleParameterPerSpindle& spindle, CheckReport& report,
                  bool reportOk) override;
    void afterConvert() override {}
    int32_t convert() override;
    void deleteAllItsSpindleAction() override { itsSpindleAction.deleteAll(); }
    SpindleAction* getSpindleActionByStepNumber(uint32_t number) const override;
    // The controller's capacity, asked at every call; 15 (logged) without a controller characteristics service.
    uint32_t getNbMaxStep() const override;
    double getTotalTime() const override;
    uint32_t getNbStep() const override;
    // Attributes to their defaults, every step deleted; also the reset before a read, so that a read program
    // holds what was stored and nothing else.
    void resetToDefault() override;

    // The steps are also written as a link list of the same name; reading it back changes nothing.
    void serializeLinks(SerializerForLinks& s) const override;
    bool unserializeSetLink(const OMString& linkName, unsigned index, Serializable* target) override;

    const OMList<SpindleAction*>& getItsSpindleAction() const { return itsSpindleAction; }
    // Unlinks the first entry holding the step; the step is not deleted and the caller owns it again.
    void removeItsSpindleAction(SpindleAction* step) { itsSpindleAction.remove(step); }
    // Entries of every kind.
    uint32_t getNbSpindleAction() const { return static_cast<uint32_t>(itsSpindleAction.getCount()); }
    // The step number of the last step that is not a jog, socket release or vibration-on-NOK step; 0 without one.
    uint32_t getLastStepNumber() const;

    MODEL_ATTRIBUTE(bool, bIsSpindleInvolved, BIsSpindleInvolved)
    MODEL_ATTRIBUTE(bool, bLastSpindlePrg, BLastSpindlePrg)
    MODEL_ATTRIBUTE(bool, bPsetStart, BPsetStart)
    MODEL_ATTRIBUTE(int32_t, iCurveStartStep, ICurveStartStep)
    MODEL_ATTRIBUTE(double, rErgoStopTime, RErgoStopTime)
    MODEL_ATTRIBUTE(uint32_t, uiToolId, UiToolId)

private:
    // Jog, socket release and vibration on NOK do not count toward the maximum.
    static bool isCounted(const SpindleAction& step);

    SerializableOwnedList<SpindleAction> itsSpindleAction;
};

SERIALIZABLE_TABLE_EXTERN(SpindlePrg)

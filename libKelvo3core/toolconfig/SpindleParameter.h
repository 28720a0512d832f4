// SpindleParameter: the older per-spindle entry of a unit's parameter file (front light, vibration on a
// reject, trigger configuration and safety time, and the spindle's reindexing parameters). Persists only as
// named lines through a persistence support. Not thread-safe: loaded and stored inside its owner's Load and
// Store.
#pragma once

#include "base/ModelAttribute.h"
#include "serialization/PersistentItem.h"
#include "toolconfig/ReindexTubenutParam.h"
#include "utilities/ModelEnumerations.h"

class SpindleParameter : public PersistentItem, public virtual Loggable {
public:
    SpindleParameter() { resetToDefault(); }
    // Not a class table: copies the four values and the reindexing parameters.
    SpindleParameter(const SpindleParameter& other) : Loggable(), PersistentItem() { *this = other; }
    SpindleParameter& operator=(const SpindleParameter& other);
    ~SpindleParameter() override = default;

    const OMString& getClassName() const override
    {
        static const OMString name("SpindleParameter");
        return name;
    }
    void initDefaults() {}
    // The four values and the reindexing parameters back to their defaults.
    void resetToDefault();

    // Parameter-file form: the four values (the enumerations as decimal texts, checked when read; a missing
    // safety time gives 1000), then the nested item "itsReindexTubenutParam". A mode of 2 or more reads nothing.
    int Load(PersistenceSupport* support, const int& mode) override;
    int Store(PersistenceSupport* support) override;
    void clearContent() override {}
    void newLink(const OMString&, const OMString&) override {}

    ReindexTubenutParam& getItsReindexTubenutParam() { return itsReindexTubenutParam; }
    const ReindexTubenutParam& getItsReindexTubenutParam() const { return itsReindexTubenutParam; }

    MODEL_ATTRIBUTE(CHECK_BOX_PARAM, tEnableFrontLight, TEnableFrontLight)
    MODEL_ATTRIBUTE(CHECK_BOX_PARAM, tEnableVibrationOnNok, TEnableVibrationOnNok)
    MODEL_ATTRIBUTE(TRIGGER_CONFIG, tTriggerConfig, TTriggerConfig)
    MODEL_ATTRIBUTE(uint32_t, uiTriggerSafetyTimeMs, UiTriggerSafetyTimeMs)

private:
    ReindexTubenutParam itsReindexTubenutParam;
};

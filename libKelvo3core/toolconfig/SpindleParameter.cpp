/*
 * Copies, resets, loads and stores one spindle entry field by field, without a class table. Load
 * and Store take the same steps: begin, the four values, the nested reindexing item, end; a failed
 * begin returns its code before the first value line. A new field therefore has to be added to the
 * copy, the reset, Load and Store alike.
 */
#include "toolconfig/SpindleParameter.h"

#include "toolconfig/ConfigEnumerationChecks.h"
#include "toolconfig/LegacyParamFile.h"

SpindleParameter& SpindleParameter::operator=(const SpindleParameter& other)
{
    if (this != &other) {
        tEnableFrontLight = other.tEnableFrontLight;
        tEnableVibrationOnNok = other.tEnableVibrationOnNok;
        tTriggerConfig = other.tTriggerConfig;
        uiTriggerSafetyTimeMs = other.uiTriggerSafetyTimeMs;
        itsReindexTubenutParam.copyFrom(other.itsReindexTubenutParam);
    }
    return *this;
}

void SpindleParameter::resetToDefault()
{
    tEnableFrontLight = CHECK_BOX_DISABLED;
    tEnableVibrationOnNok = CHECK_BOX_DISABLED;
    tTriggerConfig = TRIGGER_CONFIG_HANDLE;
    uiTriggerSafetyTimeMs = 1000;
    itsReindexTubenutParam.resetToDefault();
}

int SpindleParameter::Load(PersistenceSupport* support, const int& mode)
{
    // Having nothing to read counts as success: the values stay as they were and 0 is returned,
    // whereas Store answers a null support with -1.
    if (support == nullptr || mode >= 2)
        return 0;
    const LegacyParamFile::LogSite site{*this, "SpindleParameter.cpp", "SpindleParameter::Load"};
    const int result = LegacyParamFile::beginLoad(*support, *this, mode, site);
    if (result != 0)
        return result;
    using namespace ConfigEnumerationChecks;
    // The fallback given to each checked read repeats the default of resetToDefault and is named
    // in the logged text, so the three change together.
    LegacyParamFile::readChecked(*support, "tEnableFrontLight", tEnableFrontLight, CHECK_BOX_DISABLED, kCheckBox, site,
                                 " Reading Error param : tEnableFrontLight set to default value : CHECK_BOX_DISABLED");
    LegacyParamFile::readChecked(
        *support, "tEnableVibrationOnNok", tEnableVibrationOnNok, CHECK_BOX_DISABLED, kCheckBox, site,
        " Reading Error param : tEnableVibrationOnNok set to default value : CHECK_BOX_DISABLED");
    LegacyParamFile::readChecked(*support, "tTriggerConfig", tTriggerConfig, TRIGGER_CONFIG_HANDLE, kTriggerConfig,
                                 site,
                                 " Reading Error param : tTriggerConfig set to default value : TRIGGER_CONFIG_HANDLE");
    // Set before the read, so that a missing line gives 1000 and not the value held before the
    // load.
    uiTriggerSafetyTimeMs = 1000;
    support->readUnsignedLong("uiTriggerSafetyTimeMs", uiTriggerSafetyTimeMs);
    support->loadComposition("itsReindexTubenutParam", &itsReindexTubenutParam, 0);
    support->endLoad(this, 0);
    return 0;
}

int SpindleParameter::Store(PersistenceSupport* support)
{
    if (support == nullptr)
        return -1;
    const LegacyParamFile::LogSite site{*this, "SpindleParameter.cpp", "SpindleParameter::Store"};
    const int result = LegacyParamFile::beginStore(*support, *this, site);
    if (result != 0)
        return result;
    LegacyParamFile::writeDecimalText(*support, "tEnableFrontLight", tEnableFrontLight);
    LegacyParamFile::writeDecimalText(*support, "tEnableVibrationOnNok", tEnableVibrationOnNok);
    LegacyParamFile::writeDecimalText(*support, "tTriggerConfig", tTriggerConfig);
    support->writeUnsignedLong("uiTriggerSafetyTimeMs", uiTriggerSafetyTimeMs);
    // The item name must stay the one Load asks for, or stored reindexing parameters are not found
    // again.
    support->storeComposition("itsReindexTubenutParam", &itsReindexTubenutParam);
    return LegacyParamFile::endStore(*support, *this, site);
}

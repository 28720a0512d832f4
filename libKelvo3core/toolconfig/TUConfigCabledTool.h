// TUConfigCabledTool: the unit-kind part of a cabled-tool unit: quick-stop redundancy, the order of the step
// markers, the sound and vibrator switches, and one buzzer entry and one vibrator entry per result type (buzzer
// result types 1 to 3 and vibrator result types 1 and 2 always present). Curves are enabled by default. The
// reset before reading only clears the curve switch: reading a stored part merges into what it holds.
// Not thread-safe: used with its unit configuration, on one thread at a time.
#pragma once

#include "base/ModelAttribute.h"
#include "toolconfig/CableToolBuzzerConfig.h"
#include "toolconfig/MapEntriesRead.h"
#include "toolconfig/TUConfigSpecific.h"
#include "toolconfig/VibratorConfig.h"

#include <cstdint>

class TUConfigCabledTool : public SerializableTable<TUConfigCabledTool, TUConfigSpecific> {
public:
    typedef SerializableOwnedMap<int32_t, CableToolBuzzerConfig> BuzzerMap;
    typedef SerializableOwnedMap<int32_t, VibratorConfig> VibratorMap;

    TUConfigCabledTool() { restoreDefaults(); }
    SERIALIZABLE_TABLE_COPY(TUConfigCabledTool)
    ~TUConfigCabledTool() override = default;

    static void declareTable(SerializableClassTable<TUConfigCabledTool>& table);

    // The reset before reading: curves disabled, everything else kept.
    void resetToDefault() override
    {
        setBCurveEnabled(false);
        entriesRead.clear();
    }
    // Every attribute to its default (curves enabled) and exactly the default entries: buzzer result types 1 to
    // 3 and vibrator result types 1 and 2 with their per-type defaults.
    void restoreDefaults();

    // The entry of a result type, or null.
    CableToolBuzzerConfig* getItsCableToolBuzzerConfig(int32_t resultType) const;
    VibratorConfig* getItsVibratorConfig(int32_t resultType) const;
    // File an entry (owned from now on) under resultType; the caller has removed any entry filed there.
    void addItsCableToolBuzzerConfig(int32_t resultType, CableToolBuzzerConfig* entry)
    {
        itsCableToolBuzzerConfig.add(resultType, entry);
    }
    void addItsVibratorConfig(int32_t resultType, VibratorConfig* entry) { itsVibratorConfig.add(resultType, entry); }
    // Take an entry out of its map without deleting it (the caller owns it from then on).
    void removeItsCableToolBuzzerConfig(int32_t resultType) { itsCableToolBuzzerConfig.remove(resultType); }
    void removeItsCableToolBuzzerConfig(const CableToolBuzzerConfig* entry);
    void removeItsVibratorConfig(int32_t resultType) { itsVibratorConfig.remove(resultType); }
    void removeItsVibratorConfig(const VibratorConfig* entry);
    void deleteAllItsCableToolBuzzerConfig() { itsCableToolBuzzerConfig.deleteAll(); }
    void deleteAllItsVibratorConfig() { itsVibratorConfig.deleteAll(); }
    // The entries in ascending result type.
    const BuzzerMap& getItsCableToolBuzzerConfigIterator() const { return itsCableToolBuzzerConfig; }
    const VibratorMap& getItsVibratorConfigIterator() const { return itsVibratorConfig; }

    MODEL_ATTRIBUTE(bool, bQuickStopRedundancy, BQuickStopRedundancy)
    MODEL_ATTRIBUTE(bool, bSoundEnabled, BSoundEnabled)
    MODEL_ATTRIBUTE(bool, bVibratorEnabled, BVibratorEnabled)
    MODEL_ATTRIBUTE(int32_t, eStepMarkersOrder, EStepMarkersOrder)

    // The entries displaced while reading and kept until the next reset.
    std::size_t getDisplacedEntryCount() const { return entriesRead.getDisplacedCount(); }

private:
    BuzzerMap itsCableToolBuzzerConfig;
    VibratorMap itsVibratorConfig;
    MapEntriesRead entriesRead;
};

SERIALIZABLE_TABLE_EXTERN(TUConfigCabledTool)

// UWBTrackerConfiguration: identity and settings of the UWB tracker a tool can carry (software versions,
// model, serial number, user comment, production date, hardware version, MAC address and UWB channel), and
// its markup text under the root name "ConfigFile". Loading merges into what the record holds (the reset
// before reading does nothing), except the production date, which a stored form without it sets to time 0.
// Not thread-safe: a plain value, used by the tracker session that owns it.
#pragma once

#include "base/ModelAttribute.h"
#include "serialization/SerializableCompatiblePersistentItem.h"
#include "serialization/SerializableTable.h"
#include "utilities/TimeValue.h"

#include <cstdint>

class UWBTrackerConfiguration
    : public SerializableTable<UWBTrackerConfiguration, SerializableCompatiblePersistentItem> {
public:
    UWBTrackerConfiguration() { classTable().reset(*this); }
    SERIALIZABLE_TABLE_COPY(UWBTrackerConfiguration)
    ~UWBTrackerConfiguration() override = default;

    static void declareTable(SerializableClassTable<UWBTrackerConfiguration>& table);

    // Loading merges into what the record holds.
    void resetToDefault() override {}
    // Numbers 0, texts empty, production date 01/01/1970.
    void clear();

    // The record as markup text with the root name "ConfigFile", into text. Returns 0, or Store's failure
    // (logged, text left as it was).
    int readUWBTrackerConfig(OMString& text);
    // Loads the record from a markup text. Returns 0, or Load's failure (logged); on failure the record keeps
    // every value it had.
    int writeUWBTrackerConfig(const OMString& text);

    // "<version>.<revision>.<build>", each unsigned decimal.
    OMString getApplicationVersionText() const;
    OMString getBootLoaderVersionText() const;
    // The first 100 characters split at dots (empty tokens skipped); the first three tokens give version,
    // revision and build by their leading digits, cut to 16 bits; missing tokens give 0.
    void setApplicationVersionFromText(const OMString& text);
    void setBootLoaderVersionFromText(const OMString& text);

    // "UWBTrackerConfiguration" and one "  <name> : <value>" line per attribute.
    OMString dump() const;

    const TimeValue& getProductionDate() const { return ProductionDate; }
    void setProductionDate(int32_t seconds) { ProductionDate.setTime(seconds); }

    MODEL_ATTRIBUTE(uint16_t, usApplicationVersion, UsApplicationVersion)
    MODEL_ATTRIBUTE(uint16_t, usApplicationRevision, UsApplicationRevision)
    MODEL_ATTRIBUTE(uint16_t, usApplicationBuild, UsApplicationBuild)
    MODEL_ATTRIBUTE(uint16_t, usBootLoaderVersion, UsBootLoaderVersion)
    MODEL_ATTRIBUTE(uint16_t, usBootLoaderRevision, UsBootLoaderRevision)
    MODEL_ATTRIBUTE(uint16_t, usBootLoaderBuild, UsBootLoaderBuild)
    MODEL_ATTRIBUTE(OMString, sModel, SModel)
    MODEL_ATTRIBUTE(OMString, sSerialNumber, SSerialNumber)
    MODEL_ATTRIBUTE(OMString, sUserComment, SUserComment)
    MODEL_ATTRIBUTE(OMString, sHWVersion, SHWVersion)
    MODEL_ATTRIBUTE(OMString, sMACAddress, SMACAddress)
    MODEL_ATTRIBUTE(uint16_t, usUWBChannel, UsUWBChannel)

private:
    TimeValue ProductionDate;
};

SERIALIZABLE_TABLE_EXTERN(UWBTrackerConfiguration)

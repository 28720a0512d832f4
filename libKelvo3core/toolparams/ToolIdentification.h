// ToolIdentification: which tool it is: firmware and boot-loader versions, hardware serial numbers and
// versions, manufacturer, model, serial number, user texts, production date and the wireless module. Loading
// merges into what the record holds (the reset before reading does nothing); clear empties it.
// Not thread-safe: a plain value.
#pragma once

#include "base/ModelAttribute.h"
#include "base/RhpBinary.h"
#include "serialization/SerializableCompatiblePersistentItem.h"
#include "serialization/SerializableTable.h"
#include "utilities/TimeValue.h"

#include <cstdint>

class ToolIdentification : public SerializableTable<ToolIdentification, SerializableCompatiblePersistentItem> {
public:
    ToolIdentification() { classTable().reset(*this); }
    ~ToolIdentification() override = default;

    static void declareTable(SerializableClassTable<ToolIdentification>& table);

    // Loading merges into what the record holds.
    void resetToDefault() override {}
    // Numbers 0, texts and byte buffers empty, production date time 0.
    void clear();
    // "ToolIdentification" and one "  <name> : <value>" line per value.
    OMString dump() const;

    // "3.1.17.4": version, revision, build and RC number (missing numbers 0; at most 99 characters read).
    void setApplicationVersionFromText(const OMString& text);
    // "2.10.3": version, revision and build of the boot loader (a fourth number is ignored).
    void setBootLoaderVersionFromText(const OMString& text);
    // "2.10.3".
    OMString getBootLoaderVersionText() const;
    // The version word, its high byte as the type and its low byte as the revision.
    void setHWVersion(uint16_t value);
    uint16_t getUsHWVersion() const { return usHWVersion; }
    uint16_t getUsHWType() const { return usHWType; }
    uint16_t getUsHWRevision() const { return usHWRevision; }

    TimeValue& getProductionDate() { return ProductionDate; }
    const TimeValue& getProductionDate() const { return ProductionDate; }
    void setProductionDate(int32_t seconds) { ProductionDate.setTime(seconds); }
    RhpBinary& getHWSerialNumber() { return HWSerialNumber; }
    const RhpBinary& getHWSerialNumber() const { return HWSerialNumber; }
    RhpBinary& getWirelessModuleConfig() { return wirelessModuleConfig; }
    const RhpBinary& getWirelessModuleConfig() const { return wirelessModuleConfig; }

    MODEL_ATTRIBUTE(uint16_t, usApplicationVersion, UsApplicationVersion)
    MODEL_ATTRIBUTE(uint16_t, usApplicationRevision, UsApplicationRevision)
    MODEL_ATTRIBUTE(uint16_t, usApplicationBuild, UsApplicationBuild)
    MODEL_ATTRIBUTE(uint16_t, usBootLoaderVersion, UsBootLoaderVersion)
    MODEL_ATTRIBUTE(uint16_t, usBootLoaderRevision, UsBootLoaderRevision)
    MODEL_ATTRIBUTE(uint16_t, usBootLoaderBuild, UsBootLoaderBuild)
    MODEL_ATTRIBUTE(uint32_t, uiHWSerialNumber, UiHWSerialNumber)
    MODEL_ATTRIBUTE(OMString, sManufacturerName, SManufacturerName)
    MODEL_ATTRIBUTE(OMString, sModel, SModel)
    MODEL_ATTRIBUTE(OMString, sSerialNumber, SSerialNumber)
    MODEL_ATTRIBUTE(OMString, sUserComment, SUserComment)
    MODEL_ATTRIBUTE(OMString, sUserInformation1, SUserInformation1)
    MODEL_ATTRIBUTE(OMString, sUserInformation2, SUserInformation2)
    MODEL_ATTRIBUTE(uint16_t, usEepromRevision, UsEepromRevision)
    MODEL_ATTRIBUTE(uint16_t, usRCnumber, UsRCnumber)
    MODEL_ATTRIBUTE(int32_t, eWifiModuleType, EWifiModuleType)

private:
    TimeValue ProductionDate;
    uint16_t usHWVersion;
    RhpBinary HWSerialNumber;
    RhpBinary wirelessModuleConfig;
    uint16_t usHWRevision;
    uint16_t usHWType;
};

SERIALIZABLE_TABLE_EXTERN(ToolIdentification)

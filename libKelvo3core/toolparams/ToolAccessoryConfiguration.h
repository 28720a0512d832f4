// ToolAccessoryConfiguration: the accessories built into or fixed on a tool (readers, display, lights,
// transducers, IO device, fan, gyroscope, tracker) and its fixed output accessory (tube nut, crowfoot or
// torque multiplier) with the accessory's gear ratio, efficiency, torque cap and reindex values. Loading
// merges into what the record holds (the reset before reading does nothing); clear keeps the release number.
// Not thread-safe: a plain value.
#pragma once

#include "base/ModelAttribute.h"
#include "serialization/SerializableCompatiblePersistentItem.h"
#include "serialization/SerializableTable.h"

#include <cstdint>

class ToolAccessoryConfiguration
    : public SerializableTable<ToolAccessoryConfiguration, SerializableCompatiblePersistentItem> {
public:
    ToolAccessoryConfiguration() { classTable().reset(*this); }
    ~ToolAccessoryConfiguration() override = default;
    SERIALIZABLE_TABLE_COPY(ToolAccessoryConfiguration)

    static void declareTable(SerializableClassTable<ToolAccessoryConfiguration>& table);

    // Loading merges into what the record holds.
    void resetToDefault() override {}
    // The older integer reindex speed ("uiIndexSpeed", never written) is taken when present; a stored
    // "rIndexSpeed" then overrides it.
    void unserializeAttributes(UnserializerForAttributes& u) override;
    // Every flag false, every number 0; the release number is kept.
    void clear();
    // "ToolAccessoryConfiguration" and one "  <name> : <value>" line per value.
    OMString dump() const;

    // A tube nut, a crowfoot or a torque multiplier is fitted at the output.
    bool hasOutputAccessory() const
    {
        return isToolEquippedOfATubeNut || isToolEquippedOfACrowfoot || isToolEquippedOfATorqueMultiplier;
    }

    // The two accessory words exchanged with battery tools. Writing leaves out the accelerometer and the fan
    // (bits 8 and 9 of word 0), which reading takes; the inverter and the gyroscope are not carried.
    void toAccessoryWords(uint16_t (&words)[2]) const;
    void fromAccessoryWords(const uint16_t (&words)[2]);

    MODEL_ATTRIBUTE(bool, bInverterModule, BInverterModule)
    MODEL_ATTRIBUTE(bool, isToolEquippedOfAAccelerometer, IsToolEquippedOfAAccelerometer)
    MODEL_ATTRIBUTE(bool, isToolEquippedOfABarcodeReader, IsToolEquippedOfABarcodeReader)
    MODEL_ATTRIBUTE(bool, isToolEquippedOfACrowfoot, IsToolEquippedOfACrowfoot)
    MODEL_ATTRIBUTE(bool, isToolEquippedOfADisplayAndSelector, IsToolEquippedOfADisplayAndSelector)
    MODEL_ATTRIBUTE(bool, isToolEquippedOfAExternalTorqueAndAngleTransducer,
                    IsToolEquippedOfAExternalTorqueAndAngleTransducer)
    MODEL_ATTRIBUTE(bool, isToolEquippedOfAFan, IsToolEquippedOfAFan)
    MODEL_ATTRIBUTE(bool, isToolEquippedOfAFrontLight, IsToolEquippedOfAFrontLight)
    MODEL_ATTRIBUTE(bool, isToolEquippedOfAGyroscope, IsToolEquippedOfAGyroscope)
    MODEL_ATTRIBUTE(bool, isToolEquippedOfAIODevice, IsToolEquippedOfAIODevice)
    MODEL_ATTRIBUTE(bool, isToolEquippedOfAQRRFID, IsToolEquippedOfAQRRFID)
    MODEL_ATTRIBUTE(bool, isToolEquippedOfATorqueMultiplier, IsToolEquippedOfATorqueMultiplier)
    MODEL_ATTRIBUTE(bool, isToolEquippedOfATubeNut, IsToolEquippedOfATubeNut)
    MODEL_ATTRIBUTE(bool, isToolEquippedOfAUWBTracker, IsToolEquippedOfAUWBTracker)
    MODEL_ATTRIBUTE(double, rEfficiencyCoeff, REfficiencyCoeff)
    MODEL_ATTRIBUTE(double, rGearRatio, RGearRatio)
    MODEL_ATTRIBUTE(double, rMaxTorque, RMaxTorque)
    MODEL_ATTRIBUTE(double, rIndexSpeed, RIndexSpeed)
    MODEL_ATTRIBUTE(uint32_t, uiIndexTorque, UiIndexTorque)
    MODEL_ATTRIBUTE(uint16_t, usRelease, UsRelease)
};

SERIALIZABLE_TABLE_EXTERN(ToolAccessoryConfiguration)

// TorqueConfiguration: which embedded torque transducers a tool has, its current-to-torque factors and its
// torque filter frequencies. Loading merges into what the record holds (the reset before reading does
// nothing); clear sets every value to 0 or false (the main transducer then reads as absent).
// Not thread-safe: a plain value.
#pragma once

#include "base/ModelAttribute.h"
#include "serialization/SerializableCompatiblePersistentItem.h"
#include "serialization/SerializableTable.h"

#include <cstdint>

class TorqueConfiguration : public SerializableTable<TorqueConfiguration, SerializableCompatiblePersistentItem> {
public:
    TorqueConfiguration() { classTable().reset(*this); }
    ~TorqueConfiguration() override = default;

    static void declareTable(SerializableClassTable<TorqueConfiguration>& table);

    // Loading merges into what the record holds.
    void resetToDefault() override {}
    void clear();
    // "TorqueConfiguration" and one "  <name> : <value>" line per value.
    OMString dump() const;

    MODEL_ATTRIBUTE(bool, isMainEmbeddedTorquePresent, IsMainEmbeddedTorquePresent)
    MODEL_ATTRIBUTE(bool, isSecondEmbeddedTorquePresent, IsSecondEmbeddedTorquePresent)
    MODEL_ATTRIBUTE(double, rTorqueCurrentFactor, RTorqueCurrentFactor)
    MODEL_ATTRIBUTE(double, rTorqueCurrentLossFactor, RTorqueCurrentLossFactor)
    MODEL_ATTRIBUTE(uint32_t, usTorqueFilterFrequency, UsTorqueFilterFrequency)
    MODEL_ATTRIBUTE(uint32_t, usSoftwareTorqueFilterFrequency, UsSoftwareTorqueFilterFrequency)
};

SERIALIZABLE_TABLE_EXTERN(TorqueConfiguration)

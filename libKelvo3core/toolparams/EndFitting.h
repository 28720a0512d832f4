// EndFitting: the end fitting mounted on a tool's output (open end, ring box, ratchet, bits holder ...) with
// its torque and angle corrections and its RFID tag. A new end fitting carries a new random identifier,
// which takes no part in its equality. The reset before reading is clear; a stored form without a type
// reads as type 1.
// Not thread-safe: a plain value.
#pragma once

#include "base/ModelAttribute.h"
#include "serialization/SerializableCompatiblePersistentItem.h"
#include "serialization/SerializableTable.h"
#include "serialization/UniqueIdentifier.h"

#include <cstdint>

class EndFitting : public SerializableTable<EndFitting, SerializableCompatiblePersistentItem> {
public:
    EndFitting();
    explicit EndFitting(uint32_t tagRFID);
    EndFitting(const EndFitting& other);
    EndFitting& operator=(const EndFitting& other);
    ~EndFitting() override = default;

    static void declareTable(SerializableClassTable<EndFitting>& table);

    void resetToDefault() override { clear(); }
    // Zero identifier, torque correction 1.0, angle correction 0, empty description, type -1, tag 0.
    void clear();
    // A reversible ratchet with tag 1 and neutral corrections; the identifier is kept.
    void setRatchetDefaults();

    // "Open end", "Ring Box end", "Flared end", "Reversible ratchet", "Blanck end", "Bits holder" for types
    // 1 to 6, "Unknown" for any other.
    OMString getEndFittingTypeText() const;
    // 0.1 to 999.99 (within 1e-7).
    bool isTorqueCorrectionValid() const;
    // Below 10000.
    bool isAngleCorrectionValid() const { return uiAngleCorrection < 10000; }
    bool isValid() const { return isTorqueCorrectionValid() && isAngleCorrectionValid(); }

    const UniqueIdentifier& getUniqueIdentifier() const { return uniqueIdentifier; }
    void setUniqueIdentifier(const UniqueIdentifier& value) { uniqueIdentifier = value; }
    // The identifier in its own text format.
    OMString getSGUID() const { return uniqueIdentifier.getUUIDStringForceFormat(uniqueIdentifier.getFormat()); }

    MODEL_ATTRIBUTE(double, rTorqueCorrection, RTorqueCorrection)
    MODEL_ATTRIBUTE(OMString, sDescription, SDescription)
    MODEL_ATTRIBUTE(int32_t, tEndFittingType, TEndFittingType)
    MODEL_ATTRIBUTE(uint32_t, uiAngleCorrection, UiAngleCorrection)
    MODEL_ATTRIBUTE(uint32_t, uiTagRFID, UiTagRFID)

private:
    struct WithoutIdentifier {};
    explicit EndFitting(WithoutIdentifier);

    UniqueIdentifier uniqueIdentifier;
};

SERIALIZABLE_TABLE_EXTERN(EndFitting)

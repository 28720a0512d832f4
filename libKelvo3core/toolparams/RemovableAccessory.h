// RemovableAccessory: an output accessory that can be mounted on a tool and removed (an identified head with
// its own gear ratio, efficiency, calibration and current coefficients, torque cap, direction and reindex
// values). A new accessory carries a new random identifier; a cleared one the zero identifier, written as an
// empty "sGUID". Its doubles are written with 10 decimals. The reset before reading is clear, which keeps the
// date of the last change.
// Not thread-safe: a plain value.
#pragma once

#include "base/ModelAttribute.h"
#include "serialization/SerializableTable.h"
#include "serialization/UniqueIdentifier.h"
#include "utilities/TimeValue.h"

#include <cstdint>

class RemovableAccessory : public SerializableTable<RemovableAccessory> {
public:
    RemovableAccessory();
    RemovableAccessory(const RemovableAccessory& other);
    RemovableAccessory& operator=(const RemovableAccessory& other);
    ~RemovableAccessory() override = default;

    static void declareTable(SerializableClassTable<RemovableAccessory>& table);

    void resetToDefault() override { clear(); }
    // "\t\t\t<GUID>...</GUID>\n\t\t\t<description>...</description>\n\t\t\t<last_change_date>seconds
    // </last_change_date>\n".
    void serializeTypeSpecificMetadata(OMString& out) const override;

    // Calibration date 01/01/1970, flags false, coefficients and gear ratio 1.0, torque cap 0, reindex speed
    // 60 and torque 20, direction 1, number 0, empty description, zero identifier; the last change is kept.
    void clear();
    // "RemovableAccessory" and one "  <name> : <value>" line per value.
    OMString dump() const;

    // Every stored value equal (numbers within 1e-10, the dates by their seconds), and the last change date
    // equal as a time value. Kept by hand because the date's flag, which is not stored, takes part.
    bool operator==(const RemovableAccessory& other) const;
    bool operator!=(const RemovableAccessory& other) const { return !(*this == other); }
    // The same object, or equal identifiers and inverter and exactly equal efficiency, gear ratio and cap.
    bool isSameAccessory(const RemovableAccessory& other) const;

    const UniqueIdentifier& getUniqueIdentifier() const { return uniqueIdentifier; }
    void setUniqueIdentifier(const UniqueIdentifier& value) { uniqueIdentifier = value; }
    // The identifier as 32 upper-case hexadecimal digits (empty when zero).
    OMString getSGUID() const { return uniqueIdentifier.getUUIDString(); }
    const TimeValue& getACalibrationDate() const { return aCalibrationDate; }
    void setACalibrationDate(const TimeValue& value) { aCalibrationDate = value; }
    const TimeValue& getTLastChangeDate() const { return tLastChangeDate; }
    void setTLastChangeDate(const TimeValue& value) { tLastChangeDate = value; }
    uint32_t getNextId() const { return uiID + 1; }

    MODEL_ATTRIBUTE(bool, bInverter, BInverter)
    MODEL_ATTRIBUTE(double, rCalibrationValueCoeff, RCalibrationValueCoeff)
    MODEL_ATTRIBUTE(double, rEfficiencyCoeff, REfficiencyCoeff)
    MODEL_ATTRIBUTE(double, rGearRatio, RGearRatio)
    MODEL_ATTRIBUTE(double, rMaxInputTorque, RMaxInputTorque)
    MODEL_ATTRIBUTE(double, rTorqueCurrentFactorCoeff, RTorqueCurrentFactorCoeff)
    MODEL_ATTRIBUTE(int32_t, tRotationDirection, TRotationDirection)
    MODEL_ATTRIBUTE(double, rReindexMaxSpeed, RReindexMaxSpeed)
    MODEL_ATTRIBUTE(uint32_t, uiReindexMaxTorque, UiReindexMaxTorque)
    MODEL_ATTRIBUTE(uint32_t, uiID, UiID)
    MODEL_ATTRIBUTE(OMString, sDescription, SDescription)
    MODEL_ATTRIBUTE(bool, bIsTubeNutAccessory, BIsTubeNutAccessory)
    MODEL_ATTRIBUTE(bool, bPsetCoefficient, BPsetCoefficient)

protected:
    // The defaults without a generated identifier (copies and the battery-tool container).
    struct WithoutIdentifier {};
    explicit RemovableAccessory(WithoutIdentifier);

private:
    UniqueIdentifier uniqueIdentifier;
    TimeValue aCalibrationDate;
    TimeValue tLastChangeDate;
};

SERIALIZABLE_TABLE_EXTERN(RemovableAccessory)

/*
 * Fills an accessory record from a tool's own parameters and derives a second identifier from the
 * record's content. setFromTool copies or combines the tool's values and leaves the second
 * identifier alone. generateUniqueIdentifierDependingTool hashes the record as it stands, so it
 * has to run after the last change to a value; neither method calls the other.
 */
#include "toolparams/RemovableAccessoryForBT.h"

#include "base/RhpBinary.h"
#include "toolparams/ToolParameters.h"
#include "utilities/CRCCalculator.h"

RemovableAccessoryForBT::RemovableAccessoryForBT() : RemovableAccessory(WithoutIdentifier())
{
    itsUniqueIdentifierDependingTool.clear();
}

RemovableAccessoryForBT::RemovableAccessoryForBT(const ToolParameters& tool) : RemovableAccessoryForBT()
{
    setFromTool(tool);
}

// Without an accessory on the tool, the values copied from one keep what this record held before,
// while direction, inverter and tube nut flag are still set.
void RemovableAccessoryForBT::setFromTool(const ToolParameters& tool)
{
    const RemovableAccessory* accessory = tool.getItsRemovableAccessory();
    if (accessory != nullptr) {
        setREfficiencyCoeff(accessory->getREfficiencyCoeff());
        setRGearRatio(accessory->getRGearRatio());
        setRMaxInputTorque(accessory->getRMaxInputTorque());
    }
    setTRotationDirection(tool.convertRotationDirection(0));
    bool inverter = tool.getItsToolAccessoryConfiguration().getBInverterModule();
    if (accessory != nullptr) {
        setRCalibrationValueCoeff(accessory->getRCalibrationValueCoeff());
        setUniqueIdentifier(accessory->getUniqueIdentifier());
        setSDescription(accessory->getSDescription());
        setACalibrationDate(accessory->getACalibrationDate());
        setRTorqueCurrentFactorCoeff(accessory->getRTorqueCurrentFactorCoeff());
        setUiID(accessory->getUiID() + 1);
        // Two inversions cancel out: module true and accessory true give false, while just one of
        // them true gives true.
        inverter = inverter != accessory->getBInverter();
    }
    setBInverter(inverter);
    setBIsTubeNutAccessory(tool.isToolEquippedOfATubeNut());
    if (getBIsTubeNutAccessory()) {
        setUiReindexMaxTorque(tool.getReindexMaxTorque());
        setRReindexMaxSpeed(tool.getReindexMaxSpeed());
    }
}

void RemovableAccessoryForBT::generateUniqueIdentifierDependingTool()
{
    itsUniqueIdentifierDependingTool.clear();
    RemovableAccessoryForBT temporary;
    // Assigning through the base type leaves the temporary's second identifier at zero, so an
    // earlier result cannot feed into the CRC.
    static_cast<RemovableAccessory&>(temporary) = *this;
    RhpBinary bytes;
    if (!temporary.serialize(bytes, SERIALIZATION_BINARY)) {
        KLOG(Loggable::ERROR, "RemovableAccessoryForBT.cpp", "RemovableAccessoryForBT::generateUniqueIdentifierDependingTool",
             "serialization error !");
        return;
    }
    const uint32_t crc = CRCCalculator().computeCrc32(0, bytes.getData(), bytes.getLength());
    itsUniqueIdentifierDependingTool = getUniqueIdentifier();
    itsUniqueIdentifierDependingTool.setPart4(itsUniqueIdentifierDependingTool.getPart4() + crc);
}

/*
 * Maps a flat record of tool data to numbered attributes and fills part of it from a tool's
 * parameter tree. The table drives default values, comparison, copying and serialization, so a new
 * field needs a row there as well as a member. The calibration date takes its own path: three
 * static helpers turn it into day text, back again, and into sample text. The update from tool
 * parameters overwrites only some fields, so the rest keep what they held before the call.
 */
#include "results/SpindleParams.h"

#include "toolparams/ToolParameters.h"

void SpindleParams::declareTable(SerializableClassTable<SpindleParams>& table)
{
    // The calibration date compared by its day text but copied whole; doubles compared with == (a NaN equals
    // nothing).
    table.name("SpindleParams")
        .numbersWithin(0)
        .narrow<uint32_t>(1, "iSpindleID", &SpindleParams::iSpindleID, 0)
        .attribute(2, "rToolMaximumTorque", &SpindleParams::rToolMaximumTorque, 0.0)
        .attribute(3, "sModel", &SpindleParams::sModel, OMString())
        .attribute(4, "sCableSerialNumber", &SpindleParams::sCableSerialNumber, OMString())
        .attribute(5, "sCableUserComment", &SpindleParams::sCableUserComment, OMString())
        .attribute(6, "sSerialNumber", &SpindleParams::sSerialNumber, OMString())
        .attribute(7, "sUserComment", &SpindleParams::sUserComment, OMString())
        .accessor<OMString>(8, "TorqueLastCalibrationDate", &calibrationDayText, &setCalibrationDay, OMString(), -1,
                            nullptr, &sampleDayText)
        .copiedAs(&SpindleParams::TorqueLastCalibrationDate)
        .attribute(9, "rTorqueCurrentFactor", &SpindleParams::rTorqueCurrentFactor, 0.0)
        .attribute(10, "uiPartialToolCounter", &SpindleParams::uiPartialToolCounter, 0u)
        .attribute(11, "uiTotalToolCounter", &SpindleParams::uiTotalToolCounter, 0u)
        .attribute(12, "bToolMaintenanceAlarm", &SpindleParams::bToolMaintenanceAlarm, false)
        .attribute(13, "sSerialNumberSecondSensor", &SpindleParams::sSerialNumberSecondSensor, OMString())
        .attribute(14, "bIsSecondSensorPresent", &SpindleParams::bIsSecondSensorPresent, false)
        .attribute(15, "usApplicationBuild", &SpindleParams::usApplicationBuild, uint16_t(0))
        .attribute(16, "usApplicationRevision", &SpindleParams::usApplicationRevision, uint16_t(0))
        .attribute(17, "usApplicationVersion", &SpindleParams::usApplicationVersion, uint16_t(0));
}

// Form of the date that the table row reads and compares, so two dates that give the same text
// count as equal there even when the stored time values differ.
OMString SpindleParams::calibrationDayText(const SpindleParams& params)
{
    return params.TorqueLastCalibrationDate.toString(1);
}

// Counterpart of calibrationDayText: the text form replaces the stored date, so both must agree on
// the date format.
void SpindleParams::setCalibrationDay(SpindleParams& params, const OMString& text)
{
    params.TorqueLastCalibrationDate.setFromDateString(text);
}

// Builds a repeatable day text from a seed. The first field stays within 1 to 28, so the day
// exists in every month. Seed 0 gives 01/01/2000, and seed 45 gives 18/10/2015 (45 % 28 = 17, 45 %
// 12 = 9, 45 % 30 = 15).
OMString SpindleParams::sampleDayText(uint32_t seed)
{
    return OMString::format("%02u/%02u/%04u", 1 + seed % 28, 1 + seed % 12, 2000 + seed % 30);
}

void SpindleParams::updateFromToolParameters(const ToolParameters& parameters)
{
    rToolMaximumTorque = parameters.getItsToolCharacteristics().getRToolMaximumTorque();
    rTorqueCurrentFactor = parameters.getItsTorqueConfiguration().getRTorqueCurrentFactor();
    // The transducer is optional: without one at index 0 the date already held stays.
    if (const EmbeddedTorqueTransducer* transducer = parameters.getItsEmbeddedTorqueTransducer(0))
        TorqueLastCalibrationDate = transducer->getLastCalibrationDate();
    sModel.clear();
    sUserComment.clear();
    sSerialNumber.clear();
    // Needed because the number is assigned below only when a second sensor is present; without
    // this, the number from an earlier update would stay.
    sSerialNumberSecondSensor.clear();
    const ToolIdentification& identification = parameters.getItsToolIdentification();
    sModel = identification.getSModel();
    sUserComment = identification.getSUserComment();
    sSerialNumber = identification.getSSerialNumber();
    usApplicationBuild = identification.getUsApplicationBuild();
    usApplicationRevision = identification.getUsApplicationRevision();
    usApplicationVersion = identification.getUsApplicationVersion();
    // A local tree that receives the second sensor's parameters; its serial number is read only
    // when the call reports success.
    ToolParameters secondSensor;
    bIsSecondSensorPresent = parameters.getAdditionalSensorParameters(secondSensor);
    if (bIsSecondSensorPresent)
        sSerialNumberSecondSensor = secondSensor.getItsToolIdentification().getSSerialNumber();
}

SERIALIZABLE_TABLE_INSTANCE(SpindleParams)

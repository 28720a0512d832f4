#include "toolparams/MotorParameters.h"

#include "toolparams/PackedRecordBytes.h"

void MotorParameters::declareTable(SerializableClassTable<MotorParameters>& table)
{
    typedef MotorParameters C;
    // Doubles compared exactly: a value that is not a number equals nothing.
    table.name("MotorParameters")
        .numbersWithin(0)
        .attribute(1, "revision", &C::revision, uint16_t(0))
        .attribute(2, "revisionMinor", &C::revisionMinor, uint16_t(0))
        .attribute(3, "posPGain", &C::posPGain, 0.0)
        .attribute(4, "posIGain", &C::posIGain, 0.0)
        .attribute(5, "posControllerLimit", &C::posControllerLimit, 0.0)
        .attribute(6, "speedPGain", &C::speedPGain, 0.0)
        .attribute(7, "speedIGain", &C::speedIGain, 0.0)
        .attribute(8, "speedDGain", &C::speedDGain, 0.0)
        .attribute(9, "rotorInertia", &C::rotorInertia, 0.0)
        .attribute(10, "speedControllerLimit", &C::speedControllerLimit, 0.0)
        .attribute(11, "iQSetLimit", &C::iQSetLimit, 0.0)
        .attribute(12, "iQPGain", &C::iQPGain, 0.0)
        .attribute(13, "iQIGain", &C::iQIGain, 0.0)
        .attribute(14, "psiM", &C::psiM, 0.0)
        .attribute(15, "rConst", &C::rConst, 0.0)
        .attribute(16, "fRConst", &C::fRConst, 0.0)
        .attribute(17, "uQOutputLimit", &C::uQOutputLimit, 0.0)
        .attribute(18, "iDPGain", &C::iDPGain, 0.0)
        .attribute(19, "iDIGain", &C::iDIGain, 0.0)
        .attribute(20, "uDDecoup", &C::uDDecoup, 0.0)
        .attribute(21, "uDOutputLimit", &C::uDOutputLimit, 0.0)
        .attribute(22, "angleSensorDelay", &C::angleSensorDelay, 0.0)
        .attribute(23, "torquePGain", &C::torquePGain, 0.0)
        .attribute(24, "torqueIGain", &C::torqueIGain, 0.0)
        .attribute(25, "torqueDGain", &C::torqueDGain, 0.0)
        .attribute(26, "torqueControllerLimit", &C::torqueControllerLimit, 0.0)
        .attribute(27, "tuneCurrent", &C::tuneCurrent, 0.0)
        .attribute(28, "fullSpeed", &C::fullSpeed, 0.0)
        .attribute(29, "pulseAngularShift", &C::pulseAngularShift, 0.0)
        .attribute(30, "pulseFullSpeed", &C::pulseFullSpeed, 0u)
        .attribute(31, "pulseFullSpeedLowVoltage", &C::pulseFullSpeedLowVoltage, 0u)
        .attribute(32, "pulseBackwardPower", &C::pulseBackwardPower, 0.0)
        .attribute(33, "pulsePrevailingBackwardPower", &C::pulsePrevailingBackwardPower, 0.0)
        .attribute(34, "pulsePrevailingAngularShift", &C::pulsePrevailingAngularShift, 0.0)
        .attribute(35, "pulsePeriod", &C::pulsePeriod, 0u)
        .attribute(36, "pulseModeCapable", &C::pulseModeCapable, 0u)
        .attribute(37, "pulseForcedReverseDelay", &C::pulseForcedReverseDelay, 0u);
}

double MotorParameters::getFullSpeed() const
{
    if (revision == 3 && (revisionMinor == 0 || revisionMinor == 1))
        return fullSpeed;
    if (revision == 3 && revisionMinor == 2)
        return fullSpeed * 9.55;
    if (revision == 1 && revisionMinor == 4)
        return fullSpeed;
    KLOG(Loggable::ERROR, "MotorParameters.cpp", "MotorParameters::getFullSpeed",
         OMString::format("Don't how to manage fullSpeed with rev=%u and minorRev=%u", unsigned(revision),
                          unsigned(revisionMinor)));
    return 0.0;
}

std::array<double*, 26> MotorParameters::packedValues()
{
    MotorParameters& r = *this;
    return std::array<double*, 26>{&r.posPGain,
                                   &r.posIGain,
                                   &r.posControllerLimit,
                                   &r.speedPGain,
                                   &r.speedIGain,
                                   &r.speedDGain,
                                   &r.rotorInertia,
                                   &r.speedControllerLimit,
                                   &r.iQSetLimit,
                                   &r.iQPGain,
                                   &r.iQIGain,
                                   &r.psiM,
                                   &r.rConst,
                                   &r.fRConst,
                                   &r.uQOutputLimit,
                                   &r.iDPGain,
                                   &r.iDIGain,
                                   &r.uDDecoup,
                                   &r.uDOutputLimit,
                                   &r.angleSensorDelay,
                                   &r.torquePGain,
                                   &r.torqueIGain,
                                   &r.torqueDGain,
                                   &r.torqueControllerLimit,
                                   &r.tuneCurrent,
                                   &r.fullSpeed};
}

void MotorParameters::toPackedData(PackedRecord& record) const
{
    using namespace PackedRecordBytes;
    putU16(&record[0], revision);
    putU16(&record[2], revisionMinor);
    std::size_t offset = 4;
    for (const double* value : const_cast<MotorParameters*>(this)->packedValues()) {
        putFloat(&record[offset], *value);
        offset += 4;
    }
}

bool MotorParameters::fromPackedData(const uint8_t* record, std::size_t length)
{
    using namespace PackedRecordBytes;
    if (record == nullptr || length != kPackedSize)
        return false;
    revision = getU16(record);
    revisionMinor = getU16(record + 2);
    std::size_t offset = 4;
    for (double* value : packedValues()) {
        *value = getFloat(record + offset);
        offset += 4;
    }
    return true;
}

OMString MotorParameters::dump() const
{
    OMString text = "MotorParameters\n";
    auto real = [&text](const char* name, double value) { text += OMString::format("  %s : %.10g\n", name, value); };
    auto integer = [&text](const char* name, int32_t value) { text += OMString::format("  %s : %i\n", name, value); };
    real("angleSensorDelay", angleSensorDelay);
    real("fRConst", fRConst);
    real("fullSpeed", fullSpeed);
    real("iDIGain", iDIGain);
    real("iDPGain", iDPGain);
    real("iQIGain", iQIGain);
    real("iQPGain", iQPGain);
    real("iQSetLimit", iQSetLimit);
    real("posControllerLimit", posControllerLimit);
    real("posIGain", posIGain);
    real("posPGain", posPGain);
    real("psiM", psiM);
    real("rConst", rConst);
    integer("revision", static_cast<int32_t>(revision));
    integer("revisionMinor", static_cast<int32_t>(revisionMinor));
    real("rotorInertia", rotorInertia);
    real("speedControllerLimit", speedControllerLimit);
    real("speedDGain", speedDGain);
    real("speedIGain", speedIGain);
    real("speedPGain", speedPGain);
    real("torqueControllerLimit", torqueControllerLimit);
    real("torqueDGain", torqueDGain);
    real("torqueIGain", torqueIGain);
    real("torquePGain", torquePGain);
    real("tuneCurrent", tuneCurrent);
    real("uDDecoup", uDDecoup);
    real("uDOutputLimit", uDOutputLimit);
    real("uQOutputLimit", uQOutputLimit);
    real("pulseAngularShift", pulseAngularShift);
    integer("pulseFullSpeed", static_cast<int32_t>(pulseFullSpeed));
    integer("pulseFullSpeedLowVoltage", static_cast<int32_t>(pulseFullSpeedLowVoltage));
    real("pulseBackwardPower", pulseBackwardPower);
    real("pulsePrevailingBackwardPower", pulsePrevailingBackwardPower);
    real("pulsePrevailingAngularShift", pulsePrevailingAngularShift);
    integer("pulsePeriod", static_cast<int32_t>(pulsePeriod));
    integer("pulseModeCapable", static_cast<int32_t>(pulseModeCapable));
    integer("pulseForcedReverseDelay", static_cast<int32_t>(pulseForcedReverseDelay));
    return text;
}

SERIALIZABLE_TABLE_INSTANCE(MotorParameters)

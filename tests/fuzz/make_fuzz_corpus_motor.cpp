// The packed motor-control and motor-tune records of the seed corpus of the packed motor records target (see
// make_fuzz_corpus.cpp): one record of each kind, as a tool sends it.
#include "CorpusWriter.h"

#include "toolparams/MotorParameters.h"
#include "toolparams/MotorTuneParameters.h"
#include "toolparams/MotorTuneParametersCx4.h"

#include <cmath>
#include <cstdint>

namespace {

// count bytes of one period of a sine around 128, as an angle correction table holds.
RhpBinary correctionTable(uint32_t count)
{
    // The samples run from 88 to 168, so the cast to a byte cannot overflow; it drops the
    // fraction. With a count of 256, entry 0 is 128, entry 64 is 168 and entry 192 is 88. Dividing
    // by count, not count - 1, leaves the last entry one step short of the first, so the table
    // joins up when read in a circle.
    RhpBinary table;
    for (uint32_t i = 0; i < count; ++i) {
        const double angle = 2.0 * M_PI * static_cast<double>(i) / static_cast<double>(count);
        const uint8_t value = static_cast<uint8_t>(128.0 + 40.0 * std::sin(angle));
        table.append(&value, 1);
    }
    return table;
}

// Record has to offer a PackedRecord type with data() and size(), and a const toPackedData that
// fills it. The braces zero the buffer first, so a byte the packing leaves alone is zero in the
// file and not whatever was on the stack.
template <typename Record>
void writeRecord(const std::string& file, const Record& record)
{
    typename Record::PackedRecord bytes{};
    record.toPackedData(bytes);
    corpus::writeFile("packed_motor_records", file, reinterpret_cast<const char*>(bytes.data()), bytes.size());
}

} // namespace

void packedMotorRecordsCorpus()
{
    // All values here and below are fixed, so that each run packs the same three records.
    MotorParameters motor;
    motor.setRevision(3);
    motor.setRevisionMinor(1);
    motor.setPosPGain(12.5);
    motor.setPosIGain(0.25);
    motor.setPosControllerLimit(3000.0);
    motor.setSpeedPGain(0.04);
    motor.setSpeedIGain(2.5);
    motor.setSpeedDGain(0.0);
    motor.setRotorInertia(1.8e-6);
    motor.setSpeedControllerLimit(18.0);
    motor.setIQSetLimit(16.0);
    motor.setIQPGain(0.9);
    motor.setIQIGain(1500.0);
    motor.setPsiM(0.0061);
    motor.setRConst(0.42);
    motor.setFRConst(0.0039);
    motor.setUQOutputLimit(40.0);
    motor.setIDPGain(0.9);
    motor.setIDIGain(1500.0);
    motor.setUDDecoup(1.0);
    motor.setUDOutputLimit(40.0);
    motor.setAngleSensorDelay(62.5);
    motor.setTorquePGain(1.2);
    motor.setTorqueIGain(40.0);
    motor.setTorqueDGain(0.0);
    motor.setTorqueControllerLimit(16.0);
    motor.setTuneCurrent(4.0);
    motor.setFullSpeed(1450.0);
    writeRecord("motor_control.bin", motor);

    MotorTuneParameters tune;
    tune.setRevisionMajor(3);
    tune.setRevisionMinor(0);
    tune.setMotorPolePairs(5);
    tune.setElectricalOffset(1250);
    tune.setAngleDelay(12);
    tune.setZef3Check(0x5A5A);
    // The table is assigned through its getter, and its length is the record class's own
    // kTableSize. The Cx4 record further down takes the constant of its own class in the same way.
    tune.getCorrTable() = correctionTable(MotorTuneParameters::kTableSize);
    tune.setCorrTableFormat(1);
    tune.setPsiM(6100);
    writeRecord("motor_tune.bin", tune);

    MotorTuneParametersCx4 cx4;
    cx4.setRevisionMajorCx4(1);
    cx4.setRevisionMinorCx4(2);
    // The one negative value among the three records.
    cx4.setRotorPositionOffsetCx4(-1820);
    cx4.setAngleDelayCoefCx4(0.75);
    cx4.getAngleLinearTableCx4() = correctionTable(MotorTuneParametersCx4::kTableSize);
    cx4.setMotorPolePairsCx4(5);
    writeRecord("motor_tune_cx4.bin", cx4);
}

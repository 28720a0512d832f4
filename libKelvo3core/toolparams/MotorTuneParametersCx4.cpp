#include "toolparams/MotorTuneParametersCx4.h"

#include "toolparams/PackedRecordBytes.h"

void MotorTuneParametersCx4::declareTable(SerializableClassTable<MotorTuneParametersCx4>& table)
{
    typedef MotorTuneParametersCx4 C;
    // The coefficient compared exactly: a value that is not a number equals nothing.
    table.name("MotorTuneParametersCx4")
        .numbersWithin(0)
        .attribute(1, "revisionMajorCx4", &C::revisionMajorCx4, 0)
        .attribute(2, "revisionMinorCx4", &C::revisionMinorCx4, 0)
        .attribute(3, "rotorPositionOffsetCx4", &C::rotorPositionOffsetCx4, 0)
        .attribute(4, "angleDelayCoefCx4", &C::angleDelayCoefCx4, 0.0)
        .attribute(5, "angleLinearTableCx4", &C::angleLinearTableCx4, RhpBinary())
        .attribute(6, "motorPolePairsCx4", &C::motorPolePairsCx4, 0);
}

uint32_t MotorTuneParametersCx4::toPackedData(PackedRecord& record) const
{
    using namespace PackedRecordBytes;
    putU16(&record[0], static_cast<uint16_t>(revisionMajorCx4));
    putU16(&record[2], static_cast<uint16_t>(revisionMinorCx4));
    putU32(&record[4], static_cast<uint32_t>(rotorPositionOffsetCx4));
    putFloat(&record[8], angleDelayCoefCx4);
    const uint32_t copied = putTable(&record[12], kTableSize, angleLinearTableCx4);
    putU16(&record[112], static_cast<uint16_t>(motorPolePairsCx4));
    putU16(&record[114], 0);
    return copied;
}

bool MotorTuneParametersCx4::fromPackedData(const uint8_t* record, std::size_t length)
{
    using namespace PackedRecordBytes;
    if (record == nullptr || length != kPackedSize)
        return false;
    revisionMajorCx4 = getU16(record);
    revisionMinorCx4 = getU16(record + 2);
    rotorPositionOffsetCx4 = static_cast<int32_t>(getU32(record + 4));
    angleDelayCoefCx4 = getFloat(record + 8);
    angleLinearTableCx4.clear();
    angleLinearTableCx4.append(record + 12, kTableSize);
    motorPolePairsCx4 = static_cast<int16_t>(getU16(record + 112));
    return true;
}

OMString MotorTuneParametersCx4::dump() const
{
    OMString text = "MotorTuneParametersCx4\n";
    auto integer = [&text](const char* name, int32_t value) { text += OMString::format("  %s : %i\n", name, value); };
    text += OMString::format("  angleDelayCoefCx4 : %.10g\n", angleDelayCoefCx4);
    text += "  angleLinearTableCx4 : " + PackedRecordBytes::hexDump(angleLinearTableCx4) + "\n";
    integer("motorPolePairsCx4", motorPolePairsCx4);
    integer("revisionMajorCx4", revisionMajorCx4);
    integer("revisionMinorCx4", revisionMinorCx4);
    integer("rotorPositionOffsetCx4", rotorPositionOffsetCx4);
    return text;
}

SERIALIZABLE_TABLE_INSTANCE(MotorTuneParametersCx4)

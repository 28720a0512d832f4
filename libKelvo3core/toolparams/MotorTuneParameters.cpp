#include "toolparams/MotorTuneParameters.h"

#include "toolparams/PackedRecordBytes.h"

void MotorTuneParameters::declareTable(SerializableClassTable<MotorTuneParameters>& table)
{
    typedef MotorTuneParameters C;
    table.name("MotorTuneParameters")
        .attribute(1, "revisionMajor", &C::revisionMajor, 0)
        .attribute(2, "revisionMinor", &C::revisionMinor, 0)
        .attribute(3, "electricalOffset", &C::electricalOffset, 0)
        .attribute(4, "zef3Check", &C::zef3Check, 0)
        .attribute(5, "motorPolePairs", &C::motorPolePairs, 0)
        .attribute(6, "angleDelay", &C::angleDelay, 0)
        .attribute(7, "corrTable", &C::corrTable, RhpBinary())
        .attribute(8, "corrTableFormat", &C::corrTableFormat, 0)
        .attribute(9, "psiM", &C::psiM, 0);
}

void MotorTuneParameters::toPackedData(PackedRecord& record) const
{
    using namespace PackedRecordBytes;
    putU16(&record[0], static_cast<uint16_t>(revisionMajor));
    putU16(&record[2], static_cast<uint16_t>(revisionMinor));
    putU16(&record[4], static_cast<uint16_t>(electricalOffset));
    putU16(&record[6], static_cast<uint16_t>(zef3Check));
    putU16(&record[8], static_cast<uint16_t>(motorPolePairs));
    putU16(&record[10], static_cast<uint16_t>(angleDelay));
    putTable(&record[12], kTableSize, corrTable);
    putU16(&record[76], static_cast<uint16_t>(corrTableFormat));
    putU16(&record[78], 0);
    putU32(&record[80], static_cast<uint32_t>(psiM));
}

bool MotorTuneParameters::fromPackedData(const uint8_t* record, std::size_t length)
{
    using namespace PackedRecordBytes;
    if (record == nullptr || length != kPackedSize)
        return false;
    revisionMajor = getU16(record);
    revisionMinor = getU16(record + 2);
    electricalOffset = static_cast<int16_t>(getU16(record + 4));
    zef3Check = static_cast<int16_t>(getU16(record + 6));
    motorPolePairs = static_cast<int16_t>(getU16(record + 8));
    angleDelay = static_cast<int16_t>(getU16(record + 10));
    corrTable.clear();
    corrTable.append(record + 12, kTableSize);
    corrTableFormat = static_cast<int16_t>(getU16(record + 76));
    psiM = static_cast<int32_t>(getU32(record + 80));
    return true;
}

OMString MotorTuneParameters::dump() const
{
    OMString text = "MotorTuneParameters\n";
    auto integer = [&text](const char* name, int32_t value) { text += OMString::format("  %s : %i\n", name, value); };
    integer("angleDelay", angleDelay);
    text += "  corrTable : " + PackedRecordBytes::hexDump(corrTable) + "\n";
    integer("corrTableFormat", corrTableFormat);
    integer("electricalOffset", electricalOffset);
    integer("motorPolePairs", motorPolePairs);
    integer("psiM", psiM);
    integer("zef3Check", zef3Check);
    integer("revisionMajor", revisionMajor);
    integer("revisionMinor", revisionMinor);
    return text;
}

SERIALIZABLE_TABLE_INSTANCE(MotorTuneParameters)

// MotorTuneParametersCx4: the second tuning record of a tool motor (revision, rotor position offset, angle
// delay coefficient, angle linearisation table, pole pairs). Converts to and from its 116-byte packed record.
// Reading a stored form into an existing record overwrites only what the form holds (the reset before reading
// does nothing); clear sets everything to 0. Not thread-safe: a plain value.
#pragma once

#include "base/ModelAttribute.h"
#include "base/RhpBinary.h"
#include "serialization/SerializableCompatiblePersistentItem.h"
#include "serialization/SerializableTable.h"

#include <array>
#include <cstddef>
#include <cstdint>

class MotorTuneParametersCx4 : public SerializableTable<MotorTuneParametersCx4, SerializableCompatiblePersistentItem> {
public:
    static constexpr std::size_t kPackedSize = 116;
    static constexpr uint32_t kTableSize = 100;
    typedef std::array<uint8_t, kPackedSize> PackedRecord;

    MotorTuneParametersCx4() { clear(); }
    ~MotorTuneParametersCx4() override = default;

    static void declareTable(SerializableClassTable<MotorTuneParametersCx4>& table);

    // Loading merges into what the record holds.
    void resetToDefault() override {}
    // Every number 0, the table empty.
    void clear() { classTable().reset(*this); }
    // The heading line and one "  <name> : <value>" line per value (the table as a hex dump).
    OMString dump() const;

    // The packed record, little-endian: revisions as 16 bits, rotor offset 32 bits, angle delay coefficient
    // as a single-precision float, the 100-byte table (the first 100 bytes of the table, zeros after them),
    // pole pairs as 16 bits and two zero bytes. Returns the number of table bytes copied.
    uint32_t toPackedData(PackedRecord& record) const;
    // Sets the numbers and replaces the table by the record's 100 table bytes, from a record of exactly
    // kPackedSize bytes; false, nothing changed, for any other length.
    bool fromPackedData(const uint8_t* record, std::size_t length);

    const RhpBinary& getAngleLinearTableCx4() const { return angleLinearTableCx4; }
    RhpBinary& getAngleLinearTableCx4() { return angleLinearTableCx4; }

    MODEL_ATTRIBUTE(int32_t, revisionMajorCx4, RevisionMajorCx4)
    MODEL_ATTRIBUTE(int32_t, revisionMinorCx4, RevisionMinorCx4)
    MODEL_ATTRIBUTE(int32_t, rotorPositionOffsetCx4, RotorPositionOffsetCx4)
    MODEL_ATTRIBUTE(double, angleDelayCoefCx4, AngleDelayCoefCx4)
    MODEL_ATTRIBUTE(int32_t, motorPolePairsCx4, MotorPolePairsCx4)

private:
    RhpBinary angleLinearTableCx4;
};

SERIALIZABLE_TABLE_EXTERN(MotorTuneParametersCx4)

// MotorTuneParameters: the tuning of a tool motor's angle sensing (revision, electrical offset, check word,
// pole pairs, angle delay, correction table and its format, flux linkage). Converts to and from the 84-byte
// packed motor-tune record that tools exchange. Reading a stored form into an existing record overwrites only
// what the form holds (the reset before reading does nothing); clear sets everything to 0.
// Not thread-safe: a plain value.
#pragma once

#include "base/ModelAttribute.h"
#include "base/RhpBinary.h"
#include "serialization/SerializableCompatiblePersistentItem.h"
#include "serialization/SerializableTable.h"

#include <array>
#include <cstddef>
#include <cstdint>

class MotorTuneParameters : public SerializableTable<MotorTuneParameters, SerializableCompatiblePersistentItem> {
public:
    static constexpr std::size_t kPackedSize = 84;
    static constexpr uint32_t kTableSize = 64;
    typedef std::array<uint8_t, kPackedSize> PackedRecord;

    MotorTuneParameters() { clear(); }
    ~MotorTuneParameters() override = default;

    static void declareTable(SerializableClassTable<MotorTuneParameters>& table);

    // Loading merges into what the record holds.
    void resetToDefault() override {}
    // Every number 0, the table empty.
    void clear() { classTable().reset(*this); }
    // The heading line and one "  <name> : <value>" line per value (the table as a hex dump).
    OMString dump() const;

    // The packed record, little-endian: the six numbers as 16-bit fields, the 64-byte table (the first 64
    // bytes of corrTable, zeros after them), corrTableFormat as 16 bits, two zero bytes, psiM as 32 bits.
    void toPackedData(PackedRecord& record) const;
    // Sets the numbers and replaces corrTable by the record's 64 table bytes, from a record of exactly
    // kPackedSize bytes; false, nothing changed, for any other length. The revisions are read unsigned, the
    // other 16-bit fields signed.
    bool fromPackedData(const uint8_t* record, std::size_t length);

    const RhpBinary& getCorrTable() const { return corrTable; }
    RhpBinary& getCorrTable() { return corrTable; }

    MODEL_ATTRIBUTE(int32_t, revisionMajor, RevisionMajor)
    MODEL_ATTRIBUTE(int32_t, revisionMinor, RevisionMinor)
    MODEL_ATTRIBUTE(int32_t, electricalOffset, ElectricalOffset)
    MODEL_ATTRIBUTE(int32_t, zef3Check, Zef3Check)
    MODEL_ATTRIBUTE(int32_t, motorPolePairs, MotorPolePairs)
    MODEL_ATTRIBUTE(int32_t, angleDelay, AngleDelay)
    MODEL_ATTRIBUTE(int32_t, corrTableFormat, CorrTableFormat)
    MODEL_ATTRIBUTE(int32_t, psiM, PsiM)

private:
    RhpBinary corrTable;
};

SERIALIZABLE_TABLE_EXTERN(MotorTuneParameters)

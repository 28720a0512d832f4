// BTRecordFields: the writer that the program-record builders use over one record or one step record: bounded
// big-endian writes of the low bytes of a value at an offset of a layout table, an offset of kAbsent (a field the
// layout does not have) writing nothing. A field that does not lie wholly inside the view is not written and marks
// the writer failed (sticky), so a builder may write a whole table and look once at ok(); nothing is ever written
// outside the view. A field that must hold its value whole uses fits() first.
// Plain value over bytes it does not own; not thread-safe.
#pragma once

#include "toolframes/BTFieldCodec.h"

#include <cstdint>

class BTRecordFields {
public:
    // The offset of a field that a layout does not have.
    static constexpr uint16_t kAbsent = 0xFFFF;

    explicit BTRecordFields(const BTFieldCodec& view) : itsView(view) {}
    BTRecordFields(const BTRecordFields&) = default;
    BTRecordFields& operator=(const BTRecordFields&) = default;
    virtual ~BTRecordFields() = default;

    static constexpr bool isPresent(uint16_t offset) { return offset != kAbsent; }
    // True when the value can be stored whole in a field of the type (unsigned or two's-complement range).
    static bool fits(BTFieldCodec::Type type, int64_t value);

    // The low 8, 16 or 32 bits of the value.
    void u8(uint16_t offset, int64_t value) { write(offset, BTFieldCodec::Type::U8, value); }
    void u16(uint16_t offset, int64_t value) { write(offset, BTFieldCodec::Type::U16, value); }
    void u32(uint16_t offset, int64_t value) { write(offset, BTFieldCodec::Type::U32, value); }
    void bytes(uint16_t offset, const uint8_t* source, uint32_t count);
    // Unsigned reads (0 and failed for a field outside the view or absent).
    uint32_t readU8(uint16_t offset);
    uint32_t readU16(uint16_t offset);
    uint32_t readU32(uint16_t offset);

    bool ok() const { return itsFailedOffset < 0; }
    // The offset of the first field that lay outside the view; -1 when none did.
    int32_t getFailedOffset() const { return itsFailedOffset; }
    const BTFieldCodec& view() const { return itsView; }
    // The nested record of length bytes at the offset (bounded by this view too).
    BTRecordFields sub(uint32_t offset, uint32_t length) const { return BTRecordFields(itsView.view(offset, length)); }

private:
    void write(uint16_t offset, BTFieldCodec::Type type, int64_t value);
    uint32_t read(uint16_t offset, BTFieldCodec::Type type);
    void fail(uint16_t offset)
    {
        if (itsFailedOffset < 0)
            itsFailedOffset = offset;
    }

    BTFieldCodec itsView;
    int32_t itsFailedOffset = -1;
};

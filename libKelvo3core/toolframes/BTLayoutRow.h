// BTLayoutRow: one field of a record layout table: where the field lies (offset from the start of the table's
// record), its width and signedness, how its raw value becomes the model's value (a ToolParameters conversion,
// then a divisor: 65536 for a 2^-16 fixed-point field, 10000 for a value in ten-thousandths, 1 for none), and
// the model attribute that receives it. A table is a constant array of rows run by BTLayoutDecoder; the rules a
// row cannot say stay in the codec that names the table.
// Constant data: thread-safe.
#pragma once

#include "toolframes/BTFieldCodec.h"
#include "toolframes/BTRawUnits.h"

#include <cstdint>

template <typename Target>
struct BTLayoutRow {
    // Receives the field: raw is the field's integer value (sign- or zero-extended), value the converted one.
    using Apply = void (*)(Target& target, int64_t raw, double value);

    uint32_t offset;
    BTFieldCodec::Type type;
    BTRawUnits::Conversion conversion;
    double divisor;
    Apply apply;

    constexpr uint32_t end() const { return offset + BTFieldCodec::widthOf(type); }
};

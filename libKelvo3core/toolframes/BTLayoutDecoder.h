// BTLayoutDecoder: runs a layout table (BTLayoutRow) over a record. The whole table is checked against the
// record first: when a row's field does not lie inside the fields view from the base offset, nothing is read or
// applied and the status is BTFrameStatus::INCORRECT_DATA_SIZE. Rows that convert raw units need a BTRawUnits
// (BTFrameStatus::INVALID_CONTENT without one). Otherwise every row is read in table order, converted (double
// arithmetic: the conversion, then one division by the row's divisor) and applied to the target; status 0.
// Stateless: thread-safe when the targets are not shared.
#pragma once

#include "toolframes/BTFieldCodec.h"
#include "toolframes/BTFrameStatus.h"
#include "toolframes/BTLayoutRow.h"
#include "toolframes/BTRawUnits.h"

#include <cstddef>
#include <cstdint>

class BTLayoutDecoder {
public:
    BTLayoutDecoder() = delete;

    // The number of bytes from the table's base that its rows cover: the shortest record that holds them all.
    template <typename Target>
    static constexpr uint32_t extentOf(const BTLayoutRow<Target>* rows, std::size_t count)
    {
        uint32_t extent = 0;
        for (std::size_t i = 0; i < count; ++i)
            extent = rows[i].end() > extent ? rows[i].end() : extent;
        return extent;
    }
    template <typename Target, std::size_t N>
    static constexpr uint32_t extentOf(const BTLayoutRow<Target> (&rows)[N])
    {
        return extentOf(rows, N);
    }

    template <typename Target>
    static int32_t decode(const BTFieldCodec& fields, uint32_t base, const BTLayoutRow<Target>* rows, std::size_t count,
                          Target& target, const BTRawUnits* units = nullptr)
    {
        for (std::size_t i = 0; i < count; ++i) {
            if (base > UINT32_MAX - rows[i].offset
                || !fields.contains(base + rows[i].offset, BTFieldCodec::widthOf(rows[i].type)))
                return BTFrameStatus::INCORRECT_DATA_SIZE;
            if (rows[i].conversion != BTRawUnits::Conversion::None && units == nullptr)
                return BTFrameStatus::INVALID_CONTENT;
        }
        for (std::size_t i = 0; i < count; ++i) {
            const BTLayoutRow<Target>& row = rows[i];
            int64_t raw = 0;
            fields.readField(base + row.offset, row.type, raw);
            // (units is not null for a converted row: checked above)
            double value = (row.conversion == BTRawUnits::Conversion::None || units == nullptr)
                               ? static_cast<double>(raw)
                               : units->convert(row.conversion, raw);
            if (row.divisor != 1.0)
                value /= row.divisor;
            if (row.apply != nullptr)
                row.apply(target, raw, value);
        }
        return BTFrameStatus::SUCCESS;
    }
    template <typename Target, std::size_t N>
    static int32_t decode(const BTFieldCodec& fields, uint32_t base, const BTLayoutRow<Target> (&rows)[N],
                          Target& target, const BTRawUnits* units = nullptr)
    {
        return decode(fields, base, rows, N, target, units);
    }
};

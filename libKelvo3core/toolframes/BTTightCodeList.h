// BTTightCodeList: the tight-code list of the result frames of API 42 on (offsets from the list):
//   +0 u16 count m, +2 m texts of 30 bytes; entry i (from 1) becomes the sCode of the Result's tight code i,
//   cut at its first zero byte; an entry whose first byte is 0 leaves no tight code of that number.
// The count is taken as at most 10 (tight codes are numbered 1 to 10), both to read entries and to place what
// follows the list, so a count from the record never steers a read past the tenth entry. Every read is checked
// against the fields given (a list cut short yields the entries that lie inside). Stateless.
#pragma once

#include "toolframes/BTFieldCodec.h"

#include <cstdint>

class Result;

class BTTightCodeList {
public:
    static constexpr uint32_t MAX_COUNT = 10;
    static constexpr uint32_t COUNT_SIZE = 2;
    static constexpr uint32_t ENTRY_SIZE = 30;

    // The list's count taken as at most 10 (0 when the count field does not lie inside the fields).
    static uint32_t boundedCount(const BTFieldCodec& frame, uint32_t offset);
    // The bytes the list occupies when placing what follows it: 2 + 30 x boundedCount.
    static uint32_t byteSize(const BTFieldCodec& frame, uint32_t offset);
    // The tight codes of the list at the frame offset into the Result; always 0.
    static int32_t extract(Result& result, const BTFieldCodec& frame, uint32_t offset);
};

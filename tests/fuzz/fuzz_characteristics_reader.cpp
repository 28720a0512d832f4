// libFuzzer target: reads arbitrary bytes as a characteristics text into a record in every load mode, merges
// it with the controller's defaults both ways, writes it and reads the written text again, which must give
// the same limits and flags. Every crash, leak or undefined behaviour is a finding.
#include "FuzzInput.h"
#include "characteristics/Characteristics.h"
#include "serialization/markup/MarkUpPSBuffer.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

namespace {

int load(const OMString& text, Characteristics& record, int mode)
{
    MarkUpPSBuffer buffer;
    buffer.setBuffer(text);
    return record.Load(&buffer, mode);
}

// The limits and flags of two records are equal (texts may lose a trailing carriage return on the way).
bool sameLimitsAndFlags(const Characteristics& a, const Characteristics& b)
{
    for (const Characteristics::Row& row : Characteristics::rows()) {
        if (row.kind == Characteristics::Kind::Int && a.*row.number != b.*row.number)
            return false;
        if (row.kind == Characteristics::Kind::Flag && a.*row.flag != b.*row.flag)
            return false;
    }
    return true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (!FuzzInput::accepted(size))
        return 0;
    const OMString text(std::string(reinterpret_cast<const char*>(data), size).c_str());
    for (int mode : {1, 2, 3}) {
        Characteristics partial;
        (void)load(text, partial, mode);
    }
    Characteristics record;
    if (load(text, record, 0) != 0)
        return 0;
    Characteristics merged;
    merged.Merge(Characteristics(), record);
    merged.Merge(record, merged);

    MarkUpPSBuffer buffer("ConfigFile");
    if (record.Store(&buffer) != 0)
        std::abort();
    Characteristics again;
    if (load(buffer.getBuffer(), again, 0) != 0 || !sameLimitsAndFlags(record, again))
        std::abort();
    return 0;
}

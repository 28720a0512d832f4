// libFuzzer target: feeds arbitrary bytes as an older unit parameter file (a markup persistence buffer) to
// the unit parameter record, which loads its lines, its run-reverse item and its forty spindle entries, and
// stores what it read. Built with clang and -fsanitize=fuzzer,address; every crash, leak or read outside the
// input is a finding.
#include "FuzzInput.h"
#include "serialization/markup/MarkUpPSBuffer.h"
#include "toolconfig/MachineParam.h"

#include <cstddef>
#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (!FuzzInput::accepted(size))
        return 0;
    const std::string text(reinterpret_cast<const char*>(data), size);
    for (int mode : {0, 1}) {
        MachineParam record;
        MarkUpPSBuffer buffer("ConfigFile");
        buffer.setBuffer(OMString(text));
        if (record.Load(&buffer, mode) == 0) {
            MarkUpPSBuffer out("ConfigFile");
            record.Store(&out);
        }
    }
    return 0;
}

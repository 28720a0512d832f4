// libFuzzer target: feeds arbitrary bytes to the binary and markup readers with a curve as the main object;
// whatever is read must copy and write again in both forms. Built with clang and
// -fsanitize=fuzzer,address; every crash, leak or read outside the input is a finding.
#include "FuzzInput.h"
#include "base/RhpBinary.h"
#include "results/Curve.h"
#include "serialization/binary/BinarySerializer.h"
#include "serialization/markup/MarkupSerializer.h"

#include <cstddef>
#include <cstdint>

namespace {

void exercise(const Curve& read)
{
    Curve copy(read);
    RhpBinary bytes;
    BinarySerializer().serialize(copy, bytes, SERIALIZATION_BINARY);
    RhpString text;
    MarkupSerializer().serialize(read, text, OMString());
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (!FuzzInput::accepted(size))
        return 0;
    FuzzInput::readInBothForms<Curve>(data, size, exercise);
    return 0;
}

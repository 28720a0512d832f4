// libFuzzer target: feeds arbitrary bytes to the binary and markup readers with a curve as the main object;
// whatever is read must copy and write again in both forms. Built with clang and
// -fsanitize=fuzzer,address; every crash, leak or read outside the input is a finding.
#include "base/Loggable.h"
#include "base/RhpBinary.h"
#include "results/Curve.h"
#include "serialization/binary/BinarySerializer.h"
#include "serialization/binary/BinaryUnserializer.h"
#include "serialization/markup/MarkupSerializer.h"
#include "serialization/markup/MarkupUnserializer.h"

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
    static const bool quiet = [] {
        Loggable::state().setOn(false);
        return true;
    }();
    (void)quiet;
    if (size > 0x400000)
        return 0;
    const char* bytes = reinterpret_cast<const char*>(data);
    {
        Curve read;
        BinaryUnserializer().unserialize(bytes, static_cast<uint32_t>(size), read);
        exercise(read);
    }
    {
        Curve read;
        OMString mainName;
        MarkupUnserializer().unserialize(bytes, static_cast<unsigned>(size), read, mainName);
        exercise(read);
    }
    return 0;
}

// libFuzzer target: feeds arbitrary bytes to the markup reader (object trees, class name only) and to the
// markup persistence buffer with persistent items loaded from it. Built with clang and
// -fsanitize=fuzzer,address; every crash, leak or read outside the input is a finding.
#include "../libKelvo3core/serialization/MarkupTestTree.h"
#include "../libKelvo3core/serialization/PersistTestItems.h"

#include "FuzzInput.h"
#include "serialization/markup/MarkUpPSBuffer.h"
#include "serialization/markup/MarkupUnserializer.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (!FuzzInput::accepted(size))
        return 0;
    const char* text = reinterpret_cast<const char*>(data);
    const unsigned length = static_cast<unsigned>(size);
    OMString mainName;
    {
        markuptest::Node node;
        MarkupUnserializer().unserialize(text, length, node, mainName);
    }
    {
        markuptest::Holder holder;
        MarkupUnserializer().unserialize(text, length, holder, mainName);
    }
    {
        markuptest::AllKinds kinds;
        MarkupUnserializer().unserialize(text, length, kinds, mainName);
    }
    {
        OMString className;
        MarkupUnserializer().unserializeClassName(text, length, className);
    }
    {
        MarkUpPSBuffer buffer;
        buffer.setBuffer(OMString(text, size));
        persisttest::PHolder holder;
        holder.Load(&buffer, 0);
        persisttest::PList list;
        list.Load(&buffer, 0);
        list.Load(&buffer, 1);
        // Whatever was loaded can be stored again.
        MarkUpPSBuffer out;
        list.Store(&out);
    }
    return 0;
}

// libFuzzer target: feeds arbitrary bytes to the XML markup reader (object trees, class name only) and to the
// XML persistence buffer with persistent items loaded from it. Built with clang and -fsanitize=fuzzer,address;
// every crash, leak or read outside the input is a finding.
#include "../libKelvo3core/serialization/MarkupTestTree.h"
#include "../libKelvo3core/serialization/PersistTestItems.h"

#include "FuzzInput.h"
#include "serialization/xml/XMLMarkUpPSBuffer.h"
#include "serialization/xml/XMLMarkupUnserializer.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (!FuzzInput::accepted(size))
        return 0;
    const char* text = reinterpret_cast<const char*>(data);
    const unsigned length = static_cast<unsigned>(size);
    OMString mainName;
    OMString styleSheet;
    {
        markuptest::Node node;
        XMLMarkupUnserializer().unserialize(text, length, node, mainName, styleSheet);
    }
    {
        markuptest::Holder holder;
        XMLMarkupUnserializer().unserialize(text, length, holder, mainName, styleSheet);
    }
    {
        markuptest::AllKinds kinds;
        XMLMarkupUnserializer().unserialize(text, length, kinds, mainName, styleSheet);
    }
    {
        OMString className;
        XMLMarkupUnserializer().unserializeClassName(text, length, className);
    }
    {
        XMLMarkUpPSBuffer buffer;
        buffer.setBuffer(OMString(text, size));
        persisttest::PHolder holder;
        holder.Load(&buffer, 0);
        XMLMarkUpPSBuffer listBuffer;
        listBuffer.setBuffer(OMString(text, size));
        persisttest::PList list;
        list.Load(&listBuffer, 0);
        list.Load(&listBuffer, 1);
        // Whatever was loaded can be stored again.
        XMLMarkUpPSBuffer out;
        list.Store(&out);
    }
    return 0;
}

// libFuzzer target: feeds arbitrary bytes to the analyzer's markup load with form detection, into model
// objects of both persistence interfaces (a tight code as a persistent item and as a serialisable object, a
// user-information definition and a tool's parameters, as the tool-parameter files hold them), and saves
// whatever was read again in the form it was read in. Built with clang and -fsanitize=fuzzer,address; every
// crash, leak or read outside the input is a finding.
#include "FuzzInput.h"
#include "results/TightCode.h"
#include "serialization/factory/SerializerFactory.h"
#include "toolparams/InfoItem.h"
#include "toolparams/ToolParameters.h"
#include "utils/RhpUtils.h"

#include <cstddef>
#include <cstdint>

namespace {

template <class Object>
void loadAndSave(const char* text, int length, Object& object)
{
    const Enum_SerializationType type = RhpUtils::loadMarkup(text, length, object);
    if (type == SERIALIZATION_UNKNOWN)
        return;
    RhpBinary out;
    RhpUtils::saveMarkup(object, out, type);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (!FuzzInput::accepted(size))
        return 0;
    static SerializerFactory factory;
    const char* text = reinterpret_cast<const char*>(data);
    const int length = static_cast<int>(size);
    {
        TightCode code;
        loadAndSave(text, length, static_cast<PersistentItem&>(code));
    }
    {
        TightCode code;
        loadAndSave(text, length, static_cast<Serializable&>(code));
    }
    {
        InfoItem info;
        loadAndSave(text, length, info);
    }
    {
        ToolParameters parameters;
        loadAndSave(text, length, parameters);
    }
    return 0;
}

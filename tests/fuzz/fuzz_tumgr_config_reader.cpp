// libFuzzer target: feeds arbitrary bytes to the binary and markup readers with a tightening-unit configuration
// as the main object (the payload of a controller's unit-configuration event); whatever is read must copy
// (copies of the copy equal it), answer its queries and conversions, and write again. Built with clang and
// -fsanitize=fuzzer,address; every crash, leak or read outside the input is a finding.
#include "FuzzInput.h"
#include "base/RhpBinary.h"
#include "serialization/binary/BinarySerializer.h"
#include "serialization/markup/MarkupSerializer.h"
#include "toolconfig/MachineParam.h"
#include "toolconfig/ToolConfigPackage.h"
#include "toolconfig/TUMgrConfig.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

// The configuration's binary form.
std::string written(const TUMgrConfig& config)
{
    RhpBinary bytes;
    BinarySerializer().serialize(config, bytes, SERIALIZATION_BINARY);
    return std::string(reinterpret_cast<const char*>(bytes.getData()), bytes.getLength());
}

// True when a number of the markup form is a NaN.
bool holdsNaN(const TUMgrConfig& config)
{
    RhpString text;
    MarkupSerializer().serialize(config, text, OMString());
    const std::string markup = text.str();
    for (const char* nan : {": nan", ": -nan", "\tnan", "\t-nan"}) {
        if (markup.find(nan) != std::string::npos)
            return true;
    }
    return false;
}

void exercise(const TUMgrConfig& read)
{
    // A copy drops the parts that the kind tables do not give for their type: from the copy on, copies equal.
    // A NaN read equals nothing, not even its copy: copies that hold one must write the same bytes instead.
    TUMgrConfig copy(read);
    TUMgrConfig again(copy);
    if (again.getItsTUConfig().getCount() != read.getItsTUConfig().getCount())
        std::abort();
    if (!(again == copy) && (!holdsNaN(copy) || written(again) != written(copy)))
        std::abort();
    std::vector<uint32_t> ids, ports;
    read.getBatteryToolTUIds(ids);
    read.getAllPorts(ports);
    for (const TUConfig* unit : read.getItsTUConfig()) {
        unit->getNbCableTools();
        unit->getToolIdOfLowestDrivePosition();
        unit->areTriggersUnconfigured();
        unit->hasSingleSocketsCollectionPerPSet();
        MachineParam record;
        read.ConvertToMachineParam(unit->getUiTUId(), record);
        TUMgrConfig rebuilt;
        rebuilt.ConvertFromMachineParam(unit->getUiTUId(), record);
    }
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
    static const bool registered = (registerToolConfigPackage(), true);
    (void)registered;
    FuzzInput::readInBothForms<TUMgrConfig>(data, size, exercise);
    return 0;
}

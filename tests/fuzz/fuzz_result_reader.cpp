// libFuzzer target: feeds arbitrary bytes to the binary and markup readers with a tightening result as the
// main object; whatever is read must keep its two-way links whole, copy, compare and write again. Built with
// clang and -fsanitize=fuzzer,address; every crash, leak or read outside the input is a finding.
#include "FuzzInput.h"
#include "results/Result.h"
#include "results/TighteningResult.h"
#include "serialization/binary/BinarySerializer.h"
#include "serialization/markup/MarkupSerializer.h"
#include "base/RhpBinary.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

namespace {

// A broken link is a finding: every link of the tightening points back.
void checkLinks(const Result& result)
{
    const TighteningResult* tightening = result.getTighteningResult();
    if (tightening == nullptr)
        return;
    for (const auto& entry : tightening->getItsLastExecutedStepResultBySpindle()) {
        if (entry.second->getItsTighteningResult() != tightening)
            std::abort();
    }
    for (const TighteningResultBySpindle* spindle : tightening->getItsTighteningResultBySpindle()) {
        if (spindle->getItsRefStepResult() != nullptr
            && spindle->getItsRefStepResult()->getItsTighteningResultBySpindle() != spindle)
            std::abort();
    }
}

void exercise(const Result& read)
{
    checkLinks(read);
    Result copy(read);
    checkLinks(copy);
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
    FuzzInput::readInBothForms<Result>(data, size, exercise);
    return 0;
}

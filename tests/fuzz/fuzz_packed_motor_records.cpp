// libFuzzer target: feeds arbitrary bytes, as they would come from a tool, to the packed motor-control and
// motor-tune record readers, and writes each record read back out (what is written must read back the same).
// Built with clang and -fsanitize=fuzzer,address; every crash, leak or read outside the input is a finding.
#include "FuzzInput.h"
#include "toolparams/MotorParameters.h"
#include "toolparams/MotorTuneParameters.h"
#include "toolparams/MotorTuneParametersCx4.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>

namespace {
template <typename Record>
void check(const uint8_t* data, size_t size)
{
    Record record;
    if (!record.fromPackedData(data, size))
        return;
    typename Record::PackedRecord bytes{};
    record.toPackedData(bytes);
    Record again;
    if (!again.fromPackedData(bytes.data(), bytes.size()))
        std::abort();
    typename Record::PackedRecord second{};
    again.toPackedData(second);
    if (std::memcmp(bytes.data(), second.data(), bytes.size()) != 0)
        std::abort();
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (!FuzzInput::accepted(size))
        return 0;
    check<MotorParameters>(data, size);
    check<MotorTuneParameters>(data, size);
    check<MotorTuneParametersCx4>(data, size);
    // Every length the readers accept, cut from the input.
    for (size_t length :
         {MotorParameters::kPackedSize, MotorTuneParameters::kPackedSize, MotorTuneParametersCx4::kPackedSize}) {
        if (size >= length) {
            check<MotorParameters>(data, length);
            check<MotorTuneParameters>(data, length);
            check<MotorTuneParametersCx4>(data, length);
        }
    }
    return 0;
}

/*
 * Splices a V32 record into the later form: BTRecordWriter(32) writes the whole record, its CRC is
 * cut off, the result number and any sub-frame go in, and the frame is sealed again.
 */
#include "BTResultWriterV33.h"

#include "BTCustomProtocolWriter.h"

#include "results/Result.h"

namespace {
const uint32_t kResultNumberOffset = 26;
}

bool BTResultWriterV33::writes(int32_t apiVersion)
{
    return (apiVersion >= 33 && apiVersion <= 36) || apiVersion == 40;
}

RhpBinary BTResultWriterV33::writeResult(int32_t apiVersion, const Result& result, const ToolParameters& tool,
                                         const BTToolSide& side, int32_t spindleNumber)
{
    if (!writes(apiVersion))
        return RhpBinary();
    const RhpBinary v32 = BTRecordWriter(32).writeResult(result, tool, side, spindleNumber);
    if (v32.getLength() < 4)
        return RhpBinary();
    // The V32 payload without its CRC, the result number inserted behind the end time.
    std::vector<uint8_t> f(v32.getData(), v32.getData() + v32.getLength() - 2);
    const uint32_t number = result.getUiIdRes();
    const uint8_t numberBytes[4] = {static_cast<uint8_t>(number >> 24), static_cast<uint8_t>(number >> 16),
                                    static_cast<uint8_t>(number >> 8), static_cast<uint8_t>(number)};
    // Everything from offset 26 moves four bytes back, so V32 byte 30 ends up at 34. The sub-frame
    // is appended afterwards and needs no offset of its own.
    f.insert(f.begin() + kResultNumberOffset, numberBytes, numberBytes + 4);
    if (apiVersion >= 34 && (result.getTighteningResult() != nullptr || result.getLooseningResult() != nullptr)) {
        const std::vector<uint8_t> subFrame = BTCustomProtocolWriter::subFrameOf(result);
        f.insert(f.end(), subFrame.begin(), subFrame.end());
    }
    f.resize(f.size() + 2, 0);
    // Sealing comes last because the copied length field still holds the V32 size and the CRC must
    // cover the inserted bytes.
    BTRecordWriter::seal(f);
    return RhpBinary(f.data(), static_cast<uint32_t>(f.size()));
}

#include "toolparams/PackedRecordBytes.h"

namespace PackedRecordBytes {

OMString hexDump(const RhpBinary& bytes)
{
    OMString text = "\n     00 01 02 03 04 05 06 07 08 09 0A 0B 0C 0D 0E 0F\n";
    if (bytes.getLength() == 0) {
        text += "empty buffer\n";
    } else {
        for (uint32_t i = 0; i < bytes.getLength(); ++i) {
            if (i % 16 == 0)
                text += OMString::format("\n%04X ", i);
            text += OMString::format("%02X ", bytes.getData()[i]);
        }
    }
    text += "\n";
    return text;
}

} // namespace PackedRecordBytes

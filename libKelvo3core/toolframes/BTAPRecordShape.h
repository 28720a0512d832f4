// BTAPRecordShape: the header and the node trees of the battery tool's assembly-process records, between the
// length word and the padding: GUID, number, 26-byte name, the four tight codes of the oldest record, the
// reserved word and the three node trees. The frame's node operations (BTAPNodes) encode and decode the trees.
// Stateless; not thread-safe.
#pragma once

#include "base/RhpBinary.h"
#include "toolframes/BTAPNodes.h"
#include "toolframes/BTFieldCodec.h"

#include <cstdint>

class AssemblyProcess;
class AssemblyOperation;
class StartCondition;
class PostCondition;
class Loggable;

class BTAPRecordShape {
public:
    static constexpr uint32_t kNameSize = 26;
    static constexpr uint32_t kTightCodeSize = 30;
    static constexpr uint32_t kRecordTightCodes = 4;

    BTAPRecordShape(const Loggable& logger, const char* unit, bool withTightCodes);

    // The whole record: length word, content, and the CRC over every byte before it. padded: zero bytes up to
    // the CRC, the length word recordSize, refused (logged "iSizeEmptyData is negative") when the content does
    // not fit; otherwise the record is as long as its content, the length word says so, and a record longer
    // than recordSize is refused too (the tool's area holds no more). On false a padded build leaves what it
    // appended (the caller discards it), an unpadded one leaves the buffer untouched.
    bool buildRecord(RhpBinary& aBuffer, const AssemblyProcess& process, BTAPNodes& nodes, uint32_t recordSize,
                     bool padded) const;
    // A record of exactly recordSize bytes from the offset (in/out); nodes are read no further than its CRC.
    // 7 without data, 8 for a wrong size or short content, 9 for a CRC mismatch (after the content is read).
    int32_t extractRecord(AssemblyProcess& process, const uint8_t* data, uint32_t size, uint32_t& offset,
                          BTAPNodes& nodes, uint32_t recordSize) const;
    // GUID to the last node, appended (no length word, no padding, no CRC); false when a node is refused.
    bool buildContent(RhpBinary& aBuffer, const AssemblyProcess& process, BTAPNodes& nodes) const;
    // From the GUID (offset in/out) to the end of the post condition; nodes are attached before their bodies
    // are read. Reads stay inside the area.
    int32_t extractContent(AssemblyProcess& process, const BTFieldCodec& area, uint32_t& offset,
                           BTAPNodes& nodes) const;

private:
    void fail(const char* method, const OMString& message) const;

    const Loggable& itsLogger;
    const char* itsUnit;
    bool itsWithTightCodes;
};

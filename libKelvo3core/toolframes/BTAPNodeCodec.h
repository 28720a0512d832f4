// BTAPNodeCodec: the node encodings shared by the battery tool's assembly-process records: start conditions,
// assembly operations and post conditions, each a signed class-code word, complex nodes a u16 child count and
// their children. The tightening body comes in three layouts (Body). Every read is bounded by the view it is
// given (the record up to its CRC): a node that would run past it gives INCORRECT_DATA_SIZE. The IO operations
// (set output, reset output, sense input) carry their event word in both directions.
// Plain helper over a logger it does not own; stateless between calls, not thread-safe.
#pragma once

#include "base/RhpBinary.h"
#include "toolframes/BTAPNodes.h"
#include "toolframes/BTFieldCodec.h"

#include <cstdint>

class Loggable;
class AssemblyOperation;
class AOTightening;
class StartCondition;
class PostCondition;

class BTAPNodeCodec {
public:
    // V32: retries as a u16, options bits 0 to 9. V36: retry counter and retries bytes, options bits 0 to 11
    // (retries above 255 carry into the counter). InRAM: the V36 layout with the two bytes kept apart. V60: the
    // in-RAM body with the operation number and a 26-byte description.
    enum class Body : uint8_t { V32, V36, InRAM, V60 };
    static constexpr uint32_t kBodySizeV32 = 16;
    static constexpr uint32_t kBodySizeV60 = 44;
    static constexpr uint32_t kDescriptionSize = 26;

    // unit: the file name the messages carry; nodes: the frame whose operations encode and decode the children.
    BTAPNodeCodec(const Loggable& logger, const char* unit, Body body, BTAPNodes& nodes);

    bool buildStartCondition(RhpBinary& aBuffer, const StartCondition* condition) const;
    bool buildAssemblyOperation(RhpBinary& aBuffer, const AssemblyOperation* operation) const;
    bool buildPostCondition(RhpBinary& aBuffer, const PostCondition* condition) const;

    // The node's body after its class code, into the object created from that code; offset in/out.
    int32_t extractStartCondition(StartCondition* condition, const BTFieldCodec& area, uint32_t& offset) const;
    int32_t extractAssemblyOperation(AssemblyOperation* operation, const BTFieldCodec& area, uint32_t& offset) const;
    int32_t extractPostCondition(PostCondition* condition, const BTFieldCodec& area, uint32_t& offset) const;

    // The options word of a tightening body (bits 10 and 11 from V36 on).
    uint16_t optionsOf(const AOTightening& tightening) const;
    void applyOptions(AOTightening& tightening, uint16_t options) const;

private:
    void fail(const char* method, const OMString& message) const;
    bool appendU16(RhpBinary& aBuffer, uint16_t value) const;
    int32_t readWord(const BTFieldCodec& area, uint32_t& offset, const char* method, int16_t& value) const;
    int32_t readWord(const BTFieldCodec& area, uint32_t& offset, const char* method, uint16_t& value) const;
    void buildTighteningBody(RhpBinary& aBuffer, const AOTightening& tightening) const;
    int32_t extractTighteningBody(AOTightening& tightening, const BTFieldCodec& area, uint32_t& offset) const;
    template <typename Node>
    using NodeExtract = int32_t (BTAPNodes::*)(Node*, const BTFieldCodec&, uint32_t&);
    // The children of a complex node (node as a Complex): a u16 count, then per child its class code (0: no child
    // there) and its body, the child made by create, added by add and read by the frame's extract. missing: the
    // messages for a node that is no Complex and for a code that makes no child (both INVALID_CONTENT).
    template <typename Complex, typename Node>
    int32_t extractChildren(Node* node, const char* method, const char* const (&missing)[2], const BTFieldCodec& area,
                            uint32_t& offset, Node* (*create)(int32_t), void (Complex::*add)(Node*),
                            NodeExtract<Node> extract) const;

    const Loggable& itsLogger;
    const char* itsUnit;
    Body itsBody;
    BTAPNodes& itsNodes;
};

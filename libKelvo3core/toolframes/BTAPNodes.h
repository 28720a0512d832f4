// BTAPNodes: the node operations of an assembly-process frame (its virtual slots). The record walkers call
// them for the three trees and the node codec calls them for every child, so a derived frame that replaces
// one of them changes it at every nesting level. Decoders read the body after the class code, which selected
// the object they are given, from a view bounded by the record up to its CRC; offset in/out.
#pragma once

#include "base/RhpBinary.h"
#include "toolframes/BTFieldCodec.h"

#include <cstdint>

class AssemblyOperation;
class StartCondition;
class PostCondition;

class BTAPNodes {
public:
    BTAPNodes() = default;
    BTAPNodes(const BTAPNodes&) = delete;
    BTAPNodes& operator=(const BTAPNodes&) = delete;
    virtual ~BTAPNodes() = default;

    virtual bool buildAssemblyOperation(RhpBinary& aBuffer, const AssemblyOperation* operation) = 0;
    virtual bool buildPostCondition(RhpBinary& aBuffer, const PostCondition* condition) = 0;
    virtual bool buildStartCondition(RhpBinary& aBuffer, const StartCondition* condition) = 0;
    virtual int32_t extractAssemblyOperation(AssemblyOperation* operation, const BTFieldCodec& area, uint32_t& offset)
        = 0;
    virtual int32_t extractPostCondition(PostCondition* condition, const BTFieldCodec& area, uint32_t& offset) = 0;
    virtual int32_t extractStartCondition(StartCondition* condition, const BTFieldCodec& area, uint32_t& offset) = 0;
};

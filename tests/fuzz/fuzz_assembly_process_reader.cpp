// libFuzzer target: feeds arbitrary bytes to the binary and markup readers with an assembly process as the
// main object; whatever is read must keep its operation tree and post-condition chain whole, copy, compare and
// write again. Built with clang and -fsanitize=fuzzer,address; every crash, leak or read outside the input is a
// finding.
#include "FuzzInput.h"
#include "assembly/AssemblyOpCplx.h"
#include "assembly/AssemblyProcess.h"
#include "assembly/PostConditionCplx.h"
#include "base/RhpBinary.h"
#include "serialization/binary/BinarySerializer.h"
#include "serialization/markup/MarkupSerializer.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

namespace {

// A child that does not name its group, or a sequential chain out of step with the list, is a finding.
void checkOperations(const AssemblyOperation* operation)
{
    const auto* group = dynamic_cast<const AssemblyOpCplx*>(operation);
    if (group == nullptr)
        return;
    const AssemblyOperation* previous = nullptr;
    for (const AssemblyOperation* child : group->getChildren()) {
        if (child->getItsParent() != group)
            std::abort();
        if (group->getTClassType() == AssemblyOperation::AO_CPLX_SEQUENTIAL
            && child->getItsPreviousSibling() != previous)
            std::abort();
        previous = child;
        checkOperations(child);
    }
}

void checkPostConditions(const PostCondition* condition)
{
    const auto* group = dynamic_cast<const PostConditionCplx*>(condition);
    if (group == nullptr)
        return;
    const PostCondition* previous = nullptr;
    for (const PostCondition* child : group->getItsPostCondition()) {
        if (child->getItsParent() != group || child->getItsPreviousSibling() != previous)
            std::abort();
        previous = child;
        checkPostConditions(child);
    }
}

void exercise(const AssemblyProcess& read)
{
    checkOperations(read.getItsAssemblyOperation());
    checkPostConditions(read.getItsPostCondition());
    if (read.getItsStartCondition() != nullptr && read.getItsStartCondition()->getItsAssemblyProcess() != &read
        && read.getItsAssemblyOperation() != nullptr)
        std::abort();
    // A read that stops halfway may leave the tree without the process's tight codes; the copy gives them to
    // its tree, so from the copy on the process equals its copies.
    AssemblyProcess copy(read);
    AssemblyProcess again(copy);
    if (!(again == copy))
        std::abort();
    checkOperations(copy.getItsAssemblyOperation());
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
    FuzzInput::readInBothForms<AssemblyProcess>(data, size, exercise);
    return 0;
}

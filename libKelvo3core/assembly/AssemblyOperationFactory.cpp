/*
 * Builds assembly operations on the heap, either from a numeric class code or from a class name
 * embedded in a longer stored string. The name search only picks the matching entry of the
 * caller's list; createNamed then turns that entry into an object. The caller owns whatever is
 * returned and must cope with null.
 */
#include "assembly/AssemblyOperationFactory.h"

#include "assembly/AOCplxParallel.h"
#include "assembly/AOCplxSequential.h"
#include "assembly/AOIdentifier.h"
#include "assembly/AOResetOutput.h"
#include "assembly/AOSenseInput.h"
#include "assembly/AOSetOutput.h"
#include "assembly/AOTightening.h"
#include "assembly/AOUserMessage.h"

#include <cstring>

namespace {

// Wants the exact name, so "AOTighteningX" gives null.
AssemblyOperation* createNamed(const char* name)
{
    if (std::strcmp(name, "AOTightening") == 0)
        return new AOTightening();
    if (std::strcmp(name, "AOCplxParallel") == 0)
        return new AOCplxParallel();
    if (std::strcmp(name, "AOCplxSequential") == 0)
        return new AOCplxSequential();
    if (std::strcmp(name, "AOIdentifier") == 0)
        return new AOIdentifier();
    if (std::strcmp(name, "AOUserMessage") == 0)
        return new AOUserMessage();
    if (std::strcmp(name, "AOSetOutput") == 0)
        return new AOSetOutput();
    if (std::strcmp(name, "AOResetOutput") == 0)
        return new AOResetOutput();
    if (std::strcmp(name, "AOSenseInput") == 0)
        return new AOSenseInput();
    return nullptr;
}

} // namespace

// Codes 4 and 5 end in the default branch, although createNamed can build both of those classes by
// name.
AssemblyOperation* createAssemblyOperation(int32_t classType)
{
    switch (classType) {
    case AssemblyOperation::AO_CPLX_SEQUENTIAL:
        return new AOCplxSequential();
    case AssemblyOperation::AO_CPLX_PARALLEL:
        return new AOCplxParallel();
    case AssemblyOperation::AO_TIGHTENING:
        return new AOTightening();
    case AssemblyOperation::AO_SET_OUTPUT:
        return new AOSetOutput();
    case AssemblyOperation::AO_RESET_OUTPUT:
        return new AOResetOutput();
    case AssemblyOperation::AO_SENSE_INPUT:
        return new AOSenseInput();
    default:
        return nullptr;
    }
}

AssemblyOperation* createAssemblyOperationContaining(const OMString& className, const char* const* names,
                                                     std::size_t count)
{
    for (std::size_t i = 0; i < count; ++i) {
        // The list entry, not className, goes to createNamed: "class AOSetOutput" matches the
        // entry "AOSetOutput" and yields an AOSetOutput. An entry createNamed does not know ends
        // the search with null, and later entries are not tried.
        if (className.find(names[i]) != OMString::npos)
            return createNamed(names[i]);
    }
    return nullptr;
}

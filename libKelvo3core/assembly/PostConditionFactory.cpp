/*
 * Creates concrete post conditions from a numeric code or from a stored class name. The name
 * lookup resolves to a code and then uses the numeric factory, so construction stays in one
 * switch. The caller owns the new object.
 */
#include "assembly/PostConditionFactory.h"

#include "assembly/PostConditionCplxSequential.h"
#include "assembly/PostConditionLockTool.h"
#include "assembly/PostConditionRepeat.h"
#include "assembly/PostConditionResetOutput.h"
#include "assembly/PostConditionSetOutput.h"

#include <cstring>

PostCondition* createPostCondition(int32_t classType)
{
    switch (classType) {
    case PostCondition::POST_CPLX_SEQUENTIAL:
        return new PostConditionCplxSequential();
    case PostCondition::POST_REPEAT:
        return new PostConditionRepeat();
    case PostCondition::POST_SET_OUTPUT:
        return new PostConditionSetOutput();
    case PostCondition::POST_RESET_OUTPUT:
        return new PostConditionResetOutput();
    case PostCondition::POST_LOCK_TOOL:
        return new PostConditionLockTool();
    default:
        return nullptr;
    }
}

PostCondition* createPostConditionContaining(const OMString& className, const char* const* names, std::size_t count)
{
    // The index is the class code, so the order must follow the ClassType enum; slot 0 only fills
    // the gap before code 1.
    static const char* const kByCode[] = {"",
                                          "PostConditionCplxSequential",
                                          "PostConditionRepeat",
                                          "PostConditionSetOutput",
                                          "PostConditionResetOutput",
                                          "PostConditionLockTool"};
    for (std::size_t i = 0; i < count; ++i) {
        // This is a substring test, so text around the name is tolerated: a className containing
        // "PostConditionLockTool" matches that entry, is found at index 5 and creates code 5.
        if (className.find(names[i]) == OMString::npos)
            continue;
        for (int32_t code = 1; code <= 5; ++code) {
            if (std::strcmp(kByCode[code], names[i]) == 0)
                return createPostCondition(code);
        }
        // A matching name that has no code ends the search; later names are not tried.
        return nullptr;
    }
    return nullptr;
}

#include "assembly/StartConditionFactory.h"

#include "assembly/StartByIdent.h"
#include "assembly/StartByInputEvent.h"
#include "assembly/StartByNumber.h"
#include "assembly/StartConditionCplxANDForced.h"
#include "assembly/StartConditionCplxANDFree.h"
#include "assembly/StartConditionCplxOR.h"

#include <cstring>

StartCondition* createStartCondition(int32_t classType)
{
    switch (classType) {
    case StartCondition::START_CPLX_AND_FORCED:
        return new StartConditionCplxANDForced();
    case StartCondition::START_CPLX_AND_FREE:
        return new StartConditionCplxANDFree();
    case StartCondition::START_CPLX_OR:
        return new StartConditionCplxOR();
    case StartCondition::START_BY_IDENT:
        return new StartByIdent();
    case StartCondition::START_BY_INPUT_EVENT:
        return new StartByInputEvent();
    case StartCondition::START_BY_NUMBER:
        return new StartByNumber();
    default:
        return nullptr;
    }
}

StartCondition* createStartConditionContaining(const OMString& className, const char* const* names, std::size_t count)
{
    for (std::size_t i = 0; i < count; ++i) {
        if (className.find(names[i]) == OMString::npos)
            continue;
        static const char* const kByCode[] = {"",
                                              "StartConditionCplxANDForced",
                                              "StartConditionCplxANDFree",
                                              "StartConditionCplxOR",
                                              "StartByIdent",
                                              "StartByInputEvent",
                                              "StartByNumber"};
        for (int32_t code = 1; code <= 6; ++code) {
            if (std::strcmp(names[i], kByCode[code]) == 0)
                return createStartCondition(code);
        }
        return nullptr;
    }
    return nullptr;
}

#include "assembly/StartConditionFactory.h"

#include "assembly/StartByIdent.h"
#include "assembly/StartByInputEvent.h"
#include "assembly/StartByNumber.h"

#include <cstring>

StartCondition* createStartCondition(int32_t classType)
{
    switch (classType) {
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

StartCondition* createStartConditionContaining(const OMString& className, const char* const* names,
                                               std::size_t count)
{
    for (std::size_t i = 0; i < count; ++i) {
        if (className.find(names[i]) == OMString::npos)
            continue;
        if (std::strcmp(names[i], "StartByNumber") == 0)
            return createStartCondition(StartCondition::START_BY_NUMBER);
        if (std::strcmp(names[i], "StartByIdent") == 0)
            return createStartCondition(StartCondition::START_BY_IDENT);
        if (std::strcmp(names[i], "StartByInputEvent") == 0)
            return createStartCondition(StartCondition::START_BY_INPUT_EVENT);
        return nullptr;
    }
    return nullptr;
}

#include "toolconfig/ToolConfigPackage.h"

#include "toolconfig/RunReverseParam.h"

void registerToolConfigPackage()
{
    static const bool registered = registerTableClasses<
        RunReverseParam>();
    (void)registered;
}

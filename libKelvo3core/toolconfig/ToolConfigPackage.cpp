#include "toolconfig/ToolConfigPackage.h"

#include "toolconfig/ReindexTubenutParam.h"
#include "toolconfig/RunReverseParam.h"

void registerToolConfigPackage()
{
    static const bool registered = registerTableClasses<
        ReindexTubenutParam,
        RunReverseParam>();
    (void)registered;
}

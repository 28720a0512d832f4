#include "toolparams/ToolParamsPackage.h"

#include "toolparams/DriveError.h"
#include "toolparams/ToolError.h"
#include "toolparams/VWXMLSpindleDatas.h"

void registerToolParamsPackage()
{
    static const bool registered = registerTableClasses<
        DriveError,
        ToolError,
        VWXMLSpindleDatas>();
    (void)registered;
}

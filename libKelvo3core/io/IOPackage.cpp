#include "io/IOPackage.h"

#include "io/IOEvent.h"
#include "io/LogicalInput.h"
#include "io/LogicalOutput.h"
#include "io/VarOutput.h"

void registerIOPackage()
{
    static const bool registered = registerTableClasses<
        IOEvent,
        LogicalInput,
        LogicalOutput,
        VarOutput>();
    (void)registered;
}

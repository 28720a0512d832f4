#include "access/AccessPackage.h"

#include "access/AccessControlConfig.h"
#include "access/AccessManagerParam.h"

void registerAccessPackage()
{
    static const bool registered = registerTableClasses<
        AccessControlConfig,
        AccessManagerParam>();
    (void)registered;
}

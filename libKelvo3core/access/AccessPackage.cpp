#include "access/AccessPackage.h"

#include "access/AccessManagerParam.h"

void registerAccessPackage()
{
    static const bool registered = registerTableClasses<
        AccessManagerParam>();
    (void)registered;
}

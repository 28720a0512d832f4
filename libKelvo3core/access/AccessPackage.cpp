/*
 * Registers the four table-declared access classes; the local static makes the first call do it
 * and later calls nothing.
 */
#include "access/AccessPackage.h"

#include "access/AccessControlConfig.h"
#include "access/AccessManagerParam.h"
#include "access/Level.h"
#include "access/User.h"

void registerAccessPackage()
{
    static const bool registered = registerTableClasses<AccessControlConfig, AccessManagerParam, Level, User>();
    (void)registered;
}

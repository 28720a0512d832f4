/*
 * The interface is met by empty bodies: no callback is kept and start() launches nothing.
 */
#include "utilities/SystemCLIStub.h"

void SystemCLIStub::registerCallback(const OMString& /*commandGroup*/,
                                     SystemCLISpecificationPkg::ISystemCLICallback* /*callback*/)
{
}

void SystemCLIStub::unregisterCallback(const OMString& /*commandGroup*/) {}

void SystemCLIStub::start() {}

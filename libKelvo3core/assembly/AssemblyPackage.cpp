#include "assembly/AssemblyPackage.h"

#include "assembly/AOCplxParallel.h"
#include "assembly/AOCplxSequential.h"
#include "assembly/AOTightening.h"

void registerAssemblyPackage()
{
    static const bool registered = registerTableClasses<
        AOCplxParallel,
        AOCplxSequential,
        AOTightening,
        AOTightening::BoltStatus>();
    (void)registered;
}

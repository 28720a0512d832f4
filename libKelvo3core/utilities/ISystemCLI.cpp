#include "utilities/ISystemCLI.h"

#include <atomic>

namespace SystemCLISpecificationPkg {

namespace {
std::atomic<ISystemCLI*> g_registered{nullptr};
} // namespace

ISystemCLI::ISystemCLI()
{
    g_registered.store(this);
}

ISystemCLI::~ISystemCLI() = default;

ISystemCLI* ISystemCLI::getInstance()
{
    return g_registered.load();
}

} // namespace SystemCLISpecificationPkg

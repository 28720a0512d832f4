#include "tarn/TarnImageLoader.h"

#include "tarn/TMAFile.h"
#include "tarn/TarnImageLoaderSystemCLI.h"

namespace TarnImageLoaderImplementationPkg {

TarnImageLoader::TarnImageLoader() : OMThread("TarnImageLoader", 0, 0, 100, true), OMReactive()
{
    setThread(this, true);
}

TarnImageLoader::TarnImageLoader(IEventLog* eventLog, SystemCLISpecificationPkg::ISystemCLI* registry)
    : TarnImageLoader()
{
    setupSystemCLI(eventLog, registry);
}

TarnImageLoader::~TarnImageLoader() = default;

void TarnImageLoader::addTarnSession(TarnStackSpecificationPkg::ITarnSession*) {}
void TarnImageLoader::clearTarnSessions() {}
TarnStackSpecificationPkg::ITarnSession* TarnImageLoader::getActiveTarnSession() { return nullptr; }
int TarnImageLoader::load(const OMString&, TarnImageLoaderSpecificationPkg::ITarnImageLoaderCallback*, uint8_t,
                          bool, bool)
{
    return -1;
}
void TarnImageLoader::removeTarnSession(TarnStackSpecificationPkg::ITarnSession*) {}
bool TarnImageLoader::selectActiveTarnSession(uint16_t) { return false; }
void TarnImageLoader::setupSystemCLI(IEventLog*, SystemCLISpecificationPkg::ISystemCLI*) {}
void TarnImageLoader::terminate() {}
bool TarnImageLoader::startBehavior() { return false; }
IOxfReactive::TakeEventStatus TarnImageLoader::processEvent() { return NotConsumed; }

} // namespace TarnImageLoaderImplementationPkg

namespace TarnImageLoaderImplementationPkg {
void TarnImageLoader::enterDefaultState() {}
} // namespace TarnImageLoaderImplementationPkg

#include "tarn/TarnImageLoaderSystemCLI.h"

namespace TarnImageLoaderImplementationPkg {

TarnImageLoaderSystemCLI::TarnImageLoaderSystemCLI(IEventLog*, SystemCLISpecificationPkg::ISystemCLI*,
                                                   TarnImageLoaderSpecificationPkg::ITarnImageLoader*)
{
}

TarnImageLoaderSystemCLI::~TarnImageLoaderSystemCLI() = default;

void TarnImageLoaderSystemCLI::setup(IEventLog*, SystemCLISpecificationPkg::ISystemCLI*,
                                     TarnImageLoaderSpecificationPkg::ITarnImageLoader*)
{
}

OMString TarnImageLoaderSystemCLI::executeCommand(const std::vector<OMString>&, void*) { return OMString(); }
OMString TarnImageLoaderSystemCLI::getHelp() { return OMString(); }
void TarnImageLoaderSystemCLI::loadTMAFileBusy() {}
void TarnImageLoaderSystemCLI::loadTMAFileFailure() {}
void TarnImageLoaderSystemCLI::loadTMAFileProgress(int) {}
void TarnImageLoaderSystemCLI::loadTMAFileSuccess() {}
void TarnImageLoaderSystemCLI::addTarnSession(TarnStackSpecificationPkg::ITarnSession*) {}
void TarnImageLoaderSystemCLI::removeTarnSession(TarnStackSpecificationPkg::ITarnSession*) {}
void TarnImageLoaderSystemCLI::clearTarnSessions() {}
void TarnImageLoaderSystemCLI::setSelectedDeviceType(uint16_t) {}
uint16_t TarnImageLoaderSystemCLI::getSelectedDeviceType() const { return 0; }
bool TarnImageLoaderSystemCLI::getPrepareLoad() const { return true; }
bool TarnImageLoaderSystemCLI::getCompleteLoad() const { return true; }
OMString TarnImageLoaderSystemCLI::getLoadStatus() const { return OMString(); }
int TarnImageLoaderSystemCLI::getProgress() const { return 0; }

} // namespace TarnImageLoaderImplementationPkg

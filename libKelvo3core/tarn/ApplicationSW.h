// ApplicationSW: the version item of the device's application software; read as version text like BootSW.
#pragma once

#include "tarn/BootSW.h"

namespace AlpRefHandlerImplementationPkg {

class ApplicationSW : public BootSW {};

} // namespace AlpRefHandlerImplementationPkg

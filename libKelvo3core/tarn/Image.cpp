#include "tarn/Image.h"

namespace TarnImageLoaderImplementationPkg {

void Image::clear()
{
    itsNextAddress = 0;
    itsBank = 0;
    itsLastProgress = 0;
    itsProcessedRecords = 0;
    itsHeaderSeen = false;
    itsTrailerSeen = false;
    itsSelectPending = false;
}

void Image::setBank(uint32_t bank)
{
    itsBank = bank;
    itsSelectPending = true;
}

bool Image::needsSelect(uint32_t address)
{
    if (itsSelectPending) {
        itsSelectPending = false;
        return true;
    }
    return address != itsNextAddress;
}

} // namespace TarnImageLoaderImplementationPkg

#include "tarn/SRecord.h"

#include <cstring>

namespace TarnImageLoaderImplementationPkg {

void SRecord::setData(const uint8_t* data, uint32_t length)
{
    itsLength = length < kMaxData ? length : kMaxData;
    if (itsLength > 0)
        std::memcpy(itsData.data(), data, itsLength);
}

} // namespace TarnImageLoaderImplementationPkg

#include "tarn/ProductModel.h"

#include "tarn/OctetData.h"

#include <string>

namespace AlpRefHandlerImplementationPkg {

OctetData ProductModel::getProductModelText(const OctetData& value) const
{
    const char* bytes = reinterpret_cast<const char*>(value.getData());
    std::string text;
    for (uint32_t i = 0; bytes != nullptr && i < value.getLength() && bytes[i] != '\0'; ++i) {
        text += bytes[i];
    }
    return OctetData(text.c_str());
}

} // namespace AlpRefHandlerImplementationPkg

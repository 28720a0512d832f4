// ProductModel: the device's product model item, an ordering number whose bytes are a text.
#pragma once

#include "tarn/OrderingNumber.h"

namespace AlpRefHandlerImplementationPkg {

class ProductModel : public OrderingNumber {
public:
    // The value's bytes up to the first zero byte (or its end), as a zero-terminated text.
    OctetData getProductModelText(const OctetData& value) const;
};

} // namespace AlpRefHandlerImplementationPkg

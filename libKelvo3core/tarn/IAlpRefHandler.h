// IAlpRefHandler: the base of the reference data handlers: only a virtual destructor.
#pragma once

namespace AlpRefHandlerSpecificationPkg {

class IAlpRefHandler {
public:
    virtual ~IAlpRefHandler() = default;
};

} // namespace AlpRefHandlerSpecificationPkg

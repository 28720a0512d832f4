// INamedElement: anything that has a name. Thread rule: getName may be called from any thread.
#pragma once

#include "framework/OMString.h"

class INamedElement {
public:
    INamedElement() = default;
    virtual ~INamedElement() = default;
    virtual OMString getName() const = 0;
};

// AlpRefFactory: creates the item object of a table entry: the kind named by the class text, or by the name
// when the class text is empty (exact, case-sensitive); a plain AlpRef for any other key. Stateless.
#pragma once

#include "framework/OMString.h"

namespace AlpRefHandlerImplementationPkg {

class AlpRef;

class AlpRefFactory {
public:
    virtual ~AlpRefFactory() = default;

    // A new item owned by the caller; never null.
    AlpRef* createAlpRef(const OMString& name, const OMString& className) const;
};

} // namespace AlpRefHandlerImplementationPkg

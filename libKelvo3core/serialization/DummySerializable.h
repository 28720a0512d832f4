// DummySerializable: an object without content, used as the main object when only the class name of
// serialised data is wanted. Not thread-safe.
#pragma once

#include "serialization/Serializable.h"

class DummySerializable : public Serializable {
public:
    const OMString& getClassName() const override
    {
        static const OMString name("DummySerializable");
        return name;
    }
    void resetToDefault() override {}
};

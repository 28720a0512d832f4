// DummySerializable: an object without content, used as the main object when only the class name of
// serialised data is wanted. Not thread-safe.
#pragma once

#include "serialization/Serializable.h"

class DummySerializable : public Serializable {
public:
    OMString getClassName() const override { return "DummySerializable"; }
    void resetToDefault() override {}
};

// ParamLine: one parameter line of a markup persistence tree (name and value text). Plain value: not thread-safe.
#pragma once

#include "framework/OMString.h"

class ParamLine {
public:
    ParamLine(const OMString& name, const OMString& value) : name(name), value(value) {}
    virtual ~ParamLine() = default;

    OMString name;
    OMString value;
};

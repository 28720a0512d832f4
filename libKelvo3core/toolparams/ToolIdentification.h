// ToolIdentification: the identity of a tool (model, serial number, user comment) and the version of its
// application software. Not thread-safe: a plain value.
#pragma once

#include "base/ModelAttribute.h"
#include "framework/OMString.h"

#include <cstdint>

class ToolIdentification {
public:
    ToolIdentification() : usApplicationBuild(0), usApplicationRevision(0), usApplicationVersion(0) {}
    virtual ~ToolIdentification() = default;

    MODEL_ATTRIBUTE(OMString, sModel, SModel)
    MODEL_ATTRIBUTE(OMString, sSerialNumber, SSerialNumber)
    MODEL_ATTRIBUTE(OMString, sUserComment, SUserComment)
    MODEL_ATTRIBUTE(uint16_t, usApplicationBuild, UsApplicationBuild)
    MODEL_ATTRIBUTE(uint16_t, usApplicationRevision, UsApplicationRevision)
    MODEL_ATTRIBUTE(uint16_t, usApplicationVersion, UsApplicationVersion)
};

// VELUStatus: the live status record of a tool; here its two fault records, held by value.
// Not thread-safe: a plain value.
#pragma once

#include "toolparams/DriveError.h"
#include "toolparams/ToolError.h"

class VELUStatus {
public:
    VELUStatus() = default;
    virtual ~VELUStatus() = default;

    ToolError& getItsToolDefault() { return itsToolDefault; }
    const ToolError& getItsToolDefault() const { return itsToolDefault; }
    DriveError& getItsDriveDefault() { return itsDriveDefault; }
    const DriveError& getItsDriveDefault() const { return itsDriveDefault; }

private:
    ToolError itsToolDefault;
    DriveError itsDriveDefault;
};

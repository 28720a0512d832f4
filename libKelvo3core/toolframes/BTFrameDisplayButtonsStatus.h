// BTFrameDisplayButtonsStatus: the codec interface of the battery tool's display buttons; one concrete codec per
// record layout, named after the interface version that introduced the layout. No data. A build returns true when it
// appended its record, unless its comment gives a status; an extract returns a BTFrameStatus code. Not thread-safe:
// used on the thread of the tool session that owns it.
#pragma once

#include "base/RhpBinary.h"

#include <cstdint>

class BTFrameDisplayButtonsStatus {
public:
    BTFrameDisplayButtonsStatus() = default;
    BTFrameDisplayButtonsStatus(const BTFrameDisplayButtonsStatus&) = delete;
    BTFrameDisplayButtonsStatus& operator=(const BTFrameDisplayButtonsStatus&) = delete;
    virtual ~BTFrameDisplayButtonsStatus() = default;

    // The request.
    virtual bool build(RhpBinary& aBuffer) = 0;
    virtual int32_t extract(const RhpBinary& aBuffer, bool& button1, bool& button2, bool& button3, bool& button4,
                            bool& button5, bool& button6, bool& button7)
        = 0;
};

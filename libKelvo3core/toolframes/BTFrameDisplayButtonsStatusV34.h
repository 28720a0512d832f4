// BTFrameDisplayButtonsStatusV34: the "Mode" request of the display buttons' state (04 00 00 00 00 00) and the
// tool's 4-byte answer, whose bytes 2-3 hold the button bits.
// Stateless; used on the thread of the battery-tool session that owns it.
#pragma once

#include "base/Loggable.h"
#include "toolframes/BTFrameDisplayButtonsStatus.h"

class BTFrameDisplayButtonsStatusV34 : public virtual Loggable, public BTFrameDisplayButtonsStatus {
public:
    BTFrameDisplayButtonsStatusV34() = default;
    ~BTFrameDisplayButtonsStatusV34() override = default;

    // Always true.
    bool build(RhpBinary& aBuffer) override;
    // The outputs in argument order from bits 4, 5, 6, 3, 2, 1, 0; 8 (logged, outputs unchanged) for a buffer that
    // is not 4 bytes long.
    int32_t extract(const RhpBinary& aBuffer, bool& button1, bool& button2, bool& button3, bool& button4, bool& button5,
                    bool& button6, bool& button7) override;
};

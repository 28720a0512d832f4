// BTFrameSAPProtocolV57: the "SAPProtocol" request of the battery's serial number (24 fixed bytes) and the
// tool's 24-byte answer: reply code in byte 0 (3 carries the text), the text in bytes 6 to 21, its length in
// byte 22.
// Stateless; used on the thread of the battery-tool session that owns it.
#pragma once

#include "base/Loggable.h"
#include "toolframes/BTFrameSAPProtocol.h"

class BTFrameSAPProtocolV57 : public Loggable, public BTFrameSAPProtocol {
public:
    BTFrameSAPProtocolV57() = default;
    ~BTFrameSAPProtocolV57() override = default;

    // Always true.
    bool build(RhpBinary& aBuffer) override;
    // 0 with the text; 1 (text unchanged, not logged) for a reply code other than 3; 8 (logged) for a buffer that
    // is not 24 bytes long. The text is at most the 16 bytes of its field, whatever byte 22 says.
    int32_t extract(const RhpBinary& aBuffer, OMString& text) override;
};

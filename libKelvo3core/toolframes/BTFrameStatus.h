// BTFrameStatus: the status codes that the battery-tool frame codecs return (an int; 0 is success). A status
// returned by a partial frame or by a codec's own sub-operation is passed up unchanged.
#pragma once

#include <cstdint>

class BTFrameStatus {
public:
    BTFrameStatus() = delete;

    static constexpr int32_t SUCCESS = 0;
    // A build was refused: a sub-frame builder did not accept the model object (program codecs).
    static constexpr int32_t BUILD_REFUSED = 1;
    // A required object is missing or of the wrong kind, a field holds a value the codec does not know, or the
    // content is inconsistent in a way the codec names.
    static constexpr int32_t INVALID_CONTENT = 7;
    // The buffer or the declared length is too short, longer than the buffer, or a field lies outside the
    // record or a nested sub-frame.
    static constexpr int32_t INCORRECT_DATA_SIZE = 8;
    // The CRC of the envelope or of a nested part with its own CRC does not match.
    static constexpr int32_t INCORRECT_CRC = 9;
    // The API adapter holds no codec for the kind ("Reference not handled in API").
    static constexpr int32_t NOT_HANDLED_IN_API = 12;
};

// Enum_ResultSource: where a result stored in the latest-result cache came from.
// Thread-safe: constants only.
#pragma once

#include <QMetaType>

#include <cstdint>

enum Enum_ResultSource : int32_t {
    RESULT_SOURCE_CONTROLLER = 0 // received on a controller connection
};

Q_DECLARE_METATYPE(Enum_ResultSource)

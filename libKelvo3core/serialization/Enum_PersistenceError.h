// The results of storing and loading a PersistentItem through a persistence support.
#pragma once

enum Enum_PersistenceError {
    PERSISTENCE_OUT_OF_RANGE_LOW = -6,
    PERSISTENCE_READINGFILE_ERROR = -5,
    PERSISTENCE_WRITEFILE_ERROR = -4,
    PERSISTENCE_STORE_ERROR = -3,
    PERSISTENCE_PARSING_ERROR = -2,
    PERSISTENCE_OPENFILE_ERROR = -1,
    PERSISTENCE_NO_ERROR = 0,
    PERSISTENCE_OUT_OF_RANGE_HIGH = 1
};

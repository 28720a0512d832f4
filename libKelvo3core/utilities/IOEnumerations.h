// The IO enumerations of the controller configuration, 32-bit. Values without a name are carried as numbers.
// Constants only: thread-safe.
#pragma once

#include <cstdint>

// Logical input functions, 0 to 271.
enum IO_IN : int32_t { IO_IN_UNDEFINED = 0 };
// Logical output functions, 0 to 388.
enum IO_OUT : int32_t { IO_OUT_UNDEFINED = 0 };
// Fieldbus data items: 0 to 196 sent to the master, 10000 to 10122 sent by the master.
enum FIELDBUS_ITEM : int32_t { FIELDBUS_ITEM_IN_UNAFFECTED = 0, FIELDBUS_ITEM_OUT_UNAFFECTED = 10000 };
// Kinds of fieldbus interface, 0 to 12.
enum FIELDBUS_KIND : int32_t { FIELDBUS_KIND_NONE = 0 };
// Kinds of IO device: 0 to 4, 129, 132 to 134, 138, 139, 141 to 143.
enum IO_DEVICE : int32_t { IO_DEVICE_UNAFFECTED = 0 };
// Networks of an IO device, 0 to 3.
enum IO_NETWORK_TYPE : int32_t { IO_NETWORK_TYPE_NATIVE_CAN = 1 };

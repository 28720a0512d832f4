// Fixed-width display texts of the IO enumerations and the value tests that go with them.
// Thread-safe (pure functions over constant tables).
#pragma once

#include "framework/OMString.h"
#include "utilities/IOEnumerations.h"

#include <cstdint>

// Label padded with blanks to the table's width (30 for inputs, 28 for outputs, 24 for fieldbus items, 26
// for fieldbus kinds, with some groups wider); "UNKNOWN !" for a value without label.
OMString ioInToText(const IO_IN& value);
OMString ioOutToText(const IO_OUT& value);
OMString fieldbusItemToText(const FIELDBUS_ITEM& value);
OMString fieldbusKindToText(const FIELDBUS_KIND& value);

// 0 none, 1 edge-triggered, 2 state-triggered.
int32_t getIoInTriggerKind(const IO_IN& value);
bool isPsetSelectionInput(const IO_IN& value);
bool isApSelectionInput(const IO_IN& value);
bool isApWorkGroupSelectionInput(const IO_IN& value);
bool isExternalOpInput(const IO_IN& value);
bool isSocketLiftedInput(const IO_IN& value);
bool isSelectionInput(const IO_IN& value);
bool isValidIoDevice(const IO_DEVICE& value);
bool isValidIoNetworkType(const IO_NETWORK_TYPE& value);
// Guards the four configurable IOs of an IO device configuration.
bool isValidConfigurableIoIndex(uint32_t index);
// Accepts every value.
bool isAnyIoValue(const int32_t& value);

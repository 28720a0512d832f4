// AccessControlLogOutCommandRequestData: the command payload that logs out of the controller's access control. No
// field: encodes to an empty payload and accepts any payload.
// Not thread-safe: a payload belongs to its frame.
#pragma once

#include "protocol/CommandRequestData.h"

class AccessControlLogOutCommandRequestData : public CommandRequestData {};

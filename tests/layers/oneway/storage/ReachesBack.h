// The storage reaching back to the transfers that run it.
#include "transfer/Transfer.h"
// ... and down to what both share: allowed.
#include "transferbase/TransferContext.h"

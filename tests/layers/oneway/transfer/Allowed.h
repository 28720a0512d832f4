// The transfers over the storage and what both share: allowed.
#include "storage/StorageThread.h"
#include "transferbase/CommunicationStack.h"

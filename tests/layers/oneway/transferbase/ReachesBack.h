// What the storage and the transfers share reaching up to the storage.
#include "storage/StorageStack.h"

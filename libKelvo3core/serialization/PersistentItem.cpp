/*
 * Default Load and Store ignore their arguments and return 0.
 */
#include "serialization/PersistentItem.h"

int PersistentItem::Load(PersistenceSupport*, const int&)
{
    return 0;
}

int PersistentItem::Store(PersistenceSupport*)
{
    return 0;
}

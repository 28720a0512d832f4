/*
 * Fills a GUIDData from a GUID's text by way of splitGUID.
 */
#include "resultitems/GUIDData.h"

#include "database/StoredForms.h"

GUIDData GUIDData::fromText(const QString& text)
{
    GUIDData key;
    splitGUID(text, key.first, key.second);
    return key;
}

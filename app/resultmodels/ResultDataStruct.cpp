#include "resultmodels/ResultDataStruct.h"

#include "resultitems/CommonResultDataStruct.h"

ResultDataStruct::ResultDataStruct(const CommonResultDataStruct& common, const int& spindleId) : spindle(spindleId)
{
    Q_UNUSED(common);
}

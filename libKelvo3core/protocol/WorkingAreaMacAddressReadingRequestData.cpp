/*
 * Declares a request payload of one integer field, the selecting unit id.
 */
#include "protocol/WorkingAreaMacAddressReadingRequestData.h"

void WorkingAreaMacAddressReadingRequestData::declareFields(
    PayloadFieldTable<WorkingAreaMacAddressReadingRequestData>& table)
{
    table.integer(&WorkingAreaMacAddressReadingRequestData::iUnitId);
}

// FilteredResultsReadingRequestData: the request payload of the read of filtered results: a flag and two
// integers, written in the order they are read.
// Not thread-safe: a payload belongs to its frame.
#pragma once

#include "base/ModelAttribute.h"
#include "protocol/ReadingRequestData.h"
#include "protocol/TabledRequest.h"

#include <cstdint>

class FilteredResultsReadingRequestData : public TabledRequest<FilteredResultsReadingRequestData, ReadingRequestData> {
public:
    FilteredResultsReadingRequestData();

    static void declareFields(PayloadFieldTable<FilteredResultsReadingRequestData>& table);

    MODEL_ATTRIBUTE(bool, bFlag, BFlag)
    MODEL_ATTRIBUTE(int32_t, iFirstValue, IFirstValue)
    MODEL_ATTRIBUTE(int32_t, iSecondValue, ISecondValue)
};

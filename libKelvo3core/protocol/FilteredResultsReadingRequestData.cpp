#include "protocol/FilteredResultsReadingRequestData.h"

FilteredResultsReadingRequestData::FilteredResultsReadingRequestData()
{
    bFlag = true;
    iFirstValue = 0;
    iSecondValue = 0;
}

void FilteredResultsReadingRequestData::declareFields(PayloadFieldTable<FilteredResultsReadingRequestData>& table)
{
    table.boolDigit(&FilteredResultsReadingRequestData::bFlag)
        .integer(&FilteredResultsReadingRequestData::iFirstValue)
        .integer(&FilteredResultsReadingRequestData::iSecondValue);
}

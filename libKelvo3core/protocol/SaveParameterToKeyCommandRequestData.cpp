#include "protocol/SaveParameterToKeyCommandRequestData.h"

void SaveParameterToKeyCommandRequestData::declareFields(PayloadFieldTable<SaveParameterToKeyCommandRequestData>& table)
{
    table.text(&SaveParameterToKeyCommandRequestData::sFirstText)
        .text(&SaveParameterToKeyCommandRequestData::sSecondText);
}

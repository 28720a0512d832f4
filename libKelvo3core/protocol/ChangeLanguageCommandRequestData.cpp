#include "protocol/ChangeLanguageCommandRequestData.h"

void ChangeLanguageCommandRequestData::declareFields(PayloadFieldTable<ChangeLanguageCommandRequestData>& table)
{
    table.integer(&ChangeLanguageCommandRequestData::iUnitId);
}

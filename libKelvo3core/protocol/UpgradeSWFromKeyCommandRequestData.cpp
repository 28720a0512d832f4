#include "protocol/UpgradeSWFromKeyCommandRequestData.h"

void UpgradeSWFromKeyCommandRequestData::declareFields(PayloadFieldTable<UpgradeSWFromKeyCommandRequestData>& table)
{
    table.text(&UpgradeSWFromKeyCommandRequestData::sUpgrade);
}

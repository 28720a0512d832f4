#include "protocol/PlexruleCommandRequestData.h"

void PlexruleCommandRequestData::declareFields(PayloadFieldTable<PlexruleCommandRequestData>& table)
{
    table.text(&PlexruleCommandRequestData::sFirstText).text(&PlexruleCommandRequestData::sData);
}

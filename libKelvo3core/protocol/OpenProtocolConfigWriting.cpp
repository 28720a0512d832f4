#include "protocol/OpenProtocolConfigWriting.h"

void OpenProtocolConfigWriting::declareFields(PayloadFieldTable<OpenProtocolConfigWriting>& table)
{
    table.integer(&OpenProtocolConfigWriting::tOrderType).text(&OpenProtocolConfigWriting::sData);
}

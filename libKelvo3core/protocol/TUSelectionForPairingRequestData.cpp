#include "protocol/TUSelectionForPairingRequestData.h"

TUSelectionForPairingRequestData::TUSelectionForPairingRequestData()
{
    iTUId = 0;
    iPairingSource = 0;
}

void TUSelectionForPairingRequestData::declareFields(PayloadFieldTable<TUSelectionForPairingRequestData>& table)
{
    table.integer(&TUSelectionForPairingRequestData::iTUId).integer(&TUSelectionForPairingRequestData::iPairingSource);
}

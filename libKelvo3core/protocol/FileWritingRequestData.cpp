#include "protocol/FileWritingRequestData.h"

void FileWritingRequestData::declareFields(PayloadFieldTable<FileWritingRequestData>& table)
{
    table.integer(&FileWritingRequestData::iUnitId)
        .integer(&FileWritingRequestData::iFirstNumber)
        .integer(&FileWritingRequestData::iSecondNumber)
        .integer(&FileWritingRequestData::eDeviceType)
        .integer(&FileWritingRequestData::eWritingAction)
        .text(&FileWritingRequestData::sSecondText)
        .text(&FileWritingRequestData::sFirstText)
        .atLeast(6);
}

#include "protocol/AcknowledgeManyUserInfosRequestData.h"

#include "protocol/PayloadFieldWriter.h"
#include "protocol/PayloadNumbers.h"
#include "protocol/PayloadReadOutcome.h"

#include <climits>

int32_t AcknowledgeManyUserInfosRequestData::decode(char* text, int32_t length)
{
    const PayloadReadOutcome outcome = PayloadReadOutcome::read(text, length, INT32_MAX,
                                                                [this](int32_t index, const char* field) {
                                                                    if (index == 0)
                                                                        iTUId = PayloadNumbers::readInt(field);
                                                                    else
                                                                        itsGuids.add(RhpString(field));
                                                                    return true;
                                                                });
    return outcome.result(2);
}

RhpString AcknowledgeManyUserInfosRequestData::encode() const
{
    PayloadFieldWriter writer;
    writer.writeInt(iTUId);
    for (const RhpString& guid : itsGuids)
        writer.writeText(guid);
    return writer.text();
}

bool AcknowledgeManyUserInfosRequestData::isEncodable() const
{
    for (const RhpString& guid : itsGuids) {
        if (!PayloadFieldWriter::isFieldText(guid))
            return false;
    }
    return true;
}

void AcknowledgeManyUserInfosRequestData::setGuids(const OMList<RhpString>& guids)
{
    itsGuids.removeAll();
    for (const RhpString& guid : guids)
        itsGuids.add(guid);
}

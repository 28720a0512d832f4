/*
 * Builds requests tagged TYPE_REQUEST, directly or on the heap through withParameters.
 */
#include "transferbase/RequestObject.h"

RequestObject::RequestObject(int kind, int value, const QVariant& first, const QVariant& second)
    : CommunicationObject(TYPE_REQUEST), m_iKind(kind), m_iValue(value), m_first(first), m_second(second)
{
}

RequestObject::RequestObject(const RequestObject& other) = default;

RequestObject& RequestObject::operator=(const RequestObject& other) = default;

RequestObject::~RequestObject() = default;

RequestObject* RequestObject::withParameters(int kind, const QVariant& first, const QVariant& second)
{
    // withParameters(3, 7) gives value -1 and first parameter 7, whereas RequestObject(3, 7) would
    // give value 7.
    return new RequestObject(kind, -1, first, second);
}

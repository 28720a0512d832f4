// RequestObject: asks the transfer to do its next piece of work: a kind (what to do), a value (usually a
// tightening-unit number, -1 when not needed) and up to two parameters (invalid when not given). A request
// without a value but with parameters is made by withParameters, so that an int parameter can never be taken
// for the value.
// Not thread-safe: a value, carried by the communication stack.
#pragma once

#include "transferbase/CommunicationObject.h"

#include <QVariant>

class RequestObject : public CommunicationObject {
public:
    explicit RequestObject(int kind, int value = -1, const QVariant& first = QVariant(),
                           const QVariant& second = QVariant());
    RequestObject(const RequestObject& other);
    RequestObject& operator=(const RequestObject& other);
    ~RequestObject() override;

    // A request with value -1 and the given parameters.
    static RequestObject* withParameters(int kind, const QVariant& first, const QVariant& second = QVariant());

    int getKind() const { return m_iKind; }
    int getValue() const { return m_iValue; }
    QVariant getFirstParameter() const { return m_first; }
    QVariant getSecondParameter() const { return m_second; }

private:
    int m_iKind;
    int m_iValue;
    QVariant m_first;
    QVariant m_second;
};

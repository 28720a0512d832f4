// ErrorObject: tells the transfer that something failed; its error type decides whether the walk skips the
// tightening unit, the controller or nothing.
// Not thread-safe: a value, carried by the communication stack.
#pragma once

#include "transferbase/CommunicationObject.h"

class ErrorObject : public CommunicationObject {
public:
    explicit ErrorObject(int errorType);
    ErrorObject(const ErrorObject& other);
    ErrorObject& operator=(const ErrorObject& other);
    ~ErrorObject() override;

    int getErrorType() const { return m_iErrorType; }

private:
    int m_iErrorType;
};

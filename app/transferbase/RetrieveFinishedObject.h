// RetrieveFinishedObject: tells the transfer that one action (an ETransferAction) has finished for the current
// tightening unit, so that the walk moves on.
// Not thread-safe: a value, carried by the communication stack.
#pragma once

#include "transferbase/CommunicationObject.h"

class RetrieveFinishedObject : public CommunicationObject {
public:
    explicit RetrieveFinishedObject(int action);
    RetrieveFinishedObject(const RetrieveFinishedObject& other);
    RetrieveFinishedObject& operator=(const RetrieveFinishedObject& other);
    ~RetrieveFinishedObject() override;

    int getAction() const { return m_iAction; }

private:
    int m_iAction;
};

// CommunicationObject: the base of what drives a transfer's walk through its communication stack: requests,
// retrieve-finished notices and error notices, told apart by their type code. Made on the heap by the poster,
// owned by the stack while queued and by the one who takes it out afterwards.
// Not thread-safe: a value; the stack that carries it locks itself.
#pragma once

class CommunicationObject {
public:
    enum EType : int { TYPE_NONE = -1, TYPE_REQUEST = 0, TYPE_RETRIEVE_FINISHED = 1, TYPE_ERROR = 2 };

    CommunicationObject();
    CommunicationObject(const CommunicationObject& other);
    CommunicationObject& operator=(const CommunicationObject& other);
    virtual ~CommunicationObject();

    int getType() const { return m_iType; }

protected:
    explicit CommunicationObject(int type);

private:
    int m_iType;
};

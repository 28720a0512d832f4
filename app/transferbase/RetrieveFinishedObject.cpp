/*
 * Tags the object TYPE_RETRIEVE_FINISHED and keeps the action as a plain int, so a number outside
 * ETransferAction is held as given.
 */
#include "transferbase/RetrieveFinishedObject.h"

RetrieveFinishedObject::RetrieveFinishedObject(int action)
    : CommunicationObject(TYPE_RETRIEVE_FINISHED), m_iAction(action)
{
}

RetrieveFinishedObject::RetrieveFinishedObject(const RetrieveFinishedObject& other) = default;

RetrieveFinishedObject& RetrieveFinishedObject::operator=(const RetrieveFinishedObject& other) = default;

RetrieveFinishedObject::~RetrieveFinishedObject() = default;

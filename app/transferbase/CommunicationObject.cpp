/*
 * Gives copies the same type code as their source, and defines the virtual destructor through
 * which derived objects can be deleted by base pointer.
 */
#include "transferbase/CommunicationObject.h"

CommunicationObject::CommunicationObject() : m_iType(TYPE_NONE) {}

CommunicationObject::CommunicationObject(int type) : m_iType(type) {}

CommunicationObject::CommunicationObject(const CommunicationObject& other) = default;

CommunicationObject& CommunicationObject::operator=(const CommunicationObject& other) = default;

CommunicationObject::~CommunicationObject() = default;

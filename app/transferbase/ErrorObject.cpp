/*
 * Tags each error with TYPE_ERROR in the base class and keeps the given error type unchecked.
 */
#include "transferbase/ErrorObject.h"

ErrorObject::ErrorObject(int errorType) : CommunicationObject(TYPE_ERROR), m_iErrorType(errorType) {}

ErrorObject::ErrorObject(const ErrorObject& other) = default;

ErrorObject& ErrorObject::operator=(const ErrorObject& other) = default;

ErrorObject::~ErrorObject() = default;

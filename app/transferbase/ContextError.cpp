/*
 * Builds a failure record from as much as is known where the failure occurs. What a constructor is
 * not given keeps its default: unit -1, an invalid value, null strings.
 */
#include "transferbase/ContextError.h"

ContextError::ContextError() : m_iCode(0) {}

ContextError::ContextError(const int& code, const int& tighteningUnit, const QString& name, const QString& address)
    : m_iCode(code), m_iTighteningUnit(tighteningUnit), m_sControllerName(name), m_sControllerAddress(address)
{
}

ContextError::ContextError(const int& code, const int& tighteningUnit, const QString& name, const QString& address,
                           const QVariant& value)
    : m_iCode(code),
      m_iTighteningUnit(tighteningUnit),
      m_value(value),
      m_sControllerName(name),
      m_sControllerAddress(address)
{
}

// The type of the second argument picks the overload: an int is a tightening unit, a string makes
// this a controller-level record whose unit stays -1.
ContextError::ContextError(const int& code, const QString& name, const QString& address, const QVariant& value)
    : m_iCode(code), m_value(value), m_sControllerName(name), m_sControllerAddress(address)
{
}

ContextError::ContextError(const int& code, const QString& name, const QString& address)
    : m_iCode(code), m_sControllerName(name), m_sControllerAddress(address)
{
}

// The lone string is the address, not the name; getControllerName() then returns a null string.
ContextError::ContextError(const int& code, const QString& address) : m_iCode(code), m_sControllerAddress(address) {}

ContextError::ContextError(const ContextError& other) = default;

ContextError& ContextError::operator=(const ContextError& other) = default;

ContextError::~ContextError() = default;

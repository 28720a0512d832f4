/*
 * Carries an optional message text to the Zef3Exception base and adds no state.
 */
#include "base/MemoryException.h"

namespace BaseClassesPkg {

MemoryException::MemoryException() = default;

MemoryException::MemoryException(const std::string& message) : Zef3Exception(message) {}

MemoryException::~MemoryException() = default;

} // namespace BaseClassesPkg

// MemoryException: thrown when a buffer cannot get its storage. Not thread-safe (one object per throw).
#pragma once

#include "base/Zef3Exception.h"

#include <string>

namespace BaseClassesPkg {

class MemoryException : public Zef3Exception {
public:
    MemoryException();
    explicit MemoryException(const std::string& message);
    ~MemoryException() override;
};

} // namespace BaseClassesPkg

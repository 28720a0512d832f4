// SystemCallResult: the value returned by the C library's command processor. Plain value: not thread-safe.
#pragma once

#include <cstdint>

namespace BaseClassesPkg {

class SystemCallResult {
public:
    explicit SystemCallResult(int32_t value) : m_value(value) {}
    virtual ~SystemCallResult() {}

    bool isValid() const { return m_value != -1; }
    bool isSuccess() const { return m_value == 0; }
    int32_t getValue() const { return m_value; }

private:
    int32_t m_value;
};

} // namespace BaseClassesPkg

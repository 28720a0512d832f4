// ConditionParameter: one value of a stop or monitoring condition reached by its parameter id, with the
// conversions of that access: a real as it is, a boolean as 0 or 1 (any non-zero value, a NaN too, sets it),
// a signed integer truncated toward zero, an unsigned integer keeping the low 32 bits of the truncated value,
// a whole-number real stored truncated like an unsigned value. A value may be readable only up to a bound.
// An empty parameter (none) is the answer for an id that is not served.
// Not thread-safe: lives for one access.
#pragma once

#include <cstdint>
#include <limits>

class ConditionParameter {
public:
    static ConditionParameter none() { return ConditionParameter(); }
    static ConditionParameter real(double& value) { return ConditionParameter(Real, &value); }
    static ConditionParameter wholeReal(double& value) { return ConditionParameter(WholeReal, &value); }
    static ConditionParameter boolean(bool& value) { return ConditionParameter(Bool, &value); }
    static ConditionParameter integer(int32_t& value, int32_t readMax = std::numeric_limits<int32_t>::max())
    {
        ConditionParameter p(Int, &value);
        p.m_readMax = readMax;
        return p;
    }
    static ConditionParameter unsignedInteger(uint32_t& value) { return ConditionParameter(Unsigned, &value); }

    // On writing, a truncated value not strictly between lower and upper is stored as 0.
    ConditionParameter& storedWithin(int32_t lower, int32_t upper)
    {
        m_writeLower = lower;
        m_writeUpper = upper;
        return *this;
    }

    bool isFound() const { return m_value != nullptr; }
    // Found, and within the bound up to which it may be read.
    bool readable() const;
    // The value converted; false (out untouched) when empty or beyond the readable bound.
    bool read(double& out) const;
    bool read(int32_t& out) const;
    // Stores the value with the conversion of its type; false when empty.
    bool write(double value) const;
    // A value read as a real, as an unsigned integer reads it: truncated toward zero, the low 32 bits of the
    // result kept (so -1 gives 4294967295); a NaN or a value beyond 64 bits gives 0.
    static uint32_t truncatedLowBits(double value);

private:
    enum Type { Real, WholeReal, Bool, Int, Unsigned };
    ConditionParameter() = default;
    ConditionParameter(Type type, void* value) : m_type(type), m_value(value) {}

    Type m_type = Real;
    void* m_value = nullptr;
    int32_t m_readMax = std::numeric_limits<int32_t>::max();
    int32_t m_writeLower = std::numeric_limits<int32_t>::min();
    int32_t m_writeUpper = std::numeric_limits<int32_t>::max();
};

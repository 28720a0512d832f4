#include "conditions/ConditionParameter.h"

#include <cmath>

namespace {
// v truncated toward zero to 64 bits, of which the low 32 bits remain (a value out of the 64-bit range or a
// NaN gives 0 rather than an undefined conversion).
uint32_t lowBitsOfTruncated(double v)
{
    const double truncated = std::trunc(v);
    if (!(std::fabs(truncated) < 9.2233720368547758e18))
        return 0;
    return static_cast<uint32_t>(static_cast<uint64_t>(static_cast<int64_t>(truncated)));
}

int32_t truncatedToInt(double v)
{
    const double truncated = std::trunc(v);
    if (!(truncated >= -2147483648.0 && truncated <= 2147483647.0))
        return static_cast<int32_t>(lowBitsOfTruncated(v));
    return static_cast<int32_t>(truncated);
}
} // namespace

uint32_t ConditionParameter::truncatedLowBits(double value)
{
    return lowBitsOfTruncated(value);
}

bool ConditionParameter::readable() const
{
    return m_value != nullptr && (m_type != Int || *static_cast<const int32_t*>(m_value) <= m_readMax);
}

bool ConditionParameter::read(double& out) const
{
    if (!readable())
        return false;
    switch (m_type) {
    case Real:
    case WholeReal:
        out = *static_cast<const double*>(m_value);
        break;
    case Bool:
        out = *static_cast<const bool*>(m_value) ? 1.0 : 0.0;
        break;
    case Int:
        out = *static_cast<const int32_t*>(m_value);
        break;
    case Unsigned:
        out = *static_cast<const uint32_t*>(m_value);
        break;
    }
    return true;
}

bool ConditionParameter::read(int32_t& out) const
{
    if (!readable())
        return false;
    switch (m_type) {
    case Real:
    case WholeReal:
        out = truncatedToInt(*static_cast<const double*>(m_value));
        break;
    case Bool:
        out = *static_cast<const bool*>(m_value) ? 1 : 0;
        break;
    case Int:
        out = *static_cast<const int32_t*>(m_value);
        break;
    case Unsigned:
        out = static_cast<int32_t>(*static_cast<const uint32_t*>(m_value));
        break;
    }
    return true;
}

bool ConditionParameter::write(double value) const
{
    if (m_value == nullptr)
        return false;
    switch (m_type) {
    case Real:
        *static_cast<double*>(m_value) = value;
        break;
    case WholeReal:
        *static_cast<double*>(m_value) = lowBitsOfTruncated(value);
        break;
    case Bool:
        *static_cast<bool*>(m_value) = value != 0.0;
        break;
    case Int: {
        const int32_t v = truncatedToInt(value);
        const bool within = (m_writeLower == std::numeric_limits<int32_t>::min() || m_writeLower < v)
                            && (m_writeUpper == std::numeric_limits<int32_t>::max() || v < m_writeUpper);
        *static_cast<int32_t*>(m_value) = within ? v : 0;
        break;
    }
    case Unsigned:
        *static_cast<uint32_t*>(m_value) = lowBitsOfTruncated(value);
        break;
    }
    return true;
}

/*
 * Answers yes-or-no questions about integer codes. Scattered codes are tested against a bit mask
 * through tighteningUnitInSet, single codes and ranges by direct comparison.
 */
#include "utils/TighteningUnitUtils.h"

namespace {

// Set tests over the codes 0 to 12: bit n of the mask stands for code n.
bool tighteningUnitInSet(int code, unsigned mask)
{
    const unsigned value = static_cast<unsigned>(code);
    // The range test must come first, as a shift by the width of the type or more is undefined. A
    // negative code turns into a huge unsigned value and fails here.
    return value <= 12u && ((mask >> value) & 1u) != 0;
}

constexpr unsigned tighteningUnitBit(int code)
{
    return 1u << code;
}

} // namespace

bool TighteningUnitUtils::isBatteryToolTU(int typeTU)
{
    // Bits 2 and 6 give the mask 4 + 64 = 68; code 6 shifts it to 1 and passes, code 5 shifts it
    // to 2 and fails.
    return tighteningUnitInSet(typeTU, tighteningUnitBit(2) | tighteningUnitBit(6));
}

bool TighteningUnitUtils::isCabledToolTU(int typeTU)
{
    return tighteningUnitInSet(typeTU, tighteningUnitBit(1) | tighteningUnitBit(7) | tighteningUnitBit(9)
                                           | tighteningUnitBit(10) | tighteningUnitBit(12));
}

bool TighteningUnitUtils::isTypeCode1or7or12(int code)
{
    return tighteningUnitInSet(code, tighteningUnitBit(1) | tighteningUnitBit(7) | tighteningUnitBit(12));
}

bool TighteningUnitUtils::isTypeCode2or4or6or8or11(int code)
{
    return tighteningUnitInSet(code, tighteningUnitBit(2) | tighteningUnitBit(4) | tighteningUnitBit(6)
                                         | tighteningUnitBit(8) | tighteningUnitBit(11));
}

bool TighteningUnitUtils::isTypeCode1or2(int code)
{
    return tighteningUnitInSet(code, tighteningUnitBit(1) | tighteningUnitBit(2));
}

bool TighteningUnitUtils::isTypeCode12(int code)
{
    return code == 12;
}

bool TighteningUnitUtils::isKelvo3ControllerCode(int code)
{
    return static_cast<unsigned>(code) < 50u;
}

bool TighteningUnitUtils::isBatteryControllerCode(int code)
{
    // One comparison covers both ends: 69 gives 19 and passes, while 49 wraps round to a huge
    // value and fails.
    return static_cast<unsigned>(code) - 50u < 20u;
}

bool TighteningUnitUtils::isDigitalWrenchFamily(int code)
{
    return code == 8;
}

bool TighteningUnitUtils::isToolFamily4(int code)
{
    return code == 4;
}

bool TighteningUnitUtils::isToolFamily11(int code)
{
    return code == 11;
}

bool TighteningUnitUtils::isToolFamily6or7(int code)
{
    return code == 6 || code == 7;
}

#include "moc_TighteningUnitUtils.cpp"

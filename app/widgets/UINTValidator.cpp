/*
 * Lets Qt's conversion of the matching width try the text, so numbers too large for it fail there.
 */
#include "widgets/UINTValidator.h"

UINTValidator::UINTValidator(const int& widthCode, QObject* parent) : QValidator(parent), itsWidthCode(widthCode) {}

QValidator::State UINTValidator::validate(QString& input, int&) const
{
    if (input.isEmpty())
        return Acceptable;
    // Stays false for an unknown code, which makes the text Invalid.
    bool ok = false;
    switch (itsWidthCode) {
    case 0:
        input.toULongLong(&ok, 10);
        break;
    case 1:
        input.toUInt(&ok, 10);
        break;
    case 2:
        input.toUShort(&ok, 10);
        break;
    case 3: {
        const ushort value = input.toUShort(&ok, 10);
        // The 16-bit conversion takes 256, so the 8-bit limit is checked separately.
        ok = ok && value <= 255;
        break;
    }
    default:
        break;
    }
    return ok ? Acceptable : Invalid;
}

#include "moc_UINTValidator.cpp"

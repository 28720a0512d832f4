#include "widgets/SINTValidator.h"

SINTValidator::SINTValidator(const int& widthCode, QObject* parent) : QValidator(parent), itsWidthCode(widthCode) {}

QValidator::State SINTValidator::validate(QString& input, int&) const
{
    if (input.isEmpty())
        return Acceptable;
    if (input == QLatin1String("-"))
        return Intermediate;
    bool ok = false;
    switch (itsWidthCode) {
    case 0:
        input.toInt(&ok, 10);
        break;
    case 1:
        input.toShort(&ok, 10);
        break;
    case 2: {
        const short value = input.toShort(&ok, 10);
        ok = ok && value >= -128 && value <= 127;
        break;
    }
    default:
        break;
    }
    return ok ? Acceptable : Invalid;
}

#include "moc_SINTValidator.cpp"

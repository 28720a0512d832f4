#include "widgets/BOOLValidator.h"

BOOLValidator::BOOLValidator(QObject* parent) : QValidator(parent) {}

QValidator::State BOOLValidator::validate(QString& input, int&) const
{
    if (input.isEmpty() || input == QLatin1String("1") || input == QLatin1String("0"))
        return Acceptable;
    return Invalid;
}

#include "moc_BOOLValidator.cpp"

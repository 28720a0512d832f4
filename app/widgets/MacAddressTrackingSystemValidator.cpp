#include "widgets/MacAddressTrackingSystemValidator.h"

MacAddressTrackingSystemValidator::MacAddressTrackingSystemValidator(const QString& text, const QRegExp& expression,
                                                                     QObject* parent)
    : QRegExpValidator(expression, parent), itsText(text)
{
}

QValidator::State MacAddressTrackingSystemValidator::validate(QString& input, int& pos) const
{
    const State state = QRegExpValidator::validate(input, pos);
    return state == Intermediate || state == Acceptable ? state : Invalid;
}

#include "moc_MacAddressTrackingSystemValidator.cpp"

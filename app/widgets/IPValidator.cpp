/*
 * Returns the base class's verdict on the text as it is, since Invalid is the only state besides
 * the two tested.
 */
#include "widgets/IPValidator.h"

IPValidator::IPValidator(const QRegExp& expression, QObject* parent) : QRegExpValidator(expression, parent) {}

QValidator::State IPValidator::validate(QString& input, int& pos) const
{
    const State state = QRegExpValidator::validate(input, pos);
    return state == Intermediate || state == Acceptable ? state : Invalid;
}

#include "moc_IPValidator.cpp"

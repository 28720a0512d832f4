/*
 * Refuses a forbidden text outright and leaves the others to a QIntValidator over the two bounds,
 * so that a number still being typed, or an empty text, can be Intermediate.
 */
#include "widgets/ForbiddenCommPortValidator.h"

#include <QIntValidator>

ForbiddenCommPortValidator::ForbiddenCommPortValidator(const QStringList& forbidden, int bottom, int top,
                                                       QObject* parent)
    : QValidator(parent), itsForbidden(forbidden), itsBottom(bottom), itsTop(top)
{
}

QValidator::State ForbiddenCommPortValidator::validate(QString& input, int&) const
{
    if (itsForbidden.contains(input, Qt::CaseSensitive))
        return Invalid;
    QIntValidator range(itsBottom, itsTop);
    int start = 0;
    return range.validate(input, start);
}

#include "moc_ForbiddenCommPortValidator.cpp"

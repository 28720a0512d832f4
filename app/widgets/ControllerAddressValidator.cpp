/*
 * Checks an address in two stages, the regular expression and then the parser, with the port type
 * fixed at construction governing both and the list of ports shown.
 */
#include "widgets/ControllerAddressValidator.h"

#include <QStringList>

ControllerAddressValidator::ControllerAddressValidator(IPAddressUtils::PORT_TYPE type, QObject* parent)
    : QRegExpValidator(QRegExp(ipRegExpPattern(type), Qt::CaseSensitive), parent), itsType(type)
{
}

QValidator::State ControllerAddressValidator::validate(QString& input, int& pos) const
{
    const State state = QRegExpValidator::validate(input, pos);
    return state == Invalid ? Intermediate : state;
}

bool ControllerAddressValidator::accepts(const QString& text) const
{
    // The base validate() takes text and cursor by non-const reference, so it works on a copy and
    // the parser gets the caller's text.
    QString copy = text;
    int pos = 0;
    if (QRegExpValidator::validate(copy, pos) != Acceptable)
        return false;
    IPAddressUtils address;
    return address.fromString(text, itsType);
}

QString ControllerAddressValidator::portsText() const
{
    QStringList ports;
    for (int port : allowedPorts(itsType))
        ports << QString::number(port);
    return ports.join(QStringLiteral(", "));
}

#include "moc_ControllerAddressValidator.cpp"

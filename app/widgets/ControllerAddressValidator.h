// ControllerAddressValidator: judges a typed controller address "a.b.c.d" with an optional port of a port type
// (the regular expression of ipRegExpPattern). A text it does not accept is never thrown away while typed: it is
// Intermediate, so that the field keeps what the user typed and the window shows why it is refused; only a whole
// address with an allowed port (or none) is Acceptable.
// GUI thread only, like the field it validates.
#pragma once

#include "utils/IPAddressUtils.h"

#include <QRegExpValidator>

class ControllerAddressValidator : public QRegExpValidator {
    Q_OBJECT

public:
    ControllerAddressValidator(IPAddressUtils::PORT_TYPE type, QObject* parent);

    State validate(QString& input, int& pos) const override;
    // Whether the text is an address the validator accepts and IPAddressUtils parses.
    bool accepts(const QString& text) const;
    // The accepted ports, for the user ("443, 8443, 63443, 63130").
    QString portsText() const;

private:
    IPAddressUtils::PORT_TYPE itsType;
};

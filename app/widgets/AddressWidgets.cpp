#include "widgets/AddressWidgets.h"

#include <QComboBox>
#include <QIcon>
#include <QLineEdit>

int comboCurrentInt(QComboBox* combo)
{
    return combo ? combo->currentText().toInt(nullptr, 10) : 0;
}

bool selectPortInCombo(QComboBox* combo, int port)
{
    if (!combo)
        return false;
    int index = combo->findText(QString::number(port), Qt::MatchFixedString | Qt::MatchCaseSensitive);
    if (index < 0)
        index = combo->findText(QStringLiteral("443"), Qt::MatchFixedString | Qt::MatchCaseSensitive);
    combo->setCurrentIndex(index);
    return true;
}

bool fillPortCombo(QComboBox* combo, IPAddressUtils::PORT_TYPE type)
{
    if (!combo)
        return false;
    combo->clear();
    const QList<int> ports = allowedPorts(type);
    for (int i = 0; i < ports.size(); ++i)
        combo->insertItem(i, QIcon(), QString::number(ports.at(i)), QVariant());
    return true;
}

bool splitAddressToWidgets(QLineEdit* address, QComboBox* port, const QString& text)
{
    if (!address && !port)
        return false;
    IPAddressUtils parsed;
    if (!parsed.fromString(text, IPAddressUtils::ALL_PORTS))
        return false;
    if (address)
        address->setText(parsed.toString(false, QString()));
    selectPortInCombo(port, static_cast<int>(parsed.port()));
    return true;
}

QString joinAddressFromWidgets(QLineEdit* address, QComboBox* port)
{
    if (!address)
        return QString();
    IPAddressUtils parsed;
    parsed.fromString(address->text(), IPAddressUtils::ALL_PORTS);
    const int chosen = comboCurrentInt(port);
    if (isAllowedPort(chosen, IPAddressUtils::ALL_PORTS))
        parsed.setPort(chosen);
    return parsed.toString(true, QString());
}

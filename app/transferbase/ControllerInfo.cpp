/*
 * Copies controllers member by member and trims a MAC address as it is stored.
 */
#include "transferbase/ControllerInfo.h"

#include <QRegularExpression>

ControllerInfo::ControllerInfo() = default;

ControllerInfo::ControllerInfo(const ControllerInfo& other) = default;

ControllerInfo& ControllerInfo::operator=(const ControllerInfo& other) = default;

ControllerInfo::~ControllerInfo() = default;

void ControllerInfo::setMacAddress(const QString& mac)
{
    // Without an end anchor, trailing text still matches: "00:1A:2B:3C:4D:5E/1" is stored as
    // "00:1A:2B:3C:4D:5E".
    static const QRegularExpression sixPairs(QStringLiteral("^([0-9A-F]{2}:){5}([0-9A-F]{2})"));
    m_macAddress = mac;
    const QRegularExpressionMatch match = sixPairs.match(mac);
    if (match.hasMatch())
        m_macAddress = match.captured(0);
}

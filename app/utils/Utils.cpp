/*
 * Reads the leading version number off a text and picks one of two version texts by the controller
 * type kept on the application object. Neither function keeps anything between calls.
 */
#include "utils/Utils.h"

#include "utils/AppLog.h"

#include <QCoreApplication>
#include <QVariant>

QString Utils::versionPrefix(const QString& text)
{
    int end = 0;
    while (end < text.size()) {
        const QChar c = text.at(end);
        // Compared by range, since QChar::isDigit would also accept the digits of other scripts.
        const bool digit = c >= QLatin1Char('0') && c <= QLatin1Char('9');
        if (!digit && c != QLatin1Char('.'))
            break;
        ++end;
    }
    return text.left(end);
}

QString Utils::selectVersionToUse(const QString& defaultVersion, const QString& orvikVersion)
{
    const QCoreApplication* app = QCoreApplication::instance();
    // Without an application object the invalid QVariant takes the same path as an unset property.
    const QVariant property = app ? app->property("eControllerType") : QVariant();
    if (!property.isValid()) {
        APP_DEBUG("Utils", QStringLiteral("WARNING : No eControllerType property found in qApp"));
        return QString();
    }
    bool ok = false;
    const int type = property.toInt(&ok);
    if (!ok)
        return defaultVersion;
    return type == 8 ? orvikVersion : defaultVersion;
}

#include "utils/Utils.h"

#include "utils/AppLog.h"
#include "utils/SettingsReader.h"

#include <QRegularExpression>

namespace {
const char* const kUtilsVersionsUnit = "Utils";

// The value of a minimum version for a feature that the controller kind lacks.
const QLatin1String kUtilsVersionsNotDefined("NotDefine");

// A development build never counts as older or newer.
bool utilsVersionsIsDevelopment(const QString& version)
{
    return version == QLatin1String("X.X.X.X") || version == QLatin1String("Y.Y.Y.Y")
           || version == QLatin1String("trunk") || version.startsWith(QLatin1String("dev-"), Qt::CaseInsensitive);
}
} // namespace

void Utils::removeReleaseCandidateSuffix(QString& version)
{
    const int position = version.indexOf(QLatin1String("-rc"));
    if (position > 0)
        version.truncate(position);
}

int Utils::versionCompare(QString first, QString second)
{
    removeReleaseCandidateSuffix(first);
    removeReleaseCandidateSuffix(second);
    const QStringList firstParts = first.split(QLatin1Char('.'), Qt::SkipEmptyParts);
    const QStringList secondParts = second.split(QLatin1Char('.'), Qt::SkipEmptyParts);
    if (firstParts.size() != secondParts.size())
        return -1;
    for (int i = 0; i < firstParts.size(); ++i) {
        const int a = firstParts.at(i).toInt();
        const int b = secondParts.at(i).toInt();
        if (a != b)
            return a > b ? -1 : 1;
    }
    return 0;
}

QString Utils::getLeadingNumber(QString text)
{
    return versionPrefix(text);
}

QString Utils::normalizeVersion(const QString& text)
{
    static const QRegularExpression fourNumbers(QStringLiteral("((\\d+\\.)(\\d+\\.)(\\d+\\.)(\\d+))"));
    const QRegularExpressionMatch match = fourNumbers.match(text);
    if (!match.hasMatch())
        return QString();
    QStringList parts = match.captured(1).split(QLatin1Char('.'));
    for (QString& part : parts)
        part = QString::number(part.toInt());
    return parts.join(QLatin1Char('.'));
}

int Utils::compareWithSoftVersion(const QString& minimumVersion)
{
    const QString programVersion = SettingsReader::softVersion();
    if (utilsVersionsIsDevelopment(programVersion))
        return 0;
    return versionCompare(minimumVersion, programVersion);
}

int Utils::compareVersionForController(const QString& defaultMinimum, const QString& orvikMinimum)
{
    const QString minimum = selectVersionToUse(defaultMinimum, orvikMinimum);
    if (minimum.isEmpty() || minimum == kUtilsVersionsNotDefined)
        return -1;
    return compareWithSoftVersion(minimum);
}

int Utils::versionCompareV2(const QString& defaultMinimum, const QString& orvikMinimum, const QString& currentVersion)
{
    if (utilsVersionsIsDevelopment(currentVersion))
        return 0;
    const QString minimum = selectVersionToUse(defaultMinimum, orvikMinimum);
    if (minimum == kUtilsVersionsNotDefined) {
        APP_DEBUG(kUtilsVersionsUnit, QStringLiteral("Feature not supported by Orvik"));
        return -1;
    }
    if (minimum.isEmpty())
        return -1;
    return versionCompare(minimum, currentVersion);
}

int Utils::versionCompareWithoutPrefix(QString first, QString second)
{
    if (!first.isEmpty() && !second.isEmpty()) {
        for (QString* text : {&first, &second}) {
            const QChar c = text->at(0);
            if (c >= QLatin1Char('a') && c <= QLatin1Char('z'))
                text->remove(0, 1);
        }
    }
    return versionCompare(first, second);
}

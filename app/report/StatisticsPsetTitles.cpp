/*
 * Builds the bar titles in two passes, the second adding the unit text to titles that occur more
 * than once.
 */
#include "report/StatisticsPsetTitles.h"

#include <QHash>

namespace {

QString statsPsetTitle(const StatisticsPsetTitles::Bar& bar, const QString& psetWord)
{
    return psetWord + QLatin1Char(' ') + bar.number.toString() + QStringLiteral(" - ") + bar.version.toString();
}

} // namespace

QString StatisticsPsetTitles::unitText(int unitPlace, const QString& unitName, const QString& unitWord)
{
    // Only the space character counts as blank. An empty name skips the loop and gets the numbered
    // text.
    for (const QChar c : unitName)
        if (c != QLatin1Char(' '))
            return unitName;
    return unitWord + QLatin1Char(' ') + QString::number(unitPlace + 1);
}

QStringList StatisticsPsetTitles::titles(const QList<Bar>& bars, const QString& psetWord, const QString& unitWord)
{
    QStringList made;
    QHash<QString, int> uses;
    for (const Bar& bar : bars) {
        made.append(statsPsetTitle(bar, psetWord));
        ++uses[made.last()];
    }
    // Counting has to be complete first, so that the first of two equal titles gets its unit too.
    for (int i = 0; i < bars.size(); ++i)
        if (uses.value(made[i]) > 1)
            made[i] += QStringLiteral(" - ") + unitText(bars[i].unitPlace, bars[i].unitName, unitWord);
    return made;
}

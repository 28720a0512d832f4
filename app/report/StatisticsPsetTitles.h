// StatisticsPsetTitles: the titles of the PSet bars of the statistics page: "<PSet word> <number> - <version>",
// and where two bars of one chart would carry that same title, each of them followed by " - " and its PSet's unit
// as the controllers tree names it (its stored name, or "<unit word> <place + 1>" when the name is blank), so that
// the bars of two units stay apart; a title of its own stays as it is.
// Pure functions.
#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

class StatisticsPsetTitles {
public:
    struct Bar {
        QVariant number;
        QVariant version;
        int unitPlace = 0; // the unit's place in its controller, from 0
        QString unitName;
    };

    // The unit as the controllers tree shows it: its name when it holds more than blanks, else the unit word
    // and its place counted from 1.
    static QString unitText(int unitPlace, const QString& unitName, const QString& unitWord);
    // The title of each bar, in the bars' order.
    static QStringList titles(const QList<Bar>& bars, const QString& psetWord, const QString& unitWord);
};

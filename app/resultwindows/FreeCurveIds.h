// FreeCurveIds: the curve ids a curve result panel may still give to ticked curves. After a reset with a maximum
// they are 0 to the maximum - 1, taken from the lowest up; an id given back goes behind every free one. The ids
// never taken are counted, not listed, so that a maximum of any size (the settings file's, up to the int's
// largest) costs nothing.
// Any thread; a value type.
#pragma once

#include <QList>

class FreeCurveIds {
public:
    FreeCurveIds() = default;
    // 0 to maxCurves - 1 (none for a maximum of 0 or less).
    explicit FreeCurveIds(int maxCurves);

    // Takes the first free id; -1 when none is free.
    int take();
    // Gives an id back behind the free ones; a negative id or one free already is not kept.
    void giveBack(int id);

    bool isEmpty() const { return size() == 0; }
    qint64 size() const { return static_cast<qint64>(itsMaximum - itsNext) + itsGivenBack.size(); }
    // Every free id in the order they are taken (a list as long as size()).
    QList<int> ids() const;

private:
    // The ids from itsNext to itsMaximum - 1 were never taken since the reset.
    int itsNext = 0;
    int itsMaximum = 0;
    QList<int> itsGivenBack;
};

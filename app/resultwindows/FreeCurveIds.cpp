/*
 * Serves ids from a counter first and from the list of returned ids once the counter has reached
 * the maximum.
 */
#include "resultwindows/FreeCurveIds.h"

#include <algorithm>

FreeCurveIds::FreeCurveIds(int maxCurves) : itsMaximum(std::max(maxCurves, 0)) {}

int FreeCurveIds::take()
{
    if (itsNext < itsMaximum)
        return itsNext++;
    return itsGivenBack.isEmpty() ? -1 : itsGivenBack.takeFirst();
}

void FreeCurveIds::giveBack(int id)
{
    // With maximum 5 and itsNext 2, ids 2 to 4 still count as free, so giving back 3 changes
    // nothing.
    const bool neverTaken = id >= itsNext && id < itsMaximum;
    if (id >= 0 && !neverTaken && !itsGivenBack.contains(id))
        itsGivenBack.append(id);
}

QList<int> FreeCurveIds::ids() const
{
    QList<int> free;
    for (int id = itsNext; id < itsMaximum; ++id)
        free.append(id);
    return free + itsGivenBack;
}

#include "charts/MarkerLabelPlacement.h"

#include <algorithm>
#include <numeric>

namespace {

// The first placed box that the candidate crowds; null when none.
const QRectF* crowdedBy(const QRectF& candidate, const QVector<QRectF>& placed)
{
    for (const QRectF& box : placed)
        if (MarkerLabelPlacement::crowds(candidate, box))
            return &box;
    return nullptr;
}

// Moves the candidate past every placed box it crowds, each step down (or up) past the box in the way. Each step
// goes strictly further, so the walk ends after at most one step per placed box.
QRectF shifted(QRectF candidate, const QVector<QRectF>& placed, bool down)
{
    for (int step = 0; step <= placed.size(); ++step) {
        const QRectF* inTheWay = crowdedBy(candidate, placed);
        if (!inTheWay)
            break;
        if (down)
            candidate.moveTop(inTheWay->bottom() + MarkerLabelPlacement::kGap);
        else
            candidate.moveBottom(inTheWay->top() - MarkerLabelPlacement::kGap);
    }
    return candidate;
}

} // namespace

bool MarkerLabelPlacement::crowds(const QRectF& first, const QRectF& second)
{
    return first.left() < second.right() + kGap && second.left() < first.right() + kGap
           && first.top() < second.bottom() + kGap && second.top() < first.bottom() + kGap;
}

QVector<QRectF> MarkerLabelPlacement::place(const QVector<QRectF>& wanted, const QRectF& canvas)
{
    QVector<int> order(wanted.size());
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(), [&wanted](int a, int b) {
        if (wanted.at(a).top() != wanted.at(b).top())
            return wanted.at(a).top() < wanted.at(b).top();
        return wanted.at(a).left() < wanted.at(b).left();
    });
    QVector<QRectF> result(wanted.size());
    QVector<QRectF> placed;
    placed.reserve(wanted.size());
    for (int index : order) {
        const QRectF& box = wanted.at(index);
        QRectF chosen = shifted(box, placed, true);
        if (chosen.bottom() > canvas.bottom()) {
            const QRectF above = shifted(box, placed, false);
            // No room either way: the label stays as low as the canvas lets it.
            if (above.top() >= canvas.top() && !crowdedBy(above, placed))
                chosen = above;
            else
                chosen.moveBottom(std::max(canvas.bottom(), box.bottom()));
        }
        result[index] = chosen;
        placed.append(chosen);
    }
    return result;
}

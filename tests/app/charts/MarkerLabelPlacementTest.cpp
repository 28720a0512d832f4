// The placement of marker labels: a label that crowds none stays where its marker put it, one that would cover a
// label placed before it moves below it (above it at the foot of the canvas), the result keeps the order of the
// labels given, and no two labels of a crowded chart overlap while the canvas has room for them.
#include "charts/MarkerLabelPlacement.h"

#include <gtest/gtest.h>

#include <random>

namespace {

const QRectF kCanvas(0, 0, 400, 300);
const qreal kGap = MarkerLabelPlacement::kGap;

std::string text(const QVector<QRectF>& boxes)
{
    std::string out;
    for (const QRectF& box : boxes)
        out += "(" + std::to_string(box.left()) + "," + std::to_string(box.top()) + ") ";
    return out;
}

} // namespace

TEST(MarkerLabelPlacement, CrowdedLabelsMoveApartOthersStay)
{
    const struct {
        const char* name;
        QVector<QRectF> wanted;
        QVector<QRectF> placed;
    } cases[] = {
        {"none", {}, {}},
        {"apart", {QRectF(10, 10, 60, 14), QRectF(10, 100, 60, 14)}, {QRectF(10, 10, 60, 14), QRectF(10, 100, 60, 14)}},
        {"side by side at one height",
         {QRectF(10, 50, 60, 14), QRectF(90, 50, 60, 14)},
         {QRectF(10, 50, 60, 14), QRectF(90, 50, 60, 14)}},
        {"on the same spot",
         {QRectF(10, 50, 60, 14), QRectF(10, 50, 60, 14)},
         {QRectF(10, 50, 60, 14), QRectF(10, 64 + kGap, 60, 14)}},
        {"three on one spot stack",
         {QRectF(10, 50, 60, 14), QRectF(10, 50, 60, 14), QRectF(10, 50, 60, 14)},
         {QRectF(10, 50, 60, 14), QRectF(10, 64 + kGap, 60, 14), QRectF(10, 78 + 2 * kGap, 60, 14)}},
        {"half covered moves just below",
         {QRectF(10, 50, 60, 14), QRectF(40, 57, 60, 14)},
         {QRectF(10, 50, 60, 14), QRectF(40, 64 + kGap, 60, 14)}},
        {"the higher one stays, whatever the order given",
         {QRectF(40, 57, 60, 14), QRectF(10, 50, 60, 14)},
         {QRectF(40, 64 + kGap, 60, 14), QRectF(10, 50, 60, 14)}},
        {"at the foot of the canvas goes above",
         {QRectF(10, 280, 60, 14), QRectF(20, 282, 60, 14)},
         {QRectF(10, 280, 60, 14), QRectF(20, 280 - kGap - 14, 60, 14)}},
        {"closer than the gap counts as crowded",
         {QRectF(10, 50, 60, 14), QRectF(10, 65, 60, 14)},
         {QRectF(10, 50, 60, 14), QRectF(10, 64 + kGap, 60, 14)}},
        {"just the gap apart stays",
         {QRectF(10, 50, 60, 14), QRectF(10, 64 + kGap, 60, 14)},
         {QRectF(10, 50, 60, 14), QRectF(10, 64 + kGap, 60, 14)}},
    };
    for (const auto& c : cases) {
        const QVector<QRectF> placed = MarkerLabelPlacement::place(c.wanted, kCanvas);
        EXPECT_EQ(placed, c.placed) << c.name << ": " << text(placed);
    }
}

// Forty labels around a few marker spots (markers of several curves on one event): none overlaps another, each
// keeps its width, height and left, and each stays on the canvas.
TEST(MarkerLabelPlacement, ACrowdedChartHasNoOverlappingLabel)
{
    std::mt19937 random(7);
    std::uniform_int_distribution<int> spot(0, 3);
    std::uniform_int_distribution<int> jitter(-6, 6);
    QVector<QRectF> wanted;
    for (int i = 0; i < 40; ++i) {
        const int s = spot(random);
        wanted << QRectF(40 + 80 * s + jitter(random), 60 + 50 * s + jitter(random), 70, 14);
    }
    const QVector<QRectF> placed = MarkerLabelPlacement::place(wanted, QRectF(0, 0, 600, 900));
    ASSERT_EQ(placed.size(), wanted.size());
    for (int i = 0; i < placed.size(); ++i) {
        EXPECT_EQ(placed.at(i).size(), wanted.at(i).size()) << i;
        EXPECT_EQ(placed.at(i).left(), wanted.at(i).left()) << i;
        EXPECT_GE(placed.at(i).top(), 0.0) << i;
        EXPECT_LE(placed.at(i).bottom(), 900.0) << i;
        for (int j = i + 1; j < placed.size(); ++j)
            EXPECT_FALSE(MarkerLabelPlacement::crowds(placed.at(i), placed.at(j))) << i << " and " << j;
    }
}

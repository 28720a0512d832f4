// Where the scales of the ten axes and the canvas go: shown vertical scales side by side (the lower id nearer
// the canvas), the horizontal ones under and over it, each spanning the canvas contents plus its overhang.
#include "charts/ChartAxisPlacement.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <utility>

namespace chartaxisplacementtest {

using Scales = ChartAxisPlacement::Scales;

// Scales of the ids given, each with its extent and overhangs.
Scales scalesOf(std::initializer_list<std::pair<int, ChartAxisPlacement::Scale>> shown)
{
    // Ids that are not listed keep the state a default Scales() gives them, the same state the
    // first case below uses for no axis at all.
    Scales scales;
    for (const auto& entry : shown) {
        // An id given twice would keep its last entry.
        scales[entry.first] = entry.second;
        // Being listed is what shows an axis, so the flag is set here whatever the entry carries
        // in its first member.
        scales[entry.first].enabled = true;
    }
    return scales;
}

TEST(ChartAxisPlacement, ScalesBesideTheCanvas)
{
    // The area starts at (0, 0), so the expected numbers below read directly as sums of extents
    // and overhangs.
    const QRect area(0, 0, 600, 400);
    struct Case {
        const char* what;
        int frame;
        Scales scales;
        QRect canvas;
        std::vector<std::pair<int, QRect>> expected;
    };
    // Worked through for the frame of 2: the left extents 50 + 45 + 40 make 135 and the right ones
    // 50 + 45 make 95, so the canvas is 600 - 135 - 95 = 370 wide and 400 - 40 - 40 = 320 high.
    // Its contents start 2 further in, at (137, 42), and measure 366 x 316. Scale 0 then starts at
    // 42 - 8 = 34 and is 316 + 8 + 8 = 332 high; scale 8 starts at 137 - 10 = 127 and is 366 + 10
    // + 12 = 388 wide.
    const std::vector<Case> cases = {
        {"no axis: the canvas takes the area", 0, Scales(), QRect(0, 0, 600, 400), {}},
        {"one left axis", 0, scalesOf({{0, {true, 40, 5, 5}}}), QRect(40, 5, 560, 390), {{0, QRect(0, 0, 40, 400)}}},
        {"left axes 0, 1, 2 outwards from the canvas",
         0,
         scalesOf({{0, {true, 40, 0, 0}}, {1, {true, 30, 0, 0}}, {2, {true, 20, 0, 0}}}),
         QRect(90, 0, 510, 400),
         {{0, QRect(50, 0, 40, 400)}, {1, QRect(20, 0, 30, 400)}, {2, QRect(0, 0, 20, 400)}}},
        {"hidden axis 1 leaves no gap between 0 and 2",
         0,
         scalesOf({{0, {true, 40, 0, 0}}, {2, {true, 20, 0, 0}}}),
         QRect(60, 0, 540, 400),
         {{0, QRect(20, 0, 40, 400)}, {2, QRect(0, 0, 20, 400)}}},
        {"right axes 4 and 5 outwards from the canvas",
         0,
         scalesOf({{4, {true, 40, 0, 0}}, {5, {true, 30, 0, 0}}}),
         QRect(0, 0, 530, 400),
         {{4, QRect(530, 0, 40, 400)}, {5, QRect(570, 0, 30, 400)}}},
        {"bottom and top", 0, scalesOf({{8, {true, 0, 0, 0}}, {9, {true, 0, 0, 0}}}), QRect(0, 0, 600, 400), {}},
        {"bottom under, top over the canvas",
         0,
         scalesOf({{8, {true, 30, 0, 0}}, {9, {true, 25, 0, 0}}}),
         QRect(0, 25, 600, 345),
         {{8, QRect(0, 370, 600, 30)}, {9, QRect(0, 0, 600, 25)}}},
        {"the axes the curve windows use, with a frame of 2",
         2,
         scalesOf({{0, {true, 50, 8, 8}},
                   {1, {true, 45, 8, 8}},
                   {2, {true, 40, 8, 8}},
                   {4, {true, 50, 8, 8}},
                   {5, {true, 45, 8, 8}},
                   {8, {true, 40, 10, 12}},
                   {9, {true, 40, 10, 12}}}),
         QRect(135, 40, 370, 320),
         {{0, QRect(85, 34, 50, 332)},
          {1, QRect(40, 34, 45, 332)},
          {2, QRect(0, 34, 40, 332)},
          {4, QRect(505, 34, 50, 332)},
          {5, QRect(555, 34, 45, 332)},
          {8, QRect(127, 360, 388, 40)},
          {9, QRect(127, 0, 388, 40)}}},
        {"the overhang of a bottom scale with no left axis makes room",
         0,
         scalesOf({{8, {true, 30, 15, 20}}}),
         QRect(15, 0, 565, 370),
         {{8, QRect(0, 370, 600, 30)}}},
        {"the overhang of a left scale with no bottom and top axis makes room",
         1,
         scalesOf({{3, {true, 30, 9, 6}}}),
         QRect(30, 8, 570, 387),
         {{3, QRect(0, 0, 30, 400)}}},
    };
    for (const Case& c : cases) {
        // The frame counts towards an overhang: in the last case an overhang of 9 with a frame of
        // 1 moves the canvas top to 8, not 9.
        const ChartAxisPlacement::Layout layout = ChartAxisPlacement::place(area, c.frame, c.scales);
        EXPECT_EQ(layout.canvas, c.canvas) << c.what;
        for (int id = 0; id < ChartAxes::kAxisCount; ++id) {
            QRect expected;
            for (const auto& scale : c.expected)
                if (scale.first == id)
                    expected = scale.second;
            // A hidden axis must get a null rectangle. A shown one is compared only if the case
            // names its rectangle; the case with two extents of 0 names none and judges the canvas
            // alone.
            if (!c.scales[id].enabled) {
                EXPECT_TRUE(layout.scales[id].isNull()) << c.what << ": axis " << id;
            } else if (!expected.isNull()) {
                EXPECT_EQ(layout.scales[id], expected) << c.what << ": axis " << id;
            }
        }
    }
}

TEST(ChartAxisPlacement, VerticalScalesMeetTheCanvasContents)
{
    // Whatever the overhangs, a vertical scale's backbone (its height less both overhangs) is the height of the
    // canvas contents and starts at their top; a horizontal one's likewise along the width.
    const Scales scales = scalesOf({{0, {true, 48, 7, 3}}, {4, {true, 36, 11, 0}}, {8, {true, 30, 4, 9}}});
    // The overhangs of the two vertical scales differ on purpose: 7 and 11 at the top, 3 and 0 at
    // the bottom, so their rectangles start and end apart while their backbones must coincide.
    for (int frame : {0, 1, 2, 4}) {
        const ChartAxisPlacement::Layout layout = ChartAxisPlacement::place(QRect(3, 7, 500, 300), frame, scales);
        const QRect contents = layout.canvas.adjusted(frame, frame, -frame, -frame);
        for (int id : {0, 4}) {
            const QRect& r = layout.scales[id];
            EXPECT_EQ(r.top() + scales[id].startDist, contents.top()) << id << " frame " << frame;
            EXPECT_EQ(r.height() - scales[id].startDist - scales[id].endDist, contents.height()) << id;
            // With no top axis shown, the 11 above axis 4 has to come out of the canvas: the
            // contents can start no higher than 7 + 11 = 18, or this scale would leave the area.
            EXPECT_TRUE(QRect(3, 7, 500, 300).contains(r)) << id << " frame " << frame;
        }
        const QRect& bottom = layout.scales[8];
        EXPECT_EQ(bottom.left() + 4, contents.left()) << "frame " << frame;
        EXPECT_EQ(bottom.width() - 4 - 9, contents.width());
        // QRect::bottom() and right() name the last pixel inside, so one more is the first pixel
        // of a neighbour that touches without gap or overlap.
        EXPECT_EQ(bottom.top(), layout.canvas.bottom() + 1);
        EXPECT_EQ(layout.scales[0].right() + 1, layout.canvas.left());
        EXPECT_EQ(layout.scales[4].left(), layout.canvas.right() + 1);
    }
}

} // namespace chartaxisplacementtest

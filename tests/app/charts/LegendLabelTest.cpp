// The legend label: where its square, text and selection go for its size; its values, properties and signals;
// what it paints unselected and selected.
#include "charts/LegendLabel.h"
#include "charts/LegendLabelGeometry.h"

#include "ChartsTestSupport.h"
#include "PaintedChartsTestSupport.h"

#include <gtest/gtest.h>

#include <QSignalSpy>
#include <QTest>

#include <vector>

namespace legendlabeltest {

using paintedchartstest::colourAt;
using paintedchartstest::countDark;
using paintedchartstest::countOf;
using paintedchartstest::PaintCounter;
using paintedchartstest::pixelsOf;

// Checks the label in three layers. The first test works out rectangles from a size alone and
// needs no widget. The second drives a shown label through its setters and Qt properties, counting
// paint events and signals. The third grabs the label into an image and reads single pixels,
// taking its text area from the same geometry functions, so the pixel checks rely on the
// rectangles tested first.
TEST(LegendLabelGeometry, SquareAndTextForTheSize)
{
    struct Case {
        QSize size;
        QRect square;
        QRect text;
    };
    // Two-point QRects include both corners. The square is the height less 2 on a side, and the
    // text starts at the height plus 2: height 20 gives 1 to 18 and 22, height 31 gives 1 to 29
    // and 33.
    const std::vector<Case> cases = {
        {QSize(200, 20), QRect(QPoint(1, 1), QPoint(18, 18)), QRect(QPoint(22, 0), QPoint(199, 19))},
        {QSize(150, 31), QRect(QPoint(1, 1), QPoint(29, 29)), QRect(QPoint(33, 0), QPoint(149, 30))},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(LegendLabelGeometry::squareRect(c.size), c.square) << c.size.height();
        EXPECT_EQ(LegendLabelGeometry::textRect(c.size), c.text) << c.size.height();
        EXPECT_EQ(LegendLabelGeometry::selectionRect(c.size), QRect(QPoint(0, 0), c.size)) << c.size.height();
    }
}

class LegendLabelTest : public ::testing::Test {
protected:
    // Qt needs the application object before any widget is constructed, so it is made ahead of
    // each test body.
    void SetUp() override { chartstest::ensureApplication(); }
};

TEST_F(LegendLabelTest, ValuesPropertiesAndSignals)
{
    LegendLabel label;
    EXPECT_EQ(label.itemColor(), QColor(0, 0, 0, 255));
    EXPECT_FALSE(label.itemSelectionColor().isValid());
    EXPECT_EQ(label.itemText(), QStringLiteral("label"));
    EXPECT_FALSE(label.itemData().isValid());
    EXPECT_FALSE(label.isSelected());

    label.resize(200, 20);
    label.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&label));
    // Attached only after the window is exposed, so the paints of first showing it stay out of the
    // counts below.
    PaintCounter paints(&label);
    QSignalSpy colours(&label, &LegendLabel::colorChanged);
    QSignalSpy texts(&label, &LegendLabel::textChanged);

    // The forms set them by property name.
    EXPECT_TRUE(label.setProperty("item_color", QColor(255, 0, 0)));
    // setProperty returns true only for a declared property; a misspelt name would become a
    // dynamic one and return false.
    EXPECT_TRUE(label.setProperty("item_text", QStringLiteral("DCT_MOT_TIGHTENING_NOT_OK")));
    EXPECT_EQ(label.property("item_color").value<QColor>(), QColor(255, 0, 0));
    EXPECT_EQ(label.itemText(), QStringLiteral("DCT_MOT_TIGHTENING_NOT_OK"));
    label.setItemColor(QColor(255, 0, 0)); // the colour it has: repainted and signalled all the same
    // Two property writes and one setter call make 3. No event loop runs in between, so each
    // setter has to paint before it returns.
    EXPECT_EQ(paints.count(), 3);
    ASSERT_EQ(colours.size(), 2);
    EXPECT_EQ(colours.at(1).at(0).value<QColor>(), QColor(255, 0, 0));
    ASSERT_EQ(texts.size(), 1);
    EXPECT_EQ(texts.at(0).at(0).toString(), QStringLiteral("DCT_MOT_TIGHTENING_NOT_OK"));

    label.setItemSelectionColor(QColor(0, 0, 128));
    label.setSelected(true);
    EXPECT_EQ(paints.count(), 5);
    EXPECT_EQ(label.itemSelectionColor(), QColor(0, 0, 128));

    // The owner's value: kept as given, with no repaint and no signal.
    label.setItemData(QVariant::fromValue(-3));
    EXPECT_EQ(label.itemData(), QVariant::fromValue(-3));
    EXPECT_EQ(paints.count(), 5);
    EXPECT_EQ(colours.size() + texts.size(), 3);
}

TEST_F(LegendLabelTest, PaintsTheSquareAndTheTextSelectedOrNot)
{
    LegendLabel label;
    label.resize(200, 20);
    label.setItemColor(QColor(0, 255, 0));
    label.setItemSelectionColor(QColor(0, 0, 160));
    label.setItemText(QStringLiteral("DCT_MOT_TIGHTENING_OK"));
    const QRect text = LegendLabelGeometry::textRect(label.size());
    // Columns 19 to 21 over 20 rows: 60 pixels, all of which must be background.
    const QRect gap(QPoint(19, 0), QPoint(21, 19)); // between the square and the text

    const QImage plain = pixelsOf(label);
    // The square starts at (1, 1), so this corner shows the bare background whatever the palette.
    const QColor background = colourAt(plain, 0, 0);
    EXPECT_EQ(colourAt(plain, 1, 1), QColor(Qt::black)) << "the square's outline";
    EXPECT_EQ(colourAt(plain, 18, 18), QColor(Qt::black));
    EXPECT_EQ(colourAt(plain, 10, 10), QColor(0, 255, 0));
    EXPECT_EQ(colourAt(plain, 19, 19), background) << "the square ends at (18, 18)";
    EXPECT_EQ(countOf(plain, background, gap), gap.width() * gap.height());
    EXPECT_GT(countDark(plain, text), 20) << "black text";
    // Needs a palette whose background is not pure white.
    EXPECT_EQ(countOf(plain, Qt::white, text), 0);

    label.setSelected(true);
    const QImage selected = pixelsOf(label);
    // Opposite corners, the gap and the far end of the text area: the selection fills the whole
    // widget, not just the text.
    for (const QPoint& corner : {QPoint(0, 0), QPoint(199, 19), QPoint(20, 10), QPoint(198, 1)})
        EXPECT_EQ(colourAt(selected, corner.x(), corner.y()), QColor(0, 0, 160)) << corner.x() << "," << corner.y();
    EXPECT_EQ(colourAt(selected, 10, 10), QColor(0, 255, 0));
    EXPECT_GT(countOf(selected, Qt::white, text), 20) << "white text";

    label.setSelected(false);
    // Deselecting must restore every pixel, leaving no trace of the selection.
    EXPECT_EQ(pixelsOf(label), plain);
}

} // namespace legendlabeltest

// The pie chart: slice spans from the values and their total, label boxes on the circle of a quarter of the
// width, the square it keeps, the slice a pointer names by the colour under it; the total and the items it owns
// as items come, change and go; what it paints and what a mouse move over it emits.
#include "charts/PieChart.h"
#include "charts/PieChartGeometry.h"
#include "charts/PieItem.h"

#include "ChartsTestSupport.h"
#include "PaintedChartsTestSupport.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QMouseEvent>
#include <QPointer>
#include <QSignalSpy>
#include <QTest>

#include <cmath>
#include <memory>
#include <optional>
#include <vector>

namespace piecharttest {

using paintedchartstest::colourAt;
using paintedchartstest::countOf;
using paintedchartstest::PaintCounter;
using paintedchartstest::pixelsOf;
using Slice = PieChartGeometry::Slice;

TEST(PieChartGeometry, SlicesFromTheValuesAndTheirTotal)
{
    struct Case {
        const char* what;
        QVector<double> values;
        double total;
        QVector<Slice> slices;
    };
    const std::vector<Case> cases = {
        {"1 and 3: a quarter and three quarters", {1, 3}, 4, {{0, 1440}, {1440, 4320}}},
        {"a value of 0 has a slice of span 0", {2, 0, 2}, 4, {{0, 2880}, {2880, 0}, {2880, 2880}}},
        // 5760 / 7 = 822.857...: each span and start is cut, the running sum is not.
        {"starts from the unrounded running sum", {1, 1, 1, 4}, 7, {{0, 822}, {822, 822}, {1645, 822}, {2468, 3291}}},
        {"a total of 0 draws no slice (the grey disc)", {0, 0}, 0, {}},
        {"no items", {}, 0, {}},
        {"the cached total, not the sum, sets the scale", {1, 1}, 4, {{0, 1440}, {1440, 1440}}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(PieChartGeometry::slices(c.values, c.total), c.slices) << c.what;
}

TEST(PieChartGeometry, LabelBoxesOnTheQuarterWidthCircle)
{
    // A 402 x 402 widget: the pie is 400 x 400, radius 100 around (200, 200); the boxes are 100 x 20 centred in x.
    struct Case {
        const char* what;
        QVector<double> values;
        double total;
        QSize size;
        QVector<QRect> boxes;
    };
    const std::vector<Case> cases = {
        {"1 and 3: at 45 and 225 degrees",
         {1, 3},
         4,
         QSize(402, 402),
         {QRect(220, 129, 100, 20), QRect(79, 270, 100, 20)}},
        {"a value of 0 has no label", {0, 1}, 1, QSize(402, 402), {QRect(), QRect(50, 200, 100, 20)}},
        {"a total of 0: no label at all", {0, 0}, 0, QSize(402, 402), {QRect(), QRect()}},
        // sin(180 degrees) in doubles is a little above 0, and y is cut toward zero: 49, not 50.
        {"a wide widget: radius and centre from each side", {1}, 1, QSize(202, 102), {QRect(0, 49, 100, 20)}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(PieChartGeometry::labelRects(c.values, c.total, c.size), c.boxes) << c.what;
    EXPECT_EQ(PieChartGeometry::pieRect(QSize(402, 302)), QRectF(0, 0, 400, 300));
}

TEST(PieChartGeometry, KeepsASquareCentredInTheGivenGeometry)
{
    struct Case {
        QRect given;
        QRect kept;
    };
    const std::vector<Case> cases = {
        {QRect(10, 10, 300, 200), QRect(60, 10, 200, 200)},
        {QRect(0, 0, 200, 300), QRect(0, 50, 200, 200)},
        {QRect(5, 5, 101, 100), QRect(5, 5, 100, 100)}, // an odd difference: the half cut toward zero
        {QRect(3, 4, 150, 150), QRect(3, 4, 150, 150)},
    };
    for (const Case& c : cases)
        EXPECT_EQ(PieChartGeometry::squareFit(c.given), c.kept) << c.given.width() << "x" << c.given.height();
}

TEST(PieChartGeometry, SliceNamedByThePixelColour)
{
    const QVector<QColor> colours = {QColor(0, 255, 0), QColor(255, 0, 0), QColor(0, 255, 0)};
    struct Case {
        const char* what;
        QColor pixel;
        std::optional<int> index;
    };
    const std::vector<Case> cases = {
        {"the selection colour names nothing", QColor(Qt::gray), std::nullopt},
        {"a slice's colour", QColor(255, 0, 0), 1},
        {"the first of two slices of one colour", QColor(0, 255, 0), 0},
        {"an outline, a label or the background", QColor(Qt::white), -1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(PieChartGeometry::indexAt(c.pixel, QColor(Qt::gray), colours), c.index) << c.what;
}

class PieChartTest : public ::testing::Test {
protected:
    void SetUp() override { chartstest::ensureApplication(); }
};

TEST_F(PieChartTest, TotalFollowsTheItemsAddedChangedAndRemoved)
{
    PieChart chart;
    EXPECT_EQ(chart.total(), 0.0);
    EXPECT_EQ(chart.selectionColor(), QColor(Qt::gray));
    EXPECT_EQ(chart.selectedIndex(), -1);
    auto* ok = new PieItem(QColor(0, 255, 0), QStringLiteral("OK"), 3);
    auto* nok = new PieItem(QColor(255, 0, 0), QStringLiteral("NOK"), 1);
    chart.addItem(ok);
    chart.addItem(nok, false);
    chart.addItem(ok); // again: one slice, the total unchanged
    EXPECT_EQ(chart.items(), (QList<PieItem*>{ok, nok}));
    EXPECT_EQ(chart.total(), 4.0);

    // Value changes reach the total only through the connection its user makes.
    nok->setValue(5);
    EXPECT_EQ(chart.total(), 4.0);
    QObject::connect(ok, &PieItem::itemChange, &chart, &PieChart::onItemChange);
    QObject::connect(nok, &PieItem::itemChange, &chart, &PieChart::onItemChange);
    ok->setValue(10);
    EXPECT_EQ(chart.total(), 11.0);
    ok->setColor(QColor(0, 128, 0));
    EXPECT_EQ(chart.total(), 11.0);

    std::unique_ptr<PieItem> taken(nok);
    chart.rmItem(nok); // its value now, 5, leaves the total
    EXPECT_EQ(chart.items(), (QList<PieItem*>{ok}));
    EXPECT_EQ(chart.total(), 6.0);
    chart.rmItem(nok); // not in the chart any more
    EXPECT_EQ(chart.total(), 6.0);
    // An item no longer in the chart changes its total no more, although still connected.
    nok->setValue(100);
    EXPECT_EQ(chart.total(), 6.0);

    chart.onSelectItem(ok);
    EXPECT_EQ(chart.selectedIndex(), 0);
    chart.onSelectItem(nok);
    EXPECT_EQ(chart.selectedIndex(), -1);
    chart.onSelectItem(3);
    EXPECT_EQ(chart.selectedIndex(), 3);
    chart.onSelectItem(static_cast<PieItem*>(nullptr));
    EXPECT_EQ(chart.selectedIndex(), -1);
}

TEST_F(PieChartTest, OwnsItsItemsUntilRemoved)
{
    QPointer<PieItem> cleared = new PieItem(Qt::red, QString(), 1);
    QPointer<PieItem> destroyed = new PieItem(Qt::green, QString(), 1);
    std::unique_ptr<PieItem> removed(new PieItem(Qt::blue, QString(), 1));
    {
        PieChart chart;
        chart.addItem(cleared);
        chart.clear();
        EXPECT_TRUE(cleared.isNull());
        EXPECT_TRUE(chart.items().isEmpty());
        EXPECT_EQ(chart.total(), 0.0);
        chart.addItem(destroyed);
        chart.addItem(removed.get());
        chart.rmItem(removed.get());
    }
    EXPECT_TRUE(destroyed.isNull());
    EXPECT_EQ(removed->value(), 1.0); // still the caller's, alive

    // One its creator deletes while the chart holds it leaves the chart: not painted, not deleted again.
    PieChart chart;
    chart.resize(102, 102);
    auto* kept = new PieItem(Qt::red, QStringLiteral("kept"), 2);
    auto* deleted = new PieItem(Qt::blue, QStringLiteral("deleted"), 3);
    chart.addItem(kept);
    chart.addItem(deleted);
    delete deleted;
    EXPECT_EQ(chart.items(), (QList<PieItem*>{kept}));
    EXPECT_EQ(chart.total(), 2.0);
    EXPECT_EQ(countOf(pixelsOf(chart), Qt::blue, QRect(0, 0, 102, 102)), 0);
}

TEST_F(PieChartTest, RepaintsOnChangesOfItsOwn)
{
    PieChart chart;
    chart.resize(120, 120);
    chart.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&chart));
    PaintCounter paints(&chart);
    auto* item = new PieItem(Qt::red, QStringLiteral("A"), 1);
    chart.addItem(item, false);
    EXPECT_EQ(paints.count(), 0);
    chart.addItem(item); // a second label connection, and one repaint
    EXPECT_EQ(paints.count(), 1);
    item->setLabel(QStringLiteral("B"));
    EXPECT_EQ(paints.count(), 3) << "one repaint per connection made by addItem";
    std::unique_ptr<PieItem> stranger(new PieItem(Qt::blue, QString(), 1));
    chart.rmItem(stranger.get());
    EXPECT_EQ(paints.count(), 3) << "an item not in the chart repaints nothing";
    chart.setSelectionColor(Qt::black);
    EXPECT_EQ(paints.count(), 3);
    QObject::connect(item, &PieItem::itemChange, &chart, &PieChart::onItemChange);
    item->setColor(Qt::darkRed);
    EXPECT_EQ(paints.count(), 4);
    EXPECT_EQ(chart.total(), 1.0);
}

TEST_F(PieChartTest, StaysSquareAndCentredInItsParent)
{
    QWidget parent;
    parent.resize(400, 400);
    auto* chart = new PieChart(&parent);
    parent.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&parent));
    chart->setGeometry(10, 10, 300, 200);
    EXPECT_EQ(chart->geometry(), QRect(60, 10, 200, 200));
    chart->setGeometry(0, 0, 150, 250);
    EXPECT_EQ(chart->geometry(), QRect(0, 50, 150, 150));
}

// A 202 x 202 chart: a pie of radius 100 around (100, 100).
class PaintedPieTest : public PieChartTest {
protected:
    void SetUp() override
    {
        PieChartTest::SetUp();
        m_chart = std::make_unique<PieChart>();
        m_chart->resize(202, 202);
    }
    // The pixel at the angle (degrees, counter-clockwise from 3 o'clock) and radius from the centre.
    static QPoint polar(double degrees, double radius)
    {
        const double a = degrees * M_PI / 180.0;
        return QPoint(qRound(100 + radius * std::cos(a)), qRound(100 - radius * std::sin(a)));
    }

    std::unique_ptr<PieChart> m_chart;
};

TEST_F(PaintedPieTest, EmptyOrZeroTotalIsOneGreyDiscWithoutLabels)
{
    // No items; two items of 0; two items whose values went back to 0 (a period without results after one with
    // results: 0.1 + 0.2 - 0.1 - 0.2 taken step by step is not 0).
    for (int withZeroItems : {0, 1, 2}) {
        if (withZeroItems > 0) {
            m_chart->clear();
            const double first = withZeroItems == 1 ? 0.0 : 0.1;
            const double second = withZeroItems == 1 ? 0.0 : 0.2;
            for (auto* item : {new PieItem(Qt::red, QStringLiteral("label"), first),
                               new PieItem(Qt::green, QStringLiteral("label"), second)}) {
                m_chart->addItem(item);
                QObject::connect(item, &PieItem::itemChange, m_chart.get(), &PieChart::onItemChange);
            }
            for (PieItem* item : m_chart->items())
                item->setValue(0);
        }
        const QImage image = pixelsOf(*m_chart);
        for (double degrees : {10.0, 100.0, 200.0, 300.0})
            EXPECT_EQ(colourAt(image, polar(degrees, 60).x(), polar(degrees, 60).y()), QColor(Qt::gray))
                << withZeroItems << " " << degrees;
        EXPECT_EQ(countOf(image, Qt::white, image.rect()), 0) << withZeroItems;
        EXPECT_EQ(countOf(image, Qt::red, image.rect()), 0) << withZeroItems;
    }
}

// The grey disc of nothing to share out shows the empty text in black in its middle; a pie with a slice, or a chart
// without an empty text, draws no such words.
TEST_F(PaintedPieTest, TheGreyDiscShowsTheEmptyTextInItsMiddle)
{
    const QRect middle(40, 80, 122, 42);
    const auto dark = [](const QImage& image, const QRect& area) {
        int count = 0;
        for (int y = area.top(); y <= area.bottom(); ++y)
            for (int x = area.left(); x <= area.right(); ++x)
                count += qGray(image.pixel(x, y)) < 60 ? 1 : 0;
        return count;
    };
    const QRect inside(40, 40, 122, 122);
    EXPECT_EQ(dark(pixelsOf(*m_chart), inside), 0) << "words without an empty text";
    m_chart->setEmptyText(QStringLiteral("No results"));
    EXPECT_EQ(m_chart->emptyText(), QStringLiteral("No results"));
    QImage image = pixelsOf(*m_chart);
    EXPECT_GT(dark(image, middle), 40) << "no words in the disc's middle";
    EXPECT_EQ(dark(image, inside) - dark(image, middle), 0) << "words outside the middle";
    EXPECT_EQ(colourAt(image, polar(45, 90).x(), polar(45, 90).y()), QColor(Qt::gray));
    // Its left and right halves alike: centred.
    const int left = dark(image, QRect(middle.left(), middle.top(), middle.width() / 2, middle.height()));
    const int right = dark(image, QRect(middle.center().x() + 1, middle.top(), middle.width() / 2, middle.height()));
    EXPECT_NEAR(left, right, (left + right) / 4) << left << " " << right;

    auto* item = new PieItem(Qt::green, QString(), 3);
    m_chart->addItem(item);
    image = pixelsOf(*m_chart);
    EXPECT_EQ(dark(image, inside), 0) << "words over a pie with a slice";
    m_chart->clear();
    EXPECT_GT(dark(pixelsOf(*m_chart), middle), 40) << "no words once the pie is empty again";
}

TEST_F(PaintedPieTest, AWholeDiscHasNoRadiusLine)
{
    struct Case {
        const char* what;
        QVector<double> values;
        QColor disc;
    };
    const std::vector<Case> cases = {
        {"no items: the grey disc", {}, Qt::gray},
        {"items of 0: the grey disc", {0, 0}, Qt::gray},
        {"one item: its colour all round", {5}, Qt::yellow},
        {"one item and one of 0: its colour all round", {5, 0}, Qt::yellow},
        {"one of 0 first", {0, 5}, Qt::cyan},
    };
    const QColor colours[] = {Qt::yellow, Qt::cyan}; // light: an outline is the only dark there
    for (const Case& c : cases) {
        PieChart chart;
        chart.resize(202, 202);
        for (int i = 0; i < c.values.size(); ++i)
            chart.addItem(new PieItem(colours[i], QString(), c.values.at(i)));
        const QImage image = pixelsOf(chart);
        // Along the radius to 3 o'clock, where a full-turn pie strokes its two radii, and straight up.
        for (double degrees : {0.0, 90.0})
            for (int radius = 5; radius <= 90; radius += 5) {
                const QPoint p = polar(degrees, radius);
                EXPECT_EQ(colourAt(image, p.x(), p.y()), c.disc) << c.what << " at " << degrees << " deg, r " << radius;
            }
        EXPECT_EQ(paintedchartstest::countDark(image, QRect(35, 35, 130, 130)), 0) << c.what << ": no line inside";
    }
}

TEST_F(PaintedPieTest, SlicesInTheirColoursTheSelectedOneInTheSelectionColour)
{
    m_chart->addItem(new PieItem(Qt::red, QStringLiteral("OK"), 1));
    m_chart->addItem(new PieItem(Qt::blue, QStringLiteral("NOK"), 3));
    m_chart->addItem(new PieItem(Qt::green, QStringLiteral("zero"), 0));
    QImage image = pixelsOf(*m_chart);
    const QPoint inFirst = polar(20, 80); // the first quarter
    const QPoint inSecond = polar(200, 80); // the other three quarters
    EXPECT_EQ(colourAt(image, inFirst.x(), inFirst.y()), QColor(Qt::red));
    EXPECT_EQ(colourAt(image, inSecond.x(), inSecond.y()), QColor(Qt::blue));
    EXPECT_EQ(countOf(image, Qt::green, image.rect()), 0) << "a value of 0 spans nothing";
    // The labels in white in their boxes (at 45 and 225 degrees on the circle of radius 50), none for 0.
    const QVector<QRect> boxes = PieChartGeometry::labelRects({1, 3, 0}, 4, m_chart->size());
    EXPECT_GT(countOf(image, Qt::white, boxes[0]), 5);
    EXPECT_GT(countOf(image, Qt::white, boxes[1]), 5);
    EXPECT_EQ(countOf(image, Qt::white, image.rect()),
              countOf(image, Qt::white, boxes[0]) + countOf(image, Qt::white, boxes[1]));

    m_chart->setSelectionColor(QColor(255, 200, 0));
    m_chart->onSelectItem(1);
    image = pixelsOf(*m_chart);
    EXPECT_EQ(colourAt(image, inFirst.x(), inFirst.y()), QColor(Qt::red));
    EXPECT_EQ(colourAt(image, inSecond.x(), inSecond.y()), QColor(255, 200, 0));
}

TEST_F(PaintedPieTest, MouseMoveNamesTheSliceUnderThePointer)
{
    m_chart->addItem(new PieItem(Qt::red, QStringLiteral("OK"), 1));
    m_chart->addItem(new PieItem(Qt::blue, QStringLiteral("NOK"), 3));
    m_chart->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(m_chart.get()));
    ASSERT_EQ(m_chart->size(), QSize(202, 202));
    const QImage image = pixelsOf(*m_chart);
    // A pixel of the outlines and of a label.
    QPoint outline;
    QPoint label;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            if (colourAt(image, x, y) == QColor(Qt::black) && outline.isNull())
                outline = QPoint(x, y);
            if (colourAt(image, x, y) == QColor(Qt::white) && label.isNull())
                label = QPoint(x, y);
        }
    ASSERT_FALSE(outline.isNull());
    ASSERT_FALSE(label.isNull());

    QSignalSpy selected(m_chart.get(), &PieChart::itemSelected);
    auto moveTo = [&](const QPoint& pos) {
        QMouseEvent move(QEvent::MouseMove, pos, Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(m_chart.get(), &move);
    };
    struct Case {
        const char* what;
        QPoint pos;
        int index;
    };
    const std::vector<Case> cases = {
        {"the first slice", polar(20, 80), 0}, {"the second slice", polar(200, 80), 1},
        {"an outline", outline, -1},           {"a label", label, -1},
        {"the background", QPoint(2, 2), -1},
    };
    for (const Case& c : cases) {
        selected.clear();
        moveTo(c.pos);
        ASSERT_EQ(selected.size(), 1) << c.what;
        EXPECT_EQ(selected.at(0).at(0).toInt(), c.index) << c.what;
    }
    m_chart->onSelectItem(1);
    selected.clear();
    moveTo(polar(200, 80));
    EXPECT_EQ(selected.size(), 0) << "over the selected slice";
    moveTo(polar(20, 80));
    EXPECT_EQ(selected.size(), 1);
}

} // namespace piecharttest

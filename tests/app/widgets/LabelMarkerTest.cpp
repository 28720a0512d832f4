#include "widgets/LabelMarker.h"
#include "widgets/TextWidgetItem.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QPainter>

#include <qwt_scale_map.h>
#include <qwt_symbol.h>
#include <qwt_text.h>

#include <cmath>

namespace labelmarkertest {

void ensureApplication()
{
    if (!QApplication::instance()) {
        static int argc = 1;
        static char name[] = "label_marker";
        static char* argv[] = {name, nullptr};
        static QApplication* app = new QApplication(argc, argv);
        (void)app;
    }
}

// Remembers the alignment the label was given.
class RecordingMarker : public LabelMarker {
public:
    void drawAlignedLabel(QPainter* painter, const QRectF& canvasRect, const QPointF& pos,
                          Qt::Alignment alignment) const override
    {
        last = alignment;
        LabelMarker::drawAlignedLabel(painter, canvasRect, pos, alignment);
    }
    mutable Qt::Alignment last;
};

// A canvas of 200 x 100 pixels at (50, 40) on a white picture of 300 x 180; plot values are canvas pixels.
class Canvas {
public:
    Canvas() : image(300, 180, QImage::Format_RGB32)
    {
        image.fill(Qt::white);
        xMap.setPaintInterval(rect.left(), rect.right());
        xMap.setScaleInterval(0, rect.width());
        yMap.setPaintInterval(rect.top(), rect.bottom());
        yMap.setScaleInterval(0, rect.height());
    }
    void draw(const LabelMarker& marker)
    {
        QPainter painter(&image);
        marker.draw(&painter, xMap, yMap, rect);
    }
    // Pixels drawn outside the canvas (inside false) or inside it, there leaving out the row skipRow (a canvas
    // value) when it is given.
    int inked(bool inside, int skipRow = -1) const
    {
        int count = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) {
                if (qGray(image.pixel(x, y)) > 160 || rect.contains(x, y) != inside)
                    continue;
                if (skipRow >= 0 && y == static_cast<int>(rect.top()) + skipRow)
                    continue;
                ++count;
            }
        return count;
    }

    const QRectF rect{50, 40, 200, 100};
    QImage image;
    QwtScaleMap xMap;
    QwtScaleMap yMap;
};

QwtText labelText(const QString& text)
{
    QwtText label(text);
    QFont font(QStringLiteral("Sans"));
    font.setPixelSize(12);
    label.setFont(font);
    label.setColor(Qt::black);
    return label;
}

TEST(LabelMarker, LabelStaysInsideTheCanvas)
{
    ensureApplication();
    const struct {
        double x;
        double y;
        Qt::Alignment alignment;
        bool withSymbol;
    } table[] = {
        {100, 50, Qt::AlignRight | Qt::AlignTop, false},   {195, 50, Qt::AlignLeft | Qt::AlignTop, false},
        {100, 3, Qt::AlignRight | Qt::AlignBottom, false}, {190, 5, Qt::AlignLeft | Qt::AlignBottom, true},
        {5, 94, Qt::AlignRight | Qt::AlignTop, true},
    };
    for (const auto& row : table) {
        SCOPED_TRACE(testing::Message() << row.x << "," << row.y);
        RecordingMarker marker;
        marker.setLabel(labelText(QStringLiteral("Peak 12.5 N.m")));
        if (row.withSymbol)
            marker.setSymbol(new QwtSymbol(QwtSymbol::Ellipse, QBrush(Qt::black), QPen(Qt::black), QSize(7, 7)));
        marker.setValue(row.x, row.y);
        Canvas canvas;
        canvas.draw(marker);
        EXPECT_EQ(marker.last, row.alignment);
        EXPECT_GT(canvas.inked(true), 20);
        EXPECT_EQ(canvas.inked(false), 0);
    }
}

// The room a label needs beside its point is its text and its gap from the point: the spacing and half the pen
// without a symbol (3 pixels), half the symbol and the spacing with one (13 pixels for the 20-pixel cross of
// the curve markers).
TEST(LabelMarker, LabelExactlyAsWideAsTheRoomGoesRight)
{
    ensureApplication();
    const QwtText text = labelText(QStringLiteral("Angle"));
    const QSizeF size = text.textSize(text.font());
    const struct {
        int symbolSize;
        int gap;
    } table[] = {{0, 3}, {20, 13}};
    for (const auto& row : table) {
        SCOPED_TRACE(row.symbolSize);
        Canvas canvas;
        RecordingMarker marker;
        marker.setLabel(text);
        if (row.symbolSize > 0)
            marker.setSymbol(new QwtSymbol(QwtSymbol::Cross, QBrush(Qt::black), QPen(Qt::black, 2.0),
                                           QSize(row.symbolSize, row.symbolSize)));
        const int right = static_cast<int>(std::floor(200 - row.gap - size.width()));
        const int top = static_cast<int>(std::ceil(row.gap + size.height()));
        marker.setValue(right, top);
        canvas.draw(marker);
        EXPECT_EQ(marker.last, Qt::AlignRight | Qt::AlignTop);
        marker.setValue(right + 1, top - 1);
        canvas.draw(marker);
        EXPECT_EQ(marker.last, Qt::AlignLeft | Qt::AlignBottom);
        EXPECT_EQ(canvas.inked(false), 0);
    }
}

TEST(LabelMarker, EmptyLabelDrawsOnlyTheLine)
{
    ensureApplication();
    LabelMarker marker;
    marker.setLineStyle(QwtPlotMarker::HLine);
    marker.setLinePen(QPen(Qt::black, 1));
    marker.setValue(100, 30);
    Canvas canvas;
    canvas.draw(marker);
    EXPECT_GE(canvas.inked(true), 190); // the line across the canvas
    EXPECT_EQ(canvas.inked(true, 30), 0);
    EXPECT_EQ(canvas.inked(false), 0);
}

TEST(TextWidgetItem, ComparesDisplayTextsIgnoringCase)
{
    const auto item = [](const char* text) {
        auto* made = new TextWidgetItem;
        made->setText(QLatin1String(text));
        return std::unique_ptr<TextWidgetItem>(made);
    };
    const auto abc = item("abc");
    const auto upper = item("ABC");
    const auto abd = item("aBd");
    EXPECT_TRUE(*abc == *upper);
    EXPECT_FALSE(*abc < *upper);
    EXPECT_FALSE(*abc > *upper);
    EXPECT_TRUE(*upper < *abd);
    EXPECT_TRUE(*abd > *abc);
    EXPECT_FALSE(*abd == *abc);
    EXPECT_EQ(abc->type(), 0);
    // The table's own ordering stays the base comparison (case-sensitive: "ABC" < "abc").
    const QTableWidgetItem& base = *abc;
    EXPECT_TRUE(static_cast<const QTableWidgetItem&>(*upper) < base);
}

} // namespace labelmarkertest

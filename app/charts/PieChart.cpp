#include "charts/PieChart.h"

#include "charts/PieChartGeometry.h"
#include "charts/PieItem.h"

#include <QFont>
#include <QImage>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QResizeEvent>

#include <algorithm>

PieChart::PieChart(QWidget* parent) : QWidget(parent), m_selectionColor(Qt::gray)
{
    setMouseTracking(true);
}

PieChart::~PieChart()
{
    clear();
}

void PieChart::setSelectionColor(QColor selectColor)
{
    m_selectionColor = selectColor;
}

void PieChart::setEmptyText(const QString& text)
{
    m_emptyText = text;
    update();
}

void PieChart::addItem(PieItem* item, bool bRepaint)
{
    if (item == nullptr) {
        return;
    }
    if (!m_items.contains(item)) {
        m_items.append(item);
        m_total += item->value();
        // An item its creator deletes while the chart still holds it leaves the chart, so that the chart neither
        // paints nor deletes it again; its value can no longer be read, so the total becomes the sum of the
        // items left.
        connect(item, &QObject::destroyed, this, [this](QObject* gone) {
            const auto held = std::find_if(m_items.begin(), m_items.end(),
                                           [gone](const QObject* candidate) { return candidate == gone; });
            if (held == m_items.end()) {
                return;
            }
            m_items.erase(held);
            m_total = 0.0;
            for (const PieItem* left : qAsConst(m_items)) {
                m_total += left->value();
            }
            update();
        });
    }
    connect(item, &PieItem::onItemLabelChange, this, qOverload<>(&QWidget::repaint));
    if (bRepaint) {
        repaint();
    }
}

void PieChart::rmItem(PieItem* item, bool bRepaint)
{
    if (item == nullptr || !m_items.contains(item)) {
        return;
    }
    m_total -= item->value();
    m_items.removeOne(item);
    if (bRepaint) {
        repaint();
    }
}

void PieChart::onItemChange(double oldValue)
{
    auto* item = qobject_cast<PieItem*>(sender());
    if (item == nullptr || !m_items.contains(item)) {
        return;
    }
    m_total = m_total - oldValue + item->value();
    repaint();
}

void PieChart::onSelectItem(PieItem* item)
{
    m_selectedIndex = item == nullptr ? -1 : m_items.indexOf(item);
    repaint();
}

void PieChart::onSelectItem(int index)
{
    m_selectedIndex = index;
    repaint();
}

void PieChart::clear()
{
    m_total = 0.0;
    const QList<PieItem*> items = m_items;
    m_items.clear();
    for (PieItem* item : items) {
        delete item;
    }
    repaint();
}

void PieChart::mouseMoveEvent(QMouseEvent* event)
{
    QWidget::mouseMoveEvent(event);
    selectItemAt(event->pos());
}

void PieChart::selectItemAt(const QPoint& pos)
{
    const QImage pixel = grab(QRect(pos, pos)).toImage();
    if (pixel.isNull()) {
        return;
    }
    QVector<QColor> colors;
    colors.reserve(m_items.size());
    for (const PieItem* item : m_items) {
        colors.append(item->color());
    }
    const std::optional<int> index = PieChartGeometry::indexAt(pixel.pixelColor(0, 0), m_selectionColor, colors);
    if (index) {
        emit itemSelected(*index);
    }
}

void PieChart::paintEvent(QPaintEvent* /*event*/)
{
    QPainter painter(this);
    painter.setBackgroundMode(Qt::TransparentMode);
    const QRectF rect = PieChartGeometry::pieRect(size());
    QVector<double> values;
    values.reserve(m_items.size());
    for (const PieItem* item : m_items) {
        values.append(item->value());
    }
    const QVector<PieChartGeometry::Slice> slices = PieChartGeometry::slices(values, m_total);
    // A whole disc is an ellipse: a pie of a full turn would also stroke its two radii, a line from the centre
    // to 3 o'clock that stands for no boundary between slices. The grey disc also stands for values that are
    // all 0 while the total, kept by adding and taking away the changes, is left a rounding error away from 0.
    if (std::none_of(slices.begin(), slices.end(),
                     [](const PieChartGeometry::Slice& slice) { return slice.span > 0; })) {
        painter.setBrush(QBrush(Qt::gray, Qt::SolidPattern));
        painter.drawEllipse(rect);
        if (!m_emptyText.isEmpty()) {
            painter.setPen(QPen(QColor(Qt::black)));
            painter.setFont(font());
            painter.drawText(rect, Qt::AlignCenter | Qt::TextWordWrap, m_emptyText);
        }
        return;
    }
    QFont font = painter.font();
    font.setWeight(QFont::Bold);
    font.setPixelSize(12);
    painter.setFont(font);

    for (int i = 0; i < slices.size(); ++i) {
        const QColor fill = i == m_selectedIndex ? m_selectionColor : m_items.at(i)->color();
        painter.setBrush(QBrush(fill, Qt::SolidPattern));
        if (slices[i].span <= 0) {
            continue; // nothing to fill, and no radius to stroke
        }
        if (slices[i].span >= PieChartGeometry::kFullTurn) {
            painter.drawEllipse(rect);
        } else {
            painter.drawPie(rect, slices[i].start, slices[i].span);
        }
    }

    painter.setPen(QPen(QColor(Qt::white)));
    const QVector<QRect> labels = PieChartGeometry::labelRects(values, m_total, size());
    for (int i = 0; i < labels.size(); ++i) {
        if (!labels[i].isNull()) {
            painter.drawText(labels[i], Qt::AlignCenter, m_items.at(i)->label());
        }
    }
}

void PieChart::resizeEvent(QResizeEvent* event)
{
    const QRect fitted = PieChartGeometry::squareFit(QRect(pos(), event->size()));
    if (fitted.size() != event->size()) {
        resize(fitted.size());
        move(fitted.topLeft());
    }
    QWidget::resizeEvent(event);
}

#include "moc_PieChart.cpp"

/*
 * Paints a colour square and a text, with a fill behind them while selected. Each visual setter
 * stores its value and repaints at once, and paintEvent draws from the stored values with
 * rectangles computed from the current size. Item colour and text also emit a signal, even when
 * the new value equals the old one.
 */
#include "charts/LegendLabel.h"

#include "charts/LegendLabelGeometry.h"

#include <QPainter>

LegendLabel::LegendLabel(QWidget* parent) : QWidget(parent), m_itemColor(0, 0, 0, 255), m_text(QStringLiteral("label"))
{
}

void LegendLabel::setItemColor(QColor newColor)
{
    m_itemColor = newColor;
    repaint();
    // Emitted after storing and repainting, so a receiver that reads the label back gets the new
    // colour.
    emit colorChanged(newColor);
}

void LegendLabel::setItemSelectionColor(QColor newColor)
{
    m_selectionColor = newColor;
    repaint();
}

void LegendLabel::setItemText(QString text)
{
    m_text = text;
    repaint();
    emit textChanged(text);
}

void LegendLabel::setSelected(bool bSelect)
{
    m_selected = bSelect;
    repaint();
}

void LegendLabel::paintEvent(QPaintEvent* /*event*/)
{
    QPainter painter(this);
    if (m_selected) {
        // The fill goes first to lie under the square and the text; save and restore keep its
        // missing pen from removing the square's outline.
        painter.save();
        painter.setPen(Qt::NoPen);
        painter.setBrush(QBrush(m_selectionColor, Qt::SolidPattern));
        painter.drawRect(LegendLabelGeometry::selectionRect(size()));
        painter.restore();
    }
    // A stroked rectangle covers its width and height plus the pen's pixel: draw it one pixel smaller so that
    // it covers exactly the square.
    painter.setBrush(QBrush(m_itemColor, Qt::SolidPattern));
    painter.drawRect(LegendLabelGeometry::squareRect(size()).adjusted(0, 0, -1, -1));
    // Set only after the square, so the selection's white does not reach its outline.
    painter.setPen(m_selected ? Qt::white : Qt::black);
    painter.setFont(font());
    painter.drawText(LegendLabelGeometry::textRect(size()), Qt::AlignLeft | Qt::AlignVCenter, m_text);
}

#include "moc_LegendLabel.cpp"

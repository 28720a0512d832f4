/*
 * Stores the new state before emitting, so a slot that reads the item sees it already changed;
 * setting an equal value emits too.
 */
#include "charts/PieItem.h"

PieItem::PieItem(const QColor& color, const QString& label, const double& value)
    : QObject(nullptr), m_color(color), m_label(label), m_value(value)
{
}

void PieItem::setColor(QColor itemColor)
{
    m_color = itemColor;
    emit itemChange(m_value);
}

void PieItem::setLabel(QString itemLabel)
{
    m_label = itemLabel;
    emit onItemLabelChange();
}

void PieItem::setValue(double itemValue)
{
    const double oldValue = m_value;
    m_value = itemValue;
    emit itemChange(oldValue);
}

#include "moc_PieItem.cpp"

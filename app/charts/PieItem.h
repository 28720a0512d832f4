// PieItem: one slice of a PieChart: its fill colour (also the key by which the chart finds the slice under the
// pointer), the label drawn on it and its size in the caller's unit. Created without a parent; a chart that holds
// it deletes it when cleared or destroyed.
// GUI thread only.
#pragma once

#include <QColor>
#include <QObject>
#include <QString>

class PieItem : public QObject {
    Q_OBJECT
public:
    PieItem(const QColor& color, const QString& label, const double& value);

    QColor color() const { return m_color; }
    QString label() const { return m_label; }
    double value() const { return m_value; }

signals:
    // The value or the colour changed; oldValue is the value before the change (the current one for a colour).
    void itemChange(double oldValue);
    void onItemLabelChange();

public slots:
    void setColor(QColor itemColor);
    void setLabel(QString itemLabel);
    void setValue(double itemValue);

private:
    QColor m_color;
    QString m_label;
    double m_value;
};

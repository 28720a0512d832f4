// LegendLabel: a hand-painted legend entry: a square of the item colour, then the text in black; while selected
// the whole entry is filled with the selection colour and the text is white. It keeps a value for its owner
// (itemData), which neither repaints nor signals. Geometry in LegendLabelGeometry.
// GUI thread only.
#pragma once

#include <QColor>
#include <QString>
#include <QVariant>
#include <QWidget>

class QPaintEvent;

class LegendLabel : public QWidget {
    Q_OBJECT
    Q_PROPERTY(QColor item_color READ itemColor WRITE setItemColor)
    Q_PROPERTY(QString item_text READ itemText WRITE setItemText)
public:
    explicit LegendLabel(QWidget* parent = nullptr);

    QColor itemColor() const { return m_itemColor; }
    QColor itemSelectionColor() const { return m_selectionColor; }
    QString itemText() const { return m_text; }
    bool isSelected() const { return m_selected; }
    void setItemData(const QVariant& data) { m_data = data; }
    QVariant itemData() const { return m_data; }

signals:
    void colorChanged(QColor newColor);
    void textChanged(QString text);

public slots:
    void setItemColor(QColor newColor);
    void setItemSelectionColor(QColor newColor);
    void setItemText(QString text);
    void setSelected(bool bSelect);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QColor m_itemColor;
    QColor m_selectionColor;
    QString m_text;
    QVariant m_data;
    bool m_selected = false;
};

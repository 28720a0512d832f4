// PieChart: a hand-painted pie of PieItems, the slices in list order from 3 o'clock counter-clockwise, each with
// its label in white; the selected slice in the selection colour. It keeps itself square and centred in the
// geometry it is given. A mouse move names the slice under the pointer by the colour of the pixel there
// (itemSelected, -1 for none), and names nothing over the selection colour. The chart owns the items it holds:
// clear() and the destructor delete them; rmItem gives one back to the caller; one its creator deletes all the
// same leaves the chart (the total then becomes the sum of the items left). It follows label changes by
// itself; whoever adds an item connects its itemChange to onItemChange when value and colour changes shall
// show. With nothing to share out (no slice above 0) it draws one grey disc, and in its middle the empty text when
// one is set. Geometry in PieChartGeometry.
// GUI thread only.
#pragma once

#include <QColor>
#include <QList>
#include <QString>
#include <QWidget>

class PieItem;
class QMouseEvent;
class QPaintEvent;
class QResizeEvent;

class PieChart : public QWidget {
    Q_OBJECT
public:
    explicit PieChart(QWidget* parent = nullptr);
    ~PieChart() override;

    const QList<PieItem*>& items() const { return m_items; }
    double total() const { return m_total; }
    QColor selectionColor() const { return m_selectionColor; }
    int selectedIndex() const { return m_selectedIndex; }
    QString emptyText() const { return m_emptyText; }

signals:
    void itemSelected(int index);

public slots:
    void setSelectionColor(QColor selectColor);
    // The words the grey disc shows in its middle (in black, in the chart's font); none when empty.
    void setEmptyText(const QString& text);
    void addItem(PieItem* item, bool bRepaint = true);
    void rmItem(PieItem* item, bool bRepaint = true);
    void onItemChange(double oldValue);
    void onSelectItem(PieItem* item);
    void onSelectItem(int index);
    void clear();

protected:
    void mouseMoveEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    // Emits itemSelected for the slice whose colour is under pos, unless it is the selection colour.
    void selectItemAt(const QPoint& pos);

    QList<PieItem*> m_items;
    double m_total = 0.0;
    QColor m_selectionColor;
    QString m_emptyText;
    int m_selectedIndex = -1;
};

// Histogram: a hand-painted bar chart: bars of given colours and integer values standing on a common scale
// (start to end scale over the height above a 20-pixel title band), each with a slanted title above it or, when
// there is no room, in white inside its top; the overall title, elided, in the band at the bottom. The title is
// also the tool tip over the bars, none over the band. It has no axes, grid or signals. The owner may keep
// values of its own in itsNamedValues. Per-index setters and accessors ignore an index without a bar.
// Geometry in HistogramGeometry.
// GUI thread only.
#pragma once

#include <QColor>
#include <QFont>
#include <QList>
#include <QMap>
#include <QString>
#include <QVariant>
#include <QWidget>

class QMouseEvent;
class QPaintEvent;

class Histogram : public QWidget {
    Q_OBJECT
    Q_PROPERTY(QString title READ title WRITE setTitle)
    Q_PROPERTY(int startScale READ startScale WRITE setStartScale)
    Q_PROPERTY(int endScale READ endScale WRITE setEndScale)
    Q_PROPERTY(QFont titleFont READ titleFont WRITE setTitleFont)
public:
    explicit Histogram(QWidget* parent = nullptr);

    QString title() const { return m_title; }
    int startScale() const { return m_startScale; }
    int endScale() const { return m_endScale; }
    QFont titleFont() const { return m_titleFont; }

    // The value of bar index, 0 for an index without a bar.
    int barValue(int index) const;
    // The number of bar titles.
    int barCount() const { return m_barTitles.size(); }
    QString barTitle(int index) const;
    QColor barColor(int index) const;
    // The first bar with that title, -1 when none.
    int indexOfBar(const QString& title) const { return m_barTitles.indexOf(title); }

    // Values the owner keeps with the histogram.
    QMap<QString, QVariant> itsNamedValues;

public slots:
    void setStartScale(int scale);
    void setEndScale(int scale);
    void setTitle(QString title);
    void setBarTitle(int index, QString title);
    void setBaseSize(int index, int size);
    void setBarColor(int index, QColor color);
    void addBar(QString title, int value, QColor color);
    void rmBar(int index);
    void setTitleFont(QFont font);

protected:
    void mouseMoveEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    QString m_title;
    QList<QString> m_barTitles;
    QList<QColor> m_barColors;
    QList<int> m_barValues;
    // Both set by the owner before the first paint; 0 to 100 (a percentage) until then.
    int m_endScale = 100;
    int m_startScale = 0;
    QFont m_titleFont;
};

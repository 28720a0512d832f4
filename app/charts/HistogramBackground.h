// HistogramBackground: the container behind a row of Histograms that paints their percentage scale: evenly
// spaced horizontal lines from the bottom margin (0 %) up to the top margin (100 %), one per percentage step,
// between the left and right margins, optionally with their percentages as labels in the left margin (on a
// HistogramScaleStrip that stays in view when a scroll area moves the background sideways). The setters only
// store: a new value shows at the next paint. Line heights in HistogramBackgroundGeometry.
// GUI thread only.
#pragma once

#include <QWidget>

class HistogramScaleStrip;
class QChildEvent;
class QMoveEvent;
class QPaintEvent;
class QResizeEvent;

class HistogramBackground : public QWidget {
    Q_OBJECT
public:
    explicit HistogramBackground(QWidget* parent = nullptr);

    int topMargin() const { return m_topMargin; }
    int bottomMargin() const { return m_bottomMargin; }
    int leftMargin() const { return m_leftMargin; }
    int rightMargin() const { return m_rightMargin; }
    float percentageScale() const { return m_percentageScale; }
    // Whether each line carries its percentage as a label in the left margin (off until set).
    bool scaleLabelsShown() const { return m_bScaleLabelsShown; }

public slots:
    void setTopMargin(int margin);
    void setBottomMargin(int margin);
    void setLeftMargin(int margin);
    void setRightMargin(int margin);
    void setPercentageScale(float percentage);
    void setScaleLabelsShown(bool bShown);

protected:
    void paintEvent(QPaintEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void childEvent(QChildEvent* event) override;

private:
    int m_topMargin = 0;
    int m_bottomMargin = 0;
    int m_leftMargin = 0;
    int m_rightMargin = 0;
    float m_percentageScale = 10.0f;
    bool m_bScaleLabelsShown = false;
    // Child; shown while the labels are.
    HistogramScaleStrip* m_pScaleStrip = nullptr;
};

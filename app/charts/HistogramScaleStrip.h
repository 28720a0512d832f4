// HistogramScaleStrip: the percentage labels of a HistogramBackground's lines, on an opaque strip as wide as the
// background's left margin. The strip stays at the left edge of the part of the background in view and above the
// histograms, so that a scroll area that moves the histograms sideways leaves the scale readable.
// GUI thread only.
#pragma once

#include <QWidget>

class HistogramBackground;
class QPaintEvent;

class HistogramScaleStrip : public QWidget {
    Q_OBJECT
public:
    explicit HistogramScaleStrip(HistogramBackground* background);

    // Puts the strip on the left edge of the background's part in view (its whole height, the left margin wide)
    // and above the background's other children.
    void follow();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    HistogramBackground* m_pBackground;
};

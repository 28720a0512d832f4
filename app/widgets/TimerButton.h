// TimerButton: a push button that emits tick() again and again while it is held down: pressing starts its time
// line, every frame change is one tick, the time line starts over when it ends, releasing stops it.
// Loop thread only.
#pragma once

#include <QPushButton>
#include <QTimeLine>

class TimerButton : public QPushButton {
    Q_OBJECT

public:
    explicit TimerButton(QWidget* parent = nullptr);

    void setFrameRange(int n);
    void setDuration(int ms);
    const QTimeLine& timeLine() const { return m_timeLine; }

signals:
    void tick();

public slots:
    void desactive();
    void active();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    QTimeLine m_timeLine;
};

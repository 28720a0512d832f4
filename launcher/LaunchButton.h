// LaunchButton: the bar's push button whose icon grows on hover and shrinks while pressed. GUI thread only.
#pragma once

#include <QPropertyAnimation>
#include <QPushButton>

class LaunchButton : public QPushButton {
    Q_OBJECT
public:
    explicit LaunchButton(QWidget* parent = nullptr);
    ~LaunchButton() override;

    // The animation of the icon size, reused for every pointer event.
    const QPropertyAnimation& iconAnimation() const { return animation; }

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void enterEvent(QEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    void animate(const QSize& from, const QSize& to);

    QPropertyAnimation animation;
};

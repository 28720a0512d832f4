// LaunchButton: the bar's push button whose icon grows on hover and shrinks while pressed; a disabled button keeps
// its icon's size. GUI thread only.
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
    // Back to the resting icon unless the pointer is over the enabled button: a popup that held the pointer
    // while it left kept the leave from the button.
    void settle();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void enterEvent(QEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    void animate(const QSize& from, const QSize& to);

    QPropertyAnimation animation;
};

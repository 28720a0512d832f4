// myLabelDisplayInfo: a label that shows a message for a time chosen by a display type and then hides itself:
// type 2 for 1.5 s, 3 for 4 s, 4 for 10 s; any other type until hideDisplay() or the next display().
// Word-wrapped, it asks for the width of its text on one line and, narrower, for the lines the text takes there.
// GUI thread only.
#pragma once

#include <QLabel>

class QTimer;

class myLabelDisplayInfo : public QLabel {
    Q_OBJECT

public:
    explicit myLabelDisplayInfo(QWidget* parent = nullptr);
    ~myLabelDisplayInfo() override;

    // How long a display type shows its message, in ms; 0 for the types that stay until hidden.
    static int displayTime(int iDisplayInfoType);
    const QTimer* timer() const { return itsTimer; }
    QSize sizeHint() const override;

public slots:
    void display(QString sText, int iDisplayInfoType);
    void display(QString sText, QString strStyleSheet, int iDisplayInfoType);
    void hideDisplay();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void fitHeight();
    int textHeight(int width) const;

    QTimer* itsTimer;
};

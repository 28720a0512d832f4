// MyDockWidget: a dock widget that reports its closing with closed(false) and ignores a double click on its
// title bar (which would dock or float it).
// GUI thread only.
#pragma once

#include <QDockWidget>

class QEvent;

class MyDockWidget : public QDockWidget {
    Q_OBJECT

public:
    explicit MyDockWidget(QWidget* parent = nullptr);

signals:
    void closed(bool);

protected:
    bool event(QEvent* event) override;
};

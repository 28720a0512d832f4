// FramelessDialog: a dialog window without a frame of the window manager (the program's wait and progress
// dialogs), drawn on an opaque background of its own with a thin border, so that any desktop shows it, with or
// without a compositor: a translucent window's transparent pixels are black on a desktop without one, and a
// black text on them is not seen at all.
// Loop thread only.
#pragma once

#include <QDialog>

class FramelessDialog : public QDialog {
    Q_OBJECT

public:
    // The window type (Qt::Dialog, Qt::Tool) is given the frameless hint.
    FramelessDialog(QWidget* parent, Qt::WindowType type);

protected:
    void paintEvent(QPaintEvent* event) override;
};

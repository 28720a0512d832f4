// ViewInstance: an empty main window (a plain central widget and a status bar).
// Loop thread only.
#pragma once

#include <QMainWindow>

class ViewInstance : public QMainWindow {
    Q_OBJECT

public:
    explicit ViewInstance(QWidget* parent = nullptr);
};

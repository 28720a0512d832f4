#include "resultwindows/ResultCurveWindow.h"

ResultCurveWindow::ResultCurveWindow(ControllersTree* tree, QWidget* parent) : ResultsWindow(2, tree, parent) {}

#include "resultwindows/ResultReportWindow.h"

ResultReportWindow::ResultReportWindow(ControllersTree* tree, QWidget* parent) : ResultsWindow(4, tree, parent) {}

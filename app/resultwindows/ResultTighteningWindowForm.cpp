#include "resultwindows/ResultTighteningWindowForm.h"

#include <QWidget>

void ResultTighteningWindowForm::setupUi(QMainWindow* window)
{
    pageResults = new QWidget();
    setupCommon(window,
                {"ResultTighteningWindow", QSize(800, 600), 360, Qt::LeftDockWidgetArea | Qt::RightDockWidgetArea,
                 true, QSize(150, 509)},
                pageResults);
}

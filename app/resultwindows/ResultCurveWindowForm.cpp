#include "resultwindows/ResultCurveWindowForm.h"

#include <QWidget>

void ResultCurveWindowForm::setupUi(QMainWindow* window)
{
    pageResults = new QWidget();
    setupCommon(window,
                {"ResultCurveWindow", QSize(800, 600), 360, Qt::LeftDockWidgetArea | Qt::RightDockWidgetArea,
                 true, QSize(150, 509)},
                pageResults);
}

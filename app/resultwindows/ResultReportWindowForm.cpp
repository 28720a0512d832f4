#include "resultwindows/ResultReportWindowForm.h"

#include <QWidget>

void ResultReportWindowForm::setupUi(QMainWindow* window)
{
    pageResults = new QWidget();
    setupCommon(window,
                {"ResultReportWindow", QSize(686, 515), 400, Qt::LeftDockWidgetArea, false, QSize(150, 447)},
                pageResults);
}

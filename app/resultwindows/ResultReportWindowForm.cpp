#include "resultwindows/ResultReportWindowForm.h"

#include <QCoreApplication>
#include <QWidget>

ResultWindowForm::Texts ResultReportWindowForm::texts(bool translated)
{
    const auto t = [translated](const char* key) {
        return translated ? QCoreApplication::translate("ResultReportWindow", key) : QString::fromLatin1(key);
    };
    return {t("MainWindow"),      t("DCT_MOT_FACTORY"), t("toolBxMenu"), t("dialogWidget"),
            t("DCT_MOT_FACTORY"), QString(), t("DCT_MOT_FILTER")};
}

void ResultReportWindowForm::setupUi(QMainWindow* window)
{
    pageResults = new QWidget();
    setupCommon(window, {"ResultReportWindow", QSize(686, 515), 400, Qt::LeftDockWidgetArea, false, QSize(150, 447)}, pageResults, texts(false),
                texts(true));
}

void ResultReportWindowForm::retranslateUi(QMainWindow* window)
{
    retranslateCommon(window, texts(true));
}

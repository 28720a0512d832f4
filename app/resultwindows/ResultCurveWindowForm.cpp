/*
 * Supplies the curve window's sizes, dock areas and text keys to the shared form builder, and
 * creates the curve result panel before that builder needs it.
 */
#include "resultwindows/ResultCurveWindowForm.h"

#include "resultwindows/CurveResultPanel.h"

#include <QCoreApplication>

ResultWindowForm::Texts ResultCurveWindowForm::texts(bool translated)
{
    // Without translation the key itself comes back, so "DCT_MOT_FILTER" stays "DCT_MOT_FILTER";
    // otherwise it is looked up in the context "ResultCurveWindow".
    const auto t = [translated](const char* key) {
        return translated ? QCoreApplication::translate("ResultCurveWindow", key) : QString::fromLatin1(key);
    };
    return {t("MainWindow"),      t("DCT_MOT_FACTORY"), t("toolBxMenu"),    t("dialogWidget"),
            t("DCT_MOT_FACTORY"), t("DCT_MOT_PROFILE"), t("DCT_MOT_FILTER")};
}

void ResultCurveWindowForm::setupUi(QMainWindow* window)
{
    pageResults = new CurveResultPanel();
    setupCommon(window,
                {"ResultCurveWindow", QSize(800, 600), 360, Qt::LeftDockWidgetArea | Qt::RightDockWidgetArea, true,
                 QSize(150, 509)},
                pageResults, texts(false), texts(true));
}

void ResultCurveWindowForm::retranslateUi(QMainWindow* window)
{
    retranslateCommon(window, texts(true));
}

/*
 * Supplies the tightening window's sizes, dock areas and text keys to the shared form builder, and
 * creates the results panel before that builder needs it.
 */
#include "resultwindows/ResultTighteningWindowForm.h"

#include <QCoreApplication>
#include "resultwindows/ResultsPanel.h"

ResultWindowForm::Texts ResultTighteningWindowForm::texts(bool translated)
{
    // Without translation the key itself comes back, so "DCT_MOT_PROFILE" stays as it is;
    // otherwise it is looked up in the context "ResultTighteningWindow".
    const auto t = [translated](const char* key) {
        return translated ? QCoreApplication::translate("ResultTighteningWindow", key) : QString::fromLatin1(key);
    };
    return {t("MainWindow"),      t("DCT_MOT_FACTORY"), t("toolBxMenu"),    t("dialogWidget"),
            t("DCT_MOT_FACTORY"), t("DCT_MOT_PROFILE"), t("DCT_MOT_FILTER")};
}

void ResultTighteningWindowForm::setupUi(QMainWindow* window)
{
    pageResults = new ResultsPanel();
    setupCommon(window,
                {"ResultTighteningWindow", QSize(800, 600), 360, Qt::LeftDockWidgetArea | Qt::RightDockWidgetArea, true,
                 QSize(150, 509)},
                pageResults, texts(false), texts(true));
}

void ResultTighteningWindowForm::retranslateUi(QMainWindow* window)
{
    retranslateCommon(window, texts(true));
}

#include "filtermenus/TrendFilterForm.h"
#include "filtermenus/FilterApplyOnBox.h"

#include "widgets/SharedIcons.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QGroupBox>
#include <QIcon>
#include <QRadioButton>
#include <QVBoxLayout>
#include <QWidget>

namespace {

QCheckBox* trendFormBox(QWidget* menu, QVBoxLayout* layout, const char* name, const char* icon)
{
    auto* box = new QCheckBox(menu);
    box->setObjectName(QLatin1String(name));
    box->setIcon(SharedIcons::icon(QLatin1String(icon)));
    layout->addWidget(box);
    return box;
}

} // namespace

void TrendFilterForm::setupUi(QWidget* menu)
{
    if (menu->objectName().isEmpty())
        menu->setObjectName(QStringLiteral("TrendFilter"));
    menu->resize(242, 227);

    verticalLayout = new QVBoxLayout(menu);
    verticalLayout->setObjectName(QStringLiteral("verticalLayout"));
    cbxOK = trendFormBox(menu, verticalLayout, "cbxOK", ":/img/icones/trendOK.png");
    cbxLow = trendFormBox(menu, verticalLayout, "cbxLow", ":/img/icones/trendLow.png");
    cbxHigh = trendFormBox(menu, verticalLayout, "cbxHigh", ":/img/icones/trendHigh.png");
    cbxAbort = trendFormBox(menu, verticalLayout, "cbxAbort", ":/img/icones/trendAbort.png");
    cbxUndef = trendFormBox(menu, verticalLayout, "cbxUndef", ":/img/icones/trendUnknown.png");

    gbxApply = FilterApplyOnBox::build(menu, "verticalLayout_2", verticalLayout_2, rbtnStep, rBtnTool);
    verticalLayout->addWidget(gbxApply);

    retranslateUi(menu);
}

void TrendFilterForm::retranslateUi(QWidget* menu)
{
    menu->setWindowTitle(QCoreApplication::translate("TrendFilter", "Form"));
    cbxOK->setText(QCoreApplication::translate("TrendFilter", "DCT_MOT_TREND_OK"));
    cbxLow->setText(QCoreApplication::translate("TrendFilter", "DCT_MOT_LOW"));
    cbxHigh->setText(QCoreApplication::translate("TrendFilter", "DCT_MOT_HIGH"));
    cbxAbort->setText(QCoreApplication::translate("TrendFilter", "DCT_MOT_ABORT"));
    cbxUndef->setText(QCoreApplication::translate("TrendFilter", "DCT_MOT_UNDEFINED"));
    gbxApply->setTitle(QCoreApplication::translate("TrendFilter", "DCT_MOT_APPLY_ON"));
    rbtnStep->setText(QCoreApplication::translate("TrendFilter", "DCT_MOT_STEP"));
    rBtnTool->setText(QCoreApplication::translate("TrendFilter", "DCT_MOT_TOOL"));
}

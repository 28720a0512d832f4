/*
 * Builds the trend form on a given widget: the inherited build() sets up the frame, then five
 * check boxes with icons and the step/tool group are stacked in wdgContainer. A local helper
 * creates each box without text, and retranslateUi fills in all texts at the end and again on a
 * language change. Ticks and signals are left to FilterConfigTrend.
 */
#include "filtermenus/FilterConfigTrendForm.h"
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

// Creates one box, owned by its parent, and appends it to the layout, so the order of the calls is
// the order on screen. The name and icon path are read as Latin-1.
QCheckBox* filterConfigTrendBox(QWidget* parent, QVBoxLayout* layout, const char* name, const char* icon)
{
    auto* box = new QCheckBox(parent);
    box->setObjectName(QLatin1String(name));
    box->setIcon(SharedIcons::icon(QLatin1String(icon)));
    layout->addWidget(box);
    return box;
}

} // namespace

void FilterConfigTrendForm::setupUi(QWidget* widget)
{
    if (widget->objectName().isEmpty())
        widget->setObjectName(QStringLiteral("FilterConfigTrend"));
    widget->resize(275, 262);

    build(widget, {"verticalLayout", 0, 0}, {"verticalLayout_3", 1, 1}, true);

    verticalLayout_2 = new QVBoxLayout(wdgContainer);
    verticalLayout_2->setObjectName(QStringLiteral("verticalLayout_2"));
    // This order is for display only and differs from the bit order of the mask; FilterConfigTrend
    // reaches the boxes through their members, not their position.
    cbxOK = filterConfigTrendBox(wdgContainer, verticalLayout_2, "cbxOK", ":/img/icones/trendOK.png");
    cbxLow = filterConfigTrendBox(wdgContainer, verticalLayout_2, "cbxLow", ":/img/icones/trendLow.png");
    cbxHigh = filterConfigTrendBox(wdgContainer, verticalLayout_2, "cbxHigh", ":/img/icones/trendHigh.png");
    cbxAbort = filterConfigTrendBox(wdgContainer, verticalLayout_2, "cbxAbort", ":/img/icones/trendAbort.png");
    cbxUndef = filterConfigTrendBox(wdgContainer, verticalLayout_2, "cbxUndef", ":/img/icones/trendUnknown.png");

    // The group builder also sets the layout and both radio button pointers, which retranslateUi
    // needs.
    gbxApply = FilterApplyOnBox::build(wdgContainer, "verticalLayout_4", verticalLayout_4, rbtnStep, rBtnTool);
    verticalLayout_2->addWidget(gbxApply);

    retranslateUi(widget);
}

// Requires setupUi to have run, since it dereferences every box and button. Check states are not
// touched, so a language change keeps the user's choice.
void FilterConfigTrendForm::retranslateUi(QWidget* widget)
{
    widget->setWindowTitle(QCoreApplication::translate("FilterConfigTrend", "Form"));
    retranslate("FilterConfigTrend");
    cbxOK->setText(QCoreApplication::translate("FilterConfigTrend", "DCT_MOT_TREND_OK"));
    cbxLow->setText(QCoreApplication::translate("FilterConfigTrend", "DCT_MOT_LOW"));
    cbxHigh->setText(QCoreApplication::translate("FilterConfigTrend", "DCT_MOT_HIGH"));
    cbxAbort->setText(QCoreApplication::translate("FilterConfigTrend", "DCT_MOT_ABORT"));
    cbxUndef->setText(QCoreApplication::translate("FilterConfigTrend", "DCT_MOT_UNDEFINED"));
    gbxApply->setTitle(QCoreApplication::translate("FilterConfigTrend", "DCT_MOT_APPLY_ON"));
    rbtnStep->setText(QCoreApplication::translate("FilterConfigTrend", "DCT_MOT_STEP"));
    rBtnTool->setText(QCoreApplication::translate("FilterConfigTrend", "DCT_MOT_TOOL"));
}

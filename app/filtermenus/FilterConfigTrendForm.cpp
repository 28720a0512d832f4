#include "filtermenus/FilterConfigTrendForm.h"

#include "filtermenus/GroupBar.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QGroupBox>
#include <QIcon>
#include <QRadioButton>
#include <QSizePolicy>
#include <QVBoxLayout>
#include <QWidget>

namespace {

QCheckBox* filterConfigTrendBox(QWidget* parent, QVBoxLayout* layout, const char* name, const char* icon)
{
    auto* box = new QCheckBox(parent);
    box->setObjectName(QLatin1String(name));
    box->setIcon(QIcon(QLatin1String(icon)));
    layout->addWidget(box);
    return box;
}

} // namespace

void FilterConfigTrendForm::setupUi(QWidget* widget)
{
    if (widget->objectName().isEmpty())
        widget->setObjectName(QStringLiteral("FilterConfigTrend"));
    widget->resize(275, 262);

    verticalLayout = new QVBoxLayout(widget);
    verticalLayout->setObjectName(QStringLiteral("verticalLayout"));
    verticalLayout->setSpacing(0);
    verticalLayout->setContentsMargins(0, 0, 0, 0);

    groupBox = new QGroupBox(widget);
    groupBox->setObjectName(QStringLiteral("groupBox"));
    verticalLayout_3 = new QVBoxLayout(groupBox);
    verticalLayout_3->setObjectName(QStringLiteral("verticalLayout_3"));
    verticalLayout_3->setSpacing(1);
    verticalLayout_3->setContentsMargins(1, 1, 1, 1);

    groupBar = new GroupBar(groupBox);
    groupBar->setObjectName(QStringLiteral("groupBar"));
    QSizePolicy barPolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    barPolicy.setHeightForWidth(groupBar->sizePolicy().hasHeightForWidth());
    groupBar->setSizePolicy(barPolicy);
    groupBar->setMinimumSize(0, 30);
    groupBar->setMaximumSize(16777215, 30);
    verticalLayout_3->addWidget(groupBar);

    wdgContainer = new QWidget(groupBox);
    wdgContainer->setObjectName(QStringLiteral("wdgContainer"));
    QSizePolicy containerPolicy(QSizePolicy::Preferred, QSizePolicy::Minimum);
    containerPolicy.setHeightForWidth(wdgContainer->sizePolicy().hasHeightForWidth());
    wdgContainer->setSizePolicy(containerPolicy);
    verticalLayout_2 = new QVBoxLayout(wdgContainer);
    verticalLayout_2->setObjectName(QStringLiteral("verticalLayout_2"));
    cbxOK = filterConfigTrendBox(wdgContainer, verticalLayout_2, "cbxOK", ":/img/icones/trendOK.png");
    cbxLow = filterConfigTrendBox(wdgContainer, verticalLayout_2, "cbxLow", ":/img/icones/trendLow.png");
    cbxHigh = filterConfigTrendBox(wdgContainer, verticalLayout_2, "cbxHigh", ":/img/icones/trendHigh.png");
    cbxAbort = filterConfigTrendBox(wdgContainer, verticalLayout_2, "cbxAbort", ":/img/icones/trendAbort.png");
    cbxUndef = filterConfigTrendBox(wdgContainer, verticalLayout_2, "cbxUndef", ":/img/icones/trendUnknown.png");

    gbxApply = new QGroupBox(wdgContainer);
    gbxApply->setObjectName(QStringLiteral("gbxApply"));
    verticalLayout_4 = new QVBoxLayout(gbxApply);
    verticalLayout_4->setObjectName(QStringLiteral("verticalLayout_4"));
    rbtnStep = new QRadioButton(gbxApply);
    rbtnStep->setObjectName(QStringLiteral("rbtnStep"));
    rbtnStep->setIcon(QIcon(QStringLiteral(":/img/icones/step.png")));
    rbtnStep->setChecked(true);
    verticalLayout_4->addWidget(rbtnStep);
    rBtnTool = new QRadioButton(gbxApply);
    rBtnTool->setObjectName(QStringLiteral("rBtnTool"));
    rBtnTool->setIcon(QIcon(QStringLiteral(":/img/icones/spindle.png")));
    verticalLayout_4->addWidget(rBtnTool);
    verticalLayout_2->addWidget(gbxApply);

    verticalLayout_3->addWidget(wdgContainer);
    verticalLayout->addWidget(groupBox);

    retranslateUi(widget);
}

void FilterConfigTrendForm::retranslateUi(QWidget* widget)
{
    widget->setWindowTitle(QCoreApplication::translate("FilterConfigTrend", "Form"));
    groupBox->setTitle(QString());
    groupBox->setProperty("gbxType", QVariant(QCoreApplication::translate("FilterConfigTrend", "gradient")));
    cbxOK->setText(QCoreApplication::translate("FilterConfigTrend", "DCT_MOT_TREND_OK"));
    cbxLow->setText(QCoreApplication::translate("FilterConfigTrend", "DCT_MOT_LOW"));
    cbxHigh->setText(QCoreApplication::translate("FilterConfigTrend", "DCT_MOT_HIGH"));
    cbxAbort->setText(QCoreApplication::translate("FilterConfigTrend", "DCT_MOT_ABORT"));
    cbxUndef->setText(QCoreApplication::translate("FilterConfigTrend", "DCT_MOT_UNDEFINED"));
    gbxApply->setTitle(QCoreApplication::translate("FilterConfigTrend", "DCT_MOT_APPLY_ON"));
    rbtnStep->setText(QCoreApplication::translate("FilterConfigTrend", "DCT_MOT_STEP"));
    rBtnTool->setText(QCoreApplication::translate("FilterConfigTrend", "DCT_MOT_TOOL"));
}

#include "filtermenus/FilterStopSrcForm.h"
#include "filtermenus/FilterApplyRow.h"

#include "widgets/SharedIcons.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QIcon>
#include <QPushButton>
#include <QRadioButton>
#include <QSpacerItem>
#include <QVBoxLayout>
#include <QWidget>

void FilterStopSrcForm::setupUi(QWidget* menu)
{
    if (menu->objectName().isEmpty())
        menu->setObjectName(QStringLiteral("FilterStopSrc"));
    menu->resize(252, 149);
    verticalLayout = new QVBoxLayout(menu);
    verticalLayout->setObjectName(QStringLiteral("verticalLayout"));
    verticalLayout->setContentsMargins(3, 3, 3, 3);

    comboStropSrc = new QComboBox(menu);
    comboStropSrc->setObjectName(QStringLiteral("comboStropSrc"));
    verticalLayout->addWidget(comboStropSrc);

    gbxApply = new QGroupBox(menu);
    gbxApply->setObjectName(QStringLiteral("gbxApply"));
    verticalLayout_2 = new QVBoxLayout(gbxApply);
    verticalLayout_2->setObjectName(QStringLiteral("verticalLayout_2"));
    rbtnStep = new QRadioButton(gbxApply);
    rbtnStep->setObjectName(QStringLiteral("rbtnStep"));
    rbtnStep->setIcon(SharedIcons::icon(QStringLiteral(":/img/icones/step.png")));
    rbtnStep->setChecked(true);
    verticalLayout_2->addWidget(rbtnStep);
    rBtnTool = new QRadioButton(gbxApply);
    rBtnTool->setObjectName(QStringLiteral("rBtnTool"));
    rBtnTool->setIcon(SharedIcons::icon(QStringLiteral(":/img/icones/spindle.png")));
    verticalLayout_2->addWidget(rBtnTool);
    verticalLayout->addWidget(gbxApply);

    horizontalLayout = FilterApplyRow::build(menu, "horizontalLayout", pBtnApply, pBtnReset, horizontalSpacer);
    verticalLayout->addLayout(horizontalLayout);

    retranslateUi(menu);
}

void FilterStopSrcForm::retranslateUi(QWidget* menu)
{
    menu->setWindowTitle(QCoreApplication::translate("FilterStopSrc", "Form"));
    gbxApply->setTitle(QCoreApplication::translate("FilterStopSrc", "DCT_MOT_APPLY_ON"));
    rbtnStep->setText(QCoreApplication::translate("FilterStopSrc", "DCT_MOT_STEP"));
    rBtnTool->setText(QCoreApplication::translate("FilterStopSrc", "DCT_MOT_TOOL"));
    pBtnApply->setText(QCoreApplication::translate("FilterStopSrc", "DCT_MOT_APPLY"));
    pBtnReset->setText(QCoreApplication::translate("FilterStopSrc", "DCT_MOT_CANCEL"));
}

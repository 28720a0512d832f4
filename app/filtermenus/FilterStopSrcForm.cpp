/*
 * Stacks the combo box, the apply-on group and the button row in one column and then sets the
 * texts. The group and the row come from separate builders, which also hand back the widgets
 * inside them through the form's pointers.
 */
#include "filtermenus/FilterStopSrcForm.h"
#include "filtermenus/FilterApplyOnBox.h"
#include "filtermenus/FilterApplyRow.h"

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
    // The list stays empty here; the menu adds the stop sources once setupUi has returned.
    verticalLayout->addWidget(comboStropSrc);

    // Sets rbtnStep and rBtnTool besides returning the group; retranslateUi and the menu's
    // connections need both.
    gbxApply = FilterApplyOnBox::build(menu, "verticalLayout_2", verticalLayout_2, rbtnStep, rBtnTool);
    verticalLayout->addWidget(gbxApply);

    horizontalLayout = FilterApplyRow::build(menu, "horizontalLayout", pBtnApply, pBtnReset, horizontalSpacer);
    verticalLayout->addLayout(horizontalLayout);

    // Runs after both builders because it uses the widgets they create.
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

/*
 * Builds the stop-source form on a widget handed in by the caller. The inherited build() runs
 * first, because the combo box and the step/tool group are then placed inside wdgContainer. The
 * texts come last, through retranslateUi, which creates nothing and so can run again whenever the
 * language changes.
 */
#include "filtermenus/FilterConfigStopSrcForm.h"
#include "filtermenus/FilterApplyOnBox.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QGroupBox>
#include <QIcon>
#include <QRadioButton>
#include <QSizePolicy>
#include <QVBoxLayout>
#include <QWidget>

void FilterConfigStopSrcForm::setupUi(QWidget* widget)
{
    // A name the caller has already given the widget is kept.
    if (widget->objectName().isEmpty())
        widget->setObjectName(QStringLiteral("FilterConfigStopSrc"));
    widget->resize(242, 143);
    widget->setMaximumSize(16777215, 16777215);
    build(widget, {"verticalLayout_3", 0, 0}, {"verticalLayout", 1, 1}, true);

    verticalLayout_2 = new QVBoxLayout(wdgContainer);
    verticalLayout_2->setObjectName(QStringLiteral("verticalLayout_2"));
    verticalLayout_2->setSpacing(3);
    verticalLayout_2->setContentsMargins(0, 0, 0, 0);
    // The list stays empty here: this form adds no items, and retranslateUi sets no item texts.
    cBoStropSrc = new QComboBox(wdgContainer);
    cBoStropSrc->setObjectName(QStringLiteral("cBoStropSrc"));
    QSizePolicy comboPolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    // A fresh QSizePolicy has height-for-width off, so the combo box's own flag is copied before
    // its policy is replaced.
    comboPolicy.setHeightForWidth(cBoStropSrc->sizePolicy().hasHeightForWidth());
    cBoStropSrc->setSizePolicy(comboPolicy);
    cBoStropSrc->setMaximumSize(16777215, 25);
    verticalLayout_2->addWidget(cBoStropSrc);

    // Also fills verticalLayout_4, rbtnStep and rBtnTool, which retranslateUi dereferences, so
    // this must come before that call.
    gbxApply = FilterApplyOnBox::build(wdgContainer, "verticalLayout_4", verticalLayout_4, rbtnStep, rBtnTool);
    verticalLayout_2->addWidget(gbxApply);

    retranslateUi(widget);
}

void FilterConfigStopSrcForm::retranslateUi(QWidget* widget)
{
    widget->setWindowTitle(QCoreApplication::translate("FilterConfigStopSrc", "Form"));
    retranslate("FilterConfigStopSrc");
    gbxApply->setTitle(QCoreApplication::translate("FilterConfigStopSrc", "DCT_MOT_APPLY_ON"));
    rbtnStep->setText(QCoreApplication::translate("FilterConfigStopSrc", "DCT_MOT_STEP"));
    rBtnTool->setText(QCoreApplication::translate("FilterConfigStopSrc", "DCT_MOT_TOOL"));
}

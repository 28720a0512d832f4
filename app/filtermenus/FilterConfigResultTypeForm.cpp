/*
 * Fills the collapsible frame inherited from FilterConfigFrame with four check boxes, one below
 * the other. setupUi builds the frame, then the boxes, then sets the texts, and retranslateUi can
 * be repeated later for a new language without touching the check states.
 */
#include "filtermenus/FilterConfigResultTypeForm.h"

#include "widgets/SharedIcons.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QIcon>
#include <QVBoxLayout>
#include <QWidget>

void FilterConfigResultTypeForm::setupUi(QWidget* widget)
{
    if (widget->objectName().isEmpty())
        widget->setObjectName(QStringLiteral("FilterConfigResultType"));
    widget->resize(400, 151);
    // Must come first: the layout and the boxes below are created on wdgContainer, which belongs
    // to the frame.
    build(widget, {"verticalLayout_3", 0, 0}, {"verticalLayout", 1, 1}, true);

    verticalLayout_2 = new QVBoxLayout(wdgContainer);
    verticalLayout_2->setObjectName(QStringLiteral("verticalLayout_2"));
    // Adds each box to the layout as it is created, so the order of the calls is the order on
    // screen.
    const auto box = [this](const char* name, const char* iconFile) {
        auto* check = new QCheckBox(wdgContainer);
        check->setObjectName(QLatin1String(name));
        check->setIcon(SharedIcons::icon(QLatin1String(iconFile)));
        // All boxes start checked, in step with the initial mask 15 of FilterConfigResultType.
        check->setChecked(true);
        verticalLayout_2->addWidget(check);
        return check;
    };
    cBxTightening = box("cBxTightening", ":/img/icones/tightening_with_arrow.png");
    cBxLoosening = box("cBxLoosening", ":/img/icones/loosening.png");
    cBxBatchIncr = box("cBxBatchIncr", ":/img/icones/batchIncrement.png");
    cBxBatchDecr = box("cBxBatchDecr", ":/img/icones/batchDecrement.png");

    retranslateUi(widget);
}

void FilterConfigResultTypeForm::retranslateUi(QWidget* widget)
{
    widget->setWindowTitle(QCoreApplication::translate("FilterConfigResultType", "Form"));
    // The inherited part of the form sets its own texts, in the same translation context.
    retranslate("FilterConfigResultType");
    cBxTightening->setText(QCoreApplication::translate("FilterConfigResultType", "DCT_MOT_TIGHT_RESULTS"));
    cBxLoosening->setText(QCoreApplication::translate("FilterConfigResultType", "DCT_MOT_RUN_REVERSE"));
    cBxBatchIncr->setText(QCoreApplication::translate("FilterConfigResultType", "DCT_MOT_BATCH_INCREMENT_SZ15"));
    cBxBatchDecr->setText(QCoreApplication::translate("FilterConfigResultType", "DCT_MOT_BATCH_DECREMENT_SZ15"));
}

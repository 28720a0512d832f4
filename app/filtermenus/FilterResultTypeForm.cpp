/*
 * Builds the four boxes in one column, in the order of the calls, then sets their texts through
 * retranslateUi, which can run again after a language change. The menu owns the widgets; the
 * members only point to them.
 */
#include "filtermenus/FilterResultTypeForm.h"

#include "widgets/SharedIcons.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QIcon>
#include <QVBoxLayout>
#include <QWidget>

namespace {

QCheckBox* resultTypeFormBox(QWidget* menu, QVBoxLayout* layout, const char* name, const char* icon)
{
    auto* box = new QCheckBox(menu);
    box->setObjectName(QLatin1String(name));
    box->setIcon(SharedIcons::icon(QLatin1String(icon)));
    // Ticked here without a signal reaching the menu, which connects only after setupUi.
    box->setChecked(true);
    layout->addWidget(box);
    return box;
}

} // namespace

void FilterResultTypeForm::setupUi(QWidget* menu)
{
    if (menu->objectName().isEmpty())
        menu->setObjectName(QStringLiteral("FilterResultType"));
    menu->resize(268, 119);

    verticalLayout = new QVBoxLayout(menu);
    verticalLayout->setObjectName(QStringLiteral("verticalLayout"));
    // The icon paths are also in the menu's own table, kResultTypeEntries; a changed path belongs
    // in both places.
    cBxTightening = resultTypeFormBox(menu, verticalLayout, "cBxTightening", ":/img/icones/tightening_with_arrow.png");
    cBxLoosening = resultTypeFormBox(menu, verticalLayout, "cBxLoosening", ":/img/icones/loosening.png");
    cBxBatchIncr = resultTypeFormBox(menu, verticalLayout, "cBxBatchIncr", ":/img/icones/batchIncrement.png");
    cBxBatchDecr = resultTypeFormBox(menu, verticalLayout, "cBxBatchDecr", ":/img/icones/batchDecrement.png");

    // Comes last because it dereferences all four boxes.
    retranslateUi(menu);
}

void FilterResultTypeForm::retranslateUi(QWidget* menu)
{
    menu->setWindowTitle(QCoreApplication::translate("FilterResultType", "Form"));
    // Without a translation for the key, translate returns the key itself, so the box would show
    // it.
    cBxTightening->setText(QCoreApplication::translate("FilterResultType", "DCT_MOT_TIGHT_RESULTS"));
    cBxLoosening->setText(QCoreApplication::translate("FilterResultType", "DCT_MOT_RUN_REVERSE"));
    cBxBatchIncr->setText(QCoreApplication::translate("FilterResultType", "DCT_MOT_BATCH_INCREMENT_SZ15"));
    cBxBatchDecr->setText(QCoreApplication::translate("FilterResultType", "DCT_MOT_BATCH_DECREMENT_SZ15"));
}

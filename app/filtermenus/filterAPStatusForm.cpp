/*
 * Builds seven radio buttons in a column of fixed height and gives them their texts. setupUi must
 * run first and once per menu, since it fills the pointers that retranslateUi uses unchecked. The
 * menu owns the buttons and the layout, so the form's pointers are valid only while the menu
 * lives.
 */
#include "filtermenus/filterAPStatusForm.h"

#include "widgets/SharedIcons.h"

#include <QCoreApplication>
#include <QIcon>
#include <QRadioButton>
#include <QSizePolicy>
#include <QVBoxLayout>
#include <QWidget>

namespace {

// The button is left without text; retranslateUi sets it. Layout order is call order.
QRadioButton* filterAPStatusButton(QWidget* menu, QVBoxLayout* layout, const char* name, const char* icon)
{
    auto* button = new QRadioButton(menu);
    button->setObjectName(QLatin1String(name));
    button->setIcon(SharedIcons::icon(QLatin1String(icon)));
    layout->addWidget(button);
    return button;
}

} // namespace

void filterAPStatusForm::setupUi(QWidget* menu)
{
    // A name that the caller gave the menu is kept.
    if (menu->objectName().isEmpty())
        menu->setObjectName(QStringLiteral("filterAPStatus"));
    menu->resize(216, 194);
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    policy.setHeightForWidth(menu->sizePolicy().hasHeightForWidth());
    menu->setSizePolicy(policy);
    // Equal minimum and maximum heights pin the menu at 194 pixels; 16777215 is Qt's widget size
    // limit, so the width stays free.
    menu->setMinimumSize(0, 194);
    menu->setMaximumSize(16777215, 194);

    verticalLayout = new QVBoxLayout(menu);
    verticalLayout->setObjectName(QStringLiteral("verticalLayout"));
    rBtnAll = filterAPStatusButton(menu, verticalLayout, "rBtnAll", ":/img/icones/void.png");
    // Radio buttons of one parent exclude each other, so checking another one clears this default.
    rBtnAll->setChecked(true);
    rBtnCompleted = filterAPStatusButton(menu, verticalLayout, "rBtnCompleted", ":/img/icones/ok.png");
    rBtnFailed = filterAPStatusButton(menu, verticalLayout, "rBtnFailed", ":/img/icones/nok.png");
    rBtnPaused = filterAPStatusButton(menu, verticalLayout, "rBtnPaused", ":/img/icones/Pause.png");
    rBtnRunning = filterAPStatusButton(menu, verticalLayout, "rBtnRunning", ":/img/icones/next.png");
    rBtnAborted = filterAPStatusButton(menu, verticalLayout, "rBtnAborted", ":/img/icones/batchAbort.png");
    rBtnNotRunning = filterAPStatusButton(menu, verticalLayout, "rBtnNotRunning", ":/img/icones/warning_yellow.png");

    // Comes last because it dereferences all seven buttons.
    retranslateUi(menu);
}

// Texts without a translation show their key. The checked button is not touched.
void filterAPStatusForm::retranslateUi(QWidget* menu)
{
    menu->setWindowTitle(QCoreApplication::translate("filterAPStatus", "Form"));
    rBtnAll->setText(QCoreApplication::translate("filterAPStatus", "DCT_MOT_ALL"));
    rBtnCompleted->setText(QCoreApplication::translate("filterAPStatus", "DCT_MOT_COMPLETED"));
    rBtnFailed->setText(QCoreApplication::translate("filterAPStatus", "DCT_MOT_FAILED"));
    rBtnPaused->setText(QCoreApplication::translate("filterAPStatus", "DCT_MOT_PAUSED"));
    rBtnRunning->setText(QCoreApplication::translate("filterAPStatus", "DCT_MOT_RUNNING"));
    rBtnAborted->setText(QCoreApplication::translate("filterAPStatus", "DCT_MOT_ABORTED"));
    rBtnNotRunning->setText(QCoreApplication::translate("filterAPStatus", "DCT_MOT_NOT_RUNNING"));
}

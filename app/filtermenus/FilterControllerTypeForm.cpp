/*
 * Builds the radio buttons of the type menu in one column and gives them their texts. setupUi must
 * run first, since retranslateUi writes to buttons that setupUi creates; after that retranslateUi
 * can run again whenever the language changes.
 */
#include "filtermenus/FilterControllerTypeForm.h"

#include "widgets/SharedIcons.h"

#include <QCoreApplication>
#include <QIcon>
#include <QRadioButton>
#include <QVBoxLayout>
#include <QWidget>

void FilterControllerTypeForm::setupUi(QWidget* menu)
{
    // A name given by the caller is kept; the default applies only to an unnamed menu.
    if (menu->objectName().isEmpty())
        menu->setObjectName(QStringLiteral("FilterControllerType"));
    menu->resize(232, 246);
    verticalLayout = new QVBoxLayout(menu);
    verticalLayout->setObjectName(QStringLiteral("verticalLayout"));

    rBtnAll = new QRadioButton(menu);
    rBtnAll->setObjectName(QStringLiteral("rBtnAll"));
    rBtnAll->setIcon(SharedIcons::icon(QStringLiteral(":/img/icones/void.png")));
    // Checked by code before anything is connected here, so the form starts on "all" without a
    // click being reported.
    rBtnAll->setChecked(true);
    verticalLayout->addWidget(rBtnAll);
    // Called after rBtnAll is in the layout, which puts "all" on top. The same parent makes the
    // buttons exclusive with it.
    buildTypeButtons(menu, verticalLayout);
    retranslateUi(menu);
}

void FilterControllerTypeForm::retranslateUi(QWidget* menu)
{
    // The context string is the key to the translations; with another one the lookup fails and the
    // raw DCT_ keys appear.
    menu->setWindowTitle(QCoreApplication::translate("FilterControllerType", "Form"));
    rBtnAll->setText(QCoreApplication::translate("FilterControllerType", "DCT_MOT_ALL"));
    rBtnFonction->setText(QCoreApplication::translate("FilterControllerType", "DCT_MOT_KELVO3_FUNCTION"));
    rBtnVision->setText(QCoreApplication::translate("FilterControllerType", "DCT_MOT_KELVO3_VISION"));
    rBtnTwin->setText(QCoreApplication::translate("FilterControllerType", "DCT_MOT_KELVO3_TWIN"));
    rBtnWorkgroup->setText(QCoreApplication::translate("FilterControllerType", "DCT_MOT_WORKGROUP"));
    rBtnNode->setText(QCoreApplication::translate("FilterControllerType", "DCT_MOT_KELVO3_NODE"));
    rBtnStation->setText(QCoreApplication::translate("FilterControllerType", "DCT_MOT_KELVO3_STATION"));
    rBtnLunetAdvanced->setText(QCoreApplication::translate("FilterControllerType", "DCT_MOT_LUNETA"));
    rBtnLunetCStandalone->setText(QCoreApplication::translate("FilterControllerType", "DCT_MOT_LUNETC_STANDALONE"));
}

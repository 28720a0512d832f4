/*
 * Combines two bases into one form: the frame supplies the collapsible group and its container,
 * and the button set supplies the eight type buttons that are placed inside it. Texts are set in a
 * separate pass that can be run again after a language change.
 */
#include "filtermenus/FilterConfigControllerForm.h"

#include <QCoreApplication>
#include <QRadioButton>
#include <QVBoxLayout>
#include <QWidget>

void FilterConfigControllerForm::setupUi(QWidget* widget)
{
    if (widget->objectName().isEmpty())
        widget->setObjectName(QStringLiteral("FilterConfigController"));
    widget->resize(327, 255);
    // Creates the frame first, since the layout and the type buttons need wdgContainer.
    build(widget, {"verticalLayout", 3, 0}, {"verticalLayout_3", 1, 1}, true);

    verticalLayout_2 = new QVBoxLayout(wdgContainer);
    verticalLayout_2->setObjectName(QStringLiteral("verticalLayout_2"));
    // Has to precede retranslateUi, which dereferences each of the type buttons.
    buildTypeButtons(wdgContainer, verticalLayout_2);

    retranslateUi(widget);
}

void FilterConfigControllerForm::retranslateUi(QWidget* widget)
{
    widget->setWindowTitle(QCoreApplication::translate("FilterConfigController", "Form"));
    // The frame's own texts are looked up in the same translation context as the buttons.
    retranslate("FilterConfigController");
    rBtnFonction->setText(QCoreApplication::translate("FilterConfigController", "DCT_MOT_KELVO3_FUNCTION"));
    rBtnVision->setText(QCoreApplication::translate("FilterConfigController", "DCT_MOT_KELVO3_VISION"));
    rBtnTwin->setText(QCoreApplication::translate("FilterConfigController", "DCT_MOT_KELVO3_TWIN"));
    rBtnWorkgroup->setText(QCoreApplication::translate("FilterConfigController", "DCT_MOT_WORKGROUP"));
    rBtnNode->setText(QCoreApplication::translate("FilterConfigController", "DCT_MOT_KELVO3_NODE"));
    rBtnStation->setText(QCoreApplication::translate("FilterConfigController", "DCT_MOT_KELVO3_STATION"));
    rBtnLunetAdvanced->setText(QCoreApplication::translate("FilterConfigController", "DCT_MOT_LUNETA"));
    rBtnLunetCStandalone->setText(QCoreApplication::translate("FilterConfigController", "DCT_MOT_LUNETC_STANDALONE"));
}

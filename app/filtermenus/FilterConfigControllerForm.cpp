#include "filtermenus/FilterConfigControllerForm.h"

#include <QCoreApplication>
#include <QIcon>
#include <QRadioButton>
#include <QVBoxLayout>
#include <QWidget>

void FilterConfigControllerForm::setupUi(QWidget* widget)
{
    if (widget->objectName().isEmpty())
        widget->setObjectName(QStringLiteral("FilterConfigController"));
    widget->resize(327, 255);
    build(widget, {"verticalLayout", 3, 0}, {"verticalLayout_3", 1, 1}, true);

    verticalLayout_2 = new QVBoxLayout(wdgContainer);
    verticalLayout_2->setObjectName(QStringLiteral("verticalLayout_2"));
    const auto button = [this](const char* name, const char* icon) {
        auto* radio = new QRadioButton(wdgContainer);
        radio->setObjectName(QLatin1String(name));
        radio->setIcon(QIcon(QLatin1String(icon)));
        verticalLayout_2->addWidget(radio);
        return radio;
    };
    rBtnFonction = button("rBtnFonction", ":/img/icones/Kelvofunction.png");
    rBtnVision = button("rBtnVision", ":/img/icones/Kelvovision.png");
    rBtnTwin = button("rBtnTwin", ":/img/icones/twinKelvo.png");
    rBtnWorkgroup = button("rBtnWorkgroup", ":/img/icones/workgroup.png");
    rBtnNode = button("rBtnNode", ":/img/icones/kelvo3Node.png");
    rBtnStation = button("rBtnStation", ":/img/icones/Kelvo3Station.png");
    rBtnLunetAdvanced = button("rBtnLunetAdvanced", ":/img/icones/Tamsel.png");
    rBtnLunetCStandalone = button("rBtnLunetCStandalone", ":/img/icones/Tamsel.png");

    retranslateUi(widget);
}

void FilterConfigControllerForm::retranslateUi(QWidget* widget)
{
    widget->setWindowTitle(QCoreApplication::translate("FilterConfigController", "Form"));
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

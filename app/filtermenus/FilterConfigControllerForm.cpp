#include "filtermenus/FilterConfigControllerForm.h"

#include "filtermenus/FilterControllerType.h"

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
    // The menu's choices, in its order, with its object names and icons.
    QRadioButton** const buttons[] = {&rBtnFonction, &rBtnVision, &rBtnTwin, &rBtnWorkgroup,
                                      &rBtnNode, &rBtnStation, &rBtnLunetAdvanced, &rBtnLunetCStandalone};
    const QVector<FilterControllerType::Choice>& choices = FilterControllerType::choices();
    for (int i = 0; i < choices.size(); ++i) {
        auto* radio = new QRadioButton(wdgContainer);
        radio->setObjectName(QLatin1String(choices.at(i).button));
        radio->setIcon(QIcon(QLatin1String(choices.at(i).icon)));
        verticalLayout_2->addWidget(radio);
        *buttons[i] = radio;
    }

    retranslateUi(widget);
}

QRadioButton* FilterConfigControllerForm::typeButton(int index) const
{
    QRadioButton* const buttons[] = {rBtnFonction, rBtnVision, rBtnTwin, rBtnWorkgroup,
                                     rBtnNode, rBtnStation, rBtnLunetAdvanced, rBtnLunetCStandalone};
    return index >= 0 && index < 8 ? buttons[index] : nullptr;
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

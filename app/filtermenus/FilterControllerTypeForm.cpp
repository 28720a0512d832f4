#include "filtermenus/FilterControllerTypeForm.h"

#include "filtermenus/FilterControllerType.h"

#include <QCoreApplication>
#include <QIcon>
#include <QRadioButton>
#include <QVBoxLayout>
#include <QWidget>

void FilterControllerTypeForm::setupUi(QWidget* menu)
{
    if (menu->objectName().isEmpty())
        menu->setObjectName(QStringLiteral("FilterControllerType"));
    menu->resize(232, 246);
    verticalLayout = new QVBoxLayout(menu);
    verticalLayout->setObjectName(QStringLiteral("verticalLayout"));

    rBtnAll = new QRadioButton(menu);
    rBtnAll->setObjectName(QStringLiteral("rBtnAll"));
    rBtnAll->setIcon(QIcon(QStringLiteral(":/img/icones/void.png")));
    rBtnAll->setChecked(true);
    verticalLayout->addWidget(rBtnAll);
    QRadioButton** const buttons[] = {&rBtnFonction, &rBtnVision, &rBtnTwin, &rBtnWorkgroup,
                                      &rBtnNode, &rBtnStation, &rBtnLunetAdvanced, &rBtnLunetCStandalone};
    const QVector<FilterControllerType::Choice>& choices = FilterControllerType::choices();
    for (int i = 0; i < choices.size(); ++i) {
        auto* button = new QRadioButton(menu);
        button->setObjectName(QLatin1String(choices.at(i).button));
        button->setIcon(QIcon(QLatin1String(choices.at(i).icon)));
        verticalLayout->addWidget(button);
        *buttons[i] = button;
    }
    retranslateUi(menu);
}

QRadioButton* FilterControllerTypeForm::typeButton(int index) const
{
    QRadioButton* const buttons[] = {rBtnFonction, rBtnVision, rBtnTwin, rBtnWorkgroup,
                                     rBtnNode, rBtnStation, rBtnLunetAdvanced, rBtnLunetCStandalone};
    return index >= 0 && index < 8 ? buttons[index] : nullptr;
}

void FilterControllerTypeForm::retranslateUi(QWidget* menu)
{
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

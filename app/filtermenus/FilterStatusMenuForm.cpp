/*
 * Lays out three mutually exclusive radio buttons under a menu kept to a narrow size range, and
 * sets their texts from translation keys. setupUi has to run before retranslateUi, which uses the
 * buttons it creates.
 */
#include "filtermenus/FilterStatusMenuForm.h"

#include "widgets/SharedIcons.h"

#include <QCoreApplication>
#include <QIcon>
#include <QRadioButton>
#include <QSizePolicy>
#include <QVBoxLayout>
#include <QWidget>

void FilterStatusMenuForm::setupUi(QWidget* menu)
{
    if (menu->objectName().isEmpty())
        menu->setObjectName(QStringLiteral("FilterResultsStatusMenu"));
    menu->resize(215, 100);
    QSizePolicy policy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    // Keeps the menu's own height-for-width flag, which a new policy would otherwise reset to
    // false.
    policy.setHeightForWidth(menu->sizePolicy().hasHeightForWidth());
    menu->setSizePolicy(policy);
    menu->setMinimumSize(215, 100);
    menu->setMaximumSize(223, 170);

    verticalLayout = new QVBoxLayout(menu);
    verticalLayout->setObjectName(QStringLiteral("verticalLayout"));

    // The three buttons share one parent, so Qt lets only one of them be checked at a time.
    rBtnAll = new QRadioButton(menu);
    rBtnAll->setObjectName(QStringLiteral("rBtnAll"));
    rBtnAll->setIcon(SharedIcons::icon(QStringLiteral(":/img/icones/void.png")));
    // Agrees with the menu's starting value of -2, no limit.
    rBtnAll->setChecked(true);
    verticalLayout->addWidget(rBtnAll);

    rBtnOK = new QRadioButton(menu);
    rBtnOK->setObjectName(QStringLiteral("rBtnOK"));
    rBtnOK->setIcon(SharedIcons::icon(QStringLiteral(":/img/icones/ok.png")));
    verticalLayout->addWidget(rBtnOK);

    rBtnNOK = new QRadioButton(menu);
    rBtnNOK->setObjectName(QStringLiteral("rBtnNOK"));
    rBtnNOK->setIcon(SharedIcons::icon(QStringLiteral(":/img/icones/nok.png")));
    verticalLayout->addWidget(rBtnNOK);

    retranslateUi(menu);
}

void FilterStatusMenuForm::retranslateUi(QWidget* menu)
{
    // The context differs from the class name; translations are looked up under this exact string.
    menu->setWindowTitle(QCoreApplication::translate("FilterResultsStatusMenu", "Form"));
    rBtnAll->setText(QCoreApplication::translate("FilterResultsStatusMenu", "DCT_MOT_ALL"));
    rBtnOK->setText(QCoreApplication::translate("FilterResultsStatusMenu", "DCT_MOT_TIGHTENING_OK"));
    rBtnNOK->setText(QCoreApplication::translate("FilterResultsStatusMenu", "DCT_MOT_TIGHTENING_NOT_OK"));
}

/*
 * Lays out an empty button strip: an outer layout holds the container, whose inner layout starts
 * with a label and an expanding spacer. FilterMenu later inserts its buttons in front of these
 * two.
 */
#include "filtermenus/FilterMenuForm.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QSizePolicy>
#include <QSpacerItem>
#include <QWidget>

void FilterMenuForm::setupUi(QWidget* strip)
{
    if (strip->objectName().isEmpty())
        strip->setObjectName(QStringLiteral("FilterMenu"));
    strip->resize(177, 20);
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Expanding);
    policy.setHeightForWidth(strip->sizePolicy().hasHeightForWidth());
    strip->setSizePolicy(policy);
    // Minimum and maximum height are both 20, so the expanding vertical policy cannot stretch the
    // strip; only its width varies.
    strip->setMinimumSize(0, 20);
    strip->setMaximumSize(16777215, 20);

    mainHLay = new QHBoxLayout(strip);
    mainHLay->setObjectName(QStringLiteral("mainHLay"));
    mainHLay->setSpacing(0);
    mainHLay->setContentsMargins(0, 0, 0, 0);

    wdgContainer = new QWidget(strip);
    wdgContainer->setObjectName(QStringLiteral("wdgContainer"));
    horizontalLayout = new QHBoxLayout(wdgContainer);
    horizontalLayout->setObjectName(QStringLiteral("horizontalLayout"));
    horizontalLayout->setSpacing(0);
    horizontalLayout->setContentsMargins(0, 0, 0, 0);

    lblText = new QLabel(wdgContainer);
    lblText->setObjectName(QStringLiteral("lblText"));
    lblText->setMaximumSize(16777215, 20);
    horizontalLayout->addWidget(lblText);

    horizontalSpacer = new QSpacerItem(174, 10, QSizePolicy::Expanding, QSizePolicy::Minimum);
    horizontalLayout->addItem(horizontalSpacer);

    mainHLay->addWidget(wdgContainer);

    // Comes last because it uses the container and the label, which must exist by then.
    retranslateUi(strip);
}

void FilterMenuForm::retranslateUi(QWidget* strip)
{
    strip->setWindowTitle(QCoreApplication::translate("FilterMenu", "Form"));
    // The style sheet set in FilterMenu::applied selects the container by this property value, so
    // the two strings have to agree.
    wdgContainer->setProperty("wdgType", QCoreApplication::translate("FilterMenu", "filterBckgrd"));
    lblText->setText(QString());
}

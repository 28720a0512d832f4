/*
 * Builds a bar of fixed height holding the open/close button, the check box and the title from
 * left to right. The widgets are children of the bar, which deletes them. setupUi creates them and
 * then calls retranslateUi, which needs them to exist.
 */
#include "filtermenus/GroupBarForm.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QPushButton>
#include <QSizePolicy>
#include <QWidget>

namespace {

// A fixed size policy that keeps the height-for-width flag of the widget's policy, as designer forms do.
void groupBarFixedPolicy(QWidget* widget)
{
    QSizePolicy policy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    policy.setHeightForWidth(widget->sizePolicy().hasHeightForWidth());
    widget->setSizePolicy(policy);
}

} // namespace

void GroupBarForm::setupUi(QWidget* bar)
{
    // A name already given by the creator is kept.
    if (bar->objectName().isEmpty())
        bar->setObjectName(QStringLiteral("GroupBar"));
    bar->resize(400, 30);
    QSizePolicy barPolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    barPolicy.setHeightForWidth(bar->sizePolicy().hasHeightForWidth());
    bar->setSizePolicy(barPolicy);
    bar->setMinimumSize(0, 30);
    // Minimum and maximum height are both 30, so a layout can stretch the bar in width but not in
    // height.
    bar->setMaximumSize(16777215, 30);

    horizontalLayout = new QHBoxLayout(bar);
    horizontalLayout->setObjectName(QStringLiteral("horizontalLayout"));
    horizontalLayout->setSpacing(3);
    horizontalLayout->setContentsMargins(0, 0, 0, 0);

    pBtnOpenClose = new QPushButton(bar);
    pBtnOpenClose->setObjectName(QStringLiteral("pBtnOpenClose"));
    groupBarFixedPolicy(pBtnOpenClose);
    pBtnOpenClose->setMinimumSize(30, 30);
    pBtnOpenClose->setMaximumSize(30, 30);
    QIcon icon;
    // The icon follows the checked state of the button: next.png while it is off (closed),
    // down.png while it is on (open).
    icon.addFile(QStringLiteral(":/img/icones/next.png"), QSize(), QIcon::Normal, QIcon::Off);
    icon.addFile(QStringLiteral(":/img/icones/down.png"), QSize(), QIcon::Active, QIcon::On);
    pBtnOpenClose->setIcon(icon);
    pBtnOpenClose->setIconSize(QSize(25, 25));
    // Without this, setChecked would have no effect and clicked would report false each time, so
    // opened could not carry the state.
    pBtnOpenClose->setCheckable(true);
    horizontalLayout->addWidget(pBtnOpenClose);

    chBxActive = new QCheckBox(bar);
    chBxActive->setObjectName(QStringLiteral("chBxActive"));
    groupBarFixedPolicy(chBxActive);
    chBxActive->setMinimumSize(20, 20);
    chBxActive->setMaximumSize(20, 20);
    chBxActive->setTristate(false);
    horizontalLayout->addWidget(chBxActive);

    lblTitle = new QLabel(bar);
    lblTitle->setObjectName(QStringLiteral("lblTitle"));
    horizontalLayout->addWidget(lblTitle);

    retranslateUi(bar);
}

void GroupBarForm::retranslateUi(QWidget* bar)
{
    bar->setWindowTitle(QCoreApplication::translate("GroupBar", "Form"));
    pBtnOpenClose->setText(QString());
    chBxActive->setText(QString());
    // Running this again puts this text back over a title given through GroupBar::setTitle, so the
    // title has to be set again afterwards.
    lblTitle->setText(QCoreApplication::translate("GroupBar", "TextLabel"));
}

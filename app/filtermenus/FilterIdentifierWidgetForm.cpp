/*
 * Builds the embeddable variant of the "contains" form: label and field, the button row, and a
 * stretching spacer under them. setupUi fills the pointers that FilterIdentifierWidget connects
 * to, then calls retranslateUi, which needs them set and can be repeated on a language change.
 */
#include "filtermenus/FilterIdentifierWidgetForm.h"
#include "filtermenus/FilterApplyRow.h"

#include <QCoreApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSizePolicy>
#include <QSpacerItem>
#include <QWidget>

void FilterIdentifierWidgetForm::setupUi(QWidget* widget)
{
    if (widget->objectName().isEmpty())
        widget->setObjectName(QStringLiteral("FilterIdentifierWidget"));
    widget->resize(246, 70);

    gridLayout = new QGridLayout(widget);
    gridLayout->setObjectName(QStringLiteral("gridLayout"));
    gridLayout->setSpacing(2);
    // No outer margins, so the form sits flush with the edges of the widget that embeds it.
    gridLayout->setContentsMargins(0, 0, 0, 0);

    lblIdentContain = new QLabel(widget);
    lblIdentContain->setObjectName(QStringLiteral("lblIdentContain"));
    gridLayout->addWidget(lblIdentContain, 0, 0);

    lEdtStrContained = new QLineEdit(widget);
    lEdtStrContained->setObjectName(QStringLiteral("lEdtStrContained"));
    lEdtStrContained->setMaximumWidth(150);
    gridLayout->addWidget(lEdtStrContained, 0, 1);

    // Sets pBtnApply and pBtnReset, which retranslateUi writes to below.
    horizontalLayout = FilterApplyRow::build(widget, "horizontalLayout", pBtnApply, pBtnReset, horizontalSpacer);
    gridLayout->addLayout(horizontalLayout, 1, 0, 1, 2);

    // Takes up spare height, so the two rows stay at the top when the widget is made taller. The
    // layout owns the spacer once it is added.
    verticalSpacer = new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding);
    gridLayout->addItem(verticalSpacer, 2, 0);

    retranslateUi(widget);
}

// Sets texts only and creates nothing, so calling it again leaves the typed text as it is.
void FilterIdentifierWidgetForm::retranslateUi(QWidget* widget)
{
    widget->setWindowTitle(QCoreApplication::translate("FilterIdentifierWidget", "Form"));
    lblIdentContain->setText(QCoreApplication::translate("FilterIdentifierWidget", "DCT_MOT_CONTAINS"));
    lblIdentContain->setProperty("lblType",
                                 QCoreApplication::translate("FilterIdentifierWidget", "minitransparentLabel"));
    pBtnApply->setText(QCoreApplication::translate("FilterIdentifierWidget", "DCT_MOT_APPLY"));
    pBtnReset->setText(QCoreApplication::translate("FilterIdentifierWidget", "DCT_MOT_CANCEL"));
}

/*
 * Builds the button row and returns it through the result and the reference parameters, without
 * texts or connections. The buttons belong to parent, but the row has no owner until the caller
 * adds it to a layout.
 */
#include "filtermenus/FilterApplyRow.h"

#include "widgets/SharedIcons.h"

#include <QHBoxLayout>
#include <QIcon>
#include <QPushButton>
#include <QSpacerItem>

QHBoxLayout* FilterApplyRow::build(QWidget* parent, const char* layoutName, QPushButton*& apply, QPushButton*& reset,
                                   QSpacerItem*& spacer)
{
    QHBoxLayout* row = new QHBoxLayout();
    row->setObjectName(QLatin1String(layoutName));

    apply = new QPushButton(parent);
    apply->setObjectName(QStringLiteral("pBtnApply"));
    apply->setIcon(SharedIcons::icon(QStringLiteral(":/img/icones/ok.png")));
    row->addWidget(apply);

    reset = new QPushButton(parent);
    reset->setObjectName(QStringLiteral("pBtnReset"));
    reset->setIcon(SharedIcons::icon(QStringLiteral(":/img/icones/undo.png")));
    row->addWidget(reset);

    // The expanding spacer takes the spare width and keeps the buttons together; the row owns it
    // once added.
    spacer = new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum);
    row->addItem(spacer);
    return row;
}

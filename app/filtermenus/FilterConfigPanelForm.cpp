/*
 * Builds the widget tree of the panel from top to bottom: wdgContainer fills the panel and its
 * column stacks the profile row, the name field, the list of columns to add, the scroll area and
 * the apply button. setupUi creates and names the widgets first and calls retranslateUi near its
 * end, because retranslateUi writes through the pointers set here. The widgets belong to their Qt
 * parents, so the form deletes nothing and its pointers are valid only while the panel lives.
 */
#include "filtermenus/FilterConfigPanelForm.h"

#include "widgets/SharedIcons.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QMetaObject>
#include <QPushButton>
#include <QScrollArea>
#include <QSizePolicy>
#include <QSpacerItem>
#include <QVBoxLayout>
#include <QVariant>
#include <QWidget>

namespace {

// Makes a new item at each call because a layout owns and deletes the items added to it; one gap
// shared by two rows would be deleted twice.
QSpacerItem* filterConfigPanelFixedGap()
{
    return new QSpacerItem(9, 0, QSizePolicy::Fixed, QSizePolicy::Minimum);
}

QSpacerItem* filterConfigPanelStretch()
{
    // One stands on each side of the apply button; both expand equally, which keeps the button
    // centred at any panel width.
    return new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum);
}

} // namespace

void FilterConfigPanelForm::setupUi(QWidget* panel)
{
    // A name given by the creator is kept, since style sheets and lookups may depend on it.
    if (panel->objectName().isEmpty())
        panel->setObjectName(QStringLiteral("FilterConfigPanel"));
    panel->resize(250, 777);
    // 16777215 is Qt's largest widget size, so this means no upper limit.
    panel->setMaximumSize(16777215, 16777215);
    panel->setStyleSheet(QString());
    // A dynamic property that a style sheet can select on. Qt does not restyle a widget when such
    // a property changes later, so it is set while building.
    panel->setProperty("wdgType", QVariant(QStringLiteral("panelWidget")));

    verticalLayout_20 = new QVBoxLayout(panel);
    verticalLayout_20->setObjectName(QStringLiteral("verticalLayout_20"));
    verticalLayout_20->setSpacing(0);
    verticalLayout_20->setContentsMargins(0, 0, 0, 0);

    wdgContainer = new QWidget(panel);
    wdgContainer->setObjectName(QStringLiteral("wdgContainer"));
    wdgContainer->setProperty("wdgType", QVariant(QStringLiteral("panelWidget")));
    verticalLayout_14 = new QVBoxLayout(wdgContainer);
    verticalLayout_14->setObjectName(QStringLiteral("verticalLayout_14"));
    verticalLayout_14->setSpacing(2);
    verticalLayout_14->setContentsMargins(0, 0, 0, 0);

    // The profile row: new, the profiles, delete.
    horizontalLayout_5 = new QHBoxLayout();
    // The row starts without a parent; addLayout hands it to the column once it is filled.
    horizontalLayout_5->setObjectName(QStringLiteral("horizontalLayout_5"));
    horizontalLayout_5->setSpacing(2);
    {
        // setContentsMargins takes all four sides, so top and bottom are read back first and only
        // left and right become 2.
        int left = 0, top = 0, right = 0, bottom = 0;
        horizontalLayout_5->getContentsMargins(&left, &top, &right, &bottom);
        horizontalLayout_5->setContentsMargins(2, top, 2, bottom);
    }
    pBtnNew = new QPushButton(wdgContainer);
    pBtnNew->setObjectName(QStringLiteral("pBtnNew"));
    pBtnNew->setMinimumSize(25, 25);
    pBtnNew->setMaximumSize(25, 25);
    pBtnNew->setIcon(SharedIcons::icon(QStringLiteral(":/img/icones/addFilterProfile.png")));
    pBtnNew->setIconSize(QSize(23, 23));
    pBtnNew->setCheckable(false);
    horizontalLayout_5->addWidget(pBtnNew);

    cBoProfile = new QComboBox(wdgContainer);
    cBoProfile->setObjectName(QStringLiteral("cBoProfile"));
    QSizePolicy profilePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    // setSizePolicy replaces the whole policy, so the height-for-width flag of the combo is copied
    // into the new one first.
    profilePolicy.setHeightForWidth(cBoProfile->sizePolicy().hasHeightForWidth());
    cBoProfile->setSizePolicy(profilePolicy);
    cBoProfile->setEditable(false);
    // The size hint is taken from the entries at the first show, so a longer profile name added
    // later does not widen the row.
    cBoProfile->setSizeAdjustPolicy(QComboBox::AdjustToContentsOnFirstShow);
    cBoProfile->setMinimumContentsLength(3);
    horizontalLayout_5->addWidget(cBoProfile);

    pBtnDeleteFilter = new QPushButton(wdgContainer);
    pBtnDeleteFilter->setObjectName(QStringLiteral("pBtnDeleteFilter"));
    pBtnDeleteFilter->setMinimumSize(25, 25);
    pBtnDeleteFilter->setMaximumSize(25, 25);
    pBtnDeleteFilter->setIcon(SharedIcons::icon(QStringLiteral(":/img/icones/no.png")));
    pBtnDeleteFilter->setIconSize(QSize(23, 23));
    pBtnDeleteFilter->setProperty("pBtnType", QVariant(QStringLiteral("pBtnFilterMenu")));
    horizontalLayout_5->addWidget(pBtnDeleteFilter);
    verticalLayout_14->addLayout(horizontalLayout_5);

    // The profile name.
    horizontalLayout_2 = new QHBoxLayout();
    horizontalLayout_2->setObjectName(QStringLiteral("horizontalLayout_2"));
    horizontalLayout_2->setSpacing(0);
    horizontalLayout_2->addItem(filterConfigPanelFixedGap());
    lEdtProfile = new QLineEdit(wdgContainer);
    lEdtProfile->setObjectName(QStringLiteral("lEdtProfile"));
    // QLineEdit cuts longer text at 40 characters, text set by code included.
    lEdtProfile->setMaxLength(40);
    horizontalLayout_2->addWidget(lEdtProfile);
    horizontalLayout_2->addItem(filterConfigPanelFixedGap());
    verticalLayout_14->addLayout(horizontalLayout_2);

    // The column to add.
    horizontalLayout_6 = new QHBoxLayout();
    horizontalLayout_6->setObjectName(QStringLiteral("horizontalLayout_6"));
    horizontalLayout_6->setSpacing(0);
    horizontalLayout_6->addItem(filterConfigPanelFixedGap());
    lblAddFilter = new QLabel(wdgContainer);
    lblAddFilter->setObjectName(QStringLiteral("lblAddFilter"));
    horizontalLayout_6->addWidget(lblAddFilter);
    cBoFilters = new QComboBox(wdgContainer);
    cBoFilters->setObjectName(QStringLiteral("cBoFilters"));
    // The combo follows its longest entry (AdjustToContents), but not beyond 300 pixels.
    cBoFilters->setMaximumSize(300, 16777215);
    cBoFilters->setEditable(false);
    cBoFilters->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    horizontalLayout_6->addWidget(cBoFilters);
    horizontalLayout_6->addItem(filterConfigPanelFixedGap());
    verticalLayout_14->addLayout(horizontalLayout_6);

    // The configuration widgets.
    scAreaFilter = new QScrollArea(wdgContainer);
    scAreaFilter->setObjectName(QStringLiteral("scAreaFilter"));
    scAreaFilter->setFrameShape(QFrame::NoFrame);
    // The contents follow the width of the viewport, so the geometry set below is only a starting
    // size.
    scAreaFilter->setWidgetResizable(true);
    scAreaFilter->setProperty("scrollType", QVariant(QStringLiteral("panelWidget")));
    // Created without a parent; setWidget below takes ownership.
    scrollAreaWidgetContents = new QWidget();
    scrollAreaWidgetContents->setObjectName(QStringLiteral("scrollAreaWidgetContents"));
    scrollAreaWidgetContents->setGeometry(QRect(0, 0, 249, 671));
    scrollAreaWidgetContents->setProperty("wdgType", QVariant(QStringLiteral("dialogWidget")));
    vLayFilters = new QVBoxLayout(scrollAreaWidgetContents);
    vLayFilters->setObjectName(QStringLiteral("vLayFilters"));
    vLayFilters->setSpacing(3);
    vLayFilters->setContentsMargins(0, 0, 0, 0);
    // Takes the spare height, which keeps configuration widgets packed at the top as long as they
    // are inserted before it; a widget appended after it would sit at the bottom.
    verticalSpacer = new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding);
    vLayFilters->addItem(verticalSpacer);
    // Called once the contents have their layout, as QScrollArea requires for the widget to show
    // properly.
    scAreaFilter->setWidget(scrollAreaWidgetContents);
    verticalLayout_14->addWidget(scAreaFilter);

    // Apply.
    horizontalLayout_3 = new QHBoxLayout();
    horizontalLayout_3->setObjectName(QStringLiteral("horizontalLayout_3"));
    horizontalLayout_3->addItem(filterConfigPanelStretch());
    pBtnApplyButton = new QPushButton(wdgContainer);
    pBtnApplyButton->setObjectName(QStringLiteral("pBtnApplyButton"));
    pBtnApplyButton->setIcon(SharedIcons::icon(QStringLiteral(":/img/icones/filterProfile.png")));
    horizontalLayout_3->addWidget(pBtnApplyButton);
    horizontalLayout_3->addItem(filterConfigPanelStretch());
    verticalLayout_14->addLayout(horizontalLayout_3);

    verticalLayout_20->addWidget(wdgContainer);

    retranslateUi(panel);
    // -1 means no current entry. The list is still empty here, and Qt makes the first entry added
    // to an empty combo current, so filling it moves the index again.
    cBoFilters->setCurrentIndex(-1);
    // Matches slots to children by object name, for example on_pBtnNew_clicked to pBtnNew, so it
    // must run after the widgets are named and in the tree.
    QMetaObject::connectSlotsByName(panel);
}

// Can be called again at any time after setupUi. It sets fixed texts only; the entries of both
// combos are left alone and need their own translation. A key without a translation is shown as it
// stands.
void FilterConfigPanelForm::retranslateUi(QWidget* panel)
{
    panel->setWindowTitle(QCoreApplication::translate("FilterConfigPanel", "Form"));
#ifndef QT_NO_TOOLTIP
    // The button shows only an icon, so the tooltip is what tells the user its purpose.
    pBtnNew->setToolTip(QCoreApplication::translate("FilterConfigPanel", "DCT_MOT_NEW"));
    pBtnDeleteFilter->setToolTip(QCoreApplication::translate("FilterConfigPanel", "DCT_MOT_DELETE"));
#endif
    pBtnNew->setText(QString());
    pBtnDeleteFilter->setText(QString());
    lblAddFilter->setText(QCoreApplication::translate("FilterConfigPanel", "DCT_MOT_ADD_FILTER"));
    pBtnApplyButton->setText(QCoreApplication::translate("FilterConfigPanel", "DCT_MOT_APPLY"));
}

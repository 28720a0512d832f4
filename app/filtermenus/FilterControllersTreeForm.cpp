/*
 * Lays out the tool box and its pages and sets their texts. The pages are added with empty titles,
 * which retranslateUi fills by looking up each page's index, so it can only run once setupUi has
 * added them. The type page holds its own column of radio buttons, made by the shared button
 * builder.
 */
#include "filtermenus/FilterControllersTreeForm.h"

#include "filtermenus/FilterIdentifierWidget.h"
#include "widgets/SharedIcons.h"

#include <QCoreApplication>
#include <QIcon>
#include <QLayout>
#include <QRadioButton>
#include <QToolBox>
#include <QVBoxLayout>
#include <QWidget>

void FilterControllersTreeForm::setupUi(QWidget* menu)
{
    if (menu->objectName().isEmpty())
        menu->setObjectName(QStringLiteral("FilterControllers"));
    menu->resize(235, 279);
    // The outer layout of the menu, holding just the tool box without margins; verticalLayout
    // below belongs to the type page.
    verticalLayout_2 = new QVBoxLayout(menu);
    verticalLayout_2->setObjectName(QStringLiteral("verticalLayout_2"));
    verticalLayout_2->setSpacing(0);
    verticalLayout_2->setContentsMargins(0, 0, 0, 0);

    toolBox = new QToolBox(menu);
    toolBox->setObjectName(QStringLiteral("toolBox"));
    // Reaches the layout the tool box made for itself, to set the gap between its page titles and
    // contents.
    toolBox->layout()->setSpacing(2);

    // The order here is the order of the pages on screen, and pageNames must match it entry by
    // entry.
    FilterIdentifierWidget** const pages[] = {&pageFactory, &pageAssemblyLine, &pageWorkingArea, &pageController};
    const char* const pageNames[] = {"pageFactory", "pageAssemblyLine", "pageWorkingArea", "pageController"};
    for (int i = 0; i < 4; ++i) {
        *pages[i] = new FilterIdentifierWidget();
        (*pages[i])->setObjectName(QLatin1String(pageNames[i]));
        // The page is created without a parent; addItem places it inside the tool box, which then
        // owns it.
        toolBox->addItem(*pages[i], QString());
    }

    pageControllerType = new QWidget();
    pageControllerType->setObjectName(QStringLiteral("pageControllerType"));
    verticalLayout = new QVBoxLayout(pageControllerType);
    verticalLayout->setObjectName(QStringLiteral("verticalLayout"));
    verticalLayout->setSpacing(3);
    verticalLayout->setContentsMargins(3, 3, 3, 3);
    // The parent is the type page, not the menu: radio buttons exclude each other only among
    // children of one parent, so "all" and the type buttons must share it.
    rBtnAll = new QRadioButton(pageControllerType);
    rBtnAll->setObjectName(QStringLiteral("rBtnAll"));
    rBtnAll->setIcon(SharedIcons::icon(QStringLiteral(":/img/icones/void.png")));
    rBtnAll->setChecked(true);
    verticalLayout->addWidget(rBtnAll);
    buildTypeButtons(pageControllerType, verticalLayout);
    // Added after the four text pages, so its index is 4.
    toolBox->addItem(pageControllerType, QString());
    verticalLayout_2->addWidget(toolBox);

    // Needs the five pages in the tool box and the buttons built, as it looks up the former and
    // writes to the latter.
    retranslateUi(menu);
    // Opens the menu on the type page. Inserting a page before it would make this number point to
    // another page.
    toolBox->setCurrentIndex(4);
}

void FilterControllersTreeForm::retranslateUi(QWidget* menu)
{
    menu->setWindowTitle(QCoreApplication::translate("FilterControllers", "Form"));
    // Sets a dynamic property, not a visible text. Its value passes through the translator, so a
    // translation of this key would change what a lookup of the property finds.
    toolBox->setProperty("toolBx", QCoreApplication::translate("FilterControllers", "toolBxMenu"));
    // indexOf ties each title to its page, so the titles stay right if the pages are put in
    // another order.
    toolBox->setItemText(toolBox->indexOf(pageFactory),
                         QCoreApplication::translate("FilterControllers", "DCT_MOT_FACTORY"));
    toolBox->setItemText(toolBox->indexOf(pageAssemblyLine),
                         QCoreApplication::translate("FilterControllers", "DCT_MOT_ASSEMBLY_LINE"));
    toolBox->setItemText(toolBox->indexOf(pageWorkingArea),
                         QCoreApplication::translate("FilterControllers", "DCT_MOT_WORKING_AREA"));
    toolBox->setItemText(toolBox->indexOf(pageController),
                         QCoreApplication::translate("FilterControllers", "DCT_MOT_SYSTEM"));
    toolBox->setItemText(toolBox->indexOf(pageControllerType),
                         QCoreApplication::translate("FilterControllers", "DCT_MOT_SYSTEM_TYPE"));
    rBtnAll->setText(QCoreApplication::translate("FilterControllers", "DCT_MOT_ALL"));
    rBtnFonction->setText(QCoreApplication::translate("FilterControllers", "DCT_MOT_KELVO3_FUNCTION"));
    rBtnVision->setText(QCoreApplication::translate("FilterControllers", "DCT_MOT_KELVO3_VISION"));
    rBtnTwin->setText(QCoreApplication::translate("FilterControllers", "DCT_MOT_KELVO3_TWIN"));
    rBtnWorkgroup->setText(QCoreApplication::translate("FilterControllers", "DCT_MOT_WORKGROUP"));
    rBtnNode->setText(QCoreApplication::translate("FilterControllers", "DCT_MOT_KELVO3_NODE"));
    rBtnStation->setText(QCoreApplication::translate("FilterControllers", "DCT_MOT_KELVO3_STATION"));
    rBtnLunetAdvanced->setText(QCoreApplication::translate("FilterControllers", "DCT_MOT_LUNETA"));
    rBtnLunetCStandalone->setText(QCoreApplication::translate("FilterControllers", "DCT_MOT_LUNETC_STANDALONE"));
}

/*
 * Builds a window from two fixed docks around a central widget of zero size, and sets the texts in
 * a second step that can be repeated alone when the language changes. setupCommon creates and
 * names the widgets, labels the tool box items with the raw keys, then calls retranslateCommon,
 * which replaces those with translations. retranslateCommon reaches the docks and pages through
 * the member pointers, so setupCommon must have run first. The profile page is optional, and its
 * pointer stays null when the shape leaves it out.
 */
#include "resultwindows/ResultWindowForm.h"

#include "controllerstree/ControllerTreePanel.h"
#include "filtermenus/FilterConfigPanel.h"
#include "filtermenus/ProfilePanel.h"

#include <QDockWidget>
#include <QLayout>
#include <QMainWindow>
#include <QToolBox>
#include <QVBoxLayout>

void ResultWindowForm::setupCommon(QMainWindow* window, const Shape& shape, QWidget* results, const Texts& keys,
                                   const Texts& translated)
{
    if (window->objectName().isEmpty())
        window->setObjectName(QLatin1String(shape.name));
    window->resize(shape.size);

    centralwidget = new QWidget(window);
    centralwidget->setObjectName(QStringLiteral("centralwidget"));
    // With no room given to the centre, the two docks share the window's area.
    centralwidget->setMaximumSize(QSize(0, 0));
    window->setCentralWidget(centralwidget);

    dWdgControllers = new QDockWidget(window);
    dWdgControllers->setObjectName(QStringLiteral("dWdgControllers"));
    QSizePolicy controllersPolicy(QSizePolicy::MinimumExpanding, QSizePolicy::Expanding);
    controllersPolicy.setHorizontalStretch(0);
    controllersPolicy.setVerticalStretch(0);
    dWdgControllers->setSizePolicy(controllersPolicy);
    dWdgControllers->setMinimumSize(QSize(150, 178));
    dWdgControllers->setMaximumSize(QSize(shape.controllersMaxWidth, 524287));
    dWdgControllers->setFeatures(QDockWidget::NoDockWidgetFeatures);
    dWdgControllers->setAllowedAreas(shape.controllersAreas);

    // Made without a parent: setWidget below hands it to the dock, which then owns it together
    // with the layout and tool box inside.
    dockWidgetContents = new QWidget();
    dockWidgetContents->setObjectName(QStringLiteral("dockWidgetContents"));
    verticalLayout = new QVBoxLayout(dockWidgetContents);
    verticalLayout->setObjectName(QStringLiteral("verticalLayout"));
    verticalLayout->setSpacing(0);
    verticalLayout->setContentsMargins(0, 0, 0, 0);

    toolBox = new QToolBox(dockWidgetContents);
    toolBox->setObjectName(QStringLiteral("toolBox"));
    toolBox->setStyleSheet(QString());

    pagePlantLine = new ControllerTreePanel();
    pagePlantLine->setObjectName(QStringLiteral("pagePlantLine"));
    pagePlantLine->setGeometry(QRect(QPoint(0, 0), shape.pageGeometry));
    toolBox->addItem(pagePlantLine, keys.factory);
    if (shape.hasProfilePage) {
        pageProfile = new ProfilePanel();
        pageProfile->setObjectName(QStringLiteral("pageProfile"));
        pageProfile->setGeometry(QRect(QPoint(0, 0), shape.pageGeometry));
        toolBox->addItem(pageProfile, keys.profile);
    }
    pageFilter = new FilterConfigPanel();
    pageFilter->setObjectName(QStringLiteral("pageFilter"));
    pageFilter->setGeometry(QRect(QPoint(0, 0), shape.pageGeometry));
    toolBox->addItem(pageFilter, keys.filter);

    verticalLayout->addWidget(toolBox);
    dWdgControllers->setWidget(dockWidgetContents);
    window->addDockWidget(Qt::LeftDockWidgetArea, dWdgControllers);

    dWdgResults = new QDockWidget(window);
    dWdgResults->setObjectName(QStringLiteral("dWdgResults"));
    dWdgResults->setSizePolicy(QSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding));
    dWdgResults->setFeatures(QDockWidget::NoDockWidgetFeatures);
    dWdgResults->setAllowedAreas(Qt::RightDockWidgetArea);
    dWdgResults->setWindowTitle(QString());
    results->setObjectName(QStringLiteral("pageResults"));
    // The dock becomes the parent of results and deletes it along with itself.
    dWdgResults->setWidget(results);
    window->addDockWidget(Qt::RightDockWidgetArea, dWdgResults);

    // Needs the docks, the tool box and the pages in place, as it writes to them through the
    // members.
    retranslateCommon(window, translated);
    toolBox->setCurrentIndex(0);
    toolBox->layout()->setSpacing(2);
    // Comes after the building because it matches slots to children by object name: a child added
    // or named later would not be connected.
    QMetaObject::connectSlotsByName(window);
}

void ResultWindowForm::retranslateCommon(QMainWindow* window, const Texts& translated)
{
    window->setWindowTitle(translated.windowTitle);
    dWdgControllers->setWindowTitle(translated.controllersTitle);
    toolBox->setProperty("toolBx", QVariant(translated.toolBox));
    // Each item is found by its page, wherever the page stands now.
    const struct {
        QWidget* page;
        const QString& text;
    } pages[] = {
        {pagePlantLine, translated.factory}, {pageProfile, translated.profile}, {pageFilter, translated.filter}};
    for (const auto& p : pages) {
        if (!p.page)
            continue;
        p.page->setProperty("wdgType", QVariant(translated.page));
        // The index depends on the shape: the filter page stands at 2 when there is a profile page
        // and at 1 when there is none, so a fixed index would put its text on the wrong item or on
        // none.
        toolBox->setItemText(toolBox->indexOf(p.page), p.text);
    }
}

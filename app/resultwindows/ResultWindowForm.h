// ResultWindowForm: the widget tree that the tightening, curve and report windows share: a central widget that
// takes no space, a left dock with a tool box of selection pages (controllers tree, view profiles unless the
// window has none, filters) and a right dock holding the window's result panel. Each window's form gives the
// texts, translated in the context of its window's class.
#pragma once

#include <QSize>
#include <QString>
#include <Qt>

class ControllerTreePanel;
class FilterConfigPanel;
class ProfilePanel;
class QDockWidget;
class QMainWindow;
class QToolBox;
class QVBoxLayout;
class QWidget;

class ResultWindowForm {
public:
    // What differs between the windows' forms.
    struct Shape {
        const char* name;
        QSize size;
        int controllersMaxWidth;
        Qt::DockWidgetAreas controllersAreas;
        bool hasProfilePage;
        QSize pageGeometry;
    };

    // The form's texts, as keys or translated.
    struct Texts {
        QString windowTitle;
        QString controllersTitle;
        QString toolBox;
        QString page;
        QString factory;
        QString profile;
        QString filter;
    };

    QWidget* centralwidget = nullptr;
    QDockWidget* dWdgControllers = nullptr;
    QWidget* dockWidgetContents = nullptr;
    QVBoxLayout* verticalLayout = nullptr;
    QToolBox* toolBox = nullptr;
    ControllerTreePanel* pagePlantLine = nullptr;
    ProfilePanel* pageProfile = nullptr;
    FilterConfigPanel* pageFilter = nullptr;
    QDockWidget* dWdgResults = nullptr;

protected:
    // Builds the tree on window with results (no parent yet) as the right dock's widget; keys are the texts'
    // untranslated keys, translated their translations.
    void setupCommon(QMainWindow* window, const Shape& shape, QWidget* results, const Texts& keys,
                     const Texts& translated);
    void retranslateCommon(QMainWindow* window, const Texts& translated);
};

// ResultWindowForm: the widget tree that the tightening, curve and report windows share: a central widget that
// takes no space, a left dock with a tool box of selection pages (controllers tree, view profiles unless the
// window has none, filters) and a right dock holding the window's result panel. Texts are translated in the
// context of the window's class.
#pragma once

#include <QSize>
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
        const char* context;
        QSize size;
        int controllersMaxWidth;
        Qt::DockWidgetAreas controllersAreas;
        bool hasProfilePage;
        QSize pageGeometry;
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

    // Builds the tree on window with results (no parent yet) as the right dock's widget.
    void setupCommon(QMainWindow* window, const Shape& shape, QWidget* results);
    void retranslateUi(QMainWindow* window);

private:
    const char* itsContext = "";
};

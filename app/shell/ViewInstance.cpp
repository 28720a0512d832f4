/*
 * Builds the window in code; the central widget and status bar belong to the window and are
 * deleted with it.
 */
#include "shell/ViewInstance.h"

#include <QCoreApplication>
#include <QStatusBar>
#include <QWidget>

ViewInstance::ViewInstance(QWidget* parent) : QMainWindow(parent)
{
    // The name is set before the children are made, and one already present is kept.
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("ViewInstance"));
    resize(800, 600);
    auto* central = new QWidget(this);
    central->setObjectName(QStringLiteral("centralwidget"));
    setCentralWidget(central);
    auto* status = new QStatusBar(this);
    status->setObjectName(QStringLiteral("statusbar"));
    setStatusBar(status);
    setWindowTitle(QCoreApplication::translate("ViewInstance", "MainWindow"));
}

#include "moc_ViewInstance.cpp"

#include "widgets/QuitShortcut.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QWidget>

namespace {
QPointer<QuitShortcut> s_quitShortcut;
} // namespace

QuitShortcut::QuitShortcut(QObject* parent) : QObject(parent)
{
    setObjectName(QStringLiteral("QuitShortcut"));
}

void QuitShortcut::install(QAction* quit)
{
    QCoreApplication* app = QCoreApplication::instance();
    if (!app || !quit)
        return;
    if (!s_quitShortcut) {
        s_quitShortcut = new QuitShortcut(app);
        app->installEventFilter(s_quitShortcut);
    }
    s_quitShortcut->setAction(quit);
}

QAction* QuitShortcut::action()
{
    return s_quitShortcut ? s_quitShortcut->itsAction.data() : nullptr;
}

void QuitShortcut::setAction(QAction* quit)
{
    if (itsAction)
        disconnect(itsAction, nullptr, this, nullptr);
    itsAction = quit;
    // The main window closes on the action; a dialog's own loop, which that close does not end (a box without a
    // parent stays a window of the program), ends here, and the program's loop with it.
    connect(quit, &QAction::triggered, this, [] {
        if (QApplication::activeModalWidget())
            QCoreApplication::quit();
    });
}

bool QuitShortcut::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::Show || event->spontaneous() || !watched->isWidgetType() || !itsAction)
        return false;
    auto* widget = static_cast<QWidget*>(watched);
    // (an action added twice stays once)
    if (widget->isWindow() && qobject_cast<QDialog*>(widget) && !widget->actions().contains(itsAction))
        widget->addAction(itsAction);
    return false;
}

#include "moc_QuitShortcut.cpp"

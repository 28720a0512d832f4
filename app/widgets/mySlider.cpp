/*
 * Records user changes of a slider as undo commands. The event handlers raise itsUserAction around
 * the base class's handling, and valueChanged runs updateUndoList, which records while that flag
 * is up. Moves during a drag and key repeats arrive with the flag down, so the release handlers
 * call updateUndoList themselves with the final value. itsOldValue links one command to the next.
 */
#include "widgets/mySlider.h"

#include "widgets/CmdMySlider.h"

#include <QCoreApplication>

mySlider::mySlider(QWidget* parent) : QSlider(parent)
{
    connect(this, &QSlider::valueChanged, this, &mySlider::updateUndoList);
    // The application object lives in the layer above: it is reached by its slot's signature, and only when it
    // has that slot (a test's plain application has not).
    QCoreApplication* application = QCoreApplication::instance();
    if (application && application->metaObject()->indexOfSlot("onAppendUndo(CmdUndoBase*)") >= 0)
        connect(this, SIGNAL(sg_addUndo(CmdUndoBase*)), application, SLOT(onAppendUndo(CmdUndoBase*)));
}

void mySlider::updateUndoList(int iNewValue)
{
    // With an old value of 10, dragging the handle to 30 passes many values with the flag down;
    // the release then records 10 to 30 once.
    if (!itsUserAction || iNewValue == itsOldValue)
        return;
    auto* command = new CmdMySlider(this);
    command->setValues(itsOldValue, iNewValue);
    emit sg_addUndo(command);
    itsOldValue = iNewValue;
    itsUserAction = false;
    emit sg_valueUpdated(iNewValue);
}

void mySlider::initOldValue()
{
    itsOldValue = value();
}

void mySlider::restoreOldValue(int iOldValue)
{
    // Without the disconnect, a restore that runs while itsUserAction is up would be recorded as a
    // new change.
    disconnect(this, &QSlider::valueChanged, this, &mySlider::updateUndoList);
    setValue(iOldValue);
    connect(this, &QSlider::valueChanged, this, &mySlider::updateUndoList);
}

void mySlider::mousePressEvent(QMouseEvent* event)
{
    itsUserAction = true;
    QSlider::mousePressEvent(event);
    itsUserAction = false;
}

void mySlider::mouseMoveEvent(QMouseEvent* event)
{
    QSlider::mouseMoveEvent(event);
}

void mySlider::mouseReleaseEvent(QMouseEvent* event)
{
    itsUserAction = true;
    QSlider::mouseReleaseEvent(event);
    updateUndoList(value());
    itsUserAction = false;
}

void mySlider::wheelEvent(QWheelEvent* event)
{
    itsUserAction = true;
    QSlider::wheelEvent(event);
    itsUserAction = false;
}

void mySlider::keyPressEvent(QKeyEvent* event)
{
    QSlider::keyPressEvent(event);
}

void mySlider::keyReleaseEvent(QKeyEvent* event)
{
    itsUserAction = true;
    QSlider::keyReleaseEvent(event);
    updateUndoList(value());
    itsUserAction = false;
}

#include "moc_mySlider.cpp"

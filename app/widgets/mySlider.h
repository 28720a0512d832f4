// mySlider: a slider that turns each finished user change of its value into a CmdMySlider undo command, from the
// last recorded value to the new one, and hands it to the application object's onAppendUndo(CmdUndoBase*)
// (through sg_addUndo, whose receiver takes the command). A drag is one change from press to release, a held
// key one change at its release; values set by program code are not recorded. GUI thread only.
#pragma once

#include <QSlider>

class CmdUndoBase;

class mySlider : public QSlider {
    Q_OBJECT

public:
    explicit mySlider(QWidget* parent = nullptr);

    int oldValue() const { return itsOldValue; }

signals:
    void sg_valueUpdated(int);
    void sg_addUndo(CmdUndoBase*);

public slots:
    void updateUndoList(int iNewValue);
    // The current value becomes the value the next recorded change starts from.
    void initOldValue();
    // Moves the slider to the value without recording a change.
    void restoreOldValue(int iOldValue);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;

private:
    int itsOldValue = 0;
    bool itsUserAction = false;
};

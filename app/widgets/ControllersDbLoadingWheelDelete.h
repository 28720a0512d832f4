// ControllersDbLoadingWheelDelete: the progress dialog of a deletion of controllers: a bar of the records deleted
// out of those counted, and the time left, estimated 5 s after the last progress report and shown every second
// once 2 % of the work is done (a waiting animation until then). Its abort button asks the job to stop
// (sg_abort()); closing it (Escape, the window's close request) emits sg_closeRequest() and does what the abort
// button does, and leaves it open.
// A note (setNote(), a sentence: another program holds the file the job waits for) stands in place of the label
// and the time left above the bar while it lasts, wrapped, the box grown to show it.
// The job's end closes it through ondestroy(). Frameless, on an opaque background with a thin border.
// Loop thread only.
#pragma once

#include "widgets/DeletionTimeEstimate.h"
#include "widgets/FramelessDialog.h"

#include <QElapsedTimer>

class QGridLayout;
class QLabel;
class QMovie;
class QProgressBar;
class QPushButton;
class QTimer;

class ControllersDbLoadingWheelDelete : public FramelessDialog {
    Q_OBJECT

public:
    explicit ControllersDbLoadingWheelDelete(QWidget* parent = nullptr);
    ~ControllersDbLoadingWheelDelete() override;

    QLabel* messageLabel() const { return m_pLblMSG; }
    QLabel* timeLabel() const { return m_pLblTime; }
    QProgressBar* progressBar() const { return m_pProgressBar; }
    QPushButton* abortButton() const { return m_pBtnAbort; }
    QTimer* estimateTimer() const { return m_pEstimateTimer; }
    QMovie* waitingMovie() const { return m_pMovie; }
    const DeletionTimeEstimate& estimate() const { return m_estimate; }

    // The pause after the last progress report before the time left is estimated (5000 ms; tests shorten it).
    void setEstimateDelayMs(int delay) { m_iEstimateDelayMs = delay; }
    // The note shown in place of the label above the bar; empty: the label again.
    void setNote(const QString& note);

signals:
    void sg_closeRequest();
    void sg_abort();

public slots:
    void launch();
    void reject() override;
    void ondestroy();
    void onSetMaxValue(int iValue);
    void onSetValue(int iValue);
    void onComputeEstimated();
    void onDisplay();
    void onAbort();

protected:
    // The time since the total arrived (tests give their own).
    virtual qint64 elapsedMs() const;

private:
    QGridLayout* m_pGridLayout = nullptr;
    QLabel* m_pLblMSG = nullptr;
    QLabel* m_pLblTime = nullptr;
    QProgressBar* m_pProgressBar = nullptr;
    QPushButton* m_pBtnAbort = nullptr;
    int m_iMaxValue = 0;
    int m_iValue = 0;
    QElapsedTimer m_elapsedTimer;
    DeletionTimeEstimate m_estimate;
    QMovie* m_pMovie = nullptr;
    QTimer* m_pEstimateTimer = nullptr;
    QTimer* m_pDisplayTimer = nullptr;
    int m_iEstimateDelayMs = 5000;
    // The label's text under a note.
    QString m_sMessage;
    bool m_bNoted = false;
};

// CurveWindowDB: the curve window of the curve result panel, over the local results database. It reads a result's
// curve and PSet by their GUID halves, builds the result's CurveData, keeps it in the curves map under the curve
// key and shows it with the base window's addCurve. On its toolbar a combo box offers the event markers on which
// the shown curves can be aligned (motor stop, torque peak, angle threshold; CurveSyncChecker decides which), and
// a warning button tells why the alignment is not offered. The window can be undocked from the dock widget that
// holds it, and then fills the screen.
// The reads and their expansion run on a worker (CurveWindowDBWorker, a connection of its own): createCurveData
// queues a request and returns; the reply comes back to the GUI thread, where the curve data and its plot items
// are built, selectWarning is emitted as for a synchronous read, and sg_curveDataCreated tells the outcome (not
// shown, too, for a stored curve that cannot be read: those are named to the user in one warning). The
// latest request for a curve wins; emptying the window (RemoveAllCurves, clearCurves, resetWindow,
// resetAndClearCurves), cancelPendingCurves and a change of the results database drop the requests made before,
// and their replies are dropped when they come.
// A read of the latest request for a curve that waits for another program's lock on the results file is told
// on the tool line above the viewer (heldFileLabel, LoadingWheel::heldFileText()) until that wait ends or the
// request is dropped. When the hold outlasts the busy time-out and the read fails, the same line says that the
// curve was not read and is to be asked for again (tellsHeldFailure), until the next read is asked for or the window
// is emptied; the next request reads it again.
// Curve keys: the 32 upper-case hexadecimal digits of the two halves (curveKey), which split back into the same
// halves; a key given as text is read back into its halves and the map holds the canonical form of it.
// GUI thread only.
#pragma once

#include "charts/CurveWindow.h"
#include "charts/CurveWindowDBWorker.h"
#include "database/HeldWaitGate.h"

#include <QString>
#include <QStringList>

class CurveSyncChecker;
class QComboBox;
class QLabel;
class QPushButton;

class CurveWindowDB : public CurveWindow {
    Q_OBJECT
public:
    explicit CurveWindowDB(QWidget* parent);
    ~CurveWindowDB() override;

    // The key of a curve in the curves map: the halves as 32 upper-case hexadecimal digits.
    static QString curveKey(quint64 first, quint64 second);

    // Reads the result's PSet (when the result names one), then the curve; see the class comment. True when the
    // curve is shown already or its read was queued.
    bool createCurveData(const quint64& curveGUID1, const quint64& curveGUID2, const ResultDataStruct& result,
                         const int& iToolId, int iColorIndex);
    // The same with the PSet markup given.
    bool createCurveData(const quint64& curveGUID1, const quint64& curveGUID2, const ResultDataStruct& result,
                         const QString& psetMarkup, const int& iToolId, int iColorIndex);
    // The same with the curve GUID given as text (its halves are read back from it): the viewer's axis titles
    // are cleared before the curve is shown, and the zoom and auto-scaling are left as they are.
    bool createCurveData(const QString& curveGUID, const ResultDataStruct& result, const int& iToolId, int iColorIndex);
    bool createCurveData(const QString& curveGUID, const ResultDataStruct& result, const QString& psetMarkup,
                         const int& iToolId, int iColorIndex);
    // Whether the curve is shown already or stored in the results database (looked up on the worker, waited for).
    bool isCurveDataAvailable(const quint64& curveGUID1, const quint64& curveGUID2);
    bool isCurveDataAvailable(const QString& curveGUID);
    // Ends any synchronisation, then the base window's addCurve.
    bool addCurve(const QString& curveGUID, const ResultDataStruct& result);

    void resetSyncControls();
    void checkSyncAvailability();
    bool updateSyncMarkerList();
    void resetSyncChecker();
    void setSyncMarkerEnabled(bool bEnabled);
    void setSyncWarningEnabled(bool bEnabled);
    bool checkCurvesSteps();
    void resetAndClearCurves();

    // The base window's ways of emptying it (resetWindow goes through RemoveAllCurves), each dropping first the
    // requests still being read (their curves would come back into the emptied window).
    void RemoveAllCurves() override;
    void clearCurves() override;

    // Requests queued or being read.
    int pendingCurveCount() const;
    // The result numbers of the curves asked for whose stored record could not be read, not yet told to the
    // user. When the last request of a batch has been answered, one warning names them all.
    QStringList unreadableResults() const;
    // Drops the requests made so far; their replies are dropped when they come.
    void cancelPendingCurves();

    CurveSyncChecker* syncChecker() const { return m_pSyncChecker; }
    QLabel* nbCurvesLabel() const { return m_pNbCurvesLabel; }
    // The note of a read that waits for a file another program holds; shown only while one waits, or while it
    // tells that such a read failed.
    QLabel* heldFileLabel() const { return m_pHeldFileLabel; }
    // Whether the note tells that a read failed on a file another program held past the busy time-out.
    bool tellsHeldFailure() const { return m_bHeldFailureTold; }
    QComboBox* syncPointComboBox() const { return m_pSyncPointComboBox; }
    QPushButton* syncWarningButton() const { return m_pSyncWarningButton; }

signals:
    // The read of a requested curve was handled: shown, or not (not stored, or its read failed).
    void sg_curveDataCreated(QString curveKey, bool bShown);

public slots:
    void onDisplaySyncWarning();
    void resetChangeSyncMarker();
    void onChangeSyncMarker(int index = -1);
    void onUndockTriggered(bool bFloating);

private slots:
    void onCurveRead(CurveWindowDBWorker::Reply reply);
    void onFileHeld(bool held, quint64 token);

private:
    bool requestCurve(const QString& key, quint64 curveGUID1, quint64 curveGUID2, const ResultDataStruct& result,
                      bool readPset, const QString& psetMarkup, int iToolId, int iColorIndex, bool byText);
    // The curve items of a view at a step, in the order of the synchronisation.
    QList<CurveItem*> viewItems(CurveData* data, int view, int step) const;
    void resetZoomAfterLoad();
    void queueUnreadableReport();
    void reportUnreadableCurves();
    // Shows the wait of m_heldWait, or none.
    void showHeldFile();
    void showHeldFailure();

    QLabel* m_pNbCurvesLabel = nullptr;
    QLabel* m_pHeldFileLabel = nullptr;
    HeldWaitGate m_heldWait; // the request whose wait is told
    bool m_bHeldFailureTold = false; // the note tells a read that failed on a held file
    QWidget* m_pParent = nullptr;
    CurveSyncChecker* m_pSyncChecker = nullptr;
    QComboBox* m_pSyncPointComboBox = nullptr;
    QPushButton* m_pSyncWarningButton = nullptr;
    CurveWindowDBWorker* m_pWorker = nullptr;
    QStringList m_qlUnreadableResults;
    bool m_bUnreadableReportQueued = false;
};

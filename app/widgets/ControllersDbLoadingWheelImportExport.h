// ControllersDbLoadingWheelImportExport: the progress dialog of a database copy job (import, export, archive):
// frameless, opaque and application-modal like the wait dialog, with the rows handled and to handle of the
// controllers, curves, results and tool rows, and a bar of the share of the results handled (busy while their
// total is not known), the box as wide as its lines need at the largest counts they can reach; the lines are there
// from its first paint, with the counts known so far. Closing it (Escape, the window's close request) asks the job
// to stop (sg_closeRequest()) and leaves it open; the job's end closes it through ondestroy(). A job that can be
// stopped at any time shows its title above the counts and Abort under them (showTitleAndAbort()), whose click is
// the close; Escape and the close request are then that click.
// Loop thread only.
#pragma once

#include "maintenance/ImportExportTypes.h"
#include "widgets/FramelessDialog.h"

class QLabel;
class QProgressBar;
class QPushButton;

class ControllersDbLoadingWheelImportExport : public FramelessDialog {
    Q_OBJECT

public:
    explicit ControllersDbLoadingWheelImportExport(QWidget* parent = nullptr);

    QLabel* messageLabel() const { return m_pLblMSG; }
    QLabel* titleLabel() const { return m_pLblTitle; }
    QPushButton* abortButton() const { return m_pBtnAbort; }
    // The title above the counts and the Abort button, which asks the job to stop as Escape does.
    void showTitleAndAbort(const QString& title);
    QProgressBar* progressBar() const { return m_pProgressBar; }
    int transferMode() const { return m_eMode; }

signals:
    void sg_closeRequest();
    void sg_abort();

public slots:
    void setText(QString text);
    // A line under the counts that the job's progress keeps until it is cleared (empty: none).
    void setNote(QString note);
    void setTransfertMode(enum_transferMode p_eMode);
    void onNbDataCountChange(TypeImportExportTable table, int count);
    void onNbDataChange(TypeImportExportTable table, int count);
    void launch();
    void percentage(int iValue, int iMaxValue);
    void ondestroy();
    void onAbort();
    void reject() override;

private:
    void updateText();
    // Makes the box wide enough for the lines at the largest counts they can reach (never narrower while it lives,
    // never wider than the screen): a line is never cut, whatever its figures' widths.
    void fitLines();

    QLabel* m_pLblTitle = nullptr;
    QLabel* m_pLblMSG = nullptr;
    QPushButton* m_pBtnAbort = nullptr;
    QProgressBar* m_pProgressBar = nullptr;
    // The totals are not known until the job tells them (-1): a line shows its count alone, never "0/0" as if
    // there were nothing to copy.
    int m_nbDataCount[TABLE_COUNT];
    int m_nbData[TABLE_COUNT] = {};
    int m_eMode = -1;
    QString m_sNote;
    QString m_sLaidOut; // the lines laid out for the largest counts, as last fitted
};

// DbArchiveConfigurationDialog: edits the automatic archive parameters in place: the switch, the months kept
// (never more than the months that make an archive due, a slider between 0 and those), the archive folder (typed
// or chosen), with an explanation that shows the size of the loaded results database; and purges the loaded
// database on request (sg_purgeDbFinished() when the purge has ended, whatever its outcome, telling whether it
// deleted the results: a purge stopped or failed left the file as it was).
// Loop thread only; the purge runs on a thread of its own behind a wait dialog whose text and bar tell the rows
// deleted out of those counted.
#pragma once

#include <QDateTime>
#include <QDialog>

class ParamOptnDbArchive;
class QCheckBox;
class QDialogButtonBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSlider;

class DbArchiveConfigurationDialog : public QDialog {
    Q_OBJECT

public:
    DbArchiveConfigurationDialog(ParamOptnDbArchive* param, QWidget* parent = nullptr);
    ~DbArchiveConfigurationDialog() override;

    // The size text of the explanation: Go with their tenths cut towards zero ("1.8Go"; "1Go" below 1.1Go),
    // whole Mo or Ko, or the bytes without unit; empty for 0.
    static QString sizeText(qint64 bytes);
    QLabel* infoLabel() const { return m_pLblArchive; }
    QWidget* monthsWidget() const { return m_pWdgActivate; }

    // Runs the purge of the loaded database without asking first.
    void purgeCurrentDb();

    // The developer's information box: the oldest and the latest result date of the loaded database and the keep
    // and archive dates that the parameters give now.
    void displayInfo();
    // Its text: an empty date (no result, or a failed query) leaves its line without a value.
    static QString developerInfoText(const QString& oldest, const QString& latest, const QDateTime& now,
                                     unsigned keepMonths, unsigned archiveMonths);

signals:
    void sg_purgeDbFinished(bool purged);

public slots:
    void onMonthKeepEditingFinished();
    void onMonthArchiveEditingFinished();
    void onSliderBdArchiveValueChanged(int p_nResultKeep);
    void onArchiveDirClicked();
    void onPurgeCurrentDbClicked();
    void onArchiveDirectoryEditingFinished();
    void onActivateArchiveTriggerClicked(bool p_bChecked);

protected:
    // The refusal of an out-of-order month count: a warning box through the application's asker.
    virtual void warnIncorrectInput(const QString& text);
    // Shown, the dialog is as tall as its wrapped explanation needs.
    void showEvent(QShowEvent* event) override;
    // Return in a month field whose number was just refused leaves the dialog open: the user reads the warning
    // and types again, instead of the dialog ending on the number it gave back.
    void keyPressEvent(QKeyEvent* event) override;

private:
    void updateSlider();
    void updateMonthEdits();
    void updateArchiveDirectory();
    void updateArchiveInfo();
    void fitExplanation();
    // A month field's number refused: the warning, then the number kept shown again. The field's end of editing
    // that the warning's taking of the keyboard brings is not a second one.
    void refuseMonths(QLineEdit* edit, quint32 kept, const QString& text);

    ParamOptnDbArchive* m_pParam = nullptr;
    QCheckBox* m_pCbActivate = nullptr;
    QWidget* m_pWdgActivate = nullptr;
    QLabel* m_pLblArchive = nullptr;
    QLineEdit* m_pEdMonthKeep = nullptr;
    QLineEdit* m_pEdMonthArchive = nullptr;
    QSlider* m_pSlider = nullptr;
    QLineEdit* m_pEdArchiveDirectory = nullptr;
    QPushButton* m_pBtnOpenArchiveDir = nullptr;
    QPushButton* m_pBtnPurge = nullptr;
    QDialogButtonBox* m_pButtonBox = nullptr;
    // While a refusal's warning is shown; the field whose number the last end of editing refused.
    bool itsWarningShown = false;
    QLineEdit* itsRefusedEdit = nullptr;
};

// AboutDialog: the modal box of the about entry: the program's icon and name, the information text of the
// settings, the program version and the schema version of the results database. The schema version is read from
// the loaded file each time the box is shown, at once (Datas::writeAtOnce): while another program holds the file,
// the box is shown all the same and tells the wait in its version line, the read tried again from the event loop
// until it passes or the wait has lasted HeldFileWait::kHeldFileBusyTimeouts busy time-outs; a version that could
// not be read is told as not read.
// Loop thread only.
#pragma once

#include <QDialog>
#include <QElapsedTimer>
#include <QTimer>

class QLabel;
class QPushButton;

class AboutDialog : public QDialog {
    Q_OBJECT

public:
    static constexpr const char* kProgramVersion = "1.5.7.3";

    // Builds, fills and shows the dialog.
    explicit AboutDialog(QWidget* parent);
    ~AboutDialog() override;

    // A schema version number written with its digits as "1.0.0.9" (1009).
    static QString dottedVersion(int version);

public slots:
    void onDispose();

protected:
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void readDatabaseVersion();

    QLabel* m_pLblIcon = nullptr;
    QLabel* m_pLblTitle = nullptr;
    QLabel* m_pLblInfo = nullptr;
    QLabel* m_pLblVersion = nullptr;
    QLabel* m_pLblDBVersion = nullptr;
    QPushButton* m_pBtnClose = nullptr;
    QTimer m_versionRetry;
    QElapsedTimer m_versionWaited;
    int m_iBusyTimeoutsTold = 0;
};

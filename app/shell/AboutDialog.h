// AboutDialog: the modal box of the about entry: the program's icon and name, the information text of the
// settings, the program version and the schema version of the results database, set once when built.
// Loop thread only.
#pragma once

#include <QDialog>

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

private:
    QLabel* m_pLblIcon = nullptr;
    QLabel* m_pLblTitle = nullptr;
    QLabel* m_pLblInfo = nullptr;
    QLabel* m_pLblVersion = nullptr;
    QLabel* m_pLblDBVersion = nullptr;
    QPushButton* m_pBtnClose = nullptr;
};

// ConfDateTime: the modal dialog in which the user picks the date format (and, in its second group, the time
// format) that every view uses, with a preview of today in the selected format; the chosen format goes to
// the settings object (a store that waits for another program's lock of the settings file shows the wait wheel,
// and one the file refused is told in a box). One process-wide instance.
// Loop thread only.
#pragma once

#include <QDialog>
#include <QPointer>
#include <QString>

class LoadingWheel;
class QComboBox;
class QDateEdit;
class QGroupBox;
class QLabel;
class QPushButton;
class QTimeEdit;

class ConfDateTime : public QDialog {
    Q_OBJECT

public:
    static ConfDateTime* getInstance();
    static ConfDateTime* existingInstance();
    static void deleteInstance();

    ~ConfDateTime() override;

    void showEditor();
    // The label of a date format ("DCT_MOT_DD_S_MM_S_YYYY" for "dd/MM/yyyy", translated); empty for others.
    static QString dateFormatLabel(const QString& format);

public slots:
    void onDateFormatTextChanged(QString strText);
    void onTimeFormatTextChanged(QString strText);
    void onApplyDateFormat();
    void onApplyTimeFormat();
    void onComboDateIndexChange(int index);
    void onComboTimeIndexChange(int index);

protected:
    void changeEvent(QEvent* event) override;

private:
    ConfDateTime();
    void fillDateFormats();
    void fillTimeFormats();
    void retranslateUi();

    QGroupBox* m_pGroupDate = nullptr;
    QLabel* m_pLblDate = nullptr;
    QComboBox* m_pCbxDate = nullptr;
    QDateEdit* m_pDateEdit = nullptr;
    QPushButton* m_pBtnDate = nullptr;
    QGroupBox* m_pGroupTime = nullptr;
    QLabel* m_pLblTime = nullptr;
    QComboBox* m_pCbxTime = nullptr;
    QTimeEdit* m_pTimeEdit = nullptr;
    QPushButton* m_pBtnTime = nullptr;
    // Shown while an applied date format waits for another program's lock of the settings file.
    QPointer<LoadingWheel> m_pWaitWheel;

    static ConfDateTime* s_instance;
};

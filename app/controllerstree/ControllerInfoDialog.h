// ControllerInfoDialog: the process-wide dialog that shows a controllers-tree item and lets the user change a
// controller's address; an accepted address that parses is announced with controllerIPChanged.
// GUI thread only.
#pragma once

#include "database/sSelectionItem.h"

#include <QDialog>
#include <QString>

class QLabel;
class QLineEdit;
class QPushButton;

class ControllerInfoDialog : public QDialog {
    Q_OBJECT

public:
    // The dialog, made with this parent on the first call.
    static ControllerInfoDialog* getInstance(QWidget* parent = nullptr);
    static void deleteInstance();
    // Whether the dialog exists.
    static bool hasInstance();

    ~ControllerInfoDialog() override;

    // Shows the item: its name and, for a controller, its address to edit.
    void showItemInfo(const sSelectionItem& item, const QString& address = QString());
    QLineEdit* addressEdit() const { return m_pAddress; }

signals:
    void controllerIPChanged(sSelectionItem item, QString ipAddress);

public slots:
    // Announces the typed address when it parses and differs from the shown one, then closes.
    void onApply();

private:
    explicit ControllerInfoDialog(QWidget* parent);

    sSelectionItem m_item;
    QString m_sAddress;
    QLabel* m_pName;
    QLineEdit* m_pAddress;
    QPushButton* m_pApply;
};

// ControllerInfoDialog: the process-wide modal dialog that shows one item of the controllers tree (a place, a
// controller, a tightening unit or one of its folders, a spindle, a tool, a PSet or a stored PSet) from the item's
// own data, one page per kind. It lets the user change a controller's address, saved when the field's editing is
// finished or when the dialog closes, and the comments of factories, assembly lines and working areas, saved as
// plain text when the dialog closes. Each save writes the results database first and the tree item after; an
// address that is refused, or a statement that changes no row, is shown in red and changes nothing. A results file
// that another program holds is waited for from the event loop, through the tries of the shown item's tree
// (HeldEditRetry, given by setEditRetry) or the dialog's own: the wait is told under the pages.
// GUI thread only.
#pragma once

#include "widgets/HeldEditRetry.h"
#include "database/ControllersTreeStore.h"
#include "database/sSelectionItem.h"
#include "resultmodels/TreeItem.h"

#include <QDialog>
#include <QPointer>
#include <QString>

#include <functional>
#include <memory>
class ControllerAddressValidator;
class ControllerInfoDialogForm;
class QEvent;
class QTextEdit;

class ControllerInfoDialog : public QDialog {
    Q_OBJECT

public:
    // The dialog, made with this parent on the first call.
    static ControllerInfoDialog* getInstance(QWidget* parent = nullptr);
    // The dialog or null; never makes it.
    static ControllerInfoDialog* instance();
    static void deleteInstance();
    // Whether the dialog exists.
    static bool hasInstance();

    ~ControllerInfoDialog() override;

    // Fills the page of the item's kind from its data and shows the dialog (show(), no event loop of its own).
    // An item without a kind leaves the dialog as it was, hidden; an unknown kind shows it unchanged.
    void showItemInfo(TreeItem* item);

    // The tries the saves go through from now on: those of the tree whose item is shown (its panel then tells the
    // wait too); null: the dialog's own.
    void setEditRetry(HeldEditRetry* retry);

    ControllerInfoDialogForm* form() const { return itsUi.get(); }
    // The item last shown; null once the tree deleted it.
    TreeItem* currentItem() const { return itsCurrentItem.data(); }
    // The controller's address as last shown or saved.
    QString savedIPAddress() const { return itsSavedIPAddress; }

signals:
    void controllerIPChanged(sSelectionItem item, QString ipAddress);

public slots:
    // Saves a changed address, hides the dialog and no longer runs when it closes.
    void onAccept();
    void onCancel();
    // Puts the last shown or saved address back into the field; saves nothing.
    void onReset();
    // Saves the typed address when it differs from the saved one and is a controller address.
    void onSaveControllerIP();
    // Save the shown place's comment, hide the dialog and no longer run when it closes.
    void onSaveFactoryComments();
    void onSaveAssemblyLineComments();
    void onSaveStationComments();

protected:
    void changeEvent(QEvent* event) override;

private:
    explicit ControllerInfoDialog(QWidget* parent);

    void showFactoryInfo();
    void showAssemblyLineInfo();
    void showWorkingAreaInfo();
    void showControllerInfo();
    void showTighteningUnitInfo();
    void showSpindleInfo();
    void showToolInfo();
    void showPsetInfo();
    void showPsetVersionInfo();

    // Icon, title and page of a view.
    void showHeader(const QString& iconPath, const QString& title, int page);
    // The location rows: a null key hides its row; controllerName fills the controller row when shown.
    void showLocation(const char* factoryKey, const char* assemblyLineKey, const char* workingAreaKey,
                      bool controllerRow, const QString& controllerName = QString());
    // The location rows of an item below a controller, with the controller ancestor's name.
    void showLocationBelowController();
    // The nearest ancestor of the current item of that kind; null when none.
    TreeItem* findAncestor(int itemType) const;
    TreeItem* findControllerItem() const;
    TreeItem* findTighteningUnitItem() const;
    QString tighteningUnitName(const TreeItem* unit) const;
    // Connects the dialog's closing signals to slot alone (one of the saving slots; none for null).
    void connectClosing(const char* slot);
    // Removes every connection of the closing signals to slot.
    void disconnectClosing(const char* slot);
    // Writes the comment of the current place: statement with ":descript" and the item data bound by name.
    void saveComment(const char* function,
                     const std::function<ControllersTreeStore::Write(const QString& comment, QString& error)>& write,
                     QTextEdit* editor);
    // Shows the reason while the typed address is refused, and takes it away once it is accepted.
    void checkTypedAddress();
    void showSaveError(const QString& text);
    // Runs one save through the tries; while it waits for the file, the wait is shown under the pages. Whether it
    // waits.
    bool runSave(const HeldEditRetry::Attempt& attempt);

    std::unique_ptr<ControllerInfoDialogForm> itsUi;
    QPointer<TreeItem> itsCurrentItem;
    QString itsSavedIPAddress;
    ControllerAddressValidator* itsAddressValidator = nullptr;
    bool itsAddressRefusalShown = false;
    // The address whose save waits for the results file, and the tries it waits in (it is the save only while they
    // still wait: they may have been another tree's, whose end the dialog no longer hears).
    QString itsWaitingAddress;
    QPointer<HeldEditRetry> itsWaitingAddressRetry;
    std::unique_ptr<HeldEditRetry> itsOwnEditRetry;
    QPointer<HeldEditRetry> itsEditRetry;
};

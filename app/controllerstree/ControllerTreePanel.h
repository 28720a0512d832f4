// ControllerTreePanel: the panel of a result window that shows the controllers tree. For now it holds the tree
// view of the shared model, the actions that ask for new controllers (network scan, typed address, docking
// station, controller export file) and tells when the user deleted an item, so that the loading threads can be
// stopped. GUI thread only.
#pragma once

#include "database/sSelectionItem.h"

#include <QStringList>
#include <QWidget>

class ControllersTree;
class QAction;
class QTreeView;

class ControllerTreePanel : public QWidget {
    Q_OBJECT

public:
    ControllerTreePanel(ControllersTree* model, QWidget* parent = nullptr);

    ControllersTree* model() const { return m_pModel; }
    QTreeView* view() const { return m_pView; }

    // Refreshes the view from the model.
    void updateModel();
    // Sorts the tree by name.
    void sortAlphabetically();
    // Gives a controller of the tree its new address.
    void updateControllerIP(const sSelectionItem& item, const QString& ipAddress);
    // The place (factory, assembly line, working area) of the current item, as far as it has them; empty while the
    // tree offers no places.
    QStringList getLocationPath() const;

signals:
    // The user deleted an item of the tree from the results database.
    void deleteItem();
    // New controllers asked for at a place: by a network scan, by a typed address, a docking station, or from a
    // controller export file.
    void scan(QStringList qlPath);
    void addControllerManually(QStringList qlPath);
    void addTamselManually(QStringList qlPath);
    void addKelvo3DB(QStringList qlPath);

public slots:
    void onModelChangeFromDeletion();
    void onScan();
    void onAddControllerManually();
    void onAddTamselManually();
    void onAddKelvo3DB();

private:
    ControllersTree* m_pModel = nullptr;
    QTreeView* m_pView = nullptr;

    void retranslate();
    void changeEvent(QEvent* event) override;
};

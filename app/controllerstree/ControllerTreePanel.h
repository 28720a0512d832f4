// ControllerTreePanel: the panel of a result window that shows the controllers tree. For now it holds the tree
// view of the shared model and tells when the user deleted an item, so that the loading threads can be stopped.
// GUI thread only.
#pragma once

#include "controllerstree/sSelectionItem.h"

#include <QWidget>

class ControllersTree;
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

signals:
    // The user deleted an item of the tree from the results database.
    void deleteItem();

public slots:
    void onModelChangeFromDeletion();

private:
    ControllersTree* m_pModel = nullptr;
    QTreeView* m_pView = nullptr;
};

// What the controllers tree panel tests share: the made results database of the tree tests (one factory, two
// lines, three areas, four controllers with their units, tools and PSets) and panels on it whose tree was built
// on the worker; each test ends by deleting its panels and the process-wide transfer objects they listen to.
#pragma once

#include "ControllersTreeBuildFixture.h"
#include "TransferSingletons.h"

#include "controllerstree/ControllerTreePanel.h"
#include "controllerstree/ControllerTreePanelForm.h"
#include "accesslevel/LocalAccessLevel.h"
#include "controllerstree/ControllerInfoDialog.h"
#include "controllerstree/ControllerTreeEditor.h"
#include "controllerstree/RightClickTreeView.h"

#include <QAction>
#include <QMenu>
#include <QSignalSpy>

#include <memory>
#include <vector>

namespace controllerstreetest {

class PanelFixture : public MadeDatabase {
protected:
    void TearDown() override
    {
        m_panels.clear();
        apptest::deleteTransferSingletons();
        ControllerInfoDialog::deleteInstance();
        LocalAccessLevel::deleteInstance();
        MadeDatabase::TearDown();
    }

    // A panel whose tree was built from the results database (loadModel), once the build was installed.
    ControllerTreePanel* loadedPanel()
    {
        ControllerTreePanel* panel = newPanel();
        QSignalSpy stopped(panel, &ControllerTreePanel::stopLoadingWheel);
        panel->loadModel();
        EXPECT_TRUE(stopped.wait(10000)) << "the tree build was never installed";
        return panel;
    }
    ControllerTreePanel* newPanel()
    {
        m_panels.emplace_back(new ControllerTreePanel(nullptr));
        return m_panels.back().get();
    }
    // The view index of the item at that path of visible rows.
    static QModelIndex indexAt(ControllerTreePanel* panel, std::initializer_list<int> rows)
    {
        QAbstractItemModel* model = panel->view()->model();
        QModelIndex index;
        for (int row : rows)
            index = model->index(row, 0, index);
        return index;
    }
    // The first shown index of that kind, depth first; invalid when there is none.
    static QModelIndex firstOfKind(ControllerTreePanel* panel, int kind, const QModelIndex& parent = QModelIndex())
    {
        QAbstractItemModel* model = panel->view()->model();
        for (int row = 0; row < model->rowCount(parent); ++row) {
            const QModelIndex child = model->index(row, 0, parent);
            if (ControllersTree::getItemType(child) == kind)
                return child;
            const QModelIndex below = firstOfKind(panel, kind, child);
            if (below.isValid())
                return below;
        }
        return QModelIndex();
    }
    static void select(ControllerTreePanel* panel, const QModelIndex& index)
    {
        panel->view()->selectionModel()->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect);
    }

    std::vector<std::unique_ptr<ControllerTreePanel>> m_panels;
};

} // namespace controllerstreetest

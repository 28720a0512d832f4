// A paged result panel for the tests: it shows its models in a real result tree view, wired to the view's paging
// signals as the result panels wire theirs, and records what the base hands to it.
#pragma once

#include "ResultTreeViewFixture.h"

#include "resultwindows/ModelResultPanel.h"
#include "resultwindows/ResultTreeView.h"

#include <QList>
#include <QMap>
#include <QPair>

namespace modelresultpaneltest {

// Stands in for a concrete result panel with a real tree view as its central widget. The view's
// paging signals go straight to the slots inherited from the base, so a model handed over in
// onSetModel comes back as page counts, result counts and model-added or no-model events.
// Overrides that matter to the tests append their arguments to public lists, in call order, and
// the others do nothing.
class ViewPanel : public ModelResultPanel {
public:
    ViewPanel()
    {
        m_pView = new ResultTreeView(this);
        setCentralWidget(m_pView);
        connect(m_pView, &ResultTreeView::sg_EnablePageCombo, this, &ViewPanel::enablePageCombo);
        // Both sg_PageCount and setPageNumber are overloaded, so qOverload has to name the
        // argument list on each side; a bare member pointer would not compile.
        connect(m_pView, qOverload<int, bool>(&ResultTreeView::sg_PageCount), this,
                qOverload<int, bool>(&ViewPanel::setPageNumber));
        connect(m_pView, qOverload<int, int, bool>(&ResultTreeView::sg_PageCount), this,
                qOverload<int, int, bool>(&ViewPanel::setPageNumber));
        connect(m_pView, &ResultTreeView::sg_noModel, this, &ViewPanel::setNoModel);
        connect(m_pView, &ResultTreeView::sg_modelAdded, this, &ViewPanel::initModel);
        connect(m_pView, &ResultTreeView::sg_resultCount, this, &ViewPanel::setResultCount);
    }

    void onProfileView(QString, sCustomViewProfile) override {}
    void loadFilterProfile(const int&) override {}
    void resetFilters() override {}
    bool hasSelectedRows() const override { return false; }
    QMap<Enum_ProfileColumn, struct_FilterConfiguration> getViewFilters() const override { return {}; }
    void onCSVExport() override {}
    void onCSVSelectionExport() override {}
    void onSelectFromProfile(ResultToolRow, QModelIndex, bool bMultiSelection) override
    {
        rowSelections << bMultiSelection;
    }
    void onSelectFromProfile(CommonResultDataStruct, int iSpindle, QModelIndex, bool bMultiSelection) override
    {
        spindleSelections << qMakePair(iSpindle, bMultiSelection);
    }
    void onClearSelectFromProfile() override {}
    void onDataBaseChange() override {}
    void onSetModel(ProfileResultTreeModel* resultModel, bool bIsUpdate) override
    {
        // Recorded before the view gets the model, so the entry is already there when the view's
        // signals run the base's slots.
        models << qMakePair(resultModel, bIsUpdate);
        m_pView->setModel(resultModel);
    }
    void clearForSelection(const sSelectionItem&) override
    {
        // Keeps the selection kind as it stands at the moment of the call, before the view drops
        // its model.
        kindsAtClear << m_iSelectionKind;
        m_pView->setModel(nullptr);
    }
    void reapplyFilters() override { filtersApplied << m_qmFilters; }

    ResultTreeView* view() const { return m_pView; }

    // The pointers are only noted here, not owned, so an entry does not keep its model alive.
    QList<QPair<ProfileResultTreeModel*, bool>> models;
    QList<int> kindsAtClear;
    QList<bool> rowSelections;
    QList<QPair<int, bool>> spindleSelections;
    QList<QMap<Enum_ProfileColumn, struct_FilterConfiguration>> filtersApplied;

private:
    ResultTreeView* m_pView = nullptr;
};

} // namespace modelresultpaneltest

// TableView: a result table whose rows can show small trees in their cells (InternalTableTree). On top of the
// result table base it keeps the filters applied to every tree the table builds (owned copies), which tree holds
// the current selection, column visibility by field name and the header texts after a language change, and it
// declares the slots through which the embedded trees report expansion, collapse and selection.
// Field names are those of the AssemblyProcessTableModel shown: columnIndex gives a name's column, -1 when it has
// none.
// GUI thread only.
#pragma once

#include "filters/Filter.h"
#include "resultwindows/ResultTableView.h"

#include <QList>
#include <QMap>
#include <QModelIndex>
#include <QModelIndexList>
#include <QPointer>
#include <QString>

class AssemblyProcessTableModel;
class FilterColumnMenu;
class QAbstractItemView;

class TableView : public ResultTableView {
    Q_OBJECT

public:
    explicit TableView(QWidget* parent = nullptr);
    ~TableView() override;

    virtual void setModel(AssemblyProcessTableModel* model) = 0;
    virtual void setModelForSpindle(AssemblyProcessTableModel* model, int spindleId) = 0;
    virtual void setModelForSpindle(AssemblyProcessTableModel* model, const QString& spindleSerial, int spindleId) = 0;

    // The column of the field name in the body's model (the first one), -1 without model or field.
    int columnIndex(const QString& field) const;
    static int columnIndex(const AssemblyProcessTableModel* model, const QString& field);
    // The filters the table applies to the trees it builds, in order.
    const QList<Filter*>& treeFilters() const { return m_qlFilters; }

public slots:
    virtual void onChangeDataBase() = 0;
    // Shows or hides the columns of the named fields; names without a column are ignored.
    void onColumnVisibilityChange(QMap<QString, bool> qmColumnVisibility);

protected slots:
    virtual void onSelectFromTree(QModelIndexList selected, QModelIndexList deselected, QModelIndex currentIndex) = 0;
    void horiziontalHeaderSectionResize(int section, int oldSize, int newSize) override;
    void onVerticalScroll(int value);
    virtual void onTreeExpand(int min, int max) = 0;
    virtual void onTreeCollapse() = 0;
    void onRetranslate();
    virtual void rowsAboutToBeInserted(QModelIndex index, int first, int end);
    virtual void onEndAboutRowInserted(int iFirst, int iLast);

protected:
    virtual void beforeSetModel(AssemblyProcessTableModel* model) = 0;
    virtual void afterSetModel(AssemblyProcessTableModel* model) = 0;
    // Connects the filter menus of the header row (none are made today) to the body's model.
    virtual void connectFilterMenus();
    // The body's model as an AssemblyProcessTableModel, null when none.
    AssemblyProcessTableModel* tableModel() const;
    // Deletes every tree filter and empties the list.
    void clearTreeFilters();

    QPointer<QAbstractItemView> m_pSelectedTree;
    QList<Filter*> m_qlFilters;
    QMap<QString, FilterColumnMenu*> m_qmFilterMenus;
    bool m_bRowsReady = false;
};

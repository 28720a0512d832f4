// ResultTreeView: the results of a view profile as a paged tree (ProfileResultTreeModel, one top-level row per
// result, tool and step lines beneath), under a one-row table whose header carries the column titles and sort
// icons and whose row carries a column filter button per filterable column (the select-all box in the curve
// selection column), with its own vertical scroll bar at the right. While the model's row thread loads, the
// view shows its loading page until the reply it waits for arrives (the model or its thread reports updated).
// Clicks, curve check boxes and the select-all box become selection signals for the panel that holds it; the
// column filters of the profile live in its menus; sorting goes through the model. Selection, paging, sorting
// and filters send a request to the model and return; nothing here waits for the row thread.
// Exports (ResultTreeViewExports.cpp): the CSV export of every row and the result-scan file, both written while
// their rows are read by a thread of their own (ResultViewExport), the model staying at its page, and, from the
// context menu when the program runs with "-dev", the stored result or curve
// of the selected tool line as a markup file. Every file goes through the user asker and is written through a
// file put in place once complete; one that cannot be written is reported and not opened.
// The view never owns its model.
// GUI thread only.
#pragma once

#include "filters/Filter.h"
#include "filters/FilterConfiguration.h"
#include "resultitems/CommonResultDataStruct.h"
#include "resultmodels/ResultToolRow.h"
#include "settings/CustomViewProfile.h"

#include <QMap>
#include <QModelIndex>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <functional>

class CurveSelectionDelegate;
class FilterColumnMenu;
class ProfileResultTreeModel;
class QAbstractItemModel;
class QCheckBox;
class QMenu;
class QContextMenuEvent;
class RightClickTreeView;
class ResultTreeViewForm;
class ResultViewExport;

class ResultTreeView : public QWidget {
    Q_OBJECT

public:
    // What the context menu offers.
    enum ContextAction : int { ActionExpandAll = 0, ActionCollapseAll, ActionResultMarkup, ActionCurveMarkup };

    explicit ResultTreeView(QWidget* parent = nullptr);
    ~ResultTreeView() override;

    void setModel(QAbstractItemModel* model);
    void setProfile(const sCustomViewProfile& profile);
    virtual void setFilters(const QMap<Enum_ProfileColumn, struct_FilterConfiguration>& filters, bool bApply);
    virtual QMap<Enum_ProfileColumn, struct_FilterConfiguration> getFilters();
    void initSort(ProfileResultTreeModel* model);
    void prepareUIFilter(ProfileResultTreeModel* model);
    QAbstractItemModel* getModel() const;
    int getRowCount() const;
    void showResultPage();
    RightClickTreeView* getTreeView() const;
    void resetAllFilterMenus();

    // The form, for the panels' layouts and the tests.
    const ResultTreeViewForm* form() const { return itsForm; }
    // The column filter menus, made on first use (the first model's filter row, filters set or read, this call).
    const QMap<Enum_ProfileColumn, FilterColumnMenu*>& columnMenus();
    QCheckBox* selectAllBox() const { return itsSelectAll; }
    // The CSV export or result scan running (null when none), for the tests.
    ResultViewExport* runningExport() const { return itsExport; }

    // The column key whose title shows the sort of a model's sort attribute ("date(res_date)" is res_date,
    // "time(res_date)" res_time, a plain "res_date" res_date_time, "f(x)" x); empty when it names none.
    static QString sortedColumnKey(const QString& attribute);
    // The context menu's entries: expand and collapse, and with "-dev" among the arguments (one argument,
    // matched exactly) the two markup exports, the curve one enabled when curveEnabled. Each action's data is
    // its ContextAction.
    static QMenu* makeContextMenu(QWidget* parent, const QStringList& arguments, bool curveEnabled);
    // Whether the curve of the tree's first selected line can be exported: a tool line whose curve is stored.
    bool selectedCurveExists() const;
    // The stored result (number and GUID halves as stored) and the stored curve (GUID halves) as markup text,
    // read through the results database's GUI connection with every value bound; empty with a reason in error.
    static QString storedResultMarkup(const QString& guidFirst, const QString& guidSecond, quint32 resultNumber,
                                      QString& error);
    static QString storedCurveMarkup(quint64 guidFirst, quint64 guidSecond, QString& error);
    static bool storedCurveExists(quint64 guidFirst, quint64 guidSecond);
    // Writes text in UTF-8 (a byte-order mark first when asked) through a file put in place once complete; false
    // with the file system's reason when it cannot.
    static bool writeTextFile(const QString& path, const QString& text, bool byteOrderMark, QString& reason);
    // The CSV text of the selected lines: the header line, then each selected result or tool line.
    QString selectionCSV() const;

signals:
    void sg_sendSelectRow(ResultToolRow row, QModelIndex modelIndex, bool bMultiSelection);
    void sg_sendSelectRow(CommonResultDataStruct result, int iSpindle, QModelIndex modelIndex, bool bMultiSelection);
    void sg_checkEventMarkerSynchroValidity();
    // The curves column's header box walked the page's lines: all ticked (bSelect) or all unticked.
    void sg_selectAllWalked(bool bSelect);
    void sg_selectionCleared();
    void sg_resultCount(bool bActive, int iCount);
    void sg_modelAdded();
    void sg_noModel();
    void sg_EnablePageCombo(bool);
    void sg_PageCount(int, bool);
    void sg_PageCount(int, int, bool);

protected slots:
    virtual void onUnitChange();
    void updateFilter(Enum_ProfileColumn eFilter, Filter filterStruct);
    void addFilter(Enum_ProfileColumn eFilter, Filter filterStruct);
    void removeFilter(Enum_ProfileColumn eFilter);
    void horiziontalHeaderSectionResize(int section, int oldSize, int newSize);
    void updateModel(ProfileResultTreeModel* model);
    void clearModel();
    void verticalValueChange(int value);
    void percentage(int iValue, int iMaxValue);
    void exportResultMarkupFile();
    void exportCurveMarkupFile();
    void clearSelection();
    void onSortChanged(int iSection, Qt::SortOrder order);
    void onSelectAllcBxCheck(int iCheckState);
    virtual void sortColumn(int iColumn, Qt::SortOrder order);
    virtual void refresh();
    virtual void onVerticalRange(int min, int max);

public slots:
    void enableFilter(bool bEnable);
    void onCSVExport();
    void onSelectionCSVExport();
    void onCSVResultScanExport();
    void onRowSelected(QModelIndex index);
    void rowSelected(QModelIndex index, bool bMultiSelection);
    void rowSelected(QModelIndex index);
    void onRowUnselected();
    void checkSelectAll_slot(bool bCheck);
    // The rows of a load whose stored results could not be read: one warning names them.
    void onUnreadableResults(QStringList results);
    void displayLoadingPage(bool bDisplayLoadingPage);
    // The loading page tells that the load waits for a file another program holds (held), or that it loads.
    void onFileHeld(bool held);

protected:
    void contextMenuEvent(QContextMenuEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    ProfileResultTreeModel* profileModel() const;
    // A model detached for a query that ended without a first page (a load of every row, a re-test of the
    // loaded rows) comes back on the tree when it refreshes, stops loading or has loaded everything.
    void onModelReady();
    void createColumnMenus();
    void connectColumnMenus(bool bConnect);
    void fixFilterHeight();
    void copyColumnWidths(int columns);
    void setSortIcon(int column, const QString& icon);
    // Puts the header's sort indicator on the model's sorted column and order (none when it is not shown).
    void showSortOnHeader(ProfileResultTreeModel* model);
    // The curve GUID halves of the tool line at index (kind 1 only); false when the line has none.
    bool curveGuidAt(const QModelIndex& index, quint64& first, quint64& second) const;
    // The result index of the first selected line when it is a tool line (kind 1), with its index and the model;
    // -1 for no model, and, warned in the log of function, for no line (noLineText) or another kind
    // (otherLevelText).
    int selectedResultLine(QModelIndex& index, ProfileResultTreeModel*& model, const char* noLineText,
                           const char* otherLevelText, const char* function) const;
    // A stored object's markup read for an export titled by titleKey: told as unread (with error) when empty, else
    // saved as a file proposed in the exports folder under the result number with ending.
    void saveMarkupExport(const char* titleKey, const QString& markup, const QString& error, quint32 resultNumber,
                          const QString& ending, const QString& filter);
    // The chosen file (proposed in the exports folder) with the extension of its filter; empty when none.
    QString askExportPath(const QString& title, const QString& proposed, const QString& filter);
    // Opens a written file (or says where it is); one that could not be written is reported with its reason (what
    // the file system said), when there is one.
    void reportExport(const QString& title, const QString& path, bool written, const QString& reason = QString());
    // Writes the file at a path; false with the reason set when it could not be written.
    using ExportWriter = std::function<bool(const QString& path, QString& reason)>;
    // Asks for a file, writes it and opens it; a file that cannot be written is reported and not opened.
    void saveExport(const QString& title, const QString& proposed, const QString& filter, const ExportWriter& write);
    void saveCSVExport(const QString& proposed, const ExportWriter& write);
    // The CSV export or the result scan of every row of the view (a ResultViewExport kind): the file asked for,
    // then written while the rows are read; one export at a time.
    void startViewExport(int kind, const QString& proposed);
    void onViewExportEnded(int outcome);
    // Adds a filter to the model, applied at once (a new query, the model detached meanwhile) unless
    // filters are being set in a batch.
    void addFilterToModel(ProfileResultTreeModel* model, Enum_ProfileColumn eFilter, const Filter& filterStruct);

    ResultTreeViewForm* itsForm = nullptr;
    bool itsApplyAtOnce = true;
    // Empty until columnMenus() makes them.
    QMap<Enum_ProfileColumn, FilterColumnMenu*> itsColumnMenus;
    QCheckBox* itsSelectAll = nullptr;
    // The delegate of the curve-selection column and that column (-1 none).
    CurveSelectionDelegate* itsCurveDelegate = nullptr;
    int itsCurveColumn = -1;
    // The model given to setModel, also while it is detached from the tree for a new query.
    QPointer<ProfileResultTreeModel> itsModel;
    // The export running, if any (a child of the view).
    ResultViewExport* itsExport = nullptr;
};

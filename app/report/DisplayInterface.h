// DisplayInterface: the base of the display panels that fill the result page of a result window. It gives each
// panel a tool bar with a view-profile selector (the default view and the stored custom view profiles) and a
// filter selector (no filter and the stored filter profiles), keeps both lists in step with the settings
// database's change signals, follows the selections made on the window's profile and filter pages without echoing
// them back, and reports the user's own picks to the window. Showing results, applying a view profile or a filter
// is the subclasses' work.
// GUI thread only.
#pragma once

#include "database/sSelectionItem.h"
#include "settings/CustomViewProfile.h"

#include <QList>
#include <QMainWindow>
#include <QString>

class QAction;
class QComboBox;
class QEvent;
class QLabel;
class QToolBar;

class DisplayInterface : public QMainWindow {
    Q_OBJECT

public:
    explicit DisplayInterface(QWidget* parent = nullptr);
    ~DisplayInterface() override;

    // Hides the profile label and selector; the filter selector stays.
    void hideProfileSelector();

    QComboBox* profileCombo() const { return m_pCbxProfile; }
    QComboBox* filterCombo() const { return m_pCbxFilter; }
    QToolBar* displayToolBar() const { return m_pToolBar; }
    // The tool-bar actions in the order they were added: 0 profile label, 1 profile combo, 2 filter label,
    // 3 filter combo, then those of the subclasses.
    const QList<QAction*>& toolBarActions() const { return m_lActions; }

signals:
    // Warning bits for the window's status bar: 0 clears, 1 no result found, 2 no PSet, 4 no curve.
    void selectWarning(int);
    // The user picked a profile: its index in the profile selector.
    void setCurrentProfile(int iIndex);
    // The user picked a filter: its id (-1 for no filter).
    void setCurrentFilter(int iIndex);

protected slots:
    void onSelectProfile(int iIndex);
    void onSelectFilter(int iIndex);

public slots:
    virtual void onResultsFrom(sSelectionItem item) = 0;
    // The profile page loaded a profile: select it here without reporting (empty: the default view).
    void onSelectProfileFromConfigPanel(QString sProfile);
    // The filter page applied a filter: select it here without reporting (negative: no filter).
    void onSelectFilterFromConfigPanel(int iProfileId);
    // This window's profile page saved a new profile: it becomes the selected entry.
    void addProfileFromProfilePanel(QString sNewProfile);
    // A profile was saved anywhere: the list is rebuilt, the selection kept.
    void addProfileFromSettings();
    void removeProfile(QString sProfile);
    void renameProfile(QString sOld, QString sNew);
    void addFilter(int iFilterId);
    void removeFilter(int iFilterId);
    void filterRename(int iFilterId);
    virtual void onProfileView(QString profileName, sCustomViewProfile profile) = 0;
    virtual void onSetFilter(int iProfileId) = 0;

protected:
    // Appends an action of a subclass's tool bar to the action list.
    void appendToolBarAction(QAction* action) { m_lActions.append(action); }
    void changeEvent(QEvent* event) override;

private:
    // Rebuild a selector from the settings database; each leaves its selector on entry 0 and reports nothing.
    void loadProfiles();
    void loadFilters();
    // Selects the entry with that text (profiles) or id (filters); -1 when there is none.
    int selectProfileByText(const QString& sProfile);
    int selectFilterById(int iFilterId);
    // The id of the filter selector's current entry (-1 for none or no filter).
    int currentFilterId() const;

    QToolBar* m_pToolBar = nullptr;
    QLabel* m_pLblProfile = nullptr;
    QComboBox* m_pCbxProfile = nullptr;
    QLabel* m_pLblFilter = nullptr;
    QComboBox* m_pCbxFilter = nullptr;
    QList<QAction*> m_lActions;
    // While set, index changes of the two selectors are the program's and are not reported.
    bool m_bUpdating = false;
};

// FilterConfigPanel: the side panel in which the user keeps named filter profiles and applies one to the results
// of a window. It lists the stored profiles (entry 0: no filter), creates, renames and deletes them, shows one
// configuration widget per column of the profile being edited (the columns offered are the panel's catalogue,
// filled once by fillFilterList), stores every change of the profile through Settings at once and asks its
// window to apply a profile with applyFilter(id) (-1: no filter). A change is told saved or refused when the
// file answered; the window never waits for it. A refused change is not kept on screen (the panel shows the
// profiles as the file holds them again), and Apply waits for the changes on their way, so that the window
// applies what the panel shows. Panels of different windows keep in step
// through the settings signals filterSaved, filterDeleted and filterRenamedSaved, each ignoring its own echo.
// Loop thread only.
#pragma once

#include "filters/FilterConfiguration.h"

#include <QMap>
#include <QString>
#include <QWidget>

class FilterConfigInterface;
class FilterConfigPanelForm;
class QEvent;

class FilterConfigPanel : public QWidget {
    Q_OBJECT

public:
    // The most entries the profile list holds, the no-filter entry included, while new profiles can be made.
    static constexpr int kProfileLimit = 10;

    explicit FilterConfigPanel(QWidget* parent = nullptr);
    ~FilterConfigPanel() override;

    // The id of the profile marked as applied to the window, or -1.
    int activeFilterId();
    // Marks the entry of that profile (the window reports which profile is in force); emits nothing.
    void setActiveFilter(const int& iProfileId);
    int currentProfileIndex() const;
    QString currentProfileName() const;

    // Builds the configuration widget of the column entry at index of the column list, with that title.
    void loadFilter(const int& index, const QString& title);
    // Removes every configuration widget and frees every column entry.
    void resetFilter();

    // The configuration widget of a column kind of the catalogue (0 to 13), for that column, with no parent;
    // unitText is the unit of the torque-rate interval (kind 13). Null for an unknown kind.
    static FilterConfigInterface* createConfigWidget(int kind, const Enum_ProfileColumn& column,
                                                     const QString& unitText);
    // The unit of the torque-rate interval: newton-metre per degree for a filter added by hand, the user's
    // torque and angle units for one shown again from a stored profile.
    static QString torqueRateUnit(bool bFromStoredProfile);

    FilterConfigPanelForm* form() const { return ui; }
    // The configuration widgets by column code, and the active filters of the profile being edited.
    const QMap<int, FilterConfigInterface*>& configWidgets() const { return itsWidgets; }
    const QMap<Enum_ProfileColumn, struct_FilterConfiguration>& configurations() const { return itsConfigurations; }

signals:
    void sendOKMsg(QString msg);
    void sendErrorMsg(QString msg);
    void sendInfoMsg(QString msg);
    // A change of the panel waits for another program's lock of the settings file (true), or a change that
    // waited had its outcome (false).
    void changeWaits(bool waiting);
    void applyFilter(int iProfileId);
    void filterSaved(int profile);
    void filterDeleted(int profile);
    void filterRenamed(int profile);

public slots:
    void onLoadProfileFromIndex(int index);
    void onNewProfile();
    void onDeleteProfile();
    void onProfileNameEditFinished();
    void onApplyFilter();
    void onCreate();
    void onModifyName(QString profileName);
    void onSaveParameters();
    void onNameMinimSize();
    void onChangeFilter(int index);
    void storeFilterValue(struct_FilterConfiguration value, int eColumn);
    void storeFilterActive(bool bActive, int eColumn);
    void onFilterSaved(int profileId);
    void onFilterDeleted(int profileId);
    void onFilterRenamedSaved(int profileId);

protected:
    void changeEvent(QEvent* event) override;

private:
    void fillFilterList();
    void relabelFilterList();
    void fillProfileList();
    void refreshProfileList();
    void showProfile(const int& iProfileId);
    QString newProfileName() const;
    void renameProfileItem(const int& iProfileId, const QString& profileName);

    // Builds, connects and shows the widget of the column entry at index; null when the entry has one already.
    FilterConfigInterface* addConfigWidget(int index, const QString& title, const QString& unitText);
    void removeConfigWidget(int column);
    void freeFilterEntry(int index);
    void markProfileEntry(int index, bool bMarked);
    void removeProfileEntry(int index);
    int profileIndexOfId(int iProfileId) const;
    int filterIndexOfColumn(int column) const;
    // Entry 0 becomes the marked one and no filter is applied.
    void applyNoFilter();
    // Marks the profile (-1: the no-filter entry) and asks the window to apply it.
    void applyProfile(int iProfileId);
    // One change of the panel had its outcome; the last of them shows the file again when one was refused and
    // runs the Apply that waited.
    void onSaveEnded(bool stored);
    // The entry of a profile whose deletion the file took goes.
    void removeDeletedProfile(int iProfileId);

    FilterConfigPanelForm* ui = nullptr;
    int itsAppliedProfileId = -1;
    int itsProfileLimit = kProfileLimit;
    bool itsFilling = false;
    QMap<Enum_ProfileColumn, struct_FilterConfiguration> itsConfigurations;
    QMap<int, FilterConfigInterface*> itsWidgets;
    bool itsOwnChange = false;
    // The changes sent to the file and not answered yet, whether one of them was refused, and the Apply that
    // waits for them (with the profile it was asked for).
    int itsSavesPending = 0;
    bool itsSaveRefused = false;
    bool itsApplyWaiting = false;
    int itsApplyWaitingId = -1;
};

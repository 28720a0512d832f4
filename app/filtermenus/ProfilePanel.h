// ProfilePanel: the side panel of a result window with which the user chooses, creates, renames and deletes
// custom view profiles and edits the shown columns, steps and monitoring values of one. Every change is written
// at once through Settings and told stored or refused when the file answered (the window never waits for it);
// the window follows a change only once it is stored, and a refused one is not kept on screen (the panel shows
// the profiles as the file holds them again). Whenever the profile in force changes the panel emits
// changeProfile. Several panels
// (one per window) keep in step through the settings' profile signals, each ignoring the echo of its own
// change. The panel also holds the attribute check-box views of the tightening and assembly-process results and
// relays their header changes.
// GUI thread only.
#pragma once

#include "settings/CustomViewProfile.h"

#include <QMap>
#include <QMetaType>
#include <QString>
#include <QWidget>

class ProfilePanelForm;
class QAbstractButton;
class QCheckBox;

class ProfilePanel : public QWidget {
    Q_OBJECT

public:
    explicit ProfilePanel(QWidget* parent = nullptr);
    ~ProfilePanel() override;

    // 0: a tightening or curve window; 1: an assembly-process window (profile controls off, its column list).
    void setViewMode(int iMode);
    // Makes entry iIndex current and handles it, also when it is current already.
    void selectProfile(int iIndex);
    void resetProfileSelection();
    int currentProfileIndex() const;
    void reconnectProfileSelection();

    const sCustomViewProfile& workingProfile() const { return currentProfile; }
    ProfilePanelForm* form() const { return ui; }

signals:
    void changeProfile(QString name, sCustomViewProfile profile);
    void sendErrorMsg(QString msg);
    void sendInfoMsg(QString msg);
    void sendOKMsg(QString msg);
    // A change of the panel waits for another program's lock of the settings file (true), or a change that
    // waited had its outcome (false).
    void changeWaits(bool waiting);
    void headerAPResultsChange(QMap<QString, bool> qmHeaderVisibility);
    void headerTighteningResultsChange(QMap<QString, bool> qmHeaderVisibility);
    void profileChange(int iIndex);
    void profileSaved(QString profile);
    void profileDeleted(QString profile);
    void profileUpdated(QString profile);
    void profileRenamedSaved(QString oldProfile, QString newProfile);

public slots:
    void onProfileAdded();
    void onProfileDeleted(QString sProfile);
    void updateProfile(QString sProfile);
    void updateProfilesFromRename(QString oldName, QString newName);
    void onSaveProfile(bool bIsNew, bool renamed);
    void onLoadProfile(QString profile);
    void onAddProfileClicked();
    void onDeleteProfileClicked();
    void onShowChecked(bool bChecked);
    void onShowTorqueOffset(bool bChecked);
    void onProfileNameEditFinished();
    void onProfileChanged(int index);
    int onCustomViewProfileSaved(QString profile);
    void onCustomViewProfileDeleted(QString profile);
    void onCheckAllStep();
    void onCheckOnlyLastStep();
    void onMonitorAll(bool bChecked);
    void onMonitorNone(bool bChecked);
    void onCheckMonitoring(bool bChecked);
    // Makes entry iIndex current when it is not.
    void setProfile(int iIndex);

protected:
    void changeEvent(QEvent* event) override;

private:
    void fillProfileList();
    // After a refill: makes the entry with text current again and loads its profile; when it is gone, entry 0.
    // inForce: that entry was the profile in force, so selecting it again emits no changeProfile.
    void restoreSelection(const QString& text, bool inForce);
    // Whether the current entry is a stored profile that onProfileChanged handled last.
    bool profileInForce() const;
    void connectOptionGroups();
    void setIdentifierTexts();
    // Sets boxes and the working profile to the values of a new profile.
    void applyNewProfileDefaults();
    // Checks the all- and no-monitoring boxes from the counter, without running their handlers.
    void showMonitoringChoice();
    QCheckBox* box(const char* name) const;
    // Sets a box without running the option handlers.
    void setQuietly(QAbstractButton* button, bool checked);
    // The file's answer to a change of the panel (the profile as it was sent).
    void onProfileStored(bool saved, bool renamed, bool adding, const QString& oldName, const QString& newName,
                         const sCustomViewProfile& profile);
    // The list and the window follow a change the file took.
    void showSavedProfile(bool renamed, bool adding, const QString& oldName, const QString& newName,
                          const sCustomViewProfile& profile);
    // The list and the profile shown as the file holds them, after a refused change.
    void showStoredProfiles();
    bool acceptsNotifications() const;
    void enableListButtons();

    ProfilePanelForm* ui = nullptr;
    sCustomViewProfile currentProfile;
    bool bAddingProfile = false;
    int iMonitoringCount = 0;
    bool bBulkUpdate = false;
    bool bLoadingProfile = false;
    bool bIgnoreIndexChange = false;
    bool bAcceptNotifications = true;
    // The changes sent to the file and not answered yet, and whether one of them was refused.
    int iSavesPending = 0;
    bool bSaveRefused = false;
    int iLastProfileIndex = 0;
};

// Travels in the panel's changeProfile signal.
Q_DECLARE_METATYPE(sCustomViewProfile)

// LocalAccessLevel: the analyzer's process-wide local access level: the rights of the user whose access key
// is on a USB stick plugged into this PC. The sticks are scanned at start and again whenever the mount table
// changes; a key counts only when its signature verifies against the public key named by the setting
// "AccessKeys/PublicKeyPath" (no default: without it no key grants anything) and it belongs to the stick
// that holds it. Folders named in KELVO_EXTRA_REMOVABLE_DRIVES (paths separated by ':') are taken as more
// sticks, each with its folder's name as serial number, for trying the program out without a stick. The four slots take what a controller client reports of the key on a controller's front
// USB port: kept for information, they grant no local right (those keys carry no signature).
// After every scan the result windows' status bars get the current user, or why the key found grants nothing.
// Loop thread only.
#pragma once

// The logger first, shielded from Qt's emit keyword, so this header may follow Qt headers.
#include "utils/AppLog.h"

#include "access/IRemovableDrives.h"
#include "access/Level.h"
#include "access/ScanDrives.h"
#include "access/User.h"

#include <QObject>
#include <QString>
#include <QTimer>

#include <memory>

class LocalAccessLevel : public QObject {
    Q_OBJECT
public:
    // Setting that names the public key (PEM) access keys are verified with.
    static const char* const kPublicKeyPathSetting;
    // The variable naming folders that stand for USB sticks (paths separated by ':').
    static const char* const kExtraDrivesVariable;
    // How often the mount table is looked at for a change.
    static constexpr int kMountCheckMs = 2000;
    // The status-bar area of the result windows that names the current user (sg_statusBarUpdateText).
    static constexpr int kUserStatusArea = 1;

    // The process-wide object, made with no parent on first use.
    static LocalAccessLevel* getInstance();
    // Deletes the process-wide object, if any, and forgets it.
    static void deleteInstance();

    ~LocalAccessLevel() override;

    // Seconds since 1970 (UTC), 64 bits wide.
    using Clock = int64_t (*)();
    // The clock keys' expiries are checked against: the system's, unless another is set (null restores it).
    void setClock(Clock clock) { itsClock = clock != nullptr ? clock : &LocalAccessLevel::now; }

    // True when a user read from a plugged access key is present, the key is in force (signed, on its own
    // stick, not expired now) and the user's level grants the function (8: the production right).
    bool isFunctionGranted(int iFunction);

    // The public key's path; the setting's value at creation.
    void setPublicKeyPath(const QString& path);
    QString getPublicKeyPath() const;
    // Replaces the drive layer (the Linux mount table and sysfs by default) and scans.
    void setDrives(std::unique_ptr<IRemovableDrives> drives);
    // Scans every stick now.
    void rescan();
    const ScanDrives& getScan() const { return *itsScan; }
    // What the status bar shows of the last scan: the current user, an expired key's user with the reason it
    // grants nothing, why a key was refused, or nothing without a key. Sent with sg_statusBarUpdateText
    // after every scan and whenever a key expires.
    QString getStatusText() const;

    // What the controller client last reported (null or empty when nothing is known).
    const User* getControllerUser() const { return itsControllerUser.get(); }
    const Level* getControllerLevel() const { return itsControllerLevel.get(); }
    bool isControllerUserFromWindowsLocal() const { return bControllerUserFromWindowsLocal; }
    QString getControllerAccessManagerText() const { return m_sControllerAccessManager; }

signals:
    void sg_statusBarUpdateText(int iArea, QString sText);

public slots:
    // The controller's access manager settings text (kept as it is).
    void getAccessManager(QString sBuffer);
    // The user of the key a controller read (copied; null forgets it).
    void setAccessLevel(User* pUser, bool bFromWindowsLocal);
    // The level of that key (copied; null forgets it).
    void verifyAccessLevel(Level* pLevel);
    // That key is gone.
    void accessLevelLost();

private slots:
    void onMountCheck();

private:
    explicit LocalAccessLevel(QObject* parent = nullptr);
    // The system's clock.
    static int64_t now();
    // The platform's drive layer, followed by the folders KELVO_EXTRA_REMOVABLE_DRIVES names.
    static std::unique_ptr<IRemovableDrives> makeDrives();
    // The status text of the last scan to the status bar.
    void publishStatus();

    static LocalAccessLevel* s_instance;

    std::unique_ptr<IRemovableDrives> itsDrives;
    std::unique_ptr<ScanDrives> itsScan;
    Clock itsClock = &LocalAccessLevel::now;
    QTimer m_mountTimer;
    std::unique_ptr<User> itsControllerUser;
    std::unique_ptr<Level> itsControllerLevel;
    bool bControllerUserFromWindowsLocal = false;
    QString m_sControllerAccessManager;
};

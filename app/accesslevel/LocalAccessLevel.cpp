#include "accesslevel/LocalAccessLevel.h"

#include "access/ExtraFolderDrives.h"
#include "access/LinuxRemovableDrives.h"
#include "settings/IniSettings.h"

#include <QDateTime>
#include <QFileInfo>
#include <QStringList>
#include <QtDebug>

#include <utility>
#include <vector>

const char* const LocalAccessLevel::kPublicKeyPathSetting = "AccessKeys/PublicKeyPath";
const char* const LocalAccessLevel::kExtraDrivesVariable = "KELVO_EXTRA_REMOVABLE_DRIVES";
LocalAccessLevel* LocalAccessLevel::s_instance = nullptr;

LocalAccessLevel* LocalAccessLevel::getInstance()
{
    if (s_instance == nullptr)
        s_instance = new LocalAccessLevel();
    return s_instance;
}

void LocalAccessLevel::deleteInstance()
{
    delete s_instance;
    s_instance = nullptr;
}

LocalAccessLevel::LocalAccessLevel(QObject* parent)
    : QObject(parent), itsDrives(makeDrives()), itsScan(new ScanDrives(*itsDrives))
{
    IniSettings::getInstance();
    itsScan->setPublicKeyPath(IniSettings::readValue(kPublicKeyPathSetting, QString()).toString().toStdString());
    if (itsScan->getPublicKeyPath().empty())
        qWarning() << "No public key for access keys (setting" << kPublicKeyPathSetting
                   << "): access keys grant no rights";
    rescan();
    connect(&m_mountTimer, &QTimer::timeout, this, &LocalAccessLevel::onMountCheck);
    m_mountTimer.start(kMountCheckMs);
}

LocalAccessLevel::~LocalAccessLevel()
{
    if (s_instance == this)
        s_instance = nullptr;
}

std::unique_ptr<IRemovableDrives> LocalAccessLevel::makeDrives()
{
    std::unique_ptr<IRemovableDrives> platform(new LinuxRemovableDrives());
    const QStringList named = qEnvironmentVariable(kExtraDrivesVariable).split(QLatin1Char(':'), Qt::SkipEmptyParts);
    if (named.isEmpty())
        return platform;
    qWarning() << "Folders taken as USB sticks (" << kExtraDrivesVariable << "):" << named;
    std::vector<std::string> folders;
    for (const QString& folder : named)
        folders.push_back(folder.toStdString());
    return std::unique_ptr<IRemovableDrives>(new ExtraFolderDrives(std::move(platform), std::move(folders)));
}

int64_t LocalAccessLevel::now()
{
    return QDateTime::currentSecsSinceEpoch();
}

bool LocalAccessLevel::isFunctionGranted(int iFunction)
{
    const Enum_AccessKeyStatus before = itsScan->getStatus();
    const bool granted = itsScan->isFunctionGranted(static_cast<int32_t>(iFunction), itsClock());
    if (itsScan->getStatus() != before)
        publishStatus();
    return granted;
}

QString LocalAccessLevel::getStatusText() const
{
    const User* user = itsScan->getUser();
    const QString name = user != nullptr ? QString::fromStdString(user->getSName().str()) : QString();
    const QString currentUser = tr("DCT_MOT_CURRENT_USER") + QStringLiteral(" : ") + name;
    QString reason;
    switch (itsScan->getStatus()) {
    case ACCESS_KEY_ACCEPTED:
        return currentUser;
    case ACCESS_KEY_EXPIRED:
        return currentUser + QStringLiteral(" (") + tr("DCT_MOT_ACCESS_KEY_EXPIRED") + QStringLiteral(")");
    case ACCESS_KEY_NONE:
        return QString();
    case ACCESS_KEY_NO_PUBLIC_KEY:
        reason = tr("DCT_MOT_ACCESS_KEY_NO_PUBLIC_KEY");
        break;
    case ACCESS_KEY_UNREADABLE:
        reason = tr("DCT_MOT_ACCESS_KEY_UNREADABLE");
        break;
    case ACCESS_KEY_MALFORMED:
        reason = tr("DCT_MOT_ACCESS_KEY_MALFORMED");
        break;
    case ACCESS_KEY_BAD_SIGNATURE:
        reason = tr("DCT_MOT_ACCESS_KEY_BAD_SIGNATURE");
        break;
    case ACCESS_KEY_BAD_USER:
        reason = tr("DCT_MOT_ACCESS_KEY_BAD_USER");
        break;
    case ACCESS_KEY_OTHER_STICK:
        reason = tr("DCT_MOT_ACCESS_KEY_OTHER_STICK");
        break;
    case ACCESS_KEY_PUBLIC_KEY_UNREADABLE:
        // The file named by the setting, and whether it is there at all.
        reason = (QFileInfo::exists(getPublicKeyPath()) ? tr("DCT_MOT_ACCESS_KEY_PUBLIC_KEY_UNREADABLE_PERCENT1")
                                                        : tr("DCT_MOT_ACCESS_KEY_PUBLIC_KEY_MISSING_PERCENT1"))
                     .arg(getPublicKeyPath());
        break;
    case ACCESS_KEY_PUBLIC_KEY_INVALID:
        reason = tr("DCT_MOT_ACCESS_KEY_PUBLIC_KEY_INVALID_PERCENT1").arg(getPublicKeyPath());
        break;
    }
    return tr("DCT_MOT_ACCESS_KEY_REFUSED") + QStringLiteral(" : ") + reason;
}

void LocalAccessLevel::publishStatus()
{
    emit sg_statusBarUpdateText(kUserStatusArea, getStatusText());
}

void LocalAccessLevel::setPublicKeyPath(const QString& path)
{
    itsScan->setPublicKeyPath(path.toStdString());
    rescan();
}

QString LocalAccessLevel::getPublicKeyPath() const
{
    return QString::fromStdString(itsScan->getPublicKeyPath());
}

void LocalAccessLevel::setDrives(std::unique_ptr<IRemovableDrives> drives)
{
    if (!drives)
        return;
    const std::string publicKey = itsScan->getPublicKeyPath();
    itsScan.reset();
    itsDrives = std::move(drives);
    itsScan.reset(new ScanDrives(*itsDrives));
    itsScan->setPublicKeyPath(publicKey);
    rescan();
}

void LocalAccessLevel::rescan()
{
    itsScan->scan(itsClock());
    const User* user = itsScan->getUser();
    qDebug() << "Access key scan:" << accessKeyStatusText(itsScan->getStatus())
             << (user != nullptr ? QString::fromStdString(user->getSName().str()) : QString());
    publishStatus();
}

void LocalAccessLevel::onMountCheck()
{
    if (!itsScan->scanIfMountsChanged(itsClock())) {
        // A key that expires while the program runs is told at the next check, not at the next right asked
        // for: its user's rights are withdrawn and the status bar says so.
        if (itsScan->getStatus() == ACCESS_KEY_ACCEPTED)
            isFunctionGranted(0);
        return;
    }
    qDebug() << "Access key scan after a mount change:" << accessKeyStatusText(itsScan->getStatus());
    publishStatus();
}

void LocalAccessLevel::getAccessManager(QString sBuffer)
{
    m_sControllerAccessManager = sBuffer;
}

void LocalAccessLevel::setAccessLevel(User* pUser, bool bFromWindowsLocal)
{
    itsControllerUser.reset(pUser != nullptr ? new User(*pUser) : nullptr);
    bControllerUserFromWindowsLocal = pUser != nullptr && bFromWindowsLocal;
}

void LocalAccessLevel::verifyAccessLevel(Level* pLevel)
{
    itsControllerLevel.reset(pLevel != nullptr ? new Level(*pLevel) : nullptr);
}

void LocalAccessLevel::accessLevelLost()
{
    itsControllerUser.reset();
    itsControllerLevel.reset();
    bControllerUserFromWindowsLocal = false;
}

#include "moc_LocalAccessLevel.cpp"

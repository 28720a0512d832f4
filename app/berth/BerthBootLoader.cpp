#include "berth/BerthBootLoader.h"

#include "berth/BerthPortCall.h"
#include "berth/BerthPortHandle.h"
#include "berth/BerthTimings.h"
#include "berth/BerthToolParameters.h"
#include "berth/CBerthLib.h"
#include "utils/FunctionName.h"
#include "utils/ToolUtils.h"

#include <QThread>

#include <utility>

namespace {

// The raw link frames written straight on the serial port (FF FF, packet, CRC-16 low byte first, FF FF FF).
// Go to boot (GIC task 8) for the display board and for the main board.
const char kDisplayBoardGoToBoot[] = "\xFF\xFF\x33\x0A\x03\x11\x00\x04\x08\x00\x02\x00\x0A\xB5\xFF\xFF\xFF";
const char kMainBoardGoToBoot[] = "\xFF\xFF\x33\x02\x09\x11\x00\x04\x08\x00\x00\x00\xA3\xDF\xFF\xFF\xFF";
// The boot packet asking the main board for its communication information (kind 0).
const char kCommInfoRequest[] = "\xFF\xFF\x2D\x02\x02\xC0\xD8\x44\xFF\xFF\xFF";
// What the main board answers to that request while its boot loader runs.
const char kBootModeAnswer[] = "\xC0\x00\xE1\x00\x00\xCC\x00";

QByteArray rawFrame(const char* pBytes, int iCount)
{
    return QByteArray(pBytes, iCount);
}

const Enum_FixAddressType kMainBoardAddress = TarnDeviceManagerSpecificationPkg::Enum_FIX_ADDRESS_BATTERY_TOOL;
const Enum_FixAddressType kDisplayBoardAddress
    = TarnDeviceManagerSpecificationPkg::Enum_FIX_ADDRESS_BATTERY_TOOL_SECOND;
const Enum_BTCommInfoType kBootLoaderVersionInfo = Enum_BT_COMM_INFO_BOOT_LOADER_VERSION;
const int kCommInfoBytes = 8;

// The main board's boot loader from which the check task is sent, and the display board's boot loader each main
// board needs.
const int kCheckTaskMinimumVersion = 262;
const char kDisplayBootLoaderForNewer[] = "000301";
const char kDisplayBootLoaderFor262[] = "000300";

const int kBootModePolls = 5;

// Where the display board keeps what CheckDisplayBoard reads.
const Enum_BTBankType kDisplayCheckBank = static_cast<Enum_BTBankType>(0);
const uint32_t kDisplayCheckAddress = 0x08010040;
const uint8_t kDisplayCheckBytes = 10;

} // namespace

BerthBootLoader::BerthBootLoader(const BerthOperation& operation, const BerthPortHandle& portHandle,
                                 const BerthToolParameters& parameters, std::function<void(bool)> switchLink)
    : itsOperation(operation),
      itsPortHandle(portHandle),
      itsParameters(parameters),
      itsSwitchLink(std::move(switchLink))
{
}

Enum_DeviceRwResult BerthBootLoader::ReadCommInfo(Enum_FixAddressType eAddress, Enum_BTCommInfoType eKind,
                                                  uint8_t* pBuffer)
{
    return itsOperation.run<Enum_DeviceRwResult>(
        BERTH_OPERATION, {QStringLiteral(""), QStringLiteral(" ok"), QStringLiteral(" error : ")},
        [&](CBerthLib& lib) { return lib.library().readCommInfo(eAddress, eKind, pBuffer); });
}

bool BerthBootLoader::ReadBootLoaderVersion(Enum_FixAddressType eAddress, QByteArray& baVersion, bool bLongVersion)
{
    const BerthLibHandle::Lease pBerthLib = itsOperation.lease();
    const QByteArray baName = BerthOperation::shortName(BERTH_OPERATION);
    const QString sBoard = BerthOperation::boardName(eAddress);
    BerthOperation::logLine(Loggable::DEBUG1, baName, QStringLiteral(" begin for ") + sBoard);
    if (!pBerthLib)
        return false;
    uint8_t block[kCommInfoBytes] = {};
    const int iStatus = pBerthLib->library().readCommInfo(eAddress, kBootLoaderVersionInfo, block);
    if (iStatus != DEVICE_RW_OK) {
        BerthOperation::logLine(Loggable::DEBUG1, baName,
                                QStringLiteral(" error ") + QString::number(iStatus) + QStringLiteral(" for ")
                                    + sBoard);
        return false;
    }
    // Short form: bytes 1 to 3; long form: bytes 2 to 7.
    const int iFirst = bLongVersion ? 2 : 1;
    const int iCount = bLongVersion ? 6 : 3;
    baVersion = QByteArray(reinterpret_cast<const char*>(block) + iFirst, iCount);
    BerthOperation::logLine(Loggable::DEBUG1, baName,
                            QStringLiteral(" ok for ") + sBoard + QStringLiteral(" - version : ")
                                + QString::fromLatin1(baVersion.toHex()));
    return true;
}

QString BerthBootLoader::GetBootLoaderVersionText(Enum_FixAddressType eAddress)
{
    QByteArray baVersion;
    if (eAddress == kMainBoardAddress)
        baVersion = itsMainBootLoaderVersion;
    else if (eAddress == kDisplayBoardAddress)
        baVersion = itsDisplayBootLoaderVersion;
    if (baVersion.size() < 3)
        return QString();
    return QString::asprintf("%x.%x.%x", static_cast<unsigned>(static_cast<uint8_t>(baVersion.at(0))),
                             static_cast<unsigned>(static_cast<uint8_t>(baVersion.at(1))),
                             static_cast<unsigned>(static_cast<uint8_t>(baVersion.at(2))));
}

int BerthBootLoader::bootLoaderVersionNumber(const QByteArray& baVersion)
{
    bool bOk = false;
    const int iNumber = QString::fromLatin1(baVersion.toHex()).toInt(&bOk, 10);
    return bOk ? iNumber : 0;
}

Enum_DeviceRwResult BerthBootLoader::sendCheckTask(Enum_FixAddressType eAddress, RhpPositive uiBankId)
{
    const BerthLibHandle::Lease pBerthLib = itsOperation.lease();
    const QByteArray baName = BerthOperation::shortName(BERTH_OPERATION);
    QByteArray baMainVersion;
    if (!ReadBootLoaderVersion(kMainBoardAddress, baMainVersion, false)) {
        BerthOperation::logLine(Loggable::DEBUG1, baName, QStringLiteral(" : can't read boot loader version"));
        return DEVICE_RW_FAILED;
    }
    const int iMainVersion = bootLoaderVersionNumber(baMainVersion);
    if (iMainVersion <= kCheckTaskMinimumVersion) {
        BerthOperation::logLine(Loggable::DEBUG1, baName,
                                QStringLiteral(" not done - main board version: ") + QString::number(iMainVersion));
        return DEVICE_RW_OK;
    }
    if (!pBerthLib)
        return BerthOperation::noLibraryValue<Enum_DeviceRwResult>();
    const int iStatus = pBerthLib->library().sendCheckTask(eAddress, static_cast<uint8_t>(uiBankId));
    const QString sBoard = BerthOperation::boardName(eAddress);
    if (iStatus == DEVICE_RW_OK)
        BerthOperation::logLine(Loggable::DEBUG1, baName, QStringLiteral(" ok for ") + sBoard);
    else
        BerthOperation::logLine(Loggable::DEBUG1, baName,
                                QStringLiteral(" error : ") + QString::number(iStatus) + QStringLiteral(" for ")
                                    + sBoard + QStringLiteral(" - BankId: ") + QString::number(uiBankId));
    return static_cast<Enum_DeviceRwResult>(iStatus);
}

bool BerthBootLoader::CheckBootLoader(bool& bMainBoardUnread)
{
    const QByteArray baName = BerthOperation::shortName(BERTH_OPERATION);
    BerthOperation::logLine(Loggable::DEBUG1, baName, QStringLiteral(" :  begin"));
    bMainBoardUnread = true;
    itsMainBootLoaderVersion.clear();
    itsDisplayBootLoaderVersion.clear();
    if (!ReadBootLoaderVersion(kMainBoardAddress, itsMainBootLoaderVersion, false))
        return false;
    const QString sMainVersion = QString::fromLatin1(itsMainBootLoaderVersion.toHex());
    const int iMainVersion = bootLoaderVersionNumber(itsMainBootLoaderVersion);
    BerthOperation::logLine(Loggable::DEBUG1, baName, QStringLiteral(" : sVersionMain :") + sMainVersion);
    bMainBoardUnread = false;
    if (!ToolUtils::isToolEquippedWithDisplay(itsParameters.toolParameters()))
        return true;
    if (!ReadBootLoaderVersion(kDisplayBoardAddress, itsDisplayBootLoaderVersion, false))
        return false;
    const QString sDisplayVersion = QString::fromLatin1(itsDisplayBootLoaderVersion.toHex());
    BerthOperation::logLine(Loggable::DEBUG1, baName, QStringLiteral(" : sVersionDisplay :") + sDisplayVersion);
    QString sExpected;
    if (iMainVersion > kCheckTaskMinimumVersion)
        sExpected = QLatin1String(kDisplayBootLoaderForNewer);
    else if (iMainVersion == kCheckTaskMinimumVersion)
        sExpected = QLatin1String(kDisplayBootLoaderFor262);
    if (!sExpected.isEmpty() && sDisplayVersion == sExpected) {
        BerthOperation::logLine(Loggable::DEBUG1, baName, QStringLiteral(" : ok"));
        return true;
    }
    BerthOperation::logLine(Loggable::DEBUG1, baName, QStringLiteral(" : error"));
    return false;
}

bool BerthBootLoader::CheckDisplayBoard()
{
    return itsOperation.run<bool>(BERTH_OPERATION,
                                  {QStringLiteral(" begin"), QStringLiteral(" ok"), QStringLiteral(" error = ")},
                                  [](CBerthLib& lib) {
                                      uint8_t buffer[kDisplayCheckBytes] = {};
                                      return lib.library().readBank(kDisplayBoardAddress, kDisplayCheckBank,
                                                                    kDisplayCheckAddress, kDisplayCheckBytes, buffer);
                                  });
}

void BerthBootLoader::OpenSerialPort()
{
    if (!itsPortHandle.port())
        return;
    BerthPortCall port(itsPortHandle);
    if (!port.open(QIODevice::ReadWrite))
        BerthOperation::logLine(Loggable::DEBUG1, BerthOperation::shortName(BERTH_OPERATION),
                                QStringLiteral("can't open serial port") + port.errorString());
}

void BerthBootLoader::goFastToBootMode(bool bDisconnectSignals, bool bDisplayBoard)
{
    BerthOperation::logLine(Loggable::DEBUG1, BerthOperation::shortName(BERTH_OPERATION), QString());
    if (!itsPortHandle.port())
        return;
    if (bDisconnectSignals)
        itsSwitchLink(false);
    // Each write is handed to the port's thread, which has sent it on when the settle wait begins.
    BerthPortCall port(itsPortHandle);
    const unsigned long ulSettleMs = static_cast<unsigned long>(BerthTimings::ms(BerthTimings::BootFrameSettle));
    if (bDisplayBoard) {
        port.write(rawFrame(kDisplayBoardGoToBoot, sizeof kDisplayBoardGoToBoot - 1));
        QThread::msleep(ulSettleMs);
    }
    port.write(rawFrame(kMainBoardGoToBoot, sizeof kMainBoardGoToBoot - 1));
    QThread::msleep(ulSettleMs);
    if (bDisconnectSignals)
        itsSwitchLink(true);
}

bool BerthBootLoader::IsBootModeActivated(bool bGoFastToBoot)
{
    const QByteArray baName = BerthOperation::shortName(BERTH_OPERATION);
    BerthOperation::logLine(Loggable::DEBUG1, baName, QString());
    if (!itsPortHandle.port())
        return false;
    itsSwitchLink(false);
    BerthPortCall port(itsPortHandle);
    if (!port.isOpen())
        port.open(QIODevice::ReadWrite);
    const QByteArray baRequest = rawFrame(kCommInfoRequest, sizeof kCommInfoRequest - 1);
    const QByteArray baAnswer = rawFrame(kBootModeAnswer, sizeof kBootModeAnswer - 1);
    port.write(baRequest);
    bool bFound = false;
    for (int iPoll = 0; iPoll < kBootModePolls && !bFound; ++iPoll) {
        QThread::msleep(static_cast<unsigned long>(BerthTimings::ms(BerthTimings::BootModePoll)));
        if (port.bytesAvailable() <= 0) {
            if (bGoFastToBoot) {
                goFastToBootMode(false, false);
                bGoFastToBoot = false;
            }
            port.write(baRequest);
            BerthOperation::logLine(Loggable::DEBUG1, baName, QStringLiteral(" write BufGetComInfo"));
            continue;
        }
        const QByteArray baRead = port.readAll();
        bFound = baRead.contains(baAnswer);
        BerthOperation::logLine(Loggable::DEBUG1, baName,
                                QStringLiteral(" BufComInfoAnswer: ") + QString::fromLatin1(baRead.toHex()));
    }
    itsSwitchLink(true);
    return bFound;
}

Enum_DeviceRwResult BerthBootLoader::sendSetCommunicationSpeed(Enum_BTCommInfoType eSpeed)
{
    return itsOperation.run<Enum_DeviceRwResult>(
        BERTH_OPERATION,
        BerthOperation::openingOnly(QStringLiteral("(") + QString::number(static_cast<uint32_t>(eSpeed))
                                    + QStringLiteral(");")),
        [&](CBerthLib& lib) { return lib.library().sendSetComm(kMainBoardAddress, eSpeed); });
}

Enum_DeviceRwResult BerthBootLoader::sendInitSynchronisation()
{
    return itsOperation.run<Enum_DeviceRwResult>(
        BERTH_OPERATION, BerthOperation::openingOnly(QStringLiteral("();")),
        [](CBerthLib& lib) { return lib.library().sendInitSynchronisation(kMainBoardAddress); });
}

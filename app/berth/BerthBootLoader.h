// BerthBootLoader: the docking-station connection's operations on the tool's boot loaders and boot mode: the
// boards' communication information and boot-loader versions (the two last read are kept), the check task, the
// display board's check, the link settings, and the raw boot-mode frames written straight on the serial port.
// Thread rule: the operations run on their caller's thread; the raw port steps go to the port's own thread; the
// kept versions are written by CheckBootLoader and read by its caller afterwards.
#pragma once

#include "berth/BerthEnums.h"
#include "berth/BerthOperation.h"
#include "framework/RhpTypes.h"
#include "tumgr/Enum_BTCommInfoType.h"
#include "tumgr/Enum_FixAddressType.h"

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <functional>

class BerthPortHandle;
class BerthToolParameters;

class BerthBootLoader {
public:
    // switchLink(false) switches the serial link off while the raw frames go, switchLink(true) on again.
    BerthBootLoader(const BerthOperation& operation, const BerthPortHandle& portHandle,
                    const BerthToolParameters& parameters, std::function<void(bool)> switchLink);
    BerthBootLoader(const BerthBootLoader&) = delete;
    BerthBootLoader& operator=(const BerthBootLoader&) = delete;

    Enum_DeviceRwResult ReadCommInfo(Enum_FixAddressType eAddress, Enum_BTCommInfoType eKind, uint8_t* pBuffer);
    bool ReadBootLoaderVersion(Enum_FixAddressType eAddress, QByteArray& baVersion, bool bLongVersion);
    QString GetBootLoaderVersionText(Enum_FixAddressType eAddress);
    Enum_DeviceRwResult sendCheckTask(Enum_FixAddressType eAddress, RhpPositive uiBankId);
    bool CheckBootLoader(bool& bMainBoardUnread);
    bool CheckDisplayBoard();
    QByteArray mainBootLoaderVersion() const { return itsMainBootLoaderVersion; }
    QByteArray displayBootLoaderVersion() const { return itsDisplayBootLoaderVersion; }

    void OpenSerialPort();
    void goFastToBootMode(bool bDisconnectSignals, bool bDisplayBoard);
    bool IsBootModeActivated(bool bGoFastToBoot);
    Enum_DeviceRwResult sendSetCommunicationSpeed(Enum_BTCommInfoType eSpeed);
    Enum_DeviceRwResult sendInitSynchronisation();

    // The version number of three boot-loader version bytes: their six lower-case hexadecimal digits read as a
    // decimal number (00 03 01 gives 301); 0 when the digits hold a letter.
    static int bootLoaderVersionNumber(const QByteArray& baVersion);

private:
    const BerthOperation& itsOperation;
    const BerthPortHandle& itsPortHandle;
    const BerthToolParameters& itsParameters;
    std::function<void(bool)> itsSwitchLink;
    QByteArray itsMainBootLoaderVersion;
    QByteArray itsDisplayBootLoaderVersion;
};

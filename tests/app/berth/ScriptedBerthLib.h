// A docking station's library object whose facade calls of the connection's display, diagnostic, device-parameter
// and boot-loader operations answer scripted statuses and record how they were called; nothing reaches a stack.
// Thread rule: used on the test's thread only.
#pragma once

#include "berth/BerthLibObject.h"

#include <QByteArray>
#include <QMap>

#include <deque>
#include <string>
#include <vector>

namespace berthtest {

class ScriptedBerthLib : public BerthLibObject {
public:
    // The statuses of the next calls, in turn; once used up every call answers iStatusAfter.
    void script(std::deque<int> statuses, int iStatusAfter = 0)
    {
        itsStatuses = std::move(statuses);
        itsStatusAfter = iStatusAfter;
    }
    // The communication-information block of a board (8 bytes), and that board's status (0 by default).
    void setCommInfo(int iAddress, const QByteArray& baBlock, int iStatus = 0)
    {
        itsCommInfo[iAddress] = baBlock;
        itsCommInfoStatus[iAddress] = iStatus;
    }

    int sendRemoteControlPressTrigger() override { return call("press"); }
    int sendRemoteControlUnpressTrigger() override { return call("unpress"); }
    int readSupervisorStatus(uint32_t& uiStatus1, uint32_t& uiStatus2) override
    {
        uiStatus1 = itsSupervisorStatus1;
        uiStatus2 = 2;
        return call("supervisor");
    }
    int getStatusAfterMotorTuning(OMString& sText) override
    {
        sText = itsTuningText;
        return call("tuningStatus");
    }
    int getLogsAfterMotorTuning(RhpBoolean bErase, OMString& sText) override
    {
        sText = itsTuningText;
        return call(bErase ? "tuningLogsErased" : "tuningLogs");
    }
    int writeAllDeviceParameters(uint16_t, OMString sText, bool bDeleteAllConnection) override
    {
        itsWritten = sText.str();
        return call(bDeleteAllConnection ? "writeAllThenDrop" : "writeAll");
    }
    int writeDeviceParameter(Enum_DeviceType, const Enum_DeviceParameterId&, const OMString& sText) override
    {
        itsWritten = sText.str();
        return call("writeOne");
    }
    int readCommInfo(const Enum_FixAddressType& eAddress, const Enum_BTCommInfoType& eKind, uint8_t* pOut) override
    {
        itsCalls.push_back("commInfo " + std::to_string(eAddress) + " " + std::to_string(eKind));
        const QByteArray baBlock = itsCommInfo.value(eAddress, QByteArray(8, '\0'));
        std::copy(baBlock.begin(), baBlock.begin() + 8, pOut);
        return itsCommInfoStatus.value(eAddress, 0);
    }
    int sendCheckTask(const Enum_FixAddressType& eAddress, uint8_t uiBankId) override
    {
        return call("checkTask " + std::to_string(eAddress) + " " + std::to_string(uiBankId));
    }

    int readBank(const Enum_FixAddressType& eAddress, const Enum_BTBankType& eBank, const uint32_t& uiBankAddress,
                 const uint8_t& uiCount, uint8_t*) override
    {
        return call("readBank " + std::to_string(eAddress) + " " + std::to_string(eBank) + " "
                    + std::to_string(uiBankAddress) + " " + std::to_string(uiCount));
    }
    int sendSetComm(Enum_FixAddressType eAddress, Enum_BTCommInfoType eSpeed) override
    {
        return call("setComm " + std::to_string(eAddress) + " " + std::to_string(eSpeed));
    }
    int sendInitSynchronisation(Enum_FixAddressType eAddress) override
    {
        return call("initSynchronisation " + std::to_string(eAddress));
    }

    // The calls in order, each with what tells it apart.
    std::vector<std::string> itsCalls;
    uint32_t itsSupervisorStatus1 = 0;
    OMString itsTuningText;
    std::string itsWritten;

private:
    int call(const std::string& sWhat)
    {
        itsCalls.push_back(sWhat);
        if (itsStatuses.empty())
            return itsStatusAfter;
        const int iStatus = itsStatuses.front();
        itsStatuses.pop_front();
        return iStatus;
    }

    std::deque<int> itsStatuses;
    int itsStatusAfter = 0;
    QMap<int, QByteArray> itsCommInfo;
    QMap<int, int> itsCommInfoStatus;
};

} // namespace berthtest

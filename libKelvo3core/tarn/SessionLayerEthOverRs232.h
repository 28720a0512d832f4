// SessionLayerEthOverRs232: the session layer of a serial connection of a docking station: the statechart of
// SessionLayerEth with its own console traces, bound to the connection it serves.
// Thread rule: as SessionLayerEth; the connection is set at creation and cleared on destruction.
#pragma once

#include "tarn/SessionLayerEth.h"

namespace TarnStackSpecificationPkg {
class ITarnEthOverRs232Connection;
}

namespace TarnStackImplementationPkg {

class SessionLayerEthOverRs232 : public SessionLayerEth {
public:
    SessionLayerEthOverRs232(IEventLog* eventLog, TarnStackSpecificationPkg::ITarnEthOverRs232Connection* connection);
    ~SessionLayerEthOverRs232() override;

    TarnStackSpecificationPkg::ITarnEthOverRs232Connection* getItsConnection() const;

protected:
    void traceLinkUp() override;
    void traceToolSearch() override;
    void traceSearchFound() override;
    void traceToolInBoot() override;
    void traceReInitAfterBoot() override;
    const char* searchFailureText() const override;
    const char* className() const override { return "SessionLayerEthOverRs232"; }

private:
    TarnStackSpecificationPkg::ITarnEthOverRs232Connection* itsConnection = nullptr;
};

} // namespace TarnStackImplementationPkg

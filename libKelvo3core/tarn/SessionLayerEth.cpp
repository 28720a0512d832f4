#include "tarn/SessionLayerEth.h"

namespace TarnStackImplementationPkg {

const SessionLayerEth::Transition SessionLayerEth::transitions[] = {
    {LinkUp, 0, nullptr, Internal, LinkUp},
};

SessionLayerEth::SessionLayerEth(IEventLog* eventLog) : SessionLayer(eventLog) {}
SessionLayerEth::~SessionLayerEth() {}
void SessionLayerEth::sessionToBoot() {}
void SessionLayerEth::sessionReturnToApp() {}
void SessionLayerEth::sessionBackFromBoot() {}
bool SessionLayerEth::isToolInBoot() { return getActiveState() == ToolInBoot; }
bool SessionLayerEth::startBehavior() { return false; }
void SessionLayerEth::enterDefaultState() {}
IOxfReactive::TakeEventStatus SessionLayerEth::processEvent() { return NotConsumed; }
SessionLayerEth::State SessionLayerEth::getActiveState() const { return static_cast<State>(itsActiveState.load()); }
SessionLayerEth::State SessionLayerEth::parentOf(State) { return Init; }
void SessionLayerEth::traceLinkUp() {}
void SessionLayerEth::traceToolSearch() {}
const char* SessionLayerEth::searchFailureText() const { return ""; }

} // namespace TarnStackImplementationPkg

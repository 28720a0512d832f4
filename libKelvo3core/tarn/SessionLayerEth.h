// SessionLayerEth: the session layer's statechart, as a table of transitions: Running (LinkReady: LinkUp,
// ToolSearch, ToolConnected, ToolInBoot, BackFromBoot, ReInitAfterBoot; Closing: WaitAllSessionsDeleted,
// DisconnectDelay, WaitTermination) and Terminate. After the link time-out the main device is searched; the
// layer works in ToolConnected, follows the device into and out of its boot loader, and when the link goes
// closes every session, waits for their deletion and for the reset time (not for a connection that ends for
// good), reports to the administrator and is terminated from the top down.
// Thread rule: as SessionLayer. Events run on the layer's thread; the triggers run on the caller's thread
// under the layer's lock; the state is read atomically. Exits, actions and entries run without the lock.
#pragma once

#include "tarn/SessionLayer.h"

class IOxfTimeout;

namespace TarnStackImplementationPkg {

class SessionLayerEth : public SessionLayer {
public:
    enum State {
        Init,
        Running,
        LinkReady,
        LinkUp,
        ToolSearch,
        ToolConnected,
        ToolInBoot,
        BackFromBoot,
        ReInitAfterBoot,
        Closing,
        WaitAllSessionsDeleted,
        DisconnectDelay,
        WaitTermination,
        Terminate,
        Ended
    };

    explicit SessionLayerEth(IEventLog* eventLog);
    ~SessionLayerEth() override;

    void sessionToBoot() override;
    void sessionReturnToApp() override;
    void sessionBackFromBoot() override;
    bool isToolInBoot();
    bool startBehavior() override;
    void enterDefaultState() override;
    TakeEventStatus processEvent() override;
    State getActiveState() const;
    static State parentOf(State state);

protected:
    // Console traces and texts that the serial variant changes.
    virtual void traceLinkUp();
    virtual void traceToolSearch();
    virtual void traceToolInBoot() {}
    virtual void traceReInitAfterBoot() {}
    virtual const char* searchFailureText() const;

private:
    typedef void (SessionLayerEth::*Action)(IOxfEvent* event);
    enum Kind { Internal, External };
    struct Transition {
        State state;
        IOxfEvent::ID event;
        Action action;
        Kind kind;
        State target;
    };
    static const Transition transitions[];

    const Transition* find(State state, IOxfEvent::ID id, IOxfEvent* event) const;
    void fire(const Transition& row, IOxfEvent* event);
    void dispatchTrigger(OMEvent& trigger);
    void exitState(State state);
    void enterState(State state);
    void setState(State state);

    // Actions.
    void searchMainDevice(IOxfEvent* event);
    void onCip(IOxfEvent* event);
    void onSubscription(IOxfEvent* event);
    void onArq(IOxfEvent* event);
    void onArqCleared(IOxfEvent* event);
    void onEnterBoot(IOxfEvent* event);
    void onFromBoot(IOxfEvent* event);
    void onLinkLost(IOxfEvent* event);
    void onSessionDeletedWaiting(IOxfEvent* event);
    void onSessionDeleted(IOxfEvent* event);
    void onDisconnectDelayOver(IOxfEvent* event);
    void onTerminateWaiting(IOxfEvent* event);
    void onTerminateWrongState(IOxfEvent* event);
    void onDisconnectSessions(IOxfEvent* event);
    void onDisconnectParentSessions(IOxfEvent* event);
    void onCommError(IOxfEvent* event);
    void onLowerLayersTerminated(IOxfEvent* event);
    void postFromBoot(IOxfEvent* event);

    std::atomic<int> itsActiveState{Init};
    IOxfTimeout* linkUpTimer = nullptr;
    IOxfTimeout* disconnectDelayTimer = nullptr;
};

} // namespace TarnStackImplementationPkg

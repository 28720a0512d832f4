// GenericGroupPublisher<Listener, Mode, DefaultMode, DefaultPriority>: sorts its subscribers into one
// SubscriberGroup per notification mode (each ordered by priority); the subscribers of the active mode
// (DefaultMode) also form this publisher's own active list, the only one its owner notifies. A group exists
// while it has a subscriber; the publisher owns its groups. A subscriber held in any group has this publisher
// once in its publisher list.
// Thread-safe: one re-entrant publisher lock around every operation; a group's lock is taken inside it.
#pragma once

#include "framework/OMMap.h"
#include "pubsub/GenericPublisherWithPriority.h"
#include "pubsub/SubscriberGroup.h"

#include <vector>

template <typename Listener, typename Mode, Mode DefaultMode, int32_t DefaultPriority>
class GenericGroupPublisher : public GenericPublisherWithPriority<Listener, DefaultPriority> {
public:
    using Group = SubscriberGroup<Listener, Mode, DefaultPriority>;
    using Base = GenericPublisherWithPriority<Listener, DefaultPriority>;

    GenericGroupPublisher() { this->setDetach(&GenericGroupPublisher::detachFrom); }
    GenericGroupPublisher(const GenericGroupPublisher&) = delete;
    GenericGroupPublisher& operator=(const GenericGroupPublisher&) = delete;
    // Deletes the remaining groups and leaves their subscribers' publisher lists; calls no hook.
    ~GenericGroupPublisher() override
    {
        OMResourceGuard<OMProtected> link(ISubscriber::getLinkLock());
        OMResourceGuard<OMProtected> guard(this->getPublisherLock());
        for (auto& entry : itsSubscriberGroups) {
            for (const auto& member : entry.second->getSubscribersByPriority())
                this->asSubscriber(member.second)->removePublisher(this);
            delete entry.second;
        }
        itsSubscriberGroups.removeAll();
        // The active list's listeners were among the groups' and may go at any time now.
        this->dropEntries();
    }

    void subscribe(Listener* listener) override { subscribe(listener, DefaultMode, DefaultPriority); }
    void subscribe(Listener* listener, int32_t priority) override { subscribe(listener, DefaultMode, priority); }
    void unsubscribe(Listener* listener) override { unsubscribe(listener, DefaultMode); }

    // Adds the listener to the group of the mode (made when missing) and calls onGroupSubscribe; in the active
    // mode it also joins the active list and onSubscribe is called. Nothing at all when the group holds it.
    virtual void subscribe(Listener* listener, Mode mode, int32_t priority)
    {
        if (listener == nullptr)
            return;
        OMResourceGuard<OMProtected> guard(this->getPublisherLock());
        if (isSubscribed(listener, mode))
            return;
        const bool heldBefore = isHeldInAnyGroup(listener);
        Group* group = findGroup(mode);
        if (group == nullptr) {
            group = new Group(mode);
            itsSubscriberGroups.add(mode, group);
        }
        group->subscribe(listener, priority);
        if (!heldBefore)
            this->asSubscriber(listener)->addPublisher(this);
        onGroupSubscribe(listener, mode, priority);
        if (mode == eActiveMode) {
            this->insertEntry(listener, priority);
            this->onSubscribe(listener);
        }
    }

    virtual void subscribe(Listener* listener, Mode mode) { subscribe(listener, mode, DefaultPriority); }

    // Takes the listener out of the group of the mode (deleting the group once empty) and, in the active
    // mode, out of the active list; onGroupUnsubscribe is called in every case.
    virtual void unsubscribe(Listener* listener, Mode mode)
    {
        OMResourceGuard<OMProtected> guard(this->getPublisherLock());
        if (mode == eActiveMode && isSubscribed(listener, eActiveMode))
            this->removeEntries(listener);
        if (Group* group = findGroup(mode)) {
            group->unsubscribe(listener);
            dropIfEmpty(mode, group);
        }
        if (listener != nullptr && !isHeldInAnyGroup(listener))
            this->asSubscriber(listener)->removePublisher(this);
        onGroupUnsubscribe(listener, mode);
    }

    // Subscribes every subscriber of other, mode by mode (ascending) and by priority, in the same mode and
    // with the same priority.
    virtual void subscribeAll(GenericGroupPublisher* other)
    {
        if (other == nullptr)
            return;
        OMResourceGuard<OMProtected> guard(this->getPublisherLock());
        OMResourceGuard<OMProtected> otherGuard(other->getPublisherLock());
        for (const auto& member : other->membersInOrder())
            subscribe(member.listener, member.mode, member.priority);
    }

    virtual void unsubscribeAll(GenericGroupPublisher* other)
    {
        if (other == nullptr)
            return;
        OMResourceGuard<OMProtected> guard(this->getPublisherLock());
        OMResourceGuard<OMProtected> otherGuard(other->getPublisherLock());
        for (const auto& member : other->membersInOrder())
            unsubscribe(member.listener, member.mode);
    }

    virtual void onGroupSubscribe(Listener*, Mode, int32_t) {}
    virtual void onGroupUnsubscribe(Listener*, Mode) {}

    // True when the group of the mode exists and holds the listener.
    bool isSubscribed(Listener* listener, Mode mode) const
    {
        OMResourceGuard<OMProtected> guard(this->getPublisherLock());
        const Group* group = findGroup(mode);
        return group != nullptr && group->holds(listener);
    }

    bool hasGroup(Mode mode) const
    {
        OMResourceGuard<OMProtected> guard(this->getPublisherLock());
        return findGroup(mode) != nullptr;
    }

    Mode getEActiveMode() const { return eActiveMode; }

protected:
    void forget(ISubscriber* subscriber) override
    {
        Base::forget(subscriber);
        for (auto it = itsSubscriberGroups.begin(); it != itsSubscriberGroups.end();) {
            Group* group = it->second;
            ++it;
            group->forgetSubscriber(subscriber);
            dropIfEmpty(group->getEGroupMode(), group);
        }
    }

private:
    // (see GenericPublisher::detachFrom)
    static void detachFrom(IPublisher* publisher, ISubscriber* subscriber)
    {
        auto* self = static_cast<GenericGroupPublisher*>(publisher);
        OMResourceGuard<OMProtected> guard(self->getPublisherLock());
        self->GenericGroupPublisher::forget(subscriber);
        subscriber->removePublisher(publisher);
    }

    struct Member {
        Listener* listener;
        Mode mode;
        int32_t priority;
    };

    Group* findGroup(Mode mode) const
    {
        Group* group = nullptr;
        return itsSubscriberGroups.lookUp(mode, group) ? group : nullptr;
    }

    void dropIfEmpty(Mode mode, Group* group)
    {
        if (group->getSubscriberCount() == 0) {
            itsSubscriberGroups.remove(mode);
            delete group;
        }
    }

    bool isHeldInAnyGroup(Listener* listener) const
    {
        for (const auto& entry : itsSubscriberGroups) {
            if (entry.second->holds(listener))
                return true;
        }
        return false;
    }

    std::vector<Member> membersInOrder() const
    {
        std::vector<Member> members;
        for (const auto& entry : itsSubscriberGroups) {
            for (const auto& member : entry.second->getSubscribersByPriority())
                members.push_back(Member{member.second, entry.first, member.first});
        }
        return members;
    }

    Mode eActiveMode = DefaultMode;
    OMMap<Mode, Group*> itsSubscriberGroups;
};

// SerializableLinkEnd<Self, Target>: one end of a link kept on both sides. Linking an end to another lets
// both previous partners go and points the two ends at each other; destroying or unlinking either end
// clears the other, so no hand setter or destructor keeps the two sides consistent.
// SerializableTwoWayLink<Self, Target, Opposite> is the end that also knows the opposite member, so it is
// set from a Target* (and a table's link row takes it). An end held by a container of links (see
// SerializableLinkMap, SerializableOwnedLinkList) hears through partnerLeft that the other side let it go.
// Not thread-safe: used with its owner, on one thread.
#pragma once

template <typename Self, typename Target>
class SerializableLinkEnd {
public:
    explicit SerializableLinkEnd(Self* owner) : m_owner(owner) {}
    virtual ~SerializableLinkEnd() { unlink(); }
    SerializableLinkEnd(const SerializableLinkEnd&) = delete;
    SerializableLinkEnd& operator=(const SerializableLinkEnd&) = delete;

    // The object at the other end, or null.
    Target* get() const { return m_partnerOwner; }
    operator Target*() const { return get(); }
    Target* operator->() const { return get(); }

    // Points this end and other at each other; the partners each had before are let go. Null unlinks.
    void link(SerializableLinkEnd<Target, Self>* other)
    {
        if (other == m_partner)
            return;
        unlink();
        if (other == nullptr)
            return;
        other->unlink();
        other->m_partner = this;
        other->m_partnerOwner = m_owner;
        m_partner = other;
        m_partnerOwner = other->m_owner;
    }
    void unlink()
    {
        if (m_partner == nullptr)
            return;
        SerializableLinkEnd<Target, Self>* partner = m_partner;
        partner->m_partner = nullptr;
        partner->m_partnerOwner = nullptr;
        m_partner = nullptr;
        m_partnerOwner = nullptr;
        partner->partnerLeft();
    }

protected:
    // Called on an end when the other end unlinks it (relinked elsewhere, unlinked or destroyed); the end is
    // then unlinked and may delete itself.
    virtual void partnerLeft() {}

private:
    template <typename, typename>
    friend class SerializableLinkEnd;

    Self* const m_owner;
    SerializableLinkEnd<Target, Self>* m_partner = nullptr;
    // The partner's owner, kept here so that following the link does not reach into the other object.
    Target* m_partnerOwner = nullptr;
};

template <typename Self, typename Target, SerializableLinkEnd<Target, Self> Target::*Opposite>
class SerializableTwoWayLink : public SerializableLinkEnd<Self, Target> {
public:
    using SerializableLinkEnd<Self, Target>::SerializableLinkEnd;

    // Links to target's opposite end (null unlinks).
    void set(Target* target) { this->link(target == nullptr ? nullptr : &(target->*Opposite)); }
    SerializableTwoWayLink& operator=(Target* target)
    {
        set(target);
        return *this;
    }
};

#include "serialization/LinksMngtForUnserialization.h"

#include "serialization/InternedNames.h"
#include "serialization/InputExcerpt.h"
#include "serialization/Serializable.h"

#include <algorithm>

LinksMngtForUnserialization::~LinksMngtForUnserialization()
{
    clear();
}

LinksMngtForUnserialization::Slot* LinksMngtForUnserialization::findSlot(uint32_t linkId)
{
    return const_cast<Slot*>(static_cast<const LinksMngtForUnserialization*>(this)->findSlot(linkId));
}

const LinksMngtForUnserialization::Slot* LinksMngtForUnserialization::findSlot(uint32_t linkId) const
{
    if (linkId < kDirectIds) {
        if (linkId < m_direct.size() && m_direct[linkId].taken)
            return &m_direct[linkId];
        return nullptr;
    }
    auto it = m_other.find(linkId);
    return it == m_other.end() ? nullptr : &it->second;
}

LinksMngtForUnserialization::Slot& LinksMngtForUnserialization::slotOf(uint32_t linkId)
{
    if (linkId >= kDirectIds)
        return m_other[linkId];
    if (linkId >= m_direct.size()) {
        std::size_t size = std::max<std::size_t>(64, m_direct.size() * 2);
        while (size <= linkId)
            size *= 2;
        m_direct.resize(std::min<std::size_t>(size, kDirectIds));
    }
    return m_direct[linkId];
}

void LinksMngtForUnserialization::release(uint32_t linkId)
{
    if (linkId >= kDirectIds) {
        m_other.erase(linkId);
    } else if (linkId < m_direct.size()) {
        m_direct[linkId] = Slot();
    }
}

bool LinksMngtForUnserialization::registerObjectElsewhere(uint32_t linkId, Serializable* object)
{
    Slot& slot = linkId < m_direct.size() ? m_direct[linkId] : slotOf(linkId);
    if (slot.taken)
        return false;
    slot.object = object;
    slot.taken = true;
    // A tree holds some tens of objects: room for them at once rather than growing step by step.
    if (m_arrivals.empty())
        m_arrivals.reserve(64);
    m_arrivals.push_back(Arrival{linkId, nullptr});
    return true;
}

void LinksMngtForUnserialization::replaceObject(uint32_t linkId, Serializable* object)
{
    Slot& slot = slotOf(linkId);
    m_arrivals.push_back(Arrival{linkId, slot.taken ? slot.object : nullptr});
    slot.object = object;
    slot.taken = true;
}

bool LinksMngtForUnserialization::addLink(Serializable* owner, const OMString& linkName, int index,
                                          uint32_t targetLinkId)
{
    if (m_links.empty())
        m_links.reserve(16);
    if (const OMString* interned = InternedNames::intern(linkName.data(), linkName.length()))
        m_links.emplace_back(owner, interned, index, targetLinkId);
    else
        m_links.emplace_back(owner, linkName, index, targetLinkId);
    return true;
}

bool LinksMngtForUnserialization::callSetLinkCallbacks()
{
    for (const LinkInfosForUnserialization& link : m_links) {
        if (link.pOwner == nullptr) {
            KLOG(ERROR, m_unit, "callSetLinkCallbacks", "pOwnerOfLink is NULL, issue in implementation");
            continue;
        }
        const Slot* target = findSlot(link.uiTargetLinkId);
        if (target == nullptr) {
            KLOG(WARNING, m_unit, "callSetLinkCallbacks",
                 OMString::format("Target composition not found for LinkId=%u, LinkName=", link.uiTargetLinkId)
                     + InputExcerpt::of(link.getLinkName()) + " of class=" + link.pOwner->getClassName());
            continue;
        }
        if (target->object == nullptr) {
            KLOG(ERROR, m_unit, "callSetLinkCallbacks", "pTargetOfLink is NULL, issue in implementation");
            continue;
        }
        if (!link.pOwner->unserializeSetLink(link.getLinkName(), static_cast<unsigned>(link.iIndex), target->object)) {
            KLOG(WARNING, m_unit, "callSetLinkCallbacks",
                 "Link refused by class " + link.pOwner->getClassName()
                     + ", LinkName=" + InputExcerpt::of(link.getLinkName())
                     + OMString::format(", Index=%u", static_cast<unsigned>(link.iIndex)));
        }
    }
    return true;
}

void LinksMngtForUnserialization::callIsDoneCallbacks()
{
    const auto isDone = [this](Serializable* object) {
        if (object == nullptr) {
            KLOG(ERROR, m_unit, "callIsDoneCallbacks", "pSerializable is NULL, issue in implementation");
            return;
        }
        object->unserializeIsDone();
    };
    for (auto it = m_other.rbegin(); it != m_other.rend(); ++it)
        isDone(it->second.object);
    for (std::size_t id = m_direct.size(); id-- > 0;) {
        if (m_direct[id].taken)
            isDone(m_direct[id].object);
    }
}

void LinksMngtForUnserialization::clear()
{
    // (the larger ids all go with m_other below)
    const std::size_t direct = m_direct.size();
    for (const Arrival& arrival : m_arrivals) {
        if (arrival.linkId < direct)
            m_direct[arrival.linkId] = Slot();
    }
    m_other.clear();
    m_arrivals.clear();
    m_links.clear();
}

void LinksMngtForUnserialization::forgetSince(const Mark& mark)
{
    // Latest first, so that an id taken over twice gets back its first object.
    while (m_arrivals.size() > mark.objects) {
        const Arrival& arrival = m_arrivals.back();
        if (arrival.replaced != nullptr)
            slotOf(arrival.linkId).object = arrival.replaced;
        else
            release(arrival.linkId);
        m_arrivals.pop_back();
    }
    if (mark.links < m_links.size())
        m_links.erase(m_links.begin() + static_cast<std::ptrdiff_t>(mark.links), m_links.end());
}

Serializable* LinksMngtForUnserialization::getObject(uint32_t linkId) const
{
    const Slot* slot = findSlot(linkId);
    return slot == nullptr ? nullptr : slot->object;
}

bool LinksMngtForUnserialization::unserializeOwnedObject(Serializable& owner, const OMString& role,
                                                         const OMString& className, unsigned index, uint32_t id,
                                                         const char* unit,
                                                         const std::function<bool(Serializable&)>& readObject,
                                                         const std::function<bool()>& skipObject,
                                                         bool refusedEntryEndsRead)
{
    const char* const method = "unserializeCompositionOrLink";
    // The end of the error texts, made only for an error.
    const auto into = [&owner] { return " while unserialize into class " + owner.getClassName(); };
    bool toBeFilled = false;
    Serializable* object = owner.unserializeGetCompositionPointer(role, className, index, toBeFilled);
    if (object == nullptr) {
        KLOG(ERROR, unit, method, "Refused object of type " + InputExcerpt::of(className) + into());
        if (skipObject())
            return true;
        KLOG(ERROR, unit, method, "Failed to parse dummy data" + into());
        return false;
    }
    // Everything registered from here on belongs to this object: forgotten with it if it is deleted.
    const Mark before = mark();
    if (!registerObject(id, object)) {
        if (toBeFilled)
            delete object;
        KLOG(ERROR, unit, method,
             OMString::format("Duplicated composition, failed to register LinkId=%u of composition ", id)
                 + InputExcerpt::of(role) + into());
        return false;
    }
    if (!readObject(*object)) {
        if (toBeFilled) {
            forgetSince(before);
            delete object;
        }
        return false;
    }
    if (toBeFilled && !owner.unserializeFillMap(role, object)) {
        KLOG(WARNING, unit, method,
             "Object of map " + InputExcerpt::of(role) + " has been refused, object deleted" + into());
        forgetSince(before);
        delete object;
        return !refusedEntryEndsRead;
    }
    return true;
}

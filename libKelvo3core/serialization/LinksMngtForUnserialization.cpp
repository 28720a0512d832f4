#include "serialization/LinksMngtForUnserialization.h"

#include "serialization/Serializable.h"

#include <algorithm>

LinksMngtForUnserialization::~LinksMngtForUnserialization()
{
    clear();
}

bool LinksMngtForUnserialization::registerObject(uint32_t linkId, Serializable* object)
{
    if (!m_objects.emplace(linkId, object).second)
        return false;
    m_arrivals.push_back(Arrival{linkId, nullptr});
    return true;
}

void LinksMngtForUnserialization::replaceObject(uint32_t linkId, Serializable* object)
{
    Serializable*& slot = m_objects[linkId];
    m_arrivals.push_back(Arrival{linkId, slot});
    slot = object;
}

bool LinksMngtForUnserialization::addLink(Serializable* owner, const OMString& linkName, int index,
                                          uint32_t targetLinkId)
{
    m_links.push_back(std::make_unique<LinkInfosForUnserialization>(owner, linkName, index, targetLinkId));
    return true;
}

bool LinksMngtForUnserialization::callSetLinkCallbacks()
{
    for (const auto& link : m_links) {
        if (link->pOwner == nullptr) {
            KLOG(ERROR, m_unit, "callSetLinkCallbacks",
                 "pOwnerOfLink is NULL, issue in implementation");
            continue;
        }
        auto it = m_objects.find(link->uiTargetLinkId);
        if (it == m_objects.end()) {
            KLOG(WARNING, m_unit, "callSetLinkCallbacks",
                 OMString::format("Target composition not found for LinkId=%u, LinkName=", link->uiTargetLinkId) +
                     link->sLinkName + " of class=" + link->pOwner->getClassName());
            continue;
        }
        if (it->second == nullptr) {
            KLOG(ERROR, m_unit, "callSetLinkCallbacks",
                 "pTargetOfLink is NULL, issue in implementation");
            continue;
        }
        if (!link->pOwner->unserializeSetLink(link->sLinkName, static_cast<unsigned>(link->iIndex), it->second)) {
            KLOG(WARNING, m_unit, "callSetLinkCallbacks",
                 "Link refused by class " + link->pOwner->getClassName() + ", LinkName=" + link->sLinkName +
                     OMString::format(", Index=%u", static_cast<unsigned>(link->iIndex)));
        }
    }
    return true;
}

void LinksMngtForUnserialization::callIsDoneCallbacks()
{
    for (auto it = m_objects.rbegin(); it != m_objects.rend(); ++it) {
        if (it->second == nullptr) {
            KLOG(ERROR, m_unit, "callIsDoneCallbacks",
                 "pSerializable is NULL, issue in implementation");
            continue;
        }
        it->second->unserializeIsDone();
    }
}

void LinksMngtForUnserialization::clear()
{
    m_objects.clear();
    m_arrivals.clear();
    m_links.clear();
}

void LinksMngtForUnserialization::forgetSince(const Mark& mark)
{
    // Latest first, so that an id taken over twice gets back its first object.
    while (m_arrivals.size() > mark.objects) {
        const Arrival& arrival = m_arrivals.back();
        if (arrival.replaced != nullptr)
            m_objects[arrival.linkId] = arrival.replaced;
        else
            m_objects.erase(arrival.linkId);
        m_arrivals.pop_back();
    }
    if (mark.links < m_links.size())
        m_links.resize(mark.links);
}

Serializable* LinksMngtForUnserialization::getObject(uint32_t linkId) const
{
    auto it = m_objects.find(linkId);
    return it == m_objects.end() ? nullptr : it->second;
}

bool LinksMngtForUnserialization::unserializeOwnedObject(Serializable& owner, const OMString& role,
                                                         const OMString& className, unsigned index, uint32_t id,
                                                         const char* unit,
                                                         const std::function<bool(Serializable&)>& readObject,
                                                         const std::function<bool()>& skipObject,
                                                         bool refusedEntryEndsRead)
{
    const char* const method = "unserializeCompositionOrLink";
    const OMString into = " while unserialize into class " + owner.getClassName();
    bool toBeFilled = false;
    Serializable* object = owner.unserializeGetCompositionPointer(role, className, index, toBeFilled);
    if (object == nullptr) {
        KLOG(ERROR, unit, method, "Refused object of type " + className + into);
        if (skipObject())
            return true;
        KLOG(ERROR, unit, method, "Failed to parse dummy data" + into);
        return false;
    }
    // Everything registered from here on belongs to this object: forgotten with it if it is deleted.
    const Mark before = mark();
    if (!registerObject(id, object)) {
        if (toBeFilled)
            delete object;
        KLOG(ERROR, unit, method,
             OMString::format("Duplicated composition, failed to register LinkId=%u of composition ", id) + role + into);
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
        KLOG(WARNING, unit, method, "Object of map " + role + " has been refused, object deleted" + into);
        forgetSince(before);
        delete object;
        return !refusedEntryEndsRead;
    }
    return true;
}

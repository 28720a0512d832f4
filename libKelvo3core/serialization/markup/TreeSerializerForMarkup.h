// TreeSerializerForMarkup: the walk of an object tree shared by the markup and XML markup writers. Per object:
// its identity (the link manager's: the main object 0, every other object the next number when first met),
// the opening of its class, its attributes, its compositions (each owned object in place, recursively), its
// links (identities only), the closing of its class; a group written with an empty list gives nothing. The
// form's writer gives the lines. An object met again inside its own entry is a cycle: its content is not
// written again and the write fails; so does any identity fault, the document being written to its end.
// Thread rule: not thread-safe; one writer per call, on the caller's thread.
#pragma once

#include "base/Loggable.h"
#include "serialization/LinksMngtForSerialization.h"
#include "serialization/SerializerForCompositions.h"
#include "serialization/SerializerForLinks.h"

#include <vector>

class OMString;
class Serializable;
class SerializerForAttributes;

class TreeSerializerForMarkup : public SerializerForCompositions,
                                public SerializerForLinks,
                                public LinksMngtForSerialization,
                                public virtual Loggable {
public:
    TreeSerializerForMarkup() = default;
    ~TreeSerializerForMarkup() override = default;

    // Called back by the objects being written.
    bool serializeCompositionList(const char* sCompName, const std::vector<const Serializable*>& objects) override;
    bool serializeLinkList(const char* linkName, const std::vector<const Serializable*>& targets) override;

    // Written in place of an identity that cannot be had.
    static constexpr uint32_t kNoIdentity = 999999u;

protected:
    // The main object's entry with its whole tree, then the check that every linked object was written.
    bool serializeTree(const Serializable& object);

    // The lines of the form.
    virtual bool writeIdentity(uint32_t id) = 0;
    virtual bool writeObjectOpen(const OMString& className) = 0;
    virtual bool writeRelationOpen(const OMString& role) = 0;
    virtual bool writeClose(const OMString& name) = 0;
    // The writer the objects hand their attributes to, and the flag every step ANDs its success into.
    virtual SerializerForAttributes& attributeWriter() = 0;
    virtual bool& result() = 0;

private:
    bool serializeObject(const Serializable& object);

    // The objects whose entries are being written, outermost first.
    std::vector<const Serializable*> m_path;
};

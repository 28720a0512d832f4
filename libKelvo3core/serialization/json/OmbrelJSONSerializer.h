// OmbrelJSONSerializer: writes one object tree as a JSON document in which compositions and links are members
// of their owner under their own names (a name already present takes the new value in place):
//   composition:        "<name>":{<object>,"LINK_NAME":"<class>"}
//   composition list:   "<name>":[{<object>,"LINK_NAME":"<class>"},...]
//   link:               "<name>":{"LINK_NAME":"<class>","LINK_ID":<link id>}
//   link list:          "<name>":[{"LINK_ID":<link id>},...]
// Null objects and targets are skipped (an empty list gives []). This layout is written only: no reader
// takes it.
// Thread rule: not thread-safe; one writer per call, on the caller's thread.
#pragma once

#include "serialization/json/JSONDocumentWriter.h"

#include <string>

class OmbrelJSONSerializer : public JSONDocumentWriter {
public:
    OmbrelJSONSerializer();
    ~OmbrelJSONSerializer() override = default;

    bool serializeComposition(const char* sCompName, const Serializable* object) override;
    bool serializeComposition(const char* sCompName, const Serializable& object) override;
    bool serializeCompositionList(const char* sCompName, const std::vector<const Serializable*>& objects) override;
    bool serializeLink(const char* linkName, const Serializable* target) override;
    bool serializeLinkList(const char* linkName, const std::vector<const Serializable*>& targets) override;

protected:
    std::unique_ptr<JSONDocumentWriter> makeNestedWriter() const override;

private:
    // The composed object's text, ending with its "LINK_NAME".
    std::string composedObject(const Serializable& object);
};

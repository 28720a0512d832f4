// JSONSerializer: writes one object tree as one JSON document, read back by JSONUnserializer.
// Each object: "LINK_ID", its attributes, then "COMPOSITIONS" and "LINKS" when it has any:
//   "COMPOSITIONS":{"<name>":{"<class>":{<object>}}, "<list name>":[{"<class>":{<object>}},...]}
//   "LINKS":{"<name>":{"<class>":<link id>}, "<list name>":{"<class of the last target>":[<link id>,...]}}
// Null objects and targets are skipped; a list of compositions without object is [], a list of links
// without target writes nothing. A name written again under "COMPOSITIONS" (or "LINKS") is added after the
// others; when a further one is added, only the first member of each name is kept.
// Thread rule: not thread-safe; one writer per call, on the caller's thread.
#pragma once

#include "serialization/json/JSONDocumentWriter.h"

#include <string>

class JSONSerializer : public JSONDocumentWriter {
public:
    JSONSerializer();
    ~JSONSerializer() override = default;

    bool serializeComposition(const char* sCompName, const Serializable* object) override;
    bool serializeComposition(const char* sCompName, const Serializable& object) override;
    bool serializeCompositionList(const char* sCompName, const std::vector<const Serializable*>& objects) override;
    bool serializeLink(const char* linkName, const Serializable* target) override;
    bool serializeLinkList(const char* linkName, const std::vector<const Serializable*>& targets) override;

protected:
    std::unique_ptr<JSONDocumentWriter> makeNestedWriter() const override;

private:
    // {"<class>":{<object>}}
    std::string compositionEntry(const Serializable& object);
    // Adds the member name:value to the object under group ("COMPOSITIONS" or "LINKS").
    void putUnder(const char* group, const char* name, std::string value);
};

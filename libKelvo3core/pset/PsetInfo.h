// PsetInfo: the short description of a PSet, its number and its description text, as a PSet list holds it;
// stored through a persistence support (named lines) and in every serialised form.
// Not thread-safe: a plain value, loaded and stored by one thread at a time.
#pragma once

#include "base/ModelAttribute.h"
#include "serialization/PersistentItem.h"
#include "serialization/SerializableTable.h"

#include <cstdint>

class PsetInfo : public PersistentItem, public SerializableTable<PsetInfo> {
public:
    PsetInfo() { resetToDefault(); }
    SERIALIZABLE_TABLE_COPY(PsetInfo)
    ~PsetInfo() override = default;

    static void declareTable(SerializableClassTable<PsetInfo>& table);

    const OMString& getClassName() const override { return classTable().getClassName(); }

    // Reads "iId" and "sDescription" (a line the support lacks keeps the value) as the main object of the
    // support (pass 0) or as an entry of a list being loaded (pass 1); any other pass reads nothing. 0, or
    // the support's -1, -2 or -5 (logged).
    int Load(PersistenceSupport* support, const int& pass) override;
    // Writes "iId" and "sDescription". 0, or the support's failure (-1, -3, -4 logged).
    int Store(PersistenceSupport* support) override;
    void clearContent() override {}
    void newLink(const OMString&, const OMString&) override {}

    MODEL_ATTRIBUTE(int32_t, iId, IId)
    MODEL_ATTRIBUTE(OMString, sDescription, SDescription)
};

SERIALIZABLE_TABLE_EXTERN(PsetInfo)

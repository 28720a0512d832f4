// TightCode: a numbered, named code text attached to a tightening (code, comment, name, number). Written and
// read as a serialisable object and, through the older entry-based interface, as four named entries of a
// persistence support. Not thread-safe: a plain value.
#pragma once

#include "base/ModelAttribute.h"
#include "serialization/PersistentItem.h"
#include "serialization/SerializableTable.h"

class TightCode : public PersistentItem, public SerializableTable<TightCode> {
public:
    TightCode() { resetToDefault(); }
    SERIALIZABLE_TABLE_COPY(TightCode)
    explicit TightCode(uint32_t number)
    {
        resetToDefault();
        uiTightCodeNbr = number;
    }

    static void declareTable(SerializableClassTable<TightCode>& table);

    const OMString& getClassName() const override
    {
        static const OMString name("TightCode");
        return name;
    }
    bool classNameLasts(const OMString& name) const override { return &name == &TightCode::getClassName(); }

    // The three texts empty (the number is not looked at).
    bool isEmpty() const { return sCode.empty() && sComment.empty() && sName.empty(); }

    // Entry-based persistence. Load modes: 0 entries and links, 1 entries only, 2 links only; any other mode
    // reads nothing. Results: 0, or the support's -1, -2, -3, -4 or -5 (logged).
    int Load(PersistenceSupport* support, const int& mode) override;
    int Store(PersistenceSupport* support) override;
    void clearContent() override {}
    void newLink(const OMString&, const OMString&) override {}
    virtual void loadEntries(PersistenceSupport* support);
    virtual void storeEntries(PersistenceSupport* support);

    MODEL_ATTRIBUTE(OMString, sCode, SCode)
    MODEL_ATTRIBUTE(OMString, sComment, SComment)
    MODEL_ATTRIBUTE(OMString, sName, SName)
    MODEL_ATTRIBUTE(uint32_t, uiTightCodeNbr, UiTightCodeNbr)

    friend class Result; // its table keys the tight codes by uiTightCodeNbr

private:
    // Logs and returns the failure of opening a phase of the load; 0 when the phase opened.
    int openLoadPhase(PersistenceSupport* support, int phase);
};

SERIALIZABLE_TABLE_EXTERN(TightCode)

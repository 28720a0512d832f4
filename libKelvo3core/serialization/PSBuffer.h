// PSBuffer: a persistence support whose medium is a whole text held in memory. Buffers are not copied.
// Thread rule: not thread-safe; one store or load at a time, on one thread.
#pragma once

#include "serialization/PersistenceSupport.h"

class PSBuffer : public PersistenceSupport {
public:
    PSBuffer() = default;
    ~PSBuffer() override = default;

    virtual bool operator!=(const PSBuffer& other) const { return text != other.text; }
    virtual bool operator!=(const OMString& other) const { return text != other; }
    // Replaces the text when it differs.
    virtual PSBuffer& operator=(const OMString& newText);
    virtual bool operator==(const PSBuffer& other) const { return text == other.text; }
    virtual void setBuffer(const OMString& newText) { text = newText; }

    OMString getBuffer() const { return text; }

protected:
    OMString text;
};

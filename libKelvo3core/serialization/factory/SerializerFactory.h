// SerializerFactory: the process-wide factory that maps a serialisation type to a writer or reader, builds
// one for each call, recognises the form of received data and checks buffers, sizes and offsets.
// Thread-safe: it holds no data; each call builds its own writer or reader on the caller's thread.
#pragma once

#include "serialization/ISerializerFactory.h"

class SerializerFactory : public ISerializerFactory, public virtual Loggable {
public:
    SerializerFactory();
    ~SerializerFactory() override = default;

    bool serialize(const Serializable& object, RhpBinary& out, const Enum_SerializationType& type,
                   const OMString& mainName, const OMString& styleSheet) override;
    bool serialize(const Serializable& object, RhpString& out, const Enum_SerializationType& type,
                   const OMString& mainName, const OMString& styleSheet) override;
    bool unserialize(const RhpBinary& in, Serializable& object, Enum_SerializationType& type, OMString& mainName,
                     OMString& styleSheet, unsigned uiParseFromOffset, unsigned uiNbBytesToParse) override;
    bool unserialize(const RhpString& in, Serializable& object, Enum_SerializationType& type, OMString& mainName,
                     OMString& styleSheet, unsigned uiParseFromOffset, unsigned uiNbBytesToParse) override;
    bool unserialize(const char* data, unsigned size, Serializable& object, Enum_SerializationType& type,
                     OMString& mainName, OMString& styleSheet) override;
    bool unserializeClassName(const char* data, unsigned size, OMString& className,
                              Enum_SerializationType& type) override;
    bool unserializeClassName(const RhpBinary& in, OMString& className, Enum_SerializationType& type,
                              unsigned uiParseFromOffset, unsigned uiNbBytesToParse) override;
    bool unserializeClassName(const RhpString& in, OMString& className, Enum_SerializationType& type,
                              unsigned uiParseFromOffset, unsigned uiNbBytesToParse) override;
    virtual bool unserialize(const char* data, unsigned size, Serializable& object, Enum_SerializationType& type,
                             OMString& mainName, OMString& styleSheet, unsigned uiParseFromOffset,
                             unsigned uiNbBytesToParse);
    virtual bool unserializeClassName(const char* data, unsigned size, OMString& className,
                                      Enum_SerializationType& type, unsigned uiParseFromOffset,
                                      unsigned uiNbBytesToParse);

    // Makes the process-wide factory when none exists yet; once per process, from any thread. Every reader of
    // serialised forms calls it before its first read.
    static void ensureInstance();

    // The form of the data recognised from its first bytes; SERIALIZATION_UNKNOWN when none matches.
    static Enum_SerializationType autodetectSerializationType(const char* data, unsigned size);

private:
    // Checks the sub-range [offset, offset + count) of size bytes (count 0: up to the end, set on return);
    // suffix ends the error texts.
    bool checkRange(const char* method, const char* data, unsigned size, unsigned offset, unsigned& count,
                    const OMString& suffix) const;
};

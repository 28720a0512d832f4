// Serializable: the interface of every model object that is written to bytes and read back.
// An object describes its attributes, compositions and links to a writer, and answers a reader's calls.
// Thread rule: an object is written or read on one thread at a time; no locking here.
#pragma once

#include "base/Loggable.h"
#include "framework/OMBlockPool.h"
#include "framework/OMString.h"
#include "serialization/Enum_SerializationType.h"

#include <new>

class RhpBinary;
class SerializerForAttributes;
class SerializerForCompositions;
class SerializerForLinks;
class UnserializerForAttributes;

class Serializable : public virtual Loggable {
public:
    Serializable() = default;
    ~Serializable() override = default;

    // From the block pool (model objects are made and freed by the thousand); delete passes the size of the
    // object's own class.
    static void* operator new(std::size_t size)
    {
        if (void* block = OMBlockPool::allocate(size))
            return block;
        throw std::bad_alloc();
    }
    static void operator delete(void* block, std::size_t size) { OMBlockPool::release(block, size); }
    // Construction in place (containers, Qt's meta types) stays as it is.
    static void* operator new(std::size_t, void* where) noexcept { return where; }
    static void operator delete(void*, void*) noexcept {}

    virtual const OMString& getClassName() const = 0;
    // True when name, as getClassName gave it, is a text that lasts as long as the program and never changes
    // (a class table's own name), so that a writer may know it by its address.
    virtual bool classNameLasts(const OMString& name) const
    {
        (void)name;
        return false;
    }
    virtual void resetToDefault() = 0;
    virtual void serializeAttributes(SerializerForAttributes&) const {}
    virtual void serializeCompositions(SerializerForCompositions&) const {}
    // Data-over-XML form: appends the object's binary form (host byte order) as zero-free text and sets
    // checksum to its CRC; false (logged, nothing appended, checksum untouched) when the binary form fails.
    virtual bool serializeDataOverXML(OMString& out, unsigned short& checksum) const;
    virtual void serializeLinks(SerializerForLinks&) const {}
    // Metadata lines carried by the data-over-XML form: "\t\tnone" unless a class says more.
    virtual void serializeTypeSpecificMetadata(OMString& out) const { out += "\t\tnone"; }
    virtual void unserializeAttributes(UnserializerForAttributes&) {}
    // Data-over-XML form: checks the CRC of the zero-free text, then reads the object from the bytes it spells,
    // or with classNameOnly only the class name of the main object they hold, into className.
    virtual bool unserializeDataOverXML(const OMString& data, unsigned short checksum, OMString& className,
                                        bool classNameOnly);
    virtual bool unserializeFillMap(const OMString& sCompName, Serializable* object);
    virtual Serializable* unserializeGetCompositionPointer(const OMString& sCompName, const OMString& className,
                                                           unsigned index, bool& toBeFilled);
    virtual void unserializeIsDone() {}
    virtual bool unserializeSetLink(const OMString& linkName, unsigned index, Serializable* target);

    // Entry points through the process-wide serializer factory.
    bool serialize(RhpBinary& out, const Enum_SerializationType& tSerializationType,
                   const OMString& mainName = OMString(), const OMString& styleSheet = OMString()) const;
    bool serialize(RhpString& out, const Enum_SerializationType& tSerializationType,
                   const OMString& mainName = OMString(), const OMString& styleSheet = OMString()) const;
    bool unserialize(const RhpBinary& in, Enum_SerializationType& tSerializationType, unsigned uiParseFromOffset = 0,
                     unsigned uiNbBytesToParse = 0);
    bool unserialize(const RhpString& in, Enum_SerializationType& tSerializationType, unsigned uiParseFromOffset = 0,
                     unsigned uiNbBytesToParse = 0);
    bool unserialize(const char* data, int size, Enum_SerializationType& tSerializationType);
};

// RhpUtils: the bridge between the analyzer's Qt types and the model library's: text, text list and byte
// buffer conversions (UTF-8 both ways), the names of serialisation forms and persistence results, dump lines,
// the form of serialised bytes, and the load and save of model objects in any serialised form.
// Thread-safe: static functions without state; an object is loaded or saved by one thread at a time.
#pragma once

#include "base/RhpBinary.h"
#include "framework/OMList.h"
#include "framework/OMString.h"
#include "serialization/Enum_PersistenceError.h"
#include "serialization/Enum_SerializationType.h"

#include <QByteArray>
#include <QObject>
#include <QString>
#include <QStringList>

class PersistentItem;
class Serializable;
class SerializableCompatiblePersistentItem;

class RhpUtils : public QObject {
    Q_OBJECT
public:
    // Names of the enumerations; "?" for a number outside them.
    static QString getSSerializationType(int type);
    static QString getSPersistenceError(int error);
    // 0 "none", 1 "SerializableCompatiblePersistentItem", 2 "PersistentItem", 3 "Serializable".
    static QString getSPersistenceKind(int kind);

    // Dump lines: depth tabs, "name:" and the value, ended by a line feed.
    static QString getIndent(int depth);
    static QString getSBoolLine(bool value, const QString& name, int depth);
    // The value in decimal and, in parentheses, in lower-case hexadecimal ("255 (0xff)", "-1 (0x-1)").
    static QString getSIntLine(int value, const QString& name, int depth);
    static QString getSStringLine(const QString& value, const QString& name, int depth);

    // True only for PERSISTENCE_NO_ERROR; any other value of the enumeration is logged (critical).
    static bool persitentError(Enum_PersistenceError error);

    // The form of serialised bytes from their first characters: "<?xml" XML markup,
    // "<data_encapsulated_in_xml>" data over XML, "<" markup, "{" JSON, anything else binary.
    static Enum_SerializationType detectFormat(const char* data, int length);
    static Enum_SerializationType detectFormat(const RhpBinary& data);

    static RhpString toRhpString(const QString& text);
    static QString toQString(const RhpString& text);
    static RhpBinary toRhpBinary(const QByteArray& bytes);
    static QByteArray toQByteArray(const RhpBinary& bytes);
    static OMList<RhpString> toRhpStringList(const QStringList& texts);
    // Empty for a null list.
    static QStringList toQStringList(const OMList<RhpString>* texts);

    // Loads item from a zero-terminated markup or XML-markup text; the form read, or SERIALIZATION_UNKNOWN.
    static Enum_SerializationType loadMarkup(const char* text, int length, PersistentItem& item);
    // Loads object from data in any form it reads (binary, markup, XML markup, data over XML, JSON); the form
    // read, or SERIALIZATION_UNKNOWN. A JSON text must be zero-terminated.
    static Enum_SerializationType loadMarkup(const char* text, int length, Serializable& object);
    static Enum_SerializationType loadMarkup(const char* text, int length,
                                             SerializableCompatiblePersistentItem& object);
    // Stores item as markup or XML markup into out (cleared first); true when out holds the text.
    static bool saveMarkup(PersistentItem& item, RhpBinary& out, Enum_SerializationType type);
    // Writes object in host-order binary, markup, XML markup, data over XML or JSON (the link-name form is
    // written as plain JSON) into out (cleared first); true when the form was written and out is not empty.
    static bool saveMarkup(const Serializable& object, RhpBinary& out, Enum_SerializationType type);
    static bool saveMarkup(const SerializableCompatiblePersistentItem& object, RhpBinary& out,
                           Enum_SerializationType type);
};

// The load and save of RhpUtils for a serialisable object type (instantiated for Serializable and
// SerializableCompatiblePersistentItem).
template <class T>
Enum_SerializationType RhpUtils_loadMarkup(const char* text, int length, T& object);
template <class T>
bool RhpUtils_saveMarkup(const T& object, RhpBinary& out, Enum_SerializationType type);

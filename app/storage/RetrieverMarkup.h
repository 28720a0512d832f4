// The forms an Ethernet retriever turns a controller's answer into: the parts of a package answer, an item loaded
// from its markup and its binary form for the storage queue.
// Thread-safe: functions without state.
#pragma once

#include "utils/AppLog.h"

#include "framework/OMString.h"

#include <QByteArray>
#include <QString>
#include <QStringView>
#include <QStringList>

class Serializable;
class SerializableCompatiblePersistentItem;

// The UTF-8 text of an answer split at each opening, empty parts dropped, each part with the opening before it (the
// text of one item as the markup reader reads it), cut once from the text; opening is not empty.
QStringList packageItems(const OMString& text, const QString& opening);
// The value text of the attribute name of the main object of a markup text, read line by line as the markup
// reader reads the text into an object of class className, without loading it. False, and the text is to be
// loaded to know, when the reader would not read the text whole (a line it takes for no element, a tag out of
// its place or closed under another name, an attribute line after a block, an owned object's identity repeated or
// not a plain number, objects nested too deep, a text cut short) or when the main object has no such attribute line
// or more than one.
bool mainAttributeOf(const QString& markup, const QString& className, const QString& name, QStringView& value);
// The same attribute's value as a plain unsigned 32-bit decimal number; false when mainAttributeOf gives none or
// the value is not such a number.
bool mainIdOf(const QString& markup, const QString& className, const QString& name, quint32& id);
// Loads the item from a markup text; false when the text does not hold such an item.
bool loadFromMarkup(const QString& markup, SerializableCompatiblePersistentItem& item);
// The item serialised in the binary form with host byte order; false when it cannot be serialised.
bool binaryForm(const Serializable& item, QByteArray& bytes);

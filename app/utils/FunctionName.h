// Short function names for log lines and the text conversions the protocol and database code share.
// Thread-safe: getShortFunctionName writes into a buffer of the calling thread.
#pragma once

#include "framework/OMString.h"

#include <QString>

// The short name of a compiler signature (__PRETTY_FUNCTION__): "GenericDataBase::connection()" for
// "virtual bool GenericDataBase::connection()". The text stays valid until the same thread calls again.
char* getShortFunctionName(const char* signature);

// The UTF-8 bytes of text, up to the first zero byte.
RhpString qStringToRhpString(const QString& text);

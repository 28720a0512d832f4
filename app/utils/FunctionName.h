// Short function names for log lines and the text conversions the protocol and database code share.
// Thread-safe: getShortFunctionName writes into a buffer of the calling thread.
#pragma once

#include "framework/OMString.h"

#include <QString>

// The short name of a compiler signature (__PRETTY_FUNCTION__): "GenericDataBase::connection()" for
// "virtual bool GenericDataBase::connection()". A leading "virtual" or "static" is dropped, then everything up
// to the first blank when it comes before the first "(" (the return type; of a template type only its part
// before the first blank goes: "QPair<double, double> Utils::f(int)" gives "double> Utils::f()"). At most
// 255 characters are kept, and the arguments after the first "(" become ")". Empty for null. The text stays
// valid until the same thread calls again.
char* getShortFunctionName(const char* signature);

// Logs a failed assertion at critical level: "Assert failed : File <file>, Line <line>", then the message on a
// line of its own when there is one (UTF-8, may be null). It only logs: the caller carries on.
void kelvo_assert(const char* message, const char* file, int line);

// The UTF-8 bytes of text, up to the first zero byte.
RhpString qStringToRhpString(const QString& text);

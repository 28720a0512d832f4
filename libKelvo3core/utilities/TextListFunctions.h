// Text and list functions: number and number-list parsing, splitting and tokenising, comparisons of integer
// lists and groups, and the zero-free text form of bytes. Thread-safe (pure functions; tokenize keeps its
// position in the caller's cursor).
#pragma once

#include "framework/OMList.h"
#include "framework/OMString.h"
#include "base/RhpBinary.h"

#include <cstdint>

typedef OMList<int32_t> IntegerList;
typedef OMList<IntegerList> IntegerGroupList;

// The C library's formatted scan of a text; the number of fields converted (or EOF).
int32_t scanText(const char* text, const char* format, ...) __attribute__((format(scanf, 2, 3)));
// True when the text starts with one decimal integer >= 0 (leading blanks and a sign allowed, reading stops
// at the first non-digit), stored in value; otherwise false and value 0.
bool parseNonNegativeInt(const OMString& text, uint32_t& value);
// Parts between separators; an empty first or last part is dropped, empty inner parts are kept.
OMList<OMString> splitText(const OMString& text, char separator);
// "1,3-5,8" gives 1, 3, 4, 5, 8: each number once, in first-occurrence order; unreadable parts are skipped.
// A text giving more than 65,536 distinct numbers is refused: a WARNING line and the empty list.
OMList<uint32_t> parseNumberRanges(const OMString& text);
// strtok_r: the next token of text (or, for a null text, of the cursor's rest), or null at the end.
char* tokenize(char* text, const char* delimiters, char*& cursor);
// The comma-separated integers of the text (0 for a part that is no number), with one trace line per value.
void parseIntList(const OMString& text, IntegerList& list);
void keepOnlyDigitsAndMinus(char* text);
void removeBlanks(char* text);

// Zero-free text: byte b becomes b + 1 for 0x00..0xFD, 0xFE becomes FF FF and 0xFF becomes FF FE.
uint32_t zeroFreeTextLength(const RhpBinary& data);
// Writes the one or two bytes of byte at position; returns the position after them.
uint32_t putZeroFreeByte(uint8_t* out, uint32_t position, uint8_t byte);
OMString binaryToZeroFreeText(const RhpBinary& data);
// The bytes of a zero-free text, read up to its first zero byte; an 0xFF followed by anything but 0xFE or
// 0xFF gives nothing.
RhpBinary zeroFreeTextToBinary(const OMString& text);

// Presence only: repeated elements count once.
bool haveSameElements(const IntegerList* first, const IntegerList* second);
bool containsAll(const IntegerList* list, const IntegerList* other);
bool isCoveredByAGroup(const IntegerGroupList* groups, const IntegerList* list);
bool haveSameGroups(const IntegerGroupList* first, const IntegerGroupList* second);
bool areGroupsCovered(const IntegerGroupList* groupsA, const IntegerGroupList* groupsB);
// "(1,2,)(3,)"; empty for a missing list.
OMString groupsToText(const IntegerGroupList* groups);

// The comma-separated unsigned numbers of the text, in order (0 for an item that is no number); the list is
// emptied first. Each value is traced on standard output as "atoi(sTemp)" followed by the value.
void stringToUIntList(const OMString& text, OMList<uint32_t>& list);

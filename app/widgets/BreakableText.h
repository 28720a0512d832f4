// BreakableText: a box's text with room to break its long words: a line is broken only between words, and a path
// or a name longer than the box is wide (a file the program could not write) would be cut at the box's right
// edge. A word longer than a limit gets invisible break chances (zero-width spaces) after each of its path
// separators and after each stretch of that many characters without one; shorter words, and a text that may be
// markup, are left as they are. What a user copies from the box is the text as written (asWritten, BoxTextCopy).
// Thread-safe.
#pragma once

#include <QString>

class BreakableText {
public:
    // The longest word, in characters, that is left whole.
    static constexpr int kLongestWord = 48;

    static QString breakable(const QString& text, int longestWord = kLongestWord);
    // A piece copied from shown, the breakable form of written, as written: the shown text wherever it is whole
    // in copied becomes written; else copied is taken as the part of shown from start (the first place where
    // shown holds it when start is -1) and loses the break chances that breakable put in, and only those. A piece
    // that shown does not hold is left as it is.
    static QString asWritten(const QString& copied, const QString& shown, const QString& written, int start = -1);
};

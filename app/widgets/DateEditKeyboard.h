// DateEditKeyboard: makes a date or date-time editor take a date typed on the keyboard as people type it, wherever
// the field was clicked, with or without a section selected: the first digit typed starts a new date that replaces
// the one shown, and the field shows the text as it is typed (digits, separators, Backspace; Escape gives the old
// date back). The text is read (TypedDateReader, against the editor's display format) when the typing ends:
// Return, Tab, an arrow key, a click or the focus leaving the field. A date read and within the editor's range is
// set, and the editor reports it once (so that a coupled editor is not dragged by the digits on the way); Return
// then goes on to the window as before. A text that cannot be read, or a date outside the range, is never turned
// into another date: the field says why in a tool tip and keeps the text for mending (Return, Tab, arrow keys) or,
// when the focus leaves, gives the old date back. The filter belongs to the editor and goes with it.
// GUI thread only.
#pragma once

#include <QDateTime>
#include <QObject>
#include <QString>

class QDateTimeEdit;
class QEvent;
class QKeyEvent;

class DateEditKeyboard : public QObject {
    Q_OBJECT

public:
    static void install(QDateTimeEdit* edit);

    // What the field says of a text typed into it that cannot be read, or of a date outside its range.
    static QString unreadableText(const QDateTimeEdit* edit, const QString& typed);
    static QString outOfRangeText(const QDateTimeEdit* edit, const QDateTime& read);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    explicit DateEditKeyboard(QDateTimeEdit* edit);

    bool onKey(const QKeyEvent* key);
    void start(const QString& first);
    void showTyped();
    // Reads what was typed and ends the typing: true when the date was set (or, asText, written for the editor
    // to take as it takes Return); otherwise the user is told, and the typing goes on (keep) or the old date
    // comes back.
    bool finish(bool keep, bool asText = false);
    void cancel();

    QDateTimeEdit* itsEdit;
    bool itsTyping = false;
    QString itsTyped;
    QDateTime itsBefore;
};

#include "widgets/DateEditKeyboard.h"

#include "widgets/TypedDateReader.h"

#include <QDateTimeEdit>
#include <QKeyEvent>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QToolTip>

namespace {
// The longest text taken: a date and time with its separators, and some room.
const int kMaxTyped = 32;
} // namespace

DateEditKeyboard::DateEditKeyboard(QDateTimeEdit* edit) : QObject(edit), itsEdit(edit) {}

void DateEditKeyboard::install(QDateTimeEdit* edit)
{
    if (edit == nullptr || edit->findChild<DateEditKeyboard*>(QString(), Qt::FindDirectChildrenOnly) != nullptr)
        return;
    edit->setKeyboardTracking(false);
    auto* keyboard = new DateEditKeyboard(edit);
    edit->installEventFilter(keyboard);
    // The clicks inside the text reach the editor's line.
    if (QLineEdit* line = edit->findChild<QLineEdit*>())
        line->installEventFilter(keyboard);
}

QString DateEditKeyboard::unreadableText(const QDateTimeEdit* edit, const QString& typed)
{
    const QString example = edit->dateTime().toString(edit->displayFormat());
    return tr("DCT_MOT_DATE_NOT_READ_PERCENT1_PERCENT2_PERCENT3")
        .arg(typed, example, TypedDateReader::digitsOnly(example));
}

QString DateEditKeyboard::outOfRangeText(const QDateTimeEdit* edit, const QDateTime& read)
{
    const QString format = edit->displayFormat();
    return tr("DCT_MOT_DATE_OUT_OF_RANGE_PERCENT1_PERCENT2_PERCENT3")
        .arg(read.toString(format), edit->minimumDateTime().toString(format), edit->maximumDateTime().toString(format));
}

bool DateEditKeyboard::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::KeyPress:
        if (watched == itsEdit && onKey(static_cast<QKeyEvent*>(event)))
            return true;
        break;
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::Wheel:
        // A click or the wheel ends the typing: a date read is taken first, what cannot be read is kept and told.
        if (itsTyping && !finish(true))
            return true;
        break;
    case QEvent::FocusOut:
        if (watched == itsEdit && itsTyping)
            finish(false);
        break;
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}

bool DateEditKeyboard::onKey(const QKeyEvent* key)
{
    if (itsEdit->isReadOnly())
        return false;
    const Qt::KeyboardModifiers modifiers = key->modifiers()
                                            & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
    const QString text = key->text();
    const bool character = modifiers == 0 && text.size() == 1 && text.at(0).isPrint();
    if (!itsTyping) {
        if (character && text.at(0).isDigit()) {
            start(text);
            return true;
        }
        return false;
    }
    switch (key->key()) {
    case Qt::Key_Backspace:
        itsTyped.chop(1);
        if (itsTyped.isEmpty())
            cancel();
        else
            showTyped();
        return true;
    case Qt::Key_Escape:
        cancel();
        return true;
    case Qt::Key_A:
        if (modifiers == Qt::ControlModifier) {
            // All of it chosen again: the next digit starts anew.
            cancel();
            return false;
        }
        break;
    default:
        break;
    }
    if (character) {
        // Letters have no place in the numbers of a date; the rest (digits, separators, blanks) is taken.
        if (!text.at(0).isLetter() && itsTyped.size() < kMaxTyped) {
            itsTyped += text;
            showTyped();
        }
        return true;
    }
    switch (key->key()) {
    case Qt::Key_Shift:
    case Qt::Key_Control:
    case Qt::Key_Alt:
    case Qt::Key_AltGr:
    case Qt::Key_Meta:
    case Qt::Key_CapsLock:
    case Qt::Key_NumLock:
        return false;
    default:
        break;
    }
    if (modifiers != 0)
        return false;
    // Return, Tab, an arrow or any other key ends the typing: on a date read it goes on as the editor has it.
    // Return hands the date to the editor as its text, which the editor takes and reports itself, once.
    const bool byReturn = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
    return !finish(true, byReturn);
}

void DateEditKeyboard::start(const QString& first)
{
    itsTyping = true;
    itsBefore = itsEdit->dateTime();
    itsTyped = first;
    QToolTip::hideText();
    showTyped();
}

void DateEditKeyboard::showTyped()
{
    QLineEdit* line = itsEdit->findChild<QLineEdit*>();
    if (line == nullptr)
        return;
    // The editor does not hear of the text on the way: it would read it as its sections.
    const QSignalBlocker blocker(line);
    line->setText(itsTyped);
    line->setCursorPosition(itsTyped.size());
}

bool DateEditKeyboard::finish(bool keep, bool asText)
{
    const QString typed = itsTyped;
    const QDateTime read = TypedDateReader::read(typed, itsEdit->displayFormat(), itsBefore);
    QString told;
    if (!read.isValid())
        told = unreadableText(itsEdit, typed);
    else if (read < itsEdit->minimumDateTime() || read > itsEdit->maximumDateTime())
        told = outOfRangeText(itsEdit, read);
    if (told.isEmpty()) {
        itsTyping = false;
        itsTyped.clear();
        QToolTip::hideText();
        if (asText) {
            itsTyped = itsEdit->locale().toString(read, itsEdit->displayFormat());
            showTyped();
            itsTyped.clear();
        } else {
            itsEdit->setDateTime(read);
        }
        return true;
    }
    if (!keep)
        cancel();
    QToolTip::showText(itsEdit->mapToGlobal(QPoint(0, itsEdit->height())), told, itsEdit);
    return false;
}

void DateEditKeyboard::cancel()
{
    itsTyping = false;
    itsTyped.clear();
    // Set again, so that the editor shows its date once more (its value does not change: nothing is reported).
    itsEdit->setDateTime(itsBefore);
}

#include "moc_DateEditKeyboard.cpp"

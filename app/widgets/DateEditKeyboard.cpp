#include "widgets/DateEditKeyboard.h"

#include <QDateTimeEdit>
#include <QKeyEvent>
#include <QLineEdit>

DateEditKeyboard::DateEditKeyboard(QDateTimeEdit* edit) : QObject(edit) {}

void DateEditKeyboard::install(QDateTimeEdit* edit)
{
    if (edit == nullptr || edit->findChild<DateEditKeyboard*>(QString(), Qt::FindDirectChildrenOnly) != nullptr)
        return;
    edit->setKeyboardTracking(false);
    edit->installEventFilter(new DateEditKeyboard(edit));
}

bool DateEditKeyboard::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::KeyPress)
        return QObject::eventFilter(watched, event);
    auto* edit = qobject_cast<QDateTimeEdit*>(watched);
    const auto* key = static_cast<QKeyEvent*>(event);
    const QString typed = key->text();
    if (edit == nullptr || typed.size() != 1 || typed.at(0).isLetterOrNumber()
        || (key->modifiers() & (Qt::ControlModifier | Qt::AltModifier)))
        return QObject::eventFilter(watched, event);
    const QLineEdit* line = edit->findChild<QLineEdit*>();
    if (line == nullptr)
        return QObject::eventFilter(watched, event);
    // The editor stands at the start of a section, just after that very separator: it has moved on already.
    const int cursor = line->hasSelectedText() ? line->selectionStart() : line->cursorPosition();
    const QString text = line->text();
    if (cursor > 0 && cursor <= text.size() && text.at(cursor - 1) == typed.at(0))
        return true;
    return QObject::eventFilter(watched, event);
}

#include "moc_DateEditKeyboard.cpp"

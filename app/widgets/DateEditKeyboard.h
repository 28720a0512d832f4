// DateEditKeyboard: makes a date or date-time editor take a date typed on the keyboard as people type it: the
// editor reports its value once the typing ends (Return, or the focus leaving it), not at each digit, so that a
// coupled editor is not dragged by the digits on the way; and a separator typed where the editor has already
// moved on to the next section by itself ("15" then "/" in "dd/MM/yyyy") is taken as that step instead of
// skipping one more section. The filter belongs to the editor and goes with it.
// GUI thread only.
#pragma once

#include <QObject>

class QDateTimeEdit;
class QEvent;

class DateEditKeyboard : public QObject {
    Q_OBJECT

public:
    static void install(QDateTimeEdit* edit);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    explicit DateEditKeyboard(QDateTimeEdit* edit);
};

// HelpWindow: a small menu-shaped panel with a read-only text field for a help text.
// Loop thread only.
#pragma once

#include <QMenu>

class QPlainTextEdit;

class HelpWindow : public QMenu {
    Q_OBJECT

public:
    explicit HelpWindow(QWidget* parent);
    ~HelpWindow() override;

    void setText(const QString& text);

private:
    QPlainTextEdit* m_pText = nullptr;
};

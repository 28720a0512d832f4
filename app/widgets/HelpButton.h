// HelpButton: a push button that opens the user manual in the user's language when clicked. Its PDF_path
// property keeps a text that its form gives it; the click does not use it.
// Loop thread only.
#pragma once

#include <QPushButton>
#include <QString>

class HelpButton : public QPushButton {
    Q_OBJECT
    Q_PROPERTY(QString PDF_path READ pdfPath WRITE setSPDFPath)

public:
    explicit HelpButton(QWidget* parent = nullptr);

    QString pdfPath() const { return m_sPDFPath; }

public slots:
    void setSPDFPath(QString sPDFPath);
    void onButtonClicked();
    void onButtonClicked(bool bClicked);

private:
    QString m_sPDFPath;
};

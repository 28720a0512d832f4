// Settings: the window that edits the web tool's address kept in the launcher's settings store. Escape is its
// Cancel.
// GUI thread only.
#pragma once

#include <QWidget>

class QSettings;

namespace Ui {
class Settings;
}

class Settings : public QWidget {
    Q_OBJECT
public:
    explicit Settings(QWidget* parent = nullptr);
    ~Settings() override;

    // Keeps the store (not owned) and fills the field with its "KelvoNet_path".
    void setSettings(QSettings* settings);

signals:
    void SettingsChanged();

public slots:
    void onOk();

protected:
    void changeEvent(QEvent* event) override;

private:
    Ui::Settings* ui;
    QSettings* settings;
};

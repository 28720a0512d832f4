// GroupBar: the title bar of a filter configuration widget: an open/close button, a check box that switches
// the filter on or off and the title. The bar only reports the user's clicks (checked, opened) and offers
// slots to set its state; its owner shows or hides its content.
// Loop thread only.
#pragma once

#include <QString>
#include <QWidget>

class GroupBarForm;

class GroupBar : public QWidget {
    Q_OBJECT

public:
    explicit GroupBar(QWidget* parent = nullptr);
    ~GroupBar() override;

    bool isChecked() const;

    GroupBarForm* form() const { return ui; }

signals:
    void checked(bool bChecked);
    void opened(bool bOpen);

public slots:
    void setTitle(QString title);
    void enableCheck(bool bEnable);
    void setCheckable(bool bCheckable);
    void setChecked(bool bIsChecked);
    void setOpen(bool bOpen);
    void canOpen(bool canOpen);

private:
    GroupBarForm* ui = nullptr;
};

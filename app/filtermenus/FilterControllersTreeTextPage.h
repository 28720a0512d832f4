// FilterControllersTreeTextPage: a text page of the controllers tree filter: a line edit under "contains" with
// Apply and Cancel. Apply emits, under the page's key, a condition keeping the entries whose value contains
// the typed text (value "%text%", operator " LIKE ", test filterContainsText); Cancel withdraws it. It has
// the interface of the identifier filter widget, which takes its place on the tree filter's pages.
// Loop thread only.
#pragma once

#include "filters/Filter.h"

#include <QString>
#include <QVariant>
#include <QWidget>

class QEvent;
class QGridLayout;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QPushButton;

class FilterControllersTreeTextPage : public QWidget {
    Q_OBJECT

public:
    explicit FilterControllersTreeTextPage(QWidget* parent = nullptr);

    void setKey(const QString& key) { itsKey = key; }
    const QString& key() const { return itsKey; }

    QGridLayout* gridLayout = nullptr;
    QLabel* lblIdentContain = nullptr;
    QLineEdit* lEdtStrContained = nullptr;
    QHBoxLayout* horizontalLayout = nullptr;
    QPushButton* pBtnApply = nullptr;
    QPushButton* pBtnReset = nullptr;

signals:
    void filterApplied(bool bApplied);
    void applyFilter(QString key, Filter filter);
    void removeFilter(QString key);
    void updateFilter(QString key, Filter filter);
    void showFilterText(QString sText);

public slots:
    void onApply();
    void onReset();
    void onSetText(QString text);

protected:
    void changeEvent(QEvent* event) override;

private:
    void retranslate();

    Filter itsCondition;
    QString itsKey;
    QVariant itsAppliedValue;
};

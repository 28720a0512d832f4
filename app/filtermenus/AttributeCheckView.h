// AttributeCheckView: the shared body of the attribute check-box views of the view profile panel: one check box
// per attribute (column) of a result view, named after the attribute and checked when the column is shown. The
// states are read from the stored column visibility of one view type; a toggle is announced at once as a
// one-entry visibility map and stored for every view type of the family, the last write with the settings'
// notification. TightView and APView give the view types.
// GUI thread only.
#pragma once

#include <QMap>
#include <QString>
#include <QStringList>
#include <QWidget>

class AttributeCheckView : public QWidget {
    Q_OBJECT

public:
    // For every check box (searched recursively): its attribute name -> checked.
    QMap<QString, bool> getHeaderVisibility() const;

    // Puts the attributes, in key order, into display order: numbered attributes whose texts share their first
    // word come out by number. texts gives each attribute's displayed text.
    static void orderAttributes(const QMap<QString, bool>& visibility, const QMap<QString, QString>& texts,
                                QStringList& names, QList<bool>& states);

signals:
    void headerChange(QMap<QString, bool> qmHeaderVisibility);

public slots:
    void onCheckAttribute(bool bCheck);
    void onLanguageChange();

protected:
    // readView: the view type whose stored states are shown; writtenViews: the view types a toggle writes, in order.
    AttributeCheckView(QWidget* parent, const QString& readView, const QStringList& writtenViews);

private:
    // The displayed text of an attribute: its translation in the results database object, else the view's own
    // text for it, else its name.
    static QString attributeText(const QMap<QString, QString>& translations, const QString& name);

    QStringList itsWrittenViews;
};

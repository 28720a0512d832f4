// CurvePointInfoWdg: the side panel of a curve window listing the values of the points the user picked, each
// paragraph in the colour of its curve. The curve window hands it every picked point of a curve data
// (appendInformations) and empties it when the chart viewer asks to.
// GUI thread only.
#pragma once

#include <QString>
#include <QWidget>

class CurvePointInfoWdgForm;
class QColor;
class QTextBrowser;

class CurvePointInfoWdg : public QWidget {
    Q_OBJECT
public:
    explicit CurvePointInfoWdg(QWidget* parent = nullptr);
    ~CurvePointInfoWdg() override;

    // Appends one paragraph for a point of a curve of type iDisplayedCurve (an eCurveType value), in color.
    void appendInformations(const QString& strCurveTitle, int iDisplayedCurve, const QColor& color, double dX,
                            double dY);
    // The text of one picked point as appendInformations appends it; empty for the torque rate and for a type
    // it does not know (the latter logs a warning).
    static QString pointText(const QString& strCurveTitle, int iDisplayedCurve, double dX, double dY);

    QTextBrowser* textBrowser() const;

public slots:
    void resetCurvePointInformations();

protected:
    void changeEvent(QEvent* event) override;

private:
    CurvePointInfoWdgForm* m_pUi;
};

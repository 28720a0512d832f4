#include "widgets/ControllersDbLoadingWheelImportExport.h"

#include <QCoreApplication>
#include <algorithm>
#include <iterator>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>
#include <QVariant>

namespace {
const char* const kEmphasis = "#D42B1E";
const char* const kAbortStyle = "QPushButton\n{\nbackground-color: rgba(255, 255, 255, 255);\nborder:2px solid red;\n"
                                "border-radius: 5px;\nfont-weight: bold\n}\n\nQPushButton::hover\n{\n"
                                "background-color: rgba(255, 0, 0, 200);\n}";

QString formText(const char* key)
{
    return QCoreApplication::translate("ControllersDbLoadingWheelImportExport", key);
}

void setBusy(QProgressBar* bar)
{
    bar->setMaximum(0);
    bar->setMinimum(0);
    bar->setValue(-1);
}
} // namespace

ControllersDbLoadingWheelImportExport::ControllersDbLoadingWheelImportExport(QWidget* parent) : QDialog(parent)
{
    setWindowFlags(Qt::Tool | Qt::FramelessWindowHint);
    setObjectName(QStringLiteral("ControllersDbLoadingWheelImportExport"));
    setWindowModality(Qt::ApplicationModal);
    setModal(true);
    resize(358, 126);
    setMinimumSize(100, 48);
    setMaximumSize(500, 254);
    setAttribute(Qt::WA_TranslucentBackground);
    setWindowTitle(formText("WAIT"));

    auto* layout = new QVBoxLayout(this);
    layout->setObjectName(QStringLiteral("verticalLayout"));
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);

    m_pLblMSG = new QLabel(this);
    m_pLblMSG->setObjectName(QStringLiteral("lblMSG"));
    QFont labelFont = m_pLblMSG->font();
    labelFont.setPointSize(20);
    labelFont.setBold(true);
    m_pLblMSG->setFont(labelFont);
    m_pLblMSG->setAlignment(Qt::AlignCenter);
    m_pLblMSG->setMinimumHeight(80);
    m_pLblMSG->setTextFormat(Qt::RichText);
    m_pLblMSG->setProperty("lblType", QStringLiteral("wheelInfo"));
    layout->addWidget(m_pLblMSG);

    m_pBtnAbort = new QPushButton(this);
    m_pBtnAbort->setObjectName(QStringLiteral("pBtnAbort"));
    m_pBtnAbort->setMinimumHeight(30);
    m_pBtnAbort->setMaximumHeight(30);
    QFont buttonFont = m_pBtnAbort->font();
    buttonFont.setBold(true);
    m_pBtnAbort->setFont(buttonFont);
    m_pBtnAbort->setIcon(QIcon(QStringLiteral(":/img/icones/exit.png")));
    m_pBtnAbort->setIconSize(QSize(25, 25));
    m_pBtnAbort->setText(formText("DCT_MOT_ABORT"));
    m_pBtnAbort->setStyleSheet(QString::fromLatin1(kAbortStyle));
    m_pBtnAbort->hide();
    layout->addWidget(m_pBtnAbort);

    m_pProgressBar = new QProgressBar(this);
    m_pProgressBar->setObjectName(QStringLiteral("progressBar"));
    setBusy(m_pProgressBar);
    m_pProgressBar->setTextVisible(false);
    layout->addWidget(m_pProgressBar);

    connect(m_pBtnAbort, &QPushButton::clicked, this, &ControllersDbLoadingWheelImportExport::onAbort);
    connect(m_pBtnAbort, &QPushButton::clicked, this, &ControllersDbLoadingWheelImportExport::sg_abort);
}

void ControllersDbLoadingWheelImportExport::setText(QString text)
{
    m_pLblMSG->setText(text);
}

void ControllersDbLoadingWheelImportExport::setTransfertMode(enum_transferMode p_eMode)
{
    m_eMode = p_eMode;
}

void ControllersDbLoadingWheelImportExport::onNbDataCountChange(TypeImportExportTable table, int count)
{
    if (table < 0 || table >= TABLE_COUNT)
        return;
    m_nbDataCount[table] = count;
    updateText();
}

void ControllersDbLoadingWheelImportExport::onNbDataChange(TypeImportExportTable table, int count)
{
    if (table < 0 || table >= TABLE_COUNT)
        return;
    m_nbData[table] = count;
    updateText();
}

void ControllersDbLoadingWheelImportExport::updateText()
{
    static const struct {
        TypeImportExportTable table;
        const char* label;
    } lines[] = {{TABLE_CONTROLLERS, "Controllers: "},
                 {TABLE_CURVES_RESULTS, "Curves: "},
                 {TABLE_RESULTS, "Results: "},
                 {TABLE_TOOLS, "Tool results: "}};
    QString text = QStringLiteral("<html><head>  <meta content=\"text/html; charset=ISO-8859-1\" "
                                  "http-equiv=\"content-type\">  <title></title></head>"
                                  "<body style=\" font-family:'MS Shell Dlg 2'; font-style:normal; "
                                  "font-size:11pt; line-height: 30%;\">");
    for (const auto& line : lines)
        text += QStringLiteral("<span style=\"color: %1;\">%2</span>%3/%4<br>")
                    .arg(QLatin1String(kEmphasis), QLatin1String(line.label))
                    .arg(m_nbData[line.table])
                    .arg(m_nbDataCount[line.table]);
    text += QStringLiteral("</body></html>");
    m_pLblMSG->setText(text);
}

void ControllersDbLoadingWheelImportExport::launch()
{
    std::fill(std::begin(m_nbDataCount), std::end(m_nbDataCount), 0);
    std::fill(std::begin(m_nbData), std::end(m_nbData), 0);
    setWindowModality(Qt::WindowModal);
    show();
}

void ControllersDbLoadingWheelImportExport::percentage(int iValue, int iMaxValue)
{
    m_pProgressBar->setMaximum(iMaxValue);
    m_pProgressBar->setMinimum(0);
    m_pProgressBar->setValue(iValue);
}

void ControllersDbLoadingWheelImportExport::ondestroy()
{
    hide();
    delete this;
}

void ControllersDbLoadingWheelImportExport::onAbort()
{
    m_pLblMSG->setText(QCoreApplication::translate("QObject", "DCT_MOT_ABORT"));
    setBusy(m_pProgressBar);
}

void ControllersDbLoadingWheelImportExport::reject()
{
    emit sg_closeRequest();
}

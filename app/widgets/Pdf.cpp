#include "widgets/Pdf.h"

#include "paths/AppFolders.h"
#include "widgets/AppContext.h"
#include "widgets/UserAsker.h"
#include "utils/AppLog.h"

#include <QApplication>
#include <QCursor>
#include <QDir>
#include <QFileInfo>

namespace {

const char* const kPdfUnit = "Pdf";

struct PdfHooks {
    Pdf::Opener opener;
    UserAsker* asker = nullptr;
};

PdfHooks& hooks()
{
    static PdfHooks h;
    return h;
}

void tell(QWidget* parent, const QString& message)
{
    UserAsker* asker = hooks().asker ? hooks().asker : &AppContext::userAsker();
    asker->critical(parent, QCoreApplication::applicationName(), message);
}

QString text(const char* key)
{
    return QCoreApplication::translate("Pdf", key);
}

} // namespace

void Pdf::setOpener(Opener opener)
{
    hooks().opener = std::move(opener);
}

void Pdf::setAsker(UserAsker* asker)
{
    hooks().asker = asker;
}

QString Pdf::languageSuffix(int eLang)
{
    switch (eLang) {
    case 2:
        return QStringLiteral("_fr");
    case 3:
        return QStringLiteral("_es");
    case 4:
        return QStringLiteral("_de");
    case 5:
        return QStringLiteral("_sv");
    case 6:
        return QStringLiteral("_it");
    case 7:
        return QStringLiteral("_ja");
    case 8:
        return QStringLiteral("_cn");
    case 9:
        return QStringLiteral("_pl");
    case 14:
        return QStringLiteral("_ko");
    case 16:
        return QStringLiteral("_cs");
    case 18:
        return QStringLiteral("_hu");
    case 19:
        return QStringLiteral("_ro");
    case 21:
        return QStringLiteral("_sk");
    default:
        return QStringLiteral("_en");
    }
}

QString Pdf::manualPath(int eLang, const QString& baseName)
{
    const QString base = baseName.isEmpty() ? QStringLiteral("help") : baseName;
    const QString folder = AppFolders::resourceFolder() + QStringLiteral("/help/");
    const QString path = folder + base + languageSuffix(eLang) + QStringLiteral(".pdf");
    if (QFileInfo::exists(path))
        return path;
    return folder + base + QStringLiteral("_en.pdf");
}

QUrl Pdf::manualUrl(const QString& path, const QString& sDestination)
{
    QUrl url = QUrl::fromLocalFile(path);
    url.setFragment(QStringLiteral("nameddest=") + sDestination);
    return url;
}

void Pdf::openpdf(QWidget* parent, const QString& sDestination, int eLang, const QString& baseName)
{
    APP_DEBUG(kPdfUnit,
              QStringLiteral(" sDestination =") + sDestination + QStringLiteral("/ eLang =") + QString::number(eLang));
    const QString path = manualPath(eLang, baseName);
    if (!QFileInfo::exists(path)) {
        tell(parent, path + QStringLiteral(" : ") + text("DCT_MOT_NOT_FOUND_EXCLAMATIONMARK"));
        return;
    }
    const QUrl url = manualUrl(path, sDestination);
    QApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
    const bool opened = hooks().opener ? hooks().opener(url) : AppContext::userAsker().openUrl(url);
    QApplication::restoreOverrideCursor();
    // Without a program for PDF files the desktop opens nothing; the file's place lets the user open it by hand.
    if (!opened)
        tell(parent, text("DCT_MOT_PLEASE_INSTALL_PDF_READER") + QLatin1Char('\n') + QDir::toNativeSeparators(path));
}

#include "moc_Pdf.cpp"

// ResultTreeView: the CSV exports (written while their rows are read), the markup exports of the stored result
// and curve of a tool line, and the context menu.
// First, so that the logger's member named emit is declared before Qt defines its keyword.
#include "utils/AppLog.h"

#include "resultwindows/ResultTreeView.h"

#include "controllerstree/RightClickTreeView.h"
#include "database/Datas.h"
#include "database/StoredForms.h"
#include "database/StoredMarkupReads.h"
#include "resultmodels/ProfileResultTreeModel.h"
#include "resultmodels/ResultViewExport.h"
#include "results/Curve.h"
#include "results/Result.h"
#include "resultwindows/ResultTreeViewForm.h"
#include "utils/CsvWriter.h"
#include "utils/ExportFileName.h"
#include "widgets/AppContext.h"
#include "widgets/BoxPlace.h"
#include "widgets/LoadingWheel.h"
#include "widgets/UserAsker.h"
#include "widgets/ExportSaveFile.h"

#include <QAction>
#include <QCoreApplication>
#include <QContextMenuEvent>
#include <QDir>
#include <QIcon>
#include <QMenu>
#include <QProgressBar>
#include <QRegularExpression>
#include <QTextCodec>
#include <QTextStream>

#include <algorithm>
#include <memory>

namespace {

// Passed as the unit in the log calls of this code.
const char* const kResultTreeViewExportsUnit = "ResultTreeView";

// Looks the key up in the context "ResultTreeView"; without a matching translation Qt hands back
// the key itself, so a box then shows the raw key.
QString resultTreeViewText(const char* key)
{
    return QCoreApplication::translate("ResultTreeView", key);
}

// The markup text of an object stored in the binary form, compressed; empty when it cannot be read.
template <class Stored>
QString resultTreeViewMarkupOf(const QByteArray& blob)
{
    // An empty unpacked text ends the conversion here, before an object is built from it. The
    // bytes stay in scope until the object has been read, because the binary reader is given a
    // pointer into them.
    const QByteArray bytes = uncompressBounded(blob);
    if (bytes.isEmpty())
        return QString();
    Stored object;
    Enum_SerializationType type = SERIALIZATION_BINARY;
    if (!object.unserialize(
            RhpBinary(reinterpret_cast<const uint8_t*>(bytes.constData()), static_cast<uint32_t>(bytes.size())), type))
        return QString();
    // The object just read is written out again in the markup form. A failure at this step gives
    // the same empty string as a failed read, so callers have a single test to make.
    RhpString markup;
    if (!object.serialize(markup, SERIALIZATION_MARKUP))
        return QString();
    return QString::fromUtf8(markup.c_str());
}

// A stored object that could not be read for its markup export: told over the view's window, no file asked for.
void tellMarkupUnread(QWidget* view, const QString& title, const QString& error)
{
    // The log gets the error as it came; the box shows it trimmed, because some of the texts built
    // below begin with a space.
    APP_WARNING(kResultTreeViewExportsUnit, error);
    AppContext::userAsker().critical(
        view, title, resultTreeViewText("DCT_MOT_FILE_NOT_WRITTEN") + QLatin1Char('\n') + error.trimmed());
}

} // namespace

// ---- files ---------------------------------------------------------------------------------------------------

bool ResultTreeView::writeTextFile(const QString& path, const QString& text, bool byteOrderMark, QString& reason)
{
    ExportSaveFile file(path);
    // The Text flag turns each '\n' into the platform's own line end while writing, so the
    // exporters can build their text with plain '\n'.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Text)) {
        reason = file.errorString();
        return false;
    }
    QTextStream stream(&file);
    // Codec and byte order mark have to be set before the first output, as the mark goes out only
    // at the start of the text. The CSV of a selection asks for it, the markup exports do not.
    stream.setCodec(QTextCodec::codecForName("UTF-8"));
    stream.setGenerateByteOrderMark(byteOrderMark);
    stream << text;
    // Pushes what the stream still buffers into the file, so that the status tested next covers
    // all the text and commit() does not miss its tail.
    stream.flush();
    // The order of the test matters: after a stream error commit() is not called at all, and both
    // failures leave through the same reason.
    if (stream.status() == QTextStream::Ok && file.commit())
        return true;
    reason = file.errorString();
    return false;
}

// Asks for the target file. Callers take an empty path as "no export" and stop without a message.
QString ResultTreeView::askExportPath(const QString& title, const QString& proposed, const QString& filter)
{
    const QString path = AppContext::userAsker().saveFileName(this, title, proposed, filter);
    // A name typed without an extension gets the filter's ("CSV File (*.csv)": ".csv"), as the file type of the
    // dialog promises.
    const QRegularExpressionMatch extension = QRegularExpression(QStringLiteral("\\(\\*\\.(\\w+)\\)")).match(filter);
    // The captured part is the extension without its dot: "Result markup file (*.result)" gives
    // "result". A filter listing several patterns, such as "(*.a *.b)", does not match, and the
    // path is then returned as the dialog gave it.
    return extension.hasMatch() ? ExportFileName::withSuffix(path, extension.captured(1)) : path;
}

// The common end of the exports: saveExport calls it directly after writing, onViewExportEnded
// when the worker's export is over. A failure is logged and told in a box; a success opens the
// file and shows a box only when that opening fails.
void ResultTreeView::reportExport(const QString& title, const QString& path, bool written, const QString& reason)
{
    UserAsker& asker = AppContext::userAsker();
    // (an export's end comes from its worker: the view's window may have been closed meanwhile)
    QWidget* over = UserAsker::boxOwner(this);
    if (!written) {
        APP_WARNING(kResultTreeViewExportsUnit, QStringLiteral("can't write ") + path + QStringLiteral(": ") + reason);
        // The box lists the general text, the path in the platform's notation and the reason, each
        // on its own line; an empty reason adds no blank line.
        asker.critical(over, title,
                       resultTreeViewText("DCT_MOT_FILE_NOT_WRITTEN") + QLatin1Char('\n')
                           + QDir::toNativeSeparators(path)
                           + (reason.isEmpty() ? QString() : QLatin1Char('\n') + reason));
        return;
    }
    // Without a program for the file's type the desktop opens nothing: the user is told where the file is.
    if (!ProfileResultTreeModel::openExportedFile(path))
        asker.information(over, title,
                          resultTreeViewText("DCT_MOT_SUCCESSFULLY_SAVED") + QLatin1Char('\n')
                              + QDir::toNativeSeparators(path));
}

// Asks, writes and reports in that order, and returns after the report. The writer returns whether
// it succeeded and fills the reason for the error box; it is never called without a path.
void ResultTreeView::saveExport(const QString& title, const QString& proposed, const QString& filter,
                                const ExportWriter& write)
{
    const QString path = askExportPath(title, proposed, filter);
    if (path.isEmpty())
        return;
    QString reason;
    const bool written = write(path, reason);
    reportExport(title, path, written, reason);
}

// ---- CSV exports ---------------------------------------------------------------------------------------------

void ResultTreeView::saveCSVExport(const QString& proposed, const ExportWriter& write)
{
    saveExport(resultTreeViewText("DCT_MOT_CSV_EXPORT"), proposed, QStringLiteral("CSV File (*.csv)"), write);
}

// Only starts the export: the call returns while rows may still be read, and the outcome arrives
// in onViewExportEnded.
void ResultTreeView::onCSVExport()
{
    APP_DEBUG(kResultTreeViewExportsUnit, QString());
    ProfileResultTreeModel* model = profileModel();
    if (!model)
        return;
    // The spaces are taken out of the proposed file name only; the folder in front of it keeps its
    // own, since a changed folder would be another place.
    startViewExport(ResultViewExport::KindCsv, ProfileResultTreeModel::exportFolder() + QLatin1Char('/')
                                                   + model->exportFileName().remove(QLatin1Char(' ')));
}

void ResultTreeView::onCSVResultScanExport()
{
    APP_DEBUG(kResultTreeViewExportsUnit, QString());
    ProfileResultTreeModel* model = profileModel();
    if (!model)
        return;
    // Same path as the CSV of the view; the kind passed on and the proposed name are what differ,
    // and this name is used as the model gives it.
    startViewExport(ResultViewExport::KindResultScan,
                    ProfileResultTreeModel::exportFolder() + QLatin1Char('/') + model->resultScanFileName());
}

// Runs one export at a time: itsExport is set from here until the end or a failed start, and a
// request made meanwhile is dropped without a message. The kind is a ResultViewExport::Kind passed
// as an int.
void ResultTreeView::startViewExport(int kind, const QString& proposed)
{
    ProfileResultTreeModel* model = profileModel();
    if (!model || itsExport)
        return;
    // The file first: the rows are then read and written as they come, behind a wait box that counts them and
    // can stop the export; the view stays at its page.
    const QString title = resultTreeViewText("DCT_MOT_CSV_EXPORT");
    const QString path = askExportPath(title, proposed, QStringLiteral("CSV File (*.csv)"));
    if (path.isEmpty())
        return;
    itsExport = new ResultViewExport(static_cast<ResultViewExport::Kind>(kind), *model, path, this);
    // Over the window the export was started from, which gets the keyboard back when the box goes; centred on it
    // again when the text of a wait for another program widens it.
    QWidget* over = UserAsker::boxOwner(this);
    auto* wheel = new LoadingWheel(over, true);
    BoxPlace::keepOver(*wheel, over);
    wheel->setText(title);
    // Qt replaces %v by the current value and %m by the number of steps: with 120 of 800 done the
    // bar reads "120 / 800".
    wheel->progressBar()->setFormat(QStringLiteral("%v / %m"));
    wheel->progressBar()->setTextVisible(true);
    // None written yet of the view's count, from the box's first paint: the first figures come only after the
    // first results are read.
    if (itsExport->knownCount() > 0)
        wheel->percentage(0, itsExport->knownCount());
    // The connections are made before start(), so that no signal sent during or right after it is
    // missed. Slots run in the order they were connected: the wait box hears of sg_finished before
    // onViewExportEnded opens the report over the same window.
    connect(itsExport, &ResultViewExport::sg_progress, wheel, &LoadingWheel::percentage);
    connect(wheel, &LoadingWheel::sg_abort, itsExport, &ResultViewExport::cancel);
    connect(itsExport, &ResultViewExport::sg_finished, wheel, &LoadingWheel::ondestroy);
    // The wheel is the context object of the lambda, so Qt drops the connection with it and the
    // captured pointer is not used after its end. The title comes back once the file is no longer
    // held.
    connect(itsExport, &ResultViewExport::sg_fileHeld, wheel,
            [wheel, title](bool held) { wheel->setText(held ? LoadingWheel::heldFileText() : title); });
    connect(itsExport, &ResultViewExport::sg_finished, this, &ResultTreeView::onViewExportEnded);
    // On a failed start the wait box goes without having been shown. The unique_ptr keeps the
    // export alive until its failure text has been reported, while itsExport is cleared before the
    // report, so the view no longer counts as exporting when the error box opens.
    if (!itsExport->start()) {
        delete wheel;
        const std::unique_ptr<ResultViewExport> failed(itsExport);
        itsExport = nullptr;
        reportExport(title, path, false, failed->failure());
        return;
    }
    wheel->show();
}

// Ends an export that did start. itsExport is cleared first, so that a new export can begin even
// while the report below is open; when it is already null there is nothing to finish.
void ResultTreeView::onViewExportEnded(int outcome)
{
    ResultViewExport* done = itsExport;
    itsExport = nullptr;
    if (!done)
        return;
    // Path and reason are copied out before the object is given up for deletion. That deletion is
    // deferred because the object is the sender of the signal handled here, and must outlive its
    // own emission.
    const QString path = done->path();
    const QString reason = done->failure();
    done->deleteLater();
    // A cancelled export ends silently, as the user asked for it. Any outcome other than written
    // is reported as a failure with its reason.
    if (outcome != ResultViewExport::OutcomeCancelled)
        reportExport(resultTreeViewText("DCT_MOT_CSV_EXPORT"), path, outcome == ResultViewExport::OutcomeWritten,
                     reason);
}

// Builds the whole text in memory, unlike the export of the view, whose rows are written as they
// come. Without a model the text is empty, without even the header line.
QString ResultTreeView::selectionCSV() const
{
    ProfileResultTreeModel* model = profileModel();
    if (!model)
        return QString();
    QString text;
    QTextStream stream(&text);
    // The columns come from the model for the headers here and for each line below, which keeps
    // the fields under their headings.
    stream << CsvWriter().terminatedRecord(model->exportHeaders()) << '\n';
    // One line per selected line of the tree, in the tree's order: a result line or one of its tool lines.
    QModelIndexList rows;
    // The selection holds one index per cell. Keeping column 0 alone gives one index per line: a
    // line with twelve selected cells is written once, not twelve times.
    for (const QModelIndex& index : itsForm->tVResults->getSelectedIndexes())
        if (index.column() == 0)
            rows << index;
    // The selection's own order need not be that of the screen, so the lines are sorted by the top
    // of their rectangle: tops of 40, 0 and 20 are written as 0, 20, 40.
    std::sort(rows.begin(), rows.end(), [this](const QModelIndex& a, const QModelIndex& b) {
        return itsForm->tVResults->visualRect(a).top() < itsForm->tVResults->visualRect(b).top();
    });
    for (const QModelIndex& index : qAsConst(rows)) {
        // The internal pointer tells the two sorts of lines apart: null for a result line, whose
        // row is looked up directly, and an identifier for a tool line.
        const auto* identifier = static_cast<const ProfileResultTreeModel::IndexIdentifier*>(index.internalPointer());
        if (!identifier) {
            model->getResultFromRow(index.row()).exportResult(stream, model->columnEnums());
            continue;
        }
        // For a tool line, index.row() counts within its parent, so the result has to come from
        // the identifier; the row then picks the line inside that result.
        const ResultTreeData result = model->getResult(identifier->iResultIndex);
        result.exportResultTool(stream, model->columnEnums(), result.getRow(*identifier, index.row()));
    }
    stream.flush();
    return text;
}

void ResultTreeView::onSelectionCSVExport()
{
    APP_DEBUG(kResultTreeViewExportsUnit, QString());
    ProfileResultTreeModel* model = profileModel();
    // Stops before the dialog when nothing is selected, since the text would hold the headers
    // alone.
    if (!model || itsForm->tVResults->getSelectedIndexes().isEmpty())
        return;
    // The text is taken before the file dialog opens and copied into the writer, so the file holds
    // the selection as it was when the command was given.
    const QString text = selectionCSV();
    const QString proposed = ProfileResultTreeModel::exportFolder() + QLatin1Char('/')
                             + model->exportFileName().remove(QLatin1Char(' '));
    saveCSVExport(proposed,
                  [text](const QString& path, QString& reason) { return writeTextFile(path, text, true, reason); });
}

// ---- markup exports ------------------------------------------------------------------------------------------

QString ResultTreeView::storedResultMarkup(const QString& guidFirst, const QString& guidSecond, quint32 resultNumber,
                                           QString& error)
{
    QByteArray blob;
    // Two steps can fail, and both return an empty string: the stored read, which is handed error
    // to fill, and the conversion, which gets its own text below.
    if (!StoredMarkupReads::resultBlob(guidFirst, guidSecond, resultNumber, blob, error))
        return QString();
    const QString markup = resultTreeViewMarkupOf<Result>(blob);
    if (markup.isEmpty())
        error = QStringLiteral(" result serialization error.");
    return markup;
}

// Works as storedResultMarkup does, but finds the object by the two 64-bit halves of its guid
// alone, without a result number.
QString ResultTreeView::storedCurveMarkup(quint64 guidFirst, quint64 guidSecond, QString& error)
{
    QByteArray blob;
    if (!StoredMarkupReads::curveBlob(guidFirst, guidSecond, blob, error))
        return QString();
    const QString markup = resultTreeViewMarkupOf<Curve>(blob);
    if (markup.isEmpty())
        error = QStringLiteral(" : curve serialization error.");
    return markup;
}

bool ResultTreeView::storedCurveExists(quint64 guidFirst, quint64 guidSecond)
{
    return StoredMarkupReads::curveExists(guidFirst, guidSecond);
}

// Finds the guid of the curve behind a tool line. It returns false for an invalid index, a result
// line or an identifier of a level other than 1, and both halves are then zero.
bool ResultTreeView::curveGuidAt(const QModelIndex& index, quint64& first, quint64& second) const
{
    first = second = 0;
    ProfileResultTreeModel* model = profileModel();
    // Reading the pointer before isValid() is tested is allowed: an invalid index gives null here.
    const auto* identifier = static_cast<const ProfileResultTreeModel::IndexIdentifier*>(index.internalPointer());
    if (!model || !index.isValid() || !identifier || identifier->iLevel != 1)
        return false;
    const ResultTreeData result = model->getResult(identifier->iResultIndex);
    const ResultToolRow row = result.getRow(*identifier, index.row());
    if (!row.psCommonResultPart)
        return false;
    // value() does not add an entry for a spindle that is not in the map, but gives a
    // default-built one.
    const ToolDataStruct tool = row.psCommonResultPart->mapToolData.value(row.iSpindleId);
    first = tool.curveGuidFirstPart;
    second = tool.curveGuidSecondPart;
    return true;
}

// Returns the index of the result that owns the first selected line, or -1 when there is no model
// or the line is not a tool line. The index and the model are handed back too, so that the caller
// goes on with the very line that was checked.
int ResultTreeView::selectedResultLine(QModelIndex& index, ProfileResultTreeModel*& model, const char* noLineText,
                                       const char* otherLevelText, const char* function) const
{
    index = itsForm->tVResults->getFirstSelectedIndex();
    model = profileModel();
    if (!model)
        return -1;
    const auto* identifier = static_cast<const ProfileResultTreeModel::IndexIdentifier*>(index.internalPointer());
    // No selection and a selected result line both lack an identifier and give noLineText; an
    // identifier of level 2, for example, gives otherLevelText.
    const char* refused = !index.isValid() || !identifier ? noLineText
                          : identifier->iLevel != 1       ? otherLevelText
                                                          : nullptr;
    if (refused) {
        // The function name is the one the caller passed, so the log names the command that was
        // refused and not this helper.
        KLOG_STATIC(Loggable::WARNING, kResultTreeViewExportsUnit, getShortFunctionName(function), refused);
        return -1;
    }
    return identifier->iResultIndex;
}

// The shared second half of both markup exports. An empty markup is the sign of a failed read: the
// error is told and no file name is asked for.
void ResultTreeView::saveMarkupExport(const char* titleKey, const QString& markup, const QString& error,
                                      quint32 resultNumber, const QString& ending, const QString& filter)
{
    const QString title = resultTreeViewText(titleKey);
    if (markup.isEmpty()) {
        tellMarkupUnread(this, title, error);
        return;
    }
    // Result number 57 with the ending ".result" proposes "57.result" in the export folder. The
    // lambda holds its own copy of the markup.
    saveExport(
        title, ProfileResultTreeModel::exportFolder() + QLatin1Char('/') + QString::number(resultNumber) + ending,
        filter, [markup](const QString& path, QString& reason) { return writeTextFile(path, markup, false, reason); });
}

void ResultTreeView::exportResultMarkupFile()
{
    QModelIndex index;
    ProfileResultTreeModel* model = nullptr;
    const int resultIndex = selectedResultLine(index, model, " error : pIdentifier is NULL !", " case not managed !",
                                               __PRETTY_FUNCTION__);
    if (resultIndex < 0)
        return;
    const ResultTreeData result = model->getResult(resultIndex);
    // This refers to data reached through result, which is therefore kept as a named local until
    // the export is over.
    const CommonResultDataStruct& common = result.commonResultData();
    QString error;
    // The result is read again from storage by guid and number; the tree's own data serves only to
    // find it.
    const QString markup = storedResultMarkup(common.resultGuidFirstPart, common.resultGuidSecondPart, common.resNum,
                                              error);
    saveMarkupExport("DCT_MOT_EXPORT_RESULT_MARKUP", markup, error, common.resNum, QStringLiteral(".result"),
                     QStringLiteral("Result markup file (*.result)"));
}

void ResultTreeView::exportCurveMarkupFile()
{
    QModelIndex index;
    ProfileResultTreeModel* model = nullptr;
    const int resultIndex = selectedResultLine(index, model, " : error : pIdentifier is NULL.",
                                               " : node type not managed.", __PRETTY_FUNCTION__);
    if (resultIndex < 0)
        return;
    quint64 first = 0;
    quint64 second = 0;
    curveGuidAt(index, first, second);
    QString error;
    const QString markup = storedCurveMarkup(first, second, error);
    // The proposed name uses the number of the result, not the curve's guid: two tool lines of
    // result 57 both propose "57.curve".
    saveMarkupExport("DCT_MOT_EXPORT_CURVE_MARKUP", markup, error,
                     model->getResult(resultIndex).commonResultData().resNum, QStringLiteral(".curve"),
                     QStringLiteral("Curve markup file (*.curve)"));
}

// ---- context menu --------------------------------------------------------------------------------------------

QMenu* ResultTreeView::makeContextMenu(QWidget* parent, const QStringList& arguments, bool curveEnabled)
{
    auto* menu = new QMenu(parent);
    // Each entry carries its ContextAction as data, and contextMenuEvent decides by that value.
    // Texts, icons and order can change without touching the switch there.
    const auto add = [menu](const QString& icon, const char* key, ContextAction action) {
        QAction* entry = menu->addAction(QIcon(icon), resultTreeViewText(key));
        entry->setData(static_cast<int>(action));
        return entry;
    };
    add(QStringLiteral(":/img/icones/expand.png"), "DCT_MOT_EXPAND_ALL", ActionExpandAll);
    add(QStringLiteral(":/img/icones/collapse.png"), "DCT_MOT_COLLAPSE_ALL", ActionCollapseAll);
    // The comparison is exact: "-dev" adds the two markup entries, "-DEV" does not.
    if (arguments.contains(QStringLiteral("-dev"), Qt::CaseSensitive)) {
        add(QStringLiteral(":/img/icones/save.png"), "DCT_MOT_EXPORT_RESULT_MARKUP", ActionResultMarkup);
        add(QStringLiteral(":/img/icones/save.png"), "DCT_MOT_EXPORT_CURVE_MARKUP", ActionCurveMarkup)
            ->setEnabled(curveEnabled);
    }
    return menu;
}

// The storage is asked only once curveGuidAt has found a tool line, so a selected result line
// costs no read.
bool ResultTreeView::selectedCurveExists() const
{
    quint64 first = 0;
    quint64 second = 0;
    return curveGuidAt(itsForm->tVResults->getFirstSelectedIndex(), first, second) && storedCurveExists(first, second);
}

void ResultTreeView::contextMenuEvent(QContextMenuEvent* event)
{
    // The stored curve is looked up only for the developer's entries that need it: a read of the results file on
    // this thread waits for another program's lock before the menu shows.
    const QStringList arguments = QCoreApplication::arguments();
    const bool curveEnabled = arguments.contains(QStringLiteral("-dev"), Qt::CaseSensitive) && selectedCurveExists();
    // The menu has the view as parent, and would pile up there with each right click if the
    // unique_ptr did not delete it on return. The chosen action belongs to the menu and is used
    // only within that time.
    std::unique_ptr<QMenu> menu(makeContextMenu(this, arguments, curveEnabled));
    const QPoint at = mapToGlobal(event->pos());
    menu->move(at);
    QAction* chosen = menu->exec(at);
    // Null means the menu was closed without a choice.
    if (!chosen)
        return;
    switch (chosen->data().toInt()) {
    case ActionExpandAll:
        itsForm->tVResults->expandAll();
        break;
    case ActionCollapseAll:
        itsForm->tVResults->collapseAll();
        break;
    case ActionResultMarkup:
        exportResultMarkupFile();
        break;
    case ActionCurveMarkup:
        exportCurveMarkupFile();
        break;
    default:
        break;
    }
}

// The text exports of ProfileResultTreeModel: the CSV export of the view, the result-scan file, their proposed
// file names, and the files themselves (written beside their name and put in place only once complete).
#include "resultmodels/ProfileResultTreeModel.h"

#include "paths/AppFolders.h"
#include "utils/AppLog.h"
#include "utils/ExportFileName.h"
#include "utils/CsvWriter.h"
#include "widgets/AppContext.h"
#include "widgets/UserAsker.h"
#include "widgets/ExportSaveFile.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QTextCodec>
#include <QTextStream>
#include <QUrl>

namespace {

// Turns what the view displays into text, on every page and not just the current one, and writes
// it to a file. Both contents go through exportedResult(), which resolves a displayed position to
// a loaded result, so the export follows the order and the row-side filters of the view; nothing
// here starts a load. The content writers know only a stream, while writeCSVFile() and
// writeResultScanFile() hand them to one shared template that opens, encodes, checks and commits
// the file. The exports read the model's lists directly and change none of them, so they have to
// run on the GUI thread, where those lists change.
const char* const kProfileResultTreeModelExportsUnit = "ProfileResultTreeModel";

// The column of the PSet number.
const Enum_ProfileColumn kProfileResultTreeModelExportsPsetColumn = PROFILE_COL_PSET_NUMBER;

// The 44 fields of a result-scan line.
const char* const kProfileResultTreeModelScanColumns[] = {"Over All Status",
                                                          "Torque Status",
                                                          "Torque",
                                                          "Angle Status",
                                                          "Angle",
                                                          "Current Status",
                                                          "Current",
                                                          "Current Torque Diff",
                                                          "Rundown Status",
                                                          "Rundown",
                                                          "PVT monitoring Status",
                                                          "PVT monitoring",
                                                          "PVT selftap Status",
                                                          "PVT selftap",
                                                          "PVT compensate",
                                                          "Date",
                                                          "Time",
                                                          "Batch",
                                                          "Identifier Result Part 1",
                                                          "Identifier Result Part 2",
                                                          "Identifier Result Part 3",
                                                          "Identifier Result Part 4",
                                                          "Tool serial number",
                                                          "Pset ID",
                                                          "Strategy",
                                                          "ID",
                                                          "ID in Pset",
                                                          "Sync ID",
                                                          "Batch status",
                                                          "Result type",
                                                          "Job Id",
                                                          "Job sequence no.",
                                                          "Events",
                                                          "Events2",
                                                          "Final target",
                                                          "Final tq min",
                                                          "Final tq max",
                                                          "Target angle",
                                                          "Final angle min",
                                                          "Final angle max",
                                                          "Start final angle",
                                                          "Strategy (int)",
                                                          "Pset updated Date",
                                                          "Pset updated Time"};

// The translation context is the class name, so the key has to be listed under that context.
// Without a matching translation Qt gives back the key itself, which then stands in the file name.
QString profileResultTreeModelExportsText(const char* key)
{
    return QCoreApplication::translate("ProfileResultTreeModel", key);
}

// A stored name as a part of a file name (ExportFileName::part: a "/" would make it a folder, a quote would
// bound the name in the file box).
QString profileResultTreeModelExportsNamePart(const QString& stored)
{
    return ExportFileName::part(stored);
}

// Quotes one field only; the caller writes the ";" between fields and the line end.
QString profileResultTreeModelExportsQuoted(const QString& text)
{
    return CsvWriter().quotedField(text);
}

// Writes the text that write puts on a stream into path as UTF-8, with a byte-order mark when asked; the file
// replaces an earlier one only once complete.
template <typename Writer>
bool profileResultTreeModelExportsWriteFile(const QString& path, bool byteOrderMark, Writer write)
{
    ExportSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        APP_CRITICAL(kProfileResultTreeModelExportsUnit,
                     QStringLiteral("Error : cannot write ") + path + QStringLiteral(" : ") + file.errorString());
        return false;
    }
    {
        // The inner block ends the stream's life before commit(): its destructor can still write
        // to the file, which must not happen once the file is in place.
        QTextStream stream(&file);
        // Codec and byte-order mark have to be set before the first character is written, as the
        // mark goes out ahead of the text.
        stream.setCodec(QTextCodec::codecForName("UTF-8"));
        stream.setGenerateByteOrderMark(byteOrderMark);
        write(stream);
        // The stream buffers its text, so a full disk may show only when the buffer reaches the
        // file. Flushing first makes the status below cover the last characters too.
        stream.flush();
        if (stream.status() != QTextStream::Ok) {
            // Giving up the write keeps the incomplete text from replacing an earlier file.
            file.cancelWriting();
            APP_CRITICAL(kProfileResultTreeModelExportsUnit, QStringLiteral("Error : cannot write ") + path);
            return false;
        }
    }
    if (!file.commit()) {
        APP_CRITICAL(kProfileResultTreeModelExportsUnit,
                     QStringLiteral("Error : cannot write ") + path + QStringLiteral(" : ") + file.errorString());
        return false;
    }
    return true;
}

} // namespace

// The name grows with the depth of the selection, from the factory alone to controller, unit and
// tool, and the time of the call is added so that repeated exports get different names.
QString ProfileResultTreeModel::exportFileName() const
{
    // The selected unit is a signed 8-bit number: 255 (none selected) reads as -1 and is written as 0.
    const QString unit = QString::number(static_cast<qint8>(m_controller.selectedUnit) + 1);
    const QString controller = profileResultTreeModelExportsNamePart(m_controller.name);
    QString name;
    using Selection = ResultToolRowHybridFilterFactory;
    switch (m_controller.selectionKind) {
    case Selection::SELECTION_FACTORY:
        name = profileResultTreeModelExportsNamePart(m_controller.factory);
        break;
    case Selection::SELECTION_ASSEMBLY_LINE:
        name = profileResultTreeModelExportsNamePart(m_controller.factory) + QLatin1Char('_')
               + profileResultTreeModelExportsNamePart(m_controller.assemblyLine);
        break;
    case Selection::SELECTION_WORKING_AREA:
        name = profileResultTreeModelExportsNamePart(m_controller.factory) + QLatin1Char('_')
               + profileResultTreeModelExportsNamePart(m_controller.assemblyLine) + QLatin1Char('_')
               + profileResultTreeModelExportsNamePart(m_controller.workingArea);
        break;
    case Selection::SELECTION_CONTROLLER:
        name = controller;
        break;
    case Selection::SELECTION_UNIT:
        name = controller + QLatin1Char('_') + unit;
        break;
    case Selection::SELECTION_SPINDLE:
    case Selection::SELECTION_TOOL:
        // The stored spindle counts from 0 and the name from 1: with unit 0 and spindle 2 the name
        // is the controller, "_1_", the translated tool word and "_3".
        name = controller + QLatin1Char('_') + unit + QLatin1Char('_')
               + profileResultTreeModelExportsText("DCT_MOT_TOOL") + QLatin1Char('_')
               + QString::number(m_controller.selectedSpindle + 1);
        break;
    case Selection::SELECTION_PSET_NUMBER:
    case Selection::SELECTION_PSET:
        name = controller + QLatin1Char('_') + unit + QLatin1Char('_')
               + profileResultTreeModelExportsText("DCT_MOT_PSET");
        // The PSet number comes from the first loaded result, whether or not the filters display
        // it. With nothing loaded the name ends after the PSet word, because first() must not be
        // called on an empty list.
        if (!m_resultList.isEmpty())
            name += QLatin1Char('_')
                    + QString::number(
                        m_resultList.first()
                            .resultColumnData(kProfileResultTreeModelExportsPsetColumn, Qt::DisplayRole, false, false)
                            .toInt());
        break;
    // Any other selection leaves the name empty, and only the time and the extension are handed
    // on.
    default:
        break;
    }
    // The time is in 24-hour form with underscores, since a colon is not allowed in Windows file
    // names: 14:07:09 ends the name as "_14_07_09.csv". It is passed apart from the name, as the
    // tail.
    return ExportFileName::proposed(name, QDateTime::currentDateTime().toString(QStringLiteral("_dd_MM_yyyy_hh_mm_ss"))
                                              + QStringLiteral(".csv"));
}

QString ProfileResultTreeModel::resultScanFileName() const
{
    QString name = selectionControllerName();
    // Only the controller name can hold blanks here; the tail is built without them.
    name.remove(QLatin1Char(' '));
    // The box adds ".csv" to the name (its file type): room is kept for it.
    const QString tail = QDateTime::currentDateTime().toString(QStringLiteral("_dd_MM_yyyy_hh_mm_ss"))
                         + QStringLiteral("_ResultScan");
    // The 4 is the length of ".csv" and has to change together with that extension.
    return ExportFileName::proposed(name, tail + QStringLiteral(".csv")).chopped(4);
}

// The header line goes by column number and the result lines by m_columnEnums, so both must keep
// the same column order. With no displayed result the header line is still written.
void ProfileResultTreeModel::exportCSV(QTextStream& stream) const
{
    stream << CsvWriter().terminatedRecord(exportHeaders()) << '\n';
    for (int displayed = 0; displayed < m_qlFirstIdentifierIndexPerResult.size(); ++displayed) {
        const ResultTreeData* result = exportedResult(displayed);
        if (result)
            result->exportCsv(stream, m_columnEnums);
    }
}

QStringList ProfileResultTreeModel::exportHeaders() const
{
    QStringList headers;
    // A header broken over two lines, such as "Torque" above "Nm", becomes "Torque Nm". The
    // replacement works on the temporary string, so the model's own header keeps its line break.
    for (int column = 0; column < columnCount(); ++column)
        headers << headerData(column, Qt::Horizontal, Qt::DisplayRole)
                       .toString()
                       .replace(QLatin1Char('\n'), QLatin1Char(' '));
    return headers;
}

void ProfileResultTreeModel::exportResultScan(QTextStream& stream) const
{
    // With nothing displayed not even the head is written, and writeResultScanFile() then puts an
    // empty file in place.
    const int displayedCount = m_qlFirstIdentifierIndexPerResult.size();
    if (displayedCount == 0)
        return;
    const ResultTreeData* first = exportedResult(0);
    // The head has a single PSet field, filled from the first displayed result even when later
    // ones ran with other PSets; 0 stands when that result cannot be resolved.
    const int pset
        = first
              ? first->resultColumnData(kProfileResultTreeModelExportsPsetColumn, Qt::DisplayRole, false, false).toInt()
              : 0;
    // The head carries the line count and the stream is only appended to, so a first pass sums the
    // lines before anything is written: results with 1, 2 and 1 scanned tools give 4. Both passes
    // skip unresolved results alike, which keeps the count and the body on the same results.
    int lines = 0;
    for (int displayed = 0; displayed < displayedCount; ++displayed) {
        const ResultTreeData* result = exportedResult(displayed);
        if (result)
            lines += result->scannedToolCount();
    }
    exportResultScanHead(stream, m_controller.mac, m_controller.name, pset, lines);
    // The newest result last in the file: the displayed results from the last one down.
    for (int displayed = displayedCount - 1; displayed >= 0; --displayed) {
        const ResultTreeData* result = exportedResult(displayed);
        if (result)
            result->exportResultScan(stream);
    }
}

// Takes all its values as arguments and reads no model state, so a head can be written without a
// model.
void ProfileResultTreeModel::exportResultScanHead(QTextStream& stream, const QString& mac, const QString& controller,
                                                  int pset, int lines)
{
    stream << profileResultTreeModelExportsQuoted(QStringLiteral("File revision:4")) << '\n';
    stream << profileResultTreeModelExportsQuoted(mac) << ';' << profileResultTreeModelExportsQuoted(controller)
           << '\n';
    stream << profileResultTreeModelExportsQuoted(QStringLiteral("Pset:") + QString::number(pset)) << '\n';
    stream << profileResultTreeModelExportsQuoted(QStringLiteral("Results")) << ';'
           << profileResultTreeModelExportsQuoted(QStringLiteral("Total Nr Of Results")) << ';'
           << profileResultTreeModelExportsQuoted(QStringLiteral("Nr Of Results Within Stat Limits")) << '\n';
    // The leading ";" leaves the field under "Results" empty, so that the numbers stand under
    // their own titles: 12 lines give ";12;12".
    stream << ';' << lines << ';' << lines << '\n';
    stream << '\n';
    // The separator goes before each name except the first, so 44 names get 43 separators and the
    // line has no empty field at its end.
    bool firstName = true;
    for (const char* name : kProfileResultTreeModelScanColumns) {
        if (!firstName)
            stream << ';';
        firstName = false;
        // The names are plain ASCII and are written untranslated, so the column line is the same
        // in every interface language.
        stream << profileResultTreeModelExportsQuoted(QLatin1String(name));
    }
    stream << '\n';
}

bool ProfileResultTreeModel::writeCSVFile(const QString& path) const
{
    // The lambda runs before the call returns, so capturing this is enough. Spreadsheet programs
    // commonly recognise UTF-8 by the byte-order mark.
    return profileResultTreeModelExportsWriteFile(path, true, [this](QTextStream& stream) { exportCSV(stream); });
}

bool ProfileResultTreeModel::writeResultScanFile(const QString& path) const
{
    return profileResultTreeModelExportsWriteFile(path, false,
                                                  [this](QTextStream& stream) { exportResultScan(stream); });
}

QString ProfileResultTreeModel::exportFolder()
{
    const QString folder = AppFolders::dataFile(QStringLiteral("Exports"));
    // Also makes missing parent folders, and changes nothing when the folder exists.
    QDir().mkpath(folder);
    return folder;
}

bool ProfileResultTreeModel::openExportedFile(const QString& path)
{
    // fromLocalFile() is needed because a bare path read as a URL would take a "#" in a file name
    // as the start of a fragment.
    return AppContext::userAsker().openUrl(QUrl::fromLocalFile(path));
}

// Follows three lists: the displayed position gives the result's first identifier, the identifier
// gives the index of the loaded result. Position 2 may give identifier 7, whose iResultIndex 5
// selects m_resultList entry 5. Each index is checked before use, as QList::at() requires a valid
// one.
const ResultTreeData* ProfileResultTreeModel::exportedResult(int displayed) const
{
    if (displayed < 0 || displayed >= m_qlFirstIdentifierIndexPerResult.size()) {
        APP_CRITICAL(kProfileResultTreeModelExportsUnit,
                     QStringLiteral("m_qlFirstIdentifierIndexPerResult.size() < ") + QString::number(displayed));
        return nullptr;
    }
    const int identifier = m_qlFirstIdentifierIndexPerResult.at(displayed);
    if (identifier < 0 || identifier >= m_qlIndexIdentifier.size()) {
        APP_CRITICAL(kProfileResultTreeModelExportsUnit,
                     QStringLiteral("m_qlIndexIdentifier.size() < ") + QString::number(identifier));
        return nullptr;
    }
    const int resultIndex = m_qlIndexIdentifier.at(identifier).iResultIndex;
    if (resultIndex < 0 || resultIndex >= m_resultList.size()) {
        APP_CRITICAL(kProfileResultTreeModelExportsUnit,
                     QStringLiteral("m_resultList.size() < ") + QString::number(resultIndex));
        return nullptr;
    }
    // The pointer refers to the model's own entry, not to a copy; use it at once and do not keep
    // it past a change of m_resultList.
    return &m_resultList.at(resultIndex);
}

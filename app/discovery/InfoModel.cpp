/*
 * Turns the records and errors of a transfer run into table cells, colours, icons and tooltips.
 * Records go in first through setInfo, and addErrors then merges the run's errors into them; a
 * later setInfo on the same key drops the errors merged there. A cell read walks the nested map to
 * its row, copies that record under the lock and works on the copy, where RecordErrors prepares
 * the errors for the columns. The mutex is not recursive, so code that holds it must not call a
 * method that locks, such as rowCount, infoAt or data.
 */
#include "discovery/InfoModel.h"

#include "discovery/LoadInfoDialog.h"
#include "transferbase/ContextErrorTexts.h"
#include "utils/ControllerTypeIcons.h"

#include <QBrush>
#include <QIcon>
#include <QPair>

namespace {

// Locks when the model was given a lock.
class OptionalLocker {
public:
    explicit OptionalLocker(std::mutex* lock) : m_pLock(lock)
    {
        if (m_pLock)
            m_pLock->lock();
    }
    ~OptionalLocker()
    {
        if (m_pLock)
            m_pLock->unlock();
    }
    // A copy would unlock the same mutex a second time.
    OptionalLocker(const OptionalLocker&) = delete;
    OptionalLocker& operator=(const OptionalLocker&) = delete;

private:
    std::mutex* m_pLock;
};

const char* const kNoValue = "---";
const int kFirstUnknownId = -1000000;
const int kLastUnknownId = -500000;

// Takes the reasons of unusable TLS settings out of a record's TLS errors: they are told apart, with what to do;
// the other TLS texts (a failed handshake) stay under their code.
QStringList takeUnusableTlsSettings(TransferErrorMap& errors)
{
    QStringList reasons;
    if (!errors.contains(TRANSFER_ERROR_TLS))
        return reasons;
    const QString prefix = QString::fromLatin1(LoadInfoDialog::kUnusableTlsSettingsPrefix);
    // The caller's map is changed: from the values prefix plus A, prefix plus A again and a
    // handshake text, the reasons get A once and the map keeps the handshake text.
    QVariantList kept;
    for (const QVariant& value : errors.value(TRANSFER_ERROR_TLS)) {
        const QString text = value.toString();
        if (text.startsWith(prefix)) {
            const QString reason = text.mid(prefix.size());
            if (!reasons.contains(reason))
                reasons << reason;
        } else {
            kept << value;
        }
    }
    if (reasons.isEmpty())
        return reasons;
    // The code goes with its last value, as an empty list left under it would still make
    // contains() true.
    if (kept.isEmpty())
        errors.remove(TRANSFER_ERROR_TLS);
    else
        errors[TRANSFER_ERROR_TLS] = kept;
    return reasons;
}

QString joined(const QString& first, const QString& second)
{
    // An empty part adds no line break, so callers chain parts without testing them first.
    if (first.isEmpty())
        return second;
    if (second.isEmpty())
        return first;
    return first + QLatin1Char('\n') + second;
}

// What the columns of a record show of its errors.
struct RecordErrors {
    // Must stay declared before tlsSettingsReasons: members are initialised in this order, and
    // takeUnusableTlsSettings takes the reasons out of this copy. The record's own map is left as
    // it was.
    TransferErrorMap transfer;
    StorageErrorMap storage;
    QStringList tlsSettingsReasons;

    explicit RecordErrors(const sLoadInfo& info)
        : transfer(info.transferErrors),
          storage(info.storageErrors),
          tlsSettingsReasons(takeUnusableTlsSettings(transfer))
    {
    }
    // What ended the controller's read, written out in the row: across the unit, result and curve columns when
    // nothing of it was read (no connection, or a record of the controller as a whole), in the unit's cell beside
    // the unit otherwise, so that what its units stored stays in sight.
    QString readEnd(const sLoadInfo& info) const
    {
        const QString connection = connectionSummaryText(transfer);
        if (!connection.isEmpty())
            return connection;
        return info.iTuId < 0 ? readEndText(transfer) : QString();
    }
    bool connectionError(const sLoadInfo& info) const { return !readEnd(info).isEmpty(); }
    bool systemInError() const { return hasSystemErrors(transfer, storage) || !tlsSettingsReasons.isEmpty(); }
    bool unitInError(const sLoadInfo& info) const
    {
        // The last test catches a unit's record whose reading ended once connected;
        // connectionError is false for it.
        return hasTighteningUnitStorageErrors(transfer, storage) || connectionError(info)
               || !readEndText(transfer).isEmpty();
    }
};

QVariant countOrNone(int count)
{
    // The callers pass differences of counters: 0 is shown as 0, a difference below 0 as dashes.
    if (count < 0)
        return QString::fromLatin1(kNoValue);
    return count;
}

// A count, followed by the notice that what was read was found stored already (a second import of one export):
// the cell says why it holds nothing new.
QVariant countWithNotice(int count, const TransferErrorMap& errors, int notice)
{
    // Without the notice the cell stays a number; with it the cell becomes text, such as 8, a dash
    // and the notice.
    const QVariant shown = countOrNone(count);
    if (!errors.contains(notice))
        return shown;
    return shown.toString() + QStringLiteral(" - ") + transferErrorText(notice, errors.value(notice));
}

// An export that matched no stored system has no address: its placeholder is not shown as one.
const char* const kNoAddress = "0.0.0.0";

} // namespace

InfoModel::InfoModel(std::mutex* lock, QObject* parent) : QAbstractItemModel(parent), m_pLock(lock) {}

InfoModel::~InfoModel() = default;

QModelIndex InfoModel::index(int row, int column, const QModelIndex&) const
{
    // The table is flat, and the index carries no pointer to a record: data() looks the row up
    // anew at each call.
    return createIndex(row, column);
}

QModelIndex InfoModel::parent(const QModelIndex&) const
{
    return QModelIndex();
}

int InfoModel::rowCountUnlocked() const
{
    int rows = 0;
    for (const QMap<int, sLoadInfo>& units : m_infos)
        rows += units.size();
    return rows;
}

int InfoModel::rowCount(const QModelIndex&) const
{
    OptionalLocker lock(m_pLock);
    return rowCountUnlocked();
}

int InfoModel::columnCount(const QModelIndex&) const
{
    return COLUMN_COUNT;
}

sLoadInfo InfoModel::infoAtUnlocked(int row, bool& found) const
{
    found = false;
    if (row < 0)
        return sLoadInfo();
    for (const QMap<int, sLoadInfo>& units : m_infos) {
        // With controllers of 2 and 3 records, row 3 passes the first (3 - 2 = 1) and lands on the
        // second record of the second controller.
        if (row < units.size()) {
            found = true;
            return (units.constBegin() + row).value();
        }
        row -= units.size();
    }
    return sLoadInfo();
}

sLoadInfo InfoModel::infoAt(int row, bool& found) const
{
    OptionalLocker lock(m_pLock);
    return infoAtUnlocked(row, found);
}

QList<sLoadInfo> InfoModel::infoList() const
{
    // One lock spans the whole copy, so the list shows a single state of the records.
    OptionalLocker lock(m_pLock);
    QList<sLoadInfo> infos;
    for (const QMap<int, sLoadInfo>& units : m_infos)
        for (const sLoadInfo& info : units)
            infos << info;
    return infos;
}

bool InfoModel::hasConnectionError(const sLoadInfo& info)
{
    return RecordErrors(info).connectionError(info);
}

bool InfoModel::hasConnectionError(int row) const
{
    bool found = false;
    const sLoadInfo info = infoAt(row, found);
    return found && hasConnectionError(info);
}

QString InfoModel::controllerIconPath(int controllerType)
{
    const QString path = controllerTypeIconPath(controllerType, 0, false);
    // The fallback picture is recognised by its exact path, so this text has to follow any change
    // of it in controllerTypeIconPath.
    if (path == QLatin1String(":/img/icones/questionMark.png"))
        return QStringLiteral(":/img/icones/KelvoUnknown.png");
    return path;
}

QVariant InfoModel::data(const QModelIndex& index, int role) const
{
    if (index.row() < 0 || index.column() < 0 || !index.model())
        return QVariant();
    bool found = false;
    // The lock is held for this copy alone; the texts and icons below are built without blocking a
    // writer.
    const sLoadInfo info = infoAt(index.row(), found);
    if (!found)
        return QVariant();
    // Answered before RecordErrors is built, since toolTipData builds its own.
    if (role == Qt::ToolTipRole)
        return toolTipData(info, index.column());
    const RecordErrors errors(info);
    switch (index.column()) {
    case COLUMN_TYPE:
        if (role == Qt::DecorationRole)
            return QIcon(controllerIconPath(info.iControllerType));
        break;
    case COLUMN_NAME:
        if (role == Qt::DisplayRole)
            return info.sControllerName;
        if (role == Qt::ForegroundRole && errors.systemInError())
            return QBrush(Qt::red);
        // Read over plain text: a warning, told in the cell's tip.
        if (role == Qt::DecorationRole && !plainFallbackText(errors.transfer).isEmpty())
            return QIcon(QStringLiteral(":/img/icones/warning.png"));
        break;
    case COLUMN_ADDRESS:
        if (role == Qt::DisplayRole)
            return info.sAddress == QLatin1String(kNoAddress) ? QString::fromLatin1(kNoValue) : info.sAddress;
        break;
    case COLUMN_TIGHTENING_UNIT:
        if (role == Qt::DisplayRole) {
            // The order of the tests counts. A reason that spans the row comes first, even on a
            // record without a unit; then a record without a unit shows dashes; then a unit whose
            // reading ended once connected shows its number and the reason. iTuId counts from 0,
            // so 2 is shown as 3, or as 3, a colon and the reason.
            if (errors.connectionError(info))
                return errors.readEnd(info);
            if (info.iTuId < 0)
                return QString::fromLatin1(kNoValue);
            const QString ended = readEndText(errors.transfer);
            if (!ended.isEmpty())
                return QStringLiteral("%1: %2").arg(info.iTuId + 1).arg(ended);
            return info.iTuId + 1;
        }
        if (role == Qt::DecorationRole && errors.connectionError(info))
            return QIcon(QStringLiteral(":/img/icones/warning.png"));
        if (role == Qt::ForegroundRole && errors.unitInError(info))
            return QBrush(Qt::red);
        break;
    case COLUMN_RESULTS:
        if (role == Qt::DisplayRole)
            return countWithNotice(info.iResultsStored - info.iResultErrors, errors.transfer,
                                   TRANSFER_ERROR_RESULTS_ALREADY_EXIST);
        if (role == Qt::ForegroundRole && hasResultErrors(errors.transfer, errors.storage))
            return QBrush(Qt::red);
        break;
    case COLUMN_CURVES:
        // Missing and failed curves are both taken off: 12 handled, 3 missing and 1 failed show 8.
        if (role == Qt::DisplayRole)
            return countWithNotice(info.iCurvesHandled - info.iCurvesMissing - info.iCurveErrors, errors.transfer,
                                   TRANSFER_ERROR_CURVE_ALREADY_EXIST);
        if (role == Qt::ForegroundRole && hasCurveErrors(errors.transfer, errors.storage))
            return QBrush(Qt::red);
        break;
    default:
        break;
    }
    return QVariant();
}

QVariant InfoModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal)
        return QVariant();
    // The colours are answered before the section is looked at, so the picture column, which has
    // no title, gets them too.
    if (role == Qt::BackgroundRole)
        return QBrush(Qt::black);
    if (role == Qt::ForegroundRole)
        return QBrush(Qt::white);
    struct Header {
        const char* text;
        const char* icon;
    };
    // Indexed by EColumn, so a new column needs its entry at the same position. A null text leaves
    // a column without title and icon.
    static const Header headers[COLUMN_COUNT] = {
        {nullptr, nullptr},
        {"DCT_MOT_SYSTEM", ":/img/icones/singleController.png"},
        {"DCT_MOT_ADDRESS", ":/img/icones/network.png"},
        {"DCT_MOT_TIGHTENING_UNIT", ":/img/icones/tighteningUnit.png"},
        {"DCT_MOT_NUMBER_OF_RESULTS", ":/img/icones/Vissage-simplifie.png"},
        {"DCT_MOT_TOTAL_NUMBER_OF_SAVED_CURVES", ":/img/icones/curves.png"},
    };
    if (section < 0 || section >= COLUMN_COUNT || !headers[section].text)
        return QVariant();
    if (role == Qt::DisplayRole)
        return QObject::tr(headers[section].text);
    if (role == Qt::DecorationRole)
        return QIcon(QString::fromLatin1(headers[section].icon));
    return QVariant();
}

void InfoModel::setInfo(const int& controllerId, const sLoadInfo& info)
{
    // addErrors appends to the error maps, so errors brought along by the record would add to
    // those of the run.
    sLoadInfo kept = info;
    kept.transferErrors.clear();
    kept.storageErrors.clear();
    m_infos[controllerId][info.iTuId] = kept;
}

void InfoModel::clear()
{
    m_infos.clear();
}

void InfoModel::addErrors(const QList<ContextError>& transferErrors, const QList<ContextError>& storageErrors)
{
    // Controllers by the address and name of their first record, and by address alone (the higher id wins).
    QMap<QPair<QString, QString>, int> byAddressAndName;
    QMap<QString, int> byAddress;
    for (auto it = m_infos.constBegin(); it != m_infos.constEnd(); ++it) {
        if (it.value().isEmpty())
            continue;
        // The record of the lowest unit id stands for the whole controller; the address and name
        // of its other records are not looked at.
        const sLoadInfo& first = it.value().constBegin().value();
        byAddressAndName[qMakePair(first.sAddress, first.sControllerName)] = it.key();
        byAddress[first.sAddress] = it.key();
    }
    // Ids of controllers without a record: below 0, rising in the order their errors come, so that their rows
    // keep that order.
    int nextUnknownId = kFirstUnknownId;
    // Carries on after the ids given by an earlier call: with -1000000 and -999999 in use, the
    // next is -999998. The keys ascend, so the loop can stop at the end of the reserved range.
    for (auto it = m_infos.constBegin(); it != m_infos.constEnd() && it.key() < kLastUnknownId; ++it)
        if (it.key() >= kFirstUnknownId)
            nextUnknownId = qMax(nextUnknownId, it.key() + 1);

    auto merge = [&](const ContextError& error, bool transfer) {
        const QString address = error.getControllerAddress();
        const QString name = error.getControllerName();
        const int unit = error.getTighteningUnit();
        // The values of one code gather in a list in the order they come; an error merged twice is
        // listed twice.
        auto appendTo = [&](sLoadInfo& info) {
            (transfer ? info.transferErrors : info.storageErrors)[error.getCode()] << error.getValue();
        };
        int controllerId = 0;
        bool known = true;
        const auto exact = byAddressAndName.constFind(qMakePair(address, name));
        if (exact != byAddressAndName.constEnd()) {
            // An id from 0 up takes the errors of its address even under another name. An id below
            // 0 takes just the unnamed ones, so two unknown names at one address keep a record
            // each.
            controllerId = exact.value();
        } else if (byAddress.contains(address) && (name.isEmpty() || byAddress.value(address) >= 0)) {
            // A controller with a record, or an unnamed error of an address already seen.
            controllerId = byAddress.value(address);
        } else {
            known = false;
        }
        if (!known) {
            // A controller without a record: its errors get records of their own.
            controllerId = nextUnknownId++;
            // Entered at once, so that the next error of this controller, a storage error
            // included, finds the id instead of using up another.
            byAddressAndName[qMakePair(address, name)] = controllerId;
            // The first unknown controller at an address keeps it, and with it the unnamed errors
            // that follow.
            if (!byAddress.contains(address))
                byAddress[address] = controllerId;
        }
        // Creates the inner map of a new controller. It is empty then, so the code runs on to the
        // insert at the end and no controller is left without a record.
        QMap<int, sLoadInfo>& units = m_infos[controllerId];
        if (units.contains(unit)) {
            appendTo(units[unit]);
            return;
        }
        // An error of the controller as a whole goes to the records already there: with units 0
        // and 1 kept, both get it. A record under the negative unit is made just when the
        // controller has none.
        if (unit < 0 && !units.isEmpty()) {
            for (sLoadInfo& info : units)
                appendTo(info);
            return;
        }
        sLoadInfo info;
        info.sControllerName = name;
        info.sAddress = address;
        info.iTuId = unit;
        info.iControllerId = controllerId;
        // Taken from a record of the same controller, so that the new row shows the same type
        // picture.
        if (!units.isEmpty())
            info.iControllerType = units.constBegin().value().iControllerType;
        appendTo(info);
        units.insert(unit, info);
    };
    // Transfer errors go first, so the controllers they bring in get lower ids, and earlier rows,
    // than those known from storage errors alone.
    for (const ContextError& error : transferErrors)
        merge(error, true);
    for (const ContextError& error : storageErrors)
        merge(error, false);
}

QVariant InfoModel::toolTipData(const sLoadInfo& info, int column)
{
    RecordErrors errors(info);
    QString text;
    switch (column) {
    case COLUMN_NAME:
        // These reasons were taken out of errors.transfer when RecordErrors was built, so they are
        // written here and not passed to systemErrorsText below.
        for (const QString& reason : errors.tlsSettingsReasons)
            text = joined(text, LoadInfoDialog::unusableTlsSettingsText(reason));
        text = joined(text, systemErrorsText(errors.transfer, errors.storage));
        text = joined(text, plainFallbackText(errors.transfer));
        break;
    case COLUMN_TIGHTENING_UNIT:
        text = joined(connectionSummaryText(errors.transfer), readEndText(errors.transfer));
        text = joined(text, tighteningUnitErrorsText(errors.transfer, errors.storage));
        break;
    case COLUMN_RESULTS:
        text = resultErrorsText(errors.transfer, errors.storage);
        break;
    case COLUMN_CURVES:
        text = curveErrorsText(errors.transfer, errors.storage);
        break;
    default:
        return QVariant();
    }
    // A column with nothing to tell answers like a column that has no tooltip.
    if (text.isEmpty())
        return QVariant();
    return text;
}

QString InfoModel::errorCodeText(int code)
{
    switch (code) {
    case 0:
        return QObject::tr("DCT_MOT_NO_ERROR");
    case 2:
        return QObject::tr("DCT_MOT_THE_CONNECTION_WAS_REFUSED_BY_THE_PEER");
    case 4:
        return QObject::tr("DCT_MOT_CONNECTION_LOST");
    case 10:
        return QObject::tr("DCT_MOT_DECODING_ERROR");
    case 11:
        return QObject::tr("DCT_MOT_KELVO3_INTERNAL_ERROR");
    case 12:
        return QObject::tr("DCT_MOT_WRONG_MAC_ADDRESS");
    case 13:
        return QObject::tr("DCT_MOT_WRONG_SERIAL_NUMBER");
    case 14:
        return QObject::tr("DCT_MOT_ACCESS_DENIED");
    case 15:
        return QObject::tr("DCT_MOT_CANCEL_BY_USER");
    case 16:
        return QObject::tr("DCT_MOT_UNKNOWN_ERROR");
    default:
        return QString();
    }
}

bool InfoModel::pathDiffers(const QStringList& oldPath, const QStringList& newPath, const QString& name)
{
    if (oldPath.isEmpty())
        return false;
    // Short paths are read as if padded with empty entries.
    for (int i = 0; i < 3; ++i)
        if (oldPath.value(i) != newPath.value(i))
            return true;
    // The fourth entry of the new path plays no part: old A, B, C, X against new A, B, C, Y with
    // the name X gives false. An old path of three entries compares an empty text with name.
    return oldPath.value(3) != name;
}

#include "moc_InfoModel.cpp"

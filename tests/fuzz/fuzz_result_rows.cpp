// libFuzzer target: arbitrary bytes as the stored result of a query row (res_markup), taken as they are (the
// stored form: a compressed binary result) and compressed first (so that the fuzzer reaches the binary reader
// with what it writes), turned into the lines of the result view by the row-building thread's conversion and
// then into the tree data the paged model shows. Every crash, leak or read outside the input is a finding, and
// so is a line that does not point to its result or a displayed tool group beyond the lines.
#include "FuzzInput.h"

#include "resultmodels/ResultRowMakerThread.h"
#include "resultmodels/ResultTreeData.h"
#include "serialization/factory/SerializerFactory.h"

#include <QByteArray>
#include <QSqlField>
#include <QSqlRecord>
#include <QVariant>

#include <cstddef>
#include <cstdint>
#include <cstdlib>

namespace {

// The columns of a row of the row query, as a results database gives them.
QSqlRecord resultRowsRecord()
{
    const struct {
        const char* name;
        QVariant value;
    } columns[] = {
        {"res_tuID", 1},
        {"res_date", QStringLiteral("2026-03-01T08:00:00Z")},
        {"res_GUIDFirstPart", QStringLiteral("1234")},
        {"res_GUIDSecondPart", QStringLiteral("5678")},
        {"res_resNum", 17},
        {"tUnint_name", QStringLiteral("Unit")},
        {"ctrl_factory", QStringLiteral("Factory")},
        {"ctrl_assemblyLine", QStringLiteral("Line")},
        {"ctrl_workingArea", QStringLiteral("Area")},
        {"ctrl_name", QStringLiteral("Controller")},
        {"ctrl_IP", QStringLiteral("127.0.0.1")},
        {"ctrl_MAC", QStringLiteral("00:11:22:33:44:55")},
        {"ctrl_serial", QStringLiteral("SN")},
        {"ctrl_type", 50},
        {"ctrl_softVers", QStringLiteral("2.4")},
        {"ctrl_isWorkgroup", 0},
        {"ctrl_uniqueIdentifier", 1},
    };
    QSqlRecord record;
    for (const auto& column : columns) {
        QSqlField field(QString::fromLatin1(column.name), column.value.type());
        field.setValue(column.value);
        record.append(field);
    }
    return record;
}

void resultRowsExercise(ResultRowMakerThread& maker, const QByteArray& stored, const QSqlRecord& record)
{
    if (!maker.convertStoredResult(stored, record))
        return;
    ControllerDataStruct controller;
    const ResultTreeData tree(&controller, maker.commonData(), maker.rows());
    if (tree.toolRows().size() != maker.rows().size())
        std::abort();
    for (const ResultToolRow& row : tree.toolRows())
        if (row.psCommonResultPart != &tree.commonResultData())
            std::abort();
    if (tree.displayedToolCount() > tree.toolGroups().size())
        std::abort();
    const ResultTreeData copy(tree);
    for (const ResultToolRow& row : copy.toolRows())
        if (row.psCommonResultPart != &copy.commonResultData())
            std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (!FuzzInput::accepted(size))
        return 0;
    static SerializerFactory factory;
    static ResultRowMakerThread* maker = [] {
        ResultRowMakerThread* thread = new ResultRowMakerThread(-1, nullptr, QList<QVariant>());
        // Every kind is converted, the batch decrements too.
        thread->setDeveloperMode(true);
        return thread;
    }();
    static const QSqlRecord record = resultRowsRecord();
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<int>(size));
    resultRowsExercise(*maker, bytes, record);
    resultRowsExercise(*maker, qCompress(bytes), record);
    return 0;
}

// libFuzzer target: feeds arbitrary bytes to the result tree of the result windows as a result's stored bytes,
// once as they are (the binary form a caller uncompressed) and once as the compressed column holds them
// (uncompressed with the stored form's bounds first); whatever the tree builds must be walkable through the
// model: every index valid with its parent, at most three levels, every recorded result shown, and a removal
// by key leaves the others in place. No results database is open: the look-ups find nothing. Built with clang
// and -fsanitize=fuzzer,address; every crash, leak or read outside the input is a finding.
// Seeds (corpus_result_tree/): a tightening of four spindles and twelve steps, a full tightening, a loosening
// of three spindles, a batch increment and a batch decrement, each as the binary form (.bin) and as the stored
// compressed form (.stored).
#include "FuzzInput.h"

#include "database/StoredForms.h"
#include "resultmodels/ResultDataStruct.h"
#include "resultmodels/ResultsTreeModel.h"
#include "serialization/ISerializerFactory.h"
#include "serialization/factory/SerializerFactory.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QModelIndex>

#include <cstddef>
#include <cstdint>
#include <cstdlib>

namespace {

void fuzzResultTreeSetUp()
{
    static int argc = 1;
    static char name[] = "fuzz_result_tree";
    static char* argv[] = {name, nullptr};
    static QCoreApplication application(argc, argv);
    if (ISerializerFactory::GetInstance() == nullptr) {
        static SerializerFactory serializers;
        (void)serializers;
    }
}

// Walks what the model shows below parent: a result, its steps or tools folder or spindles, their spindles.
void fuzzResultTreeWalk(const ResultsTreeModel& model, const QModelIndex& parent, int depth)
{
    const int rows = model.rowCount(parent);
    if (rows > 0 && depth >= 3)
        std::abort();
    const int columns = model.columnCount(parent);
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column) {
            const QModelIndex index = model.index(row, column, parent);
            if (!index.isValid() || model.parent(index) != parent || model.getItem(index) == nullptr)
                std::abort();
            // The roles that need no drawing: icons are left to the windows.
            for (int role : {int(Qt::DisplayRole), int(Qt::ToolTipRole), int(Qt::ForegroundRole),
                             int(Qt::CheckStateRole), int(Qt::UserRole)})
                (void)model.data(index, role);
        }
        fuzzResultTreeWalk(model, model.index(row, 0, parent), depth + 1);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (!FuzzInput::accepted(size))
        return 0;
    fuzzResultTreeSetUp();
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<int>(size));
    const ResultDataStruct row;
    ResultsTreeModel model;
    const bool raw = model.addResult(bytes, QStringLiteral("raw"), row);
    const QByteArray stored = uncompressBounded(bytes, static_cast<quint32>(FuzzInput::kMaxBytes));
    const bool uncompressed = !stored.isEmpty() && model.addResult(stored, QStringLiteral("stored"), row);
    const int added = (raw ? 1 : 0) + (uncompressed ? 1 : 0);
    if (model.rowCount() != added || model.resultRows().size() != added)
        std::abort();
    fuzzResultTreeWalk(model, QModelIndex(), 0);
    if (raw) {
        if (!model.removeResult(QStringLiteral("raw")) || model.rowCount() != added - 1)
            std::abort();
        if (uncompressed && model.resultRows().value(QStringLiteral("stored"), -1) != 0)
            std::abort();
        fuzzResultTreeWalk(model, QModelIndex(), 0);
    }
    return 0;
}

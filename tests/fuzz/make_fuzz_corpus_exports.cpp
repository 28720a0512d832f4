// The seeds of the controller export targets (see make_fuzz_corpus.cpp): Markup values in each stored form of
// an export, and zip files: a valid export of two small databases and archives with hostile entries.
#include "../libKelvo3core/results/ResultsTestSupport.h"
#include "CorpusWriter.h"

#include "results/Result.h"

#include <quazip.h>
#include <quazipfile.h>
#include <quazipnewinfo.h>

#include <QByteArray>
#include <QFile>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <string>

namespace {

// The length comes from the array and not from a terminator, so the zero bytes in binary and
// compressed seeds reach the file.
void writeBytes(const std::string& name, const std::string& file, const QByteArray& bytes)
{
    corpus::writeFile(name, file, bytes.constData(), static_cast<std::size_t>(bytes.size()));
}

// A small export database with an identity and one table of the given name.
QByteArray exportDatabase(const QString& folder, const QString& file, const QString& table, const QByteArray& markup)
{
    // The file name serves three ends: it is the database's path below the folder, the name of the
    // connection, and the key by which that connection is removed again. Two databases alive at
    // once need different names.
    const QString path = folder + QLatin1Char('/') + file;
    {
        // The inner block ends the query and the database handle before removeDatabase is called.
        // Qt wants no handle of a connection left when it is removed, and the file is read back
        // only after that.
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), file);
        db.setDatabaseName(path);
        db.open();
        QSqlQuery query(db);
        query.exec(QStringLiteral("CREATE TABLE Identity (CtrlName TEXT, CtrlType TEXT, MacAddress TEXT, "
                                  "SerialNumber TEXT, Version TEXT)"));
        query.exec(QStringLiteral("INSERT INTO Identity VALUES ('Press', 'orvik', 'AA:BB:CC:DD:EE:FF', 'SN', '1.0')"));
        // SQL takes no placeholder for a table name, so the name is put into the text. The markup
        // is bound instead, which keeps its zero bytes and quotes intact in the BLOB.
        query.exec(QStringLiteral("CREATE TABLE %1 (id INTEGER PRIMARY KEY, Markup BLOB)").arg(table));
        query.prepare(QStringLiteral("INSERT INTO %1 (Markup) VALUES (?)").arg(table));
        query.bindValue(0, markup);
        query.exec();
    }
    QSqlDatabase::removeDatabase(file);
    QFile in(path);
    in.open(QIODevice::ReadOnly);
    return in.readAll();
}

// One file of an archive. With link set the entry is a symbolic link, and data holds the path it
// points to instead of file contents.
struct Entry {
    QString name;
    QByteArray data;
    bool link;
};

QByteArray zipOf(const QString& folder, const QList<Entry>& entries)
{
    const QString path = folder + QStringLiteral("/seed.zip");
    // Every archive of a folder is built at the same path, so the one of the previous call is
    // removed first.
    QFile::remove(path);
    {
        QuaZip zip(path);
        zip.open(QuaZip::mdCreate);
        for (const Entry& entry : entries) {
            QuaZipNewInfo info(entry.name);
            // A zip entry keeps its Unix mode in the upper 16 bits of the external attributes:
            // octal 0120000 is the type of a symbolic link and 0777 its permissions.
            if (entry.link)
                info.externalAttr = (0120777u << 16);
            QuaZipFile file(&zip);
            file.open(QIODevice::WriteOnly, info);
            file.write(entry.data);
            file.close();
        }
        // Closing writes the central directory, without which the bytes read back below would be
        // no complete archive.
        zip.close();
    }
    QFile in(path);
    in.open(QIODevice::ReadOnly);
    return in.readAll();
}

} // namespace

void exportCorpus()
{
    Result result;
    resultstest::fillResult(result);
    std::string binary;
    std::string markup;
    corpus::written(result, SERIALIZATION_BINARY_LITTLEENDIAN, binary);
    corpus::written(result, SERIALIZATION_MARKUP, markup);
    const QByteArray binaryBytes(binary.data(), static_cast<int>(binary.size()));
    const QByteArray markupBytes(markup.data(), static_cast<int>(markup.size()));
    // qCompress puts the uncompressed length, four bytes with the highest first, before the zlib
    // data. The marked form therefore reads as four 0xFF bytes, that length, then the data. The
    // results database below stores these same bytes.
    const QByteArray marked = QByteArray(4, '\xFF') + qCompress(binaryBytes, 9);
    writeBytes("export_markup", "marked_binary", marked);
    writeBytes("export_markup", "compressed_markup", qCompress(markupBytes, 9));
    writeBytes("export_markup", "plain_markup", markupBytes);
    // The explicit size matters: as a plain C string the value would end at its first zero byte
    // and be empty.
    writeBytes("export_markup", "limit_three_bytes", QByteArray("\x00\x10\x00", 3));
    // After the four marker bytes the length field claims 0x7FFFFFFF, or 2147483647 bytes, while
    // only eight zero bytes follow.
    writeBytes("export_markup", "marked_huge_claim", QByteArray::fromHex("FFFFFFFF7FFFFFFF0000000000000000"));

    QTemporaryDir folder;
    const QByteArray params = exportDatabase(folder.path(), QStringLiteral("Kelvo3params.db"),
                                             QStringLiteral("PSet_TU1"), qCompress(QByteArrayLiteral("pset"), 9));
    const QByteArray results = exportDatabase(folder.path(), QStringLiteral("Kelvo3results.db"),
                                              QStringLiteral("TightResults_TU1"), marked);
    writeBytes("export_archive", "valid",
               zipOf(folder.path(), {{QStringLiteral("Kelvo3params.db"), params, false},
                                     {QStringLiteral("Kelvo3results.db"), results, false}}));
    writeBytes("export_archive", "dot_dot",
               zipOf(folder.path(), {{QStringLiteral("../Kelvo3params.db"), params, false},
                                     {QStringLiteral("Kelvo3results.db"), results, false},
                                     {QStringLiteral("/tmp/absolute.db"), results, false}}));
    writeBytes("export_archive", "link",
               zipOf(folder.path(), {{QStringLiteral("Kelvo3params.db"), QByteArrayLiteral("/etc/passwd"), true},
                                     {QStringLiteral("Kelvo3results.db"), results, false}}));
}

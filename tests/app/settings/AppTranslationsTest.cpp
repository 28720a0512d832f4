// Every message key of the analyzer's sources has its English text, in the translation context it is looked up
// in, and the compiled English translation holds every text of its source. The sources are read when the test
// runs, so a key added anywhere in app/ is checked without a change here.
#include <QDirIterator>
#include <QFile>
#include <QMap>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QTranslator>
#include <QXmlStreamReader>

#include <gtest/gtest.h>

namespace {

// The English texts of the translation source: context -> key -> text, and the contexts named more than once.
struct TranslationSource {
    QMap<QString, QMap<QString, QString>> texts;
    QStringList repeatedContexts;
    QString error;

    bool hasKeyAnywhere(const QString& key) const
    {
        for (auto context = texts.cbegin(); context != texts.cend(); ++context)
            if (!context->value(key).isEmpty())
                return true;
        return false;
    }
};

TranslationSource readSource(const QString& path)
{
    TranslationSource source;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        source.error = path + QStringLiteral(" cannot be read");
        return source;
    }
    QXmlStreamReader xml(&file);
    QSet<QString> seen;
    QString context;
    QString key;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == QLatin1String("name")) {
            context = xml.readElementText();
            if (seen.contains(context))
                source.repeatedContexts << context;
            seen.insert(context);
        } else if (xml.name() == QLatin1String("source")) {
            key = xml.readElementText();
        } else if (xml.name() == QLatin1String("translation")) {
            const bool unfinished = xml.attributes().value(QLatin1String("type")) == QLatin1String("unfinished");
            // A text with plural forms: its first form is the one a lookup without a count gives.
            QString text;
            bool firstForm = true;
            while (!xml.atEnd()) {
                xml.readNext();
                if (xml.isEndElement() && xml.name() == QLatin1String("translation"))
                    break;
                if (xml.isCharacters() && firstForm)
                    text += xml.text();
                if (xml.isEndElement() && xml.name() == QLatin1String("numerusform"))
                    firstForm = false;
            }
            if (!unfinished && !source.texts[context].contains(key))
                source.texts[context].insert(key, text);
        }
    }
    if (xml.hasError())
        source.error = path + QStringLiteral(": ") + xml.errorString();
    return source;
}

// A message key of the sources and the contexts the program may look it up in (empty: any context, when the
// text goes through a lookup whose context the source does not name).
struct KeyUse {
    QString file;
    int line;
    QString key;
    QStringList contexts;
};

int lineOf(const QString& text, int position)
{
    return text.leftRef(position).count(QLatin1Char('\n')) + 1;
}

// The class whose member function holds the position: in a source file the last definition "Class::member(" at
// the start of a line, in a header the last class declared before it.
QString enclosingClass(const QString& text, int position, bool header)
{
    static const QRegularExpression definition(QStringLiteral("^[^\\s#/][^\\n;]*?\\b(\\w+)::~?\\w+\\s*\\("),
                                               QRegularExpression::MultilineOption);
    static const QRegularExpression declaration(QStringLiteral("\\b(?:class|struct)\\s+(\\w+)\\s*(?::[^;{]*)?\\{"));
    const QRegularExpression& pattern = header ? declaration : definition;
    QString found;
    auto matches = pattern.globalMatch(text);
    while (matches.hasNext()) {
        const QRegularExpressionMatch match = matches.next();
        if (match.capturedStart() > position)
            break;
        found = match.captured(1);
    }
    return found;
}

QList<KeyUse> keyUses(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QString text = QString::fromUtf8(file.readAll());
    const bool header = path.endsWith(QLatin1String(".h"));

    // Lookups of a key held in a variable (file-local helpers, tables walked by a loop), e.g.
    // QString tr(const char* key) { return QCoreApplication::translate("MainWindow", key); } or tr(headers[c]):
    // the keys the file writes elsewhere may go through them, in their contexts.
    static const QRegularExpression namedLookup(
        QStringLiteral("translate\\(\\s*\"([^\"]+)\"\\s*,\\s*[A-Za-z_][\\w.\\->]*(?:\\[[^\\]]*\\])?\\s*[,)]"));
    static const QRegularExpression objectLookup(
        QStringLiteral("QObject::tr\\(\\s*[A-Za-z_][\\w.\\->]*(?:\\[[^\\]]*\\])?\\s*[,)]"));
    static const QRegularExpression memberLookup(
        QStringLiteral("(?<![\\w:.>])tr\\(\\s*[A-Za-z_][\\w.\\->]*(?:\\[[^\\]]*\\])?\\s*[,)]"));
    static const QRegularExpression localTr(QStringLiteral("\\bQString\\s+tr\\s*\\(\\s*const\\s+char\\s*\\*"));
    const bool trIsLocal = text.contains(localTr);
    QStringList helperContexts;
    auto addContext = [&helperContexts](const QString& context) {
        if (!context.isEmpty() && !helperContexts.contains(context))
            helperContexts << context;
    };
    for (auto matches = namedLookup.globalMatch(text); matches.hasNext();)
        addContext(matches.next().captured(1));
    if (text.contains(objectLookup))
        addContext(QStringLiteral("QObject"));
    if (!trIsLocal)
        for (auto matches = memberLookup.globalMatch(text); matches.hasNext();)
            addContext(enclosingClass(text, matches.next().capturedStart(), header));

    static const QRegularExpression key(QStringLiteral("\"(DCT_[A-Za-z0-9_]+)\""));
    static const QRegularExpression explicitContext(
        QStringLiteral("(?:translate|QT_TRANSLATE_NOOP)\\(\\s*\"([^\"]+)\"\\s*,\\s*$"));
    static const QRegularExpression objectTr(QStringLiteral("QObject::tr\\(\\s*$"));
    static const QRegularExpression memberTr(QStringLiteral("(?<![\\w:.>])tr\\(\\s*$"));
    QList<KeyUse> uses;
    for (auto matches = key.globalMatch(text); matches.hasNext();) {
        const QRegularExpressionMatch match = matches.next();
        const QString before = text.mid(qMax(0, match.capturedStart() - 120), qMin(120, match.capturedStart()));
        KeyUse use{path, lineOf(text, match.capturedStart()), match.captured(1), {}};
        const QRegularExpressionMatch named = explicitContext.match(before);
        if (named.hasMatch())
            use.contexts << named.captured(1);
        else if (objectTr.match(before).hasMatch())
            use.contexts << QStringLiteral("QObject");
        else if (memberTr.match(before).hasMatch() && !trIsLocal)
            use.contexts << enclosingClass(text, match.capturedStart(), header);
        else
            use.contexts = helperContexts;
        use.contexts.removeAll(QString());
        uses << use;
    }
    return uses;
}

QList<KeyUse> allKeyUses()
{
    QList<KeyUse> uses;
    QDirIterator files(QStringLiteral(KELVO_APP_SOURCE_DIR), {QStringLiteral("*.cpp"), QStringLiteral("*.h")},
                       QDir::Files, QDirIterator::Subdirectories);
    while (files.hasNext())
        uses << keyUses(files.next());
    return uses;
}

class AppTranslationsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        source = readSource(QStringLiteral(KELVO_APP_TS));
        ASSERT_TRUE(source.error.isEmpty()) << source.error.toStdString();
    }
    TranslationSource source;
};

TEST_F(AppTranslationsTest, EveryKeyOfTheSourcesHasAnEnglishTextInItsContext)
{
    const QList<KeyUse> uses = allKeyUses();
    // The walk sees the keys of the whole program, not a few files.
    ASSERT_GT(uses.size(), 300);
    QStringList missing;
    for (const KeyUse& use : uses) {
        bool found = false;
        if (use.contexts.isEmpty())
            found = source.hasKeyAnywhere(use.key);
        for (const QString& context : use.contexts)
            found = found || !source.texts.value(context).value(use.key).isEmpty();
        if (!found)
            missing << QStringLiteral("%1:%2: %3 in %4")
                           .arg(QString(use.file).remove(QStringLiteral(KELVO_APP_SOURCE_DIR "/")))
                           .arg(use.line)
                           .arg(use.key, use.contexts.isEmpty() ? QStringLiteral("any context")
                                                                : use.contexts.join(QStringLiteral(" or ")));
    }
    EXPECT_TRUE(missing.isEmpty()) << missing.size() << " key(s) without an English text:\n"
                                   << missing.join(QLatin1Char('\n')).toStdString();
}

TEST_F(AppTranslationsTest, EachContextIsWrittenOnceAndTheCompiledFileHoldsEveryText)
{
    EXPECT_TRUE(source.repeatedContexts.isEmpty())
        << "contexts written more than once: " << source.repeatedContexts.join(QStringLiteral(", ")).toStdString();
    QTranslator compiled;
    ASSERT_TRUE(compiled.load(QStringLiteral(KELVO_APP_QM)));
    QStringList lost;
    for (auto context = source.texts.cbegin(); context != source.texts.cend(); ++context)
        for (auto text = context->cbegin(); text != context->cend(); ++text)
            if (!text->isEmpty()
                && compiled.translate(context.key().toUtf8().constData(), text.key().toUtf8().constData()) != *text)
                lost << context.key() + QStringLiteral("/") + text.key();
    EXPECT_TRUE(lost.isEmpty()) << "texts the compiled translation does not give:\n"
                                << lost.join(QLatin1Char('\n')).toStdString();
}

// The status words of the result exports (context QObject) are those the result views' status filter shows.
TEST_F(AppTranslationsTest, ExportedStatusesReadAsOnTheScreen)
{
    const QMap<QString, QString>& exported = source.texts.value(QStringLiteral("QObject"));
    const QMap<QString, QString>& screen = source.texts.value(QStringLiteral("FilterResultsStatusMenu"));
    EXPECT_EQ(exported.value(QStringLiteral("DCT_MOT_NOT_OK")),
              screen.value(QStringLiteral("DCT_MOT_TIGHTENING_NOT_OK")));
    EXPECT_EQ(exported.value(QStringLiteral("DCT_MOT_OK")), screen.value(QStringLiteral("DCT_MOT_TIGHTENING_OK")));
    EXPECT_EQ(exported.value(QStringLiteral("DCT_MOT_NOT_OK")), QStringLiteral("Not OK"));
}

TEST(AppTranslationKeys, AreFoundInTheirLookupContexts)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    QFile file(folder.path() + QStringLiteral("/Sample.cpp"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(
        "namespace {\nQString text(const char* key) { return QCoreApplication::translate(\"Helper\", key); }\n}\n"
        "void Panel::show()\n{\n    label->setText(tr(\"DCT_A\"));\n"
        "    box->setText(QCoreApplication::translate(\"Box\", \"DCT_B\"));\n"
        "    other->setText(QObject::tr(\"DCT_C\"));\n    last->setText(text(\"DCT_D\"));\n}\n");
    file.close();
    const QList<KeyUse> uses = keyUses(file.fileName());
    ASSERT_EQ(uses.size(), 4);
    const QStringList expected[] = {{"Panel"}, {"Box"}, {"QObject"}, {"Helper"}};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(uses[i].key, QStringLiteral("DCT_%1").arg(QChar('A' + i)));
        EXPECT_EQ(uses[i].contexts, expected[i]) << uses[i].key.toStdString();
    }
}

} // namespace

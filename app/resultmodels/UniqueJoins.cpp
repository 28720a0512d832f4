// UniqueJoins: a FROM whose joins SQLite's keys make one row of one table each.
#include "resultmodels/UniqueJoins.h"

#include <QHash>
#include <QList>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QStringList>
#include <QVariant>

#include <vector>

namespace {

// A piece of a statement outside parentheses: a word (a name, possibly with its table, or a key word), a part in
// parentheses, or anything else (a quoted text or name, a number, an operator, a comma).
struct UniqueJoinsToken {
    bool word = false;
    QString text;
};

bool uniqueJoinsIsWord(const UniqueJoinsToken& token, const char* word)
{
    return token.word && token.text.compare(QLatin1String(word), Qt::CaseInsensitive) == 0;
}

bool uniqueJoinsIsAnyWord(const UniqueJoinsToken& token, std::initializer_list<const char*> words)
{
    for (const char* word : words)
        if (uniqueJoinsIsWord(token, word))
            return true;
    return false;
}

// Where the quoted part that starts at i ends (its closing quote); -1 where it does not.
int uniqueJoinsQuoteEnd(const QString& text, int i)
{
    const QChar open = text.at(i);
    const QChar close = open == QLatin1Char('[') ? QLatin1Char(']') : open;
    const int end = text.indexOf(close, i + 1);
    return end;
}

// The statement's pieces outside parentheses; false where a quote or a parenthesis is not closed.
bool uniqueJoinsTokens(const QString& text, QList<UniqueJoinsToken>& tokens)
{
    static const QString quotes = QStringLiteral("'\"`[");
    static const QString operators = QStringLiteral("=<>!|&+-*/%~");
    for (int i = 0; i < text.size();) {
        const QChar c = text.at(i);
        int end = i + 1;
        bool word = false;
        if (c.isSpace()) {
            ++i;
            continue;
        }
        if (c == QLatin1Char('(')) {
            int depth = 0;
            for (end = i; end < text.size(); ++end) {
                const QChar d = text.at(end);
                if (quotes.contains(d)) {
                    end = uniqueJoinsQuoteEnd(text, end);
                    if (end < 0)
                        return false;
                } else if (d == QLatin1Char('(')) {
                    ++depth;
                } else if (d == QLatin1Char(')') && --depth == 0) {
                    break;
                }
            }
            if (end >= text.size())
                return false;
            ++end;
        } else if (quotes.contains(c)) {
            end = uniqueJoinsQuoteEnd(text, i);
            if (end < 0)
                return false;
            ++end;
        } else if (c.isLetterOrNumber() || c == QLatin1Char('_')) {
            word = !c.isDigit();
            while (end < text.size()
                   && (text.at(end).isLetterOrNumber() || text.at(end) == QLatin1Char('_')
                       || text.at(end) == QLatin1Char('.') || text.at(end) == QLatin1Char('$')))
                ++end;
        } else if (operators.contains(c)) {
            while (end < text.size() && operators.contains(text.at(end)))
                ++end;
        }
        tokens << UniqueJoinsToken{word, text.mid(i, end - i)};
        i = end;
    }
    return true;
}

// SQLite's affinity of a declared type.
enum UniqueJoinsAffinity { AFFINITY_BLOB, AFFINITY_TEXT, AFFINITY_NUMERIC };

UniqueJoinsAffinity uniqueJoinsAffinity(const QString& declared)
{
    const QString type = declared.toUpper();
    if (type.contains(QLatin1String("INT")))
        return AFFINITY_NUMERIC;
    if (type.contains(QLatin1String("CHAR")) || type.contains(QLatin1String("CLOB"))
        || type.contains(QLatin1String("TEXT")))
        return AFFINITY_TEXT;
    if (type.isEmpty() || type.contains(QLatin1String("BLOB")))
        return AFFINITY_BLOB;
    return AFFINITY_NUMERIC;
}

// A table of the FROM as the file holds it: its columns (lower case) with their affinity, its unique keys, and the
// name the statement gives it (empty for a part in parentheses without one).
struct UniqueJoinsSource {
    QString table;
    QString name;
    QHash<QString, UniqueJoinsAffinity> columns;
    std::vector<QStringList> keys;
    // No collation of its own in its definition: its columns compare as its indexes do (BINARY).
    bool plainCollation = false;
};

QString uniqueJoinsQuoted(const QString& name)
{
    return QLatin1Char('"') + QString(name).replace(QLatin1Char('"'), QStringLiteral("\"\"")) + QLatin1Char('"');
}

// Reads the table's columns and keys from the file; false where it is not a table there or a read fails. A table
// whose definition names a collation has no key here: its columns may compare otherwise than its indexes.
bool uniqueJoinsRead(const QSqlDatabase& database, UniqueJoinsSource& source)
{
    QSqlQuery query(database);
    query.setForwardOnly(true);
    const QString table = uniqueJoinsQuoted(source.table);
    // The table the name finds: a temporary one before the file's (the list gives the file's first).
    if (!query.exec(QStringLiteral("PRAGMA table_list(%1)").arg(table)))
        return false;
    QString found;
    QString type;
    bool rowIds = false;
    while (query.next() && found != QLatin1String("temp")) {
        if (!found.isEmpty() && query.value(0).toString() != QLatin1String("temp"))
            continue;
        found = query.value(0).toString();
        type = query.value(2).toString();
        rowIds = query.value(4).toInt() == 0;
    }
    query.finish();
    if (found.isEmpty() || type != QLatin1String("table"))
        return false;
    const QString schema = uniqueJoinsQuoted(found);
    if (!query.exec(QStringLiteral("SELECT sql FROM %1.sqlite_master WHERE type='table' AND name=%2 COLLATE NOCASE")
                        .arg(schema, QLatin1Char('\'')
                                         + QString(source.table).replace(QLatin1Char('\''), QStringLiteral("''"))
                                         + QLatin1Char('\'')))
        || !query.next())
        return false;
    source.plainCollation = !query.value(0).toString().contains(QLatin1String("COLLATE"), Qt::CaseInsensitive);
    query.finish();
    if (!query.exec(QStringLiteral("PRAGMA %1.table_info(%2)").arg(schema, table)))
        return false;
    QStringList primary;
    QString primaryType;
    while (query.next()) {
        const QString column = query.value(1).toString().toLower();
        source.columns.insert(column, uniqueJoinsAffinity(query.value(2).toString()));
        if (query.value(5).toInt() > 0) {
            primary << column;
            primaryType = query.value(2).toString();
        }
    }
    if (source.columns.isEmpty())
        return false;
    // The row id, where no column takes one of its names.
    bool ownRowId = rowIds;
    for (const char* name : {"rowid", "_rowid_", "oid"})
        ownRowId = ownRowId && !source.columns.contains(QLatin1String(name));
    if (ownRowId) {
        source.columns.insert(QStringLiteral("rowid"), AFFINITY_NUMERIC);
        source.keys.push_back(QStringList{QStringLiteral("rowid")});
    }
    if (!source.plainCollation)
        return true;
    // A single INTEGER PRIMARY KEY is the row id (or, declared so, has an index of its own): unique either way.
    if (primary.size() == 1 && primaryType.compare(QLatin1String("INTEGER"), Qt::CaseInsensitive) == 0)
        source.keys.push_back(primary);
    query.finish();
    if (!query.exec(QStringLiteral("PRAGMA %1.index_list(%2)").arg(schema, table)))
        return false;
    QStringList indexes;
    while (query.next())
        if (query.value(2).toInt() == 1 && query.value(4).toInt() == 0)
            indexes << query.value(1).toString();
    query.finish();
    for (const QString& index : indexes) {
        if (!query.exec(QStringLiteral("PRAGMA %1.index_xinfo(%2)").arg(schema, uniqueJoinsQuoted(index))))
            return false;
        QStringList key;
        bool plain = true;
        while (query.next()) {
            if (query.value(5).toInt() != 1)
                continue;
            const int column = query.value(1).toInt();
            plain = plain && column >= -1
                    && query.value(4).toString().compare(QLatin1String("BINARY"), Qt::CaseInsensitive) == 0;
            key << (column == -1 ? QStringLiteral("rowid") : query.value(2).toString().toLower());
        }
        query.finish();
        if (plain && !key.isEmpty())
            source.keys.push_back(key);
    }
    return true;
}

// The table of a part in parentheses that holds only rows of one table, "(SELECT * FROM T WHERE ...)"; empty else.
QString uniqueJoinsFilteredTable(const QString& part)
{
    QList<UniqueJoinsToken> tokens;
    if (!uniqueJoinsTokens(part.mid(1, part.size() - 2), tokens) || tokens.size() < 4
        || !uniqueJoinsIsWord(tokens.at(0), "SELECT") || tokens.at(1).text != QLatin1String("*")
        || !uniqueJoinsIsWord(tokens.at(2), "FROM") || !tokens.at(3).word
        || tokens.at(3).text.contains(QLatin1Char('.'))
        || (tokens.size() > 4 && !uniqueJoinsIsWord(tokens.at(4), "WHERE")))
        return QString();
    for (const UniqueJoinsToken& token : tokens)
        if (token.text == QLatin1String(",")
            || uniqueJoinsIsAnyWord(token, {"GROUP", "HAVING", "WINDOW", "UNION", "INTERSECT", "EXCEPT", "JOIN"}))
            return QString();
    return tokens.at(3).text;
}

// A column named in a join's term: its table's place among the sources and its name; place -1 where the name is not
// one column of one source.
struct UniqueJoinsColumn {
    int source = -1;
    QString name;
};

UniqueJoinsColumn uniqueJoinsResolve(const std::vector<UniqueJoinsSource>& sources, const QString& text)
{
    UniqueJoinsColumn found;
    QStringList parts = text.toLower().split(QLatin1Char('.'));
    if (parts.size() > 2 || parts.last().isEmpty())
        return found;
    // The row id by its other names.
    if (parts.last() == QLatin1String("_rowid_") || parts.last() == QLatin1String("oid"))
        parts.last() = QStringLiteral("rowid");
    for (int i = 0; i < static_cast<int>(sources.size()); ++i) {
        const UniqueJoinsSource& source = sources.at(i);
        if ((parts.size() == 2 && source.name.compare(parts.first(), Qt::CaseInsensitive) != 0)
            || !source.columns.contains(parts.last()))
            continue;
        if (found.source >= 0)
            return UniqueJoinsColumn();
        found.source = i;
        found.name = parts.last();
    }
    return found;
}

} // namespace

bool UniqueJoins::oneRowEach(const QSqlDatabase& database, const QString& from, const QString& table)
{
    QList<UniqueJoinsToken> tokens;
    if (!uniqueJoinsTokens(from, tokens) || tokens.size() < 2 || !uniqueJoinsIsWord(tokens.first(), "FROM"))
        return false;
    static const std::initializer_list<const char*> joins{"JOIN",    "CROSS", "INNER", "LEFT",  "RIGHT", "FULL",
                                                          "NATURAL", "OUTER", "ON",    "USING", ","};
    std::vector<UniqueJoinsSource> sources;
    QList<QList<UniqueJoinsToken>> terms;
    int i = 1;
    while (i < tokens.size()) {
        // Between two tables: JOIN, INNER JOIN or CROSS JOIN.
        if (!sources.empty()) {
            if (uniqueJoinsIsAnyWord(tokens.at(i), {"CROSS", "INNER"}))
                ++i;
            if (i >= tokens.size() || !uniqueJoinsIsWord(tokens.at(i), "JOIN"))
                return false;
            ++i;
        }
        if (i >= tokens.size())
            return false;
        UniqueJoinsSource source;
        const UniqueJoinsToken& named = tokens.at(i++);
        if (named.word && !named.text.contains(QLatin1Char('.')) && !uniqueJoinsIsAnyWord(named, joins)) {
            source.table = named.text;
            source.name = named.text;
        } else if (!named.word && named.text.startsWith(QLatin1Char('('))) {
            source.table = uniqueJoinsFilteredTable(named.text);
        }
        if (source.table.isEmpty())
            return false;
        if (i + 1 < tokens.size() && uniqueJoinsIsWord(tokens.at(i), "AS"))
            ++i;
        if (i < tokens.size() && tokens.at(i).word && !tokens.at(i).text.contains(QLatin1Char('.'))
            && !uniqueJoinsIsAnyWord(tokens.at(i), joins)
            && !uniqueJoinsIsAnyWord(tokens.at(i), {"INDEXED", "NOT", "AS"}))
            source.name = tokens.at(i++).text;
        if (i + 1 < tokens.size() && uniqueJoinsIsWord(tokens.at(i), "NOT")
            && uniqueJoinsIsWord(tokens.at(i + 1), "INDEXED")) {
            i += 2;
        } else if (i + 2 < tokens.size() && uniqueJoinsIsWord(tokens.at(i), "INDEXED")
                   && uniqueJoinsIsWord(tokens.at(i + 1), "BY")) {
            i += 3;
        }
        if (!uniqueJoinsRead(database, source))
            return false;
        sources.push_back(source);
        if (i < tokens.size() && uniqueJoinsIsWord(tokens.at(i), "ON")) {
            QList<UniqueJoinsToken> on;
            for (++i; i < tokens.size() && !uniqueJoinsIsAnyWord(tokens.at(i), joins); ++i)
                on << tokens.at(i);
            terms << on;
        }
    }
    // The pairs of columns the joins' terms make equal; a join's terms under OR, CASE or BETWEEN (whose AND is not
    // the terms') give none.
    QList<QPair<UniqueJoinsColumn, UniqueJoinsColumn>> equal;
    for (const QList<UniqueJoinsToken>& on : terms) {
        bool plain = true;
        for (const UniqueJoinsToken& token : on)
            plain = plain && !uniqueJoinsIsAnyWord(token, {"OR", "CASE", "BETWEEN"});
        if (!plain)
            continue;
        QList<UniqueJoinsToken> term;
        for (int t = 0; t <= on.size(); ++t) {
            if (t < on.size() && !uniqueJoinsIsWord(on.at(t), "AND")) {
                term << on.at(t);
                continue;
            }
            if (term.size() == 3 && term.at(0).word && term.at(2).word
                && (term.at(1).text == QLatin1String("=") || term.at(1).text == QLatin1String("=="))) {
                const UniqueJoinsColumn left = uniqueJoinsResolve(sources, term.at(0).text);
                const UniqueJoinsColumn right = uniqueJoinsResolve(sources, term.at(2).text);
                if (left.source >= 0 && right.source >= 0 && left.source != right.source)
                    equal << qMakePair(left, right);
            }
            term.clear();
        }
    }
    // From the table of the statement's rows on, each table whose key the tables known so far fix.
    std::vector<bool> once(sources.size(), false);
    bool found = false;
    for (size_t s = 0; s < sources.size(); ++s) {
        if (sources.at(s).table.compare(table, Qt::CaseInsensitive) == 0
            && sources.at(s).name.compare(table, Qt::CaseInsensitive) == 0) {
            if (found)
                return false;
            once[s] = found = true;
        }
    }
    // The key's values come unchanged into the comparison: SQLite converts a value of the other column only (a key of
    // numbers, or both of one affinity, or a text key against a column of none), and compares them as the key's index
    // (neither column has a collation of its own; the row id holds numbers only).
    const auto fixes = [&](const UniqueJoinsColumn& key, const UniqueJoinsColumn& other) {
        const UniqueJoinsAffinity keyAffinity = sources.at(key.source).columns.value(key.name);
        const UniqueJoinsAffinity otherAffinity = sources.at(other.source).columns.value(other.name);
        return once.at(other.source)
               && (key.name == QLatin1String("rowid")
                   || (sources.at(key.source).plainCollation && sources.at(other.source).plainCollation))
               && (keyAffinity == AFFINITY_NUMERIC || keyAffinity == otherAffinity
                   || (keyAffinity == AFFINITY_TEXT && otherAffinity == AFFINITY_BLOB));
    };
    for (bool more = found; more;) {
        more = false;
        for (size_t s = 0; s < sources.size(); ++s) {
            if (once.at(s))
                continue;
            for (const QStringList& key : sources.at(s).keys) {
                bool fixed = true;
                for (const QString& column : key) {
                    bool one = false;
                    for (const auto& pair : equal) {
                        const bool leftKey = pair.first.source == static_cast<int>(s) && pair.first.name == column;
                        const bool rightKey = pair.second.source == static_cast<int>(s) && pair.second.name == column;
                        one = one || (leftKey && fixes(pair.first, pair.second))
                              || (rightKey && fixes(pair.second, pair.first));
                    }
                    fixed = fixed && one;
                }
                if (fixed) {
                    once[s] = more = true;
                    break;
                }
            }
        }
    }
    for (const bool one : once)
        if (!one)
            return false;
    return found;
}

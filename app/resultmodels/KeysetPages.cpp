// KeysetPages: the page statements of a row statement, read on after the last row's order values.
#include "resultmodels/KeysetPages.h"

#include <QPair>
#include <QRegularExpression>
#include <QSqlRecord>

#include <algorithm>
#include <functional>

namespace {

const char* const kKeysetPagesOrder = " ORDER BY ";
const char* const kKeysetPagesBound = ":rowPageBound";

// The table whose column a term of the order names: by its table's name, or by the prefix of its columns.
QString keysetPagesTableOf(const QString& term)
{
    static const QList<QPair<QString, QString>> prefixes{
        {QStringLiteral("tools_"), QStringLiteral("Tools_table")},
        {QStringLiteral("res_"), QStringLiteral("Result_table")},
        {QStringLiteral("ctrl_"), QStringLiteral("Controllers_table")},
        {QStringLiteral("tUnint_"), QStringLiteral("TighteningUnits_table")},
        {QStringLiteral("curve_"), QStringLiteral("CurvesResults_table")}};
    for (const auto& prefix : prefixes)
        if (term.contains(prefix.second + QLatin1Char('.')) || term.contains(prefix.first))
            return prefix.second;
    return QString();
}

// The table that a statement's CROSS JOIN keeps the outer loop (the first of its FROM); none when the planner
// chooses the order of its tables.
QString keysetPagesOuterTable(const QString& body)
{
    static const QRegularExpression from(QStringLiteral("^.*? FROM (\\w+)(?: INDEXED BY \\w+)? CROSS JOIN "),
                                         QRegularExpression::DotMatchesEverythingOption);
    const QRegularExpressionMatch match = from.match(body);
    return match.hasMatch() ? match.captured(1) : QString();
}

// The words that part a statement's body outside its parentheses and quotes, each where it starts.
using KeysetPagesParts = QList<QPair<int, QString>>;

// Calls at with each space of a statement outside its parentheses and quotes (true: stop there); false where its
// parentheses or quotes do not close.
bool keysetPagesOuterSpaces(const QString& body, const std::function<bool(int)>& at)
{
    int depth = 0;
    QChar quote;
    for (int i = 0; i < body.size(); ++i) {
        const QChar c = body.at(i);
        if (!quote.isNull()) {
            if (c == quote)
                quote = QChar();
        } else if (c == QLatin1Char('\'') || c == QLatin1Char('"')) {
            quote = c;
        } else if (c == QLatin1Char('(')) {
            ++depth;
        } else if (c == QLatin1Char(')')) {
            --depth;
        } else if (depth == 0 && c == QLatin1Char(' ') && at(i)) {
            return true;
        }
    }
    return quote.isNull() && depth == 0;
}

KeysetPagesParts keysetPagesParts(const QString& body)
{
    static const QStringList separators{QStringLiteral(" WHERE "),    QStringLiteral(" AND "),
                                        QStringLiteral(" OR "),       QStringLiteral(" BETWEEN "),
                                        QStringLiteral(" GROUP BY "), QStringLiteral(" HAVING ")};
    KeysetPagesParts parts;
    const bool closed = keysetPagesOuterSpaces(body, [&](int i) {
        for (const QString& separator : separators)
            if (body.midRef(i, separator.size()).compare(separator, Qt::CaseInsensitive) == 0)
                parts.append({i, separator.trimmed().toUpper()});
        return false;
    });
    return closed ? parts : KeysetPagesParts();
}

// The parts of the body's WHERE (from the WHERE to its end or its GROUP BY), and where it ends.
KeysetPagesParts keysetPagesWhere(const QString& body, int& end)
{
    KeysetPagesParts where;
    end = body.size();
    for (const auto& part : keysetPagesParts(body)) {
        if (part.second == QLatin1String("GROUP BY") || part.second == QLatin1String("HAVING")) {
            end = part.first;
            break;
        }
        if (!where.isEmpty() || part.second == QLatin1String("WHERE"))
            where.append(part);
    }
    return where;
}

// The body with its WHERE in parentheses where an OR parts it: the pages' terms go with the whole of it.
QString keysetPagesBodyOfOwnWhere(const QString& body)
{
    int after = 0;
    const KeysetPagesParts where = keysetPagesWhere(body, after);
    if (std::none_of(where.begin(), where.end(),
                     [](const QPair<int, QString>& part) { return part.second == QLatin1String("OR"); }))
        return body;
    const int start = where.first().first + 7;
    return body.left(start) + QLatin1Char('(') + body.mid(start, after - start) + QLatin1Char(')') + body.mid(after);
}

// Where the body's WHERE bounds the first order term on the side the pages go ("<=" going down, ">=" going up),
// as one of its own terms (an AND of the whole WHERE): the start and length of that bound's value, which the
// pages narrow to the last row's value. None (start -1): a WHERE with an OR or a BETWEEN of its own, no such
// term, or a term whose comparison takes an affinity (a column: min() and max() of two values compare them
// without it, the term's comparison with it). Such a term is an expression (a function of a column).
QPair<int, int> keysetPagesWindowBound(const QString& body, const QString& term, bool ascending)
{
    static const QRegularExpression function(QStringLiteral("^(?!CAST\\b)\\w+\\("),
                                             QRegularExpression::CaseInsensitiveOption);
    int end = 0;
    const KeysetPagesParts where = keysetPagesWhere(body, end);
    if (!function.match(term).hasMatch() || where.isEmpty())
        return {-1, 0};
    for (int i = 1; i < where.size(); ++i)
        if (where.at(i).second != QLatin1String("AND"))
            return {-1, 0};
    const QString side = term + (ascending ? QStringLiteral(">=") : QStringLiteral("<="));
    for (int i = 0; i < where.size(); ++i) {
        const int start = where.at(i).first + where.at(i).second.size() + 2;
        const int stop = i + 1 < where.size() ? where.at(i + 1).first : end;
        if (!body.midRef(start, stop - start).startsWith(side))
            continue;
        // One value: no word beside it outside its parentheses (a term's own text is left as it is otherwise).
        const int value = start + side.size();
        int level = 0;
        bool single = value < stop;
        for (const QChar c : body.midRef(value, stop - value)) {
            level += c == QLatin1Char('(') ? 1 : c == QLatin1Char(')') ? -1 : 0;
            single = single && !(level == 0 && c.isSpace());
        }
        if (single)
            return {value, stop - value};
    }
    return {-1, 0};
}

// Whether the body's WHERE compares the first order term with one value as one of its own terms (an AND of the
// whole WHERE), either way: such a comparison is never true of an empty (NULL) value, so that no row of the
// statement has an empty first term.
bool keysetPagesLeavesOutEmpty(const QString& body, const QString& term)
{
    int end = 0;
    const KeysetPagesParts where = keysetPagesWhere(body, end);
    if (where.isEmpty())
        return false;
    for (int i = 1; i < where.size(); ++i)
        if (where.at(i).second != QLatin1String("AND"))
            return false;
    for (int i = 0; i < where.size(); ++i) {
        const int start = where.at(i).first + where.at(i).second.size() + 2;
        const int stop = i + 1 < where.size() ? where.at(i + 1).first : end;
        const QStringRef own = body.midRef(start, stop - start);
        if (!own.startsWith(term) || own.size() <= term.size() || !QStringLiteral("<>=!").contains(own.at(term.size())))
            continue;
        // One value: no word beside it outside its parentheses (an IS after it would test the comparison).
        int level = 0;
        bool single = true;
        for (const QChar c : own.mid(term.size())) {
            level += c == QLatin1Char('(') ? 1 : c == QLatin1Char(')') ? -1 : 0;
            single = single && !(level == 0 && c.isSpace());
        }
        if (single)
            return true;
    }
    return false;
}

} // namespace

int KeysetPages::outsideParentheses(const QString& statement, const QString& word)
{
    int found = -1;
    keysetPagesOuterSpaces(statement, [&](int i) {
        if (statement.midRef(i, word.size()).compare(word, Qt::CaseInsensitive) != 0)
            return false;
        found = i;
        return true;
    });
    return found;
}

QStringList KeysetPages::orderTerms(const QString& rowStatement, bool& ascending)
{
    const QString head = QString::fromLatin1(kKeysetPagesOrder);
    const int at = rowStatement.lastIndexOf(head);
    if (at < 0)
        return QStringList();
    QStringList terms = rowStatement.mid(at + head.size()).split(QLatin1Char(','));
    const QString& last = terms.last();
    if (!last.startsWith(QLatin1String("Result_table.rowid ")) && !last.startsWith(QLatin1String("Tools_table.rowid ")))
        return QStringList();
    const QString down = QStringLiteral(" DESC");
    const QString up = QStringLiteral(" ASC");
    ascending = terms.first().endsWith(up);
    for (QString& term : terms) {
        const QString& direction = ascending ? up : down;
        if (!term.endsWith(direction))
            return QStringList();
        term.chop(direction.size());
        term = term.trimmed();
        if (term.isEmpty())
            return QStringList();
    }
    return terms;
}

KeysetPages::KeysetPages(const QString& rowStatement)
{
    static const QString compound = QStringLiteral(" UNION ALL ");
    const int compoundOrder = rowStatement.lastIndexOf(QLatin1String(kKeysetPagesOrder));
    if (compoundOrder > 0 && rowStatement.contains(compound)
        && rowStatement.midRef(compoundOrder).contains(QLatin1String(",res_rowid "))) {
        // Each arm in the compound's order, its row id by its own name.
        const QString order = rowStatement.mid(compoundOrder);
        const QString armOrder = QString(order).replace(QStringLiteral(",res_rowid "),
                                                        QStringLiteral(",Result_table.rowid "));
        if (armOrder.contains(QLatin1String("res_rowid")))
            return;
        std::vector<KeysetPages> arms;
        for (const QString& arm : rowStatement.left(compoundOrder).split(compound)) {
            arms.emplace_back(arm + armOrder);
            if (!arms.back().isPaged() || !arms.back().m_arms.empty())
                return;
        }
        m_emptyFirstLeftOut = std::all_of(arms.begin(), arms.end(),
                                          [](const KeysetPages& arm) { return arm.m_emptyFirstLeftOut; });
        m_arms = std::move(arms);
        m_compoundOrder = order;
        m_terms = m_arms.front().m_terms;
        m_ascending = m_arms.front().m_ascending;
        return;
    }
    bool ascending = true;
    const QStringList terms = orderTerms(rowStatement, ascending);
    const int order = rowStatement.lastIndexOf(QLatin1String(kKeysetPagesOrder));
    QString head;
    for (const QString& select : {QStringLiteral("SELECT DISTINCT "), QStringLiteral("SELECT ")}) {
        if (rowStatement.startsWith(select)) {
            head = select;
            break;
        }
    }
    if (terms.isEmpty() || head.isEmpty())
        return;
    m_terms = terms;
    m_ascending = ascending;
    m_head = head;
    // A text's bytes come beside it: a text that is no valid UTF-8 would not come back whole from a QString. And
    // the value's type: QtSql gives an empty blob or text as a null value, which is no NULL. They follow the
    // statement's own columns, which a reader of the rows finds by name from the first on.
    QString keys;
    for (int i = 0; i < m_terms.size(); ++i)
        keys += QLatin1Char(',') + m_terms.at(i) + QStringLiteral(" AS ") + keyName(i).mid(1)
                + QStringLiteral(",CASE WHEN typeof(") + m_terms.at(i) + QStringLiteral(")='text' THEN CAST(")
                + m_terms.at(i) + QStringLiteral(" AS BLOB) END AS ") + textName(i).mid(1) + QStringLiteral(",typeof(")
                + m_terms.at(i) + QStringLiteral(") AS ") + typeName(i).mid(1);
    QString body = rowStatement.mid(head.size(), order - head.size());
    const int from = outsideParentheses(body, QStringLiteral(" FROM "));
    if (from < 0)
        m_head += keys.mid(1) + QLatin1Char(',');
    else
        body.insert(from, keys);
    m_body = keysetPagesBodyOfOwnWhere(body);
    m_order = rowStatement.mid(order);
    // The bounds search the index of the walk only where the walk's table holds their term: a term of a table
    // joined inside the walk would be searched on that table's index as a range, in place of the join's own
    // terms, and each row of the walk would read the joined table's rows up to the bound. Such a term is only
    // tested (the unary "+").
    const QString outer = keysetPagesOuterTable(m_body);
    for (const QString& term : m_terms) {
        const QString table = keysetPagesTableOf(term);
        m_tested << (outer.isEmpty() || table.isEmpty() || outer == table ? term : QStringLiteral("+") + term);
    }
    m_emptyFirstLeftOut = keysetPagesLeavesOutEmpty(m_body, m_terms.first());
    if (m_tested.first() == m_terms.first()) {
        const QPair<int, int> bound = keysetPagesWindowBound(m_body, m_terms.first(), m_ascending);
        m_windowBoundAt = bound.first;
        m_windowBoundLength = bound.second;
    }
}

void KeysetPages::setRowIdBound(qint64 bound)
{
    m_rowIdBound = bound;
    for (KeysetPages& arm : m_arms)
        arm.setRowIdBound(bound);
}

QString KeysetPages::keyName(int term) const
{
    return QStringLiteral(":rowPageKey") + QString::number(term);
}

QString KeysetPages::textName(int term) const
{
    return QStringLiteral(":rowPageText") + QString::number(term);
}

QString KeysetPages::typeName(int term) const
{
    return QStringLiteral(":rowPageType") + QString::number(term);
}

QString KeysetPages::keyValue(int term) const
{
    switch (m_lastKind.at(term)) {
    case KEY_TEXT_BYTES:
        // A text is bound as its bytes and compared as the text they are.
        return QStringLiteral("CAST(") + keyName(term) + QStringLiteral(" AS TEXT)");
    case KEY_EMPTY_TEXT:
        return QStringLiteral("''");
    case KEY_EMPTY_BLOB:
        return QStringLiteral("x''");
    default:
        return keyName(term);
    }
}

QString KeysetPages::after(int at) const
{
    const QString& term = m_tested.at(at);
    const bool empty = m_lastKind.at(at) == KEY_NULL;
    const bool last = at == m_terms.size() - 1;
    const QString key = keyValue(at);
    const QString rest = last ? QString() : QStringLiteral("(") + after(at + 1) + QLatin1Char(')');
    // Empty values stand before every other going up, after every other going down.
    if (m_ascending) {
        if (empty)
            return last ? term + QStringLiteral(" IS NOT NULL")
                        : QStringLiteral("(") + term + QStringLiteral(" IS NULL AND ") + rest + QStringLiteral(") OR ")
                              + term + QStringLiteral(" IS NOT NULL");
        return last ? term + QLatin1Char('>') + key
                    : term + QLatin1Char('>') + key + QStringLiteral(" OR (") + term + QLatin1Char('=') + key
                          + QStringLiteral(" AND ") + rest + QLatin1Char(')');
    }
    if (empty)
        return last ? QStringLiteral("0") : term + QStringLiteral(" IS NULL AND ") + rest;
    const QString before = term + QLatin1Char('<') + key + QStringLiteral(" OR ") + term + QStringLiteral(" IS NULL");
    return last ? before
                : before + QStringLiteral(" OR (") + term + QLatin1Char('=') + key + QStringLiteral(" AND ") + rest
                      + QLatin1Char(')');
}

QString KeysetPages::statement() const
{
    keepKeys();
    if (!m_arms.empty()) {
        QStringList arms;
        for (const KeysetPages& arm : m_arms) {
            const QString text = arm.statement();
            arms << text.left(text.size() - arm.m_order.size());
        }
        return arms.join(QStringLiteral(" UNION ALL ")) + m_compoundOrder;
    }
    const bool narrowed = !m_lastKind.isEmpty() && !m_emptyFirstKeys && m_lastKind.first() != KEY_NULL;
    QString body = m_body;
    if (narrowed && m_windowBoundAt >= 0)
        body.replace(m_windowBoundAt, m_windowBoundLength,
                     (m_ascending ? QStringLiteral("max(") : QStringLiteral("min("))
                         + m_body.mid(m_windowBoundAt, m_windowBoundLength) + QLatin1Char(',') + keyValue(0)
                         + QLatin1Char(')'));
    QString text = m_head + body;
    if (m_rowIdBound >= 0)
        // Unary "+": the bound only tests the rows the statement's own order walks.
        text += QStringLiteral(" AND +Result_table.rowid<=") + QLatin1String(kKeysetPagesBound);
    if (!m_lastKind.isEmpty()) {
        const QString& first = m_tested.first();
        const bool emptyFirst = m_lastKind.first() == KEY_NULL;
        if (m_emptyFirstKeys && !emptyFirst)
            text += QStringLiteral(" AND ") + first + QStringLiteral(" IS NULL");
        else if (emptyFirst)
            text += QStringLiteral(" AND (") + after(0) + QLatin1Char(')');
        else if (m_windowBoundAt >= 0)
            // The window's own bound of the first term, narrowed to the last row's value, searches the
            // statement's index from the last row on: the planner weighs the page's statement as the first.
            text += QStringLiteral(" AND (") + after(0) + QLatin1Char(')');
        else
            // The first term's bound leads, so that the statement's index is searched from the last row on.
            // Told as likely: the planner would weigh the fewer rows it leaves with another plan than the
            // first page's (a sort of the rows from the bound, or another index of the same order).
            text += QStringLiteral(" AND likely(") + first + (m_ascending ? QStringLiteral(">=") : QStringLiteral("<="))
                    + keyValue(0) + QStringLiteral(") AND (") + after(0) + QLatin1Char(')');
    }
    return text + m_order;
}

KeysetPages::Binds KeysetPages::binds() const
{
    keepKeys();
    Binds binds;
    if (m_rowIdBound >= 0)
        binds.insert(QLatin1String(kKeysetPagesBound), m_rowIdBound);
    for (int i = 0; i < m_last.size(); ++i) {
        const KeyKind kind = m_lastKind.at(i);
        if (kind == KEY_VALUE || kind == KEY_TEXT_BYTES)
            binds.insert(keyName(i), m_last.at(i));
    }
    return binds;
}

KeysetPages::KeyKind KeysetPages::keyOf(const QSqlRecord& row, int term, QVariant& kept) const
{
    // The three columns of each term, found once for the statement's rows (each row's search by name would walk
    // its columns).
    if (m_keyColumns.size() != 3 * m_terms.size() || m_keyColumnsOf != row.count()) {
        m_keyColumns.clear();
        for (int i = 0; i < m_terms.size(); ++i)
            m_keyColumns << row.indexOf(keyName(i).mid(1)) << row.indexOf(textName(i).mid(1))
                         << row.indexOf(typeName(i).mid(1));
        m_keyColumnsOf = row.count();
    }
    // A text that comes back whole from its QString is bound as that (an index of an expression is searched
    // only so); one that does not (no valid UTF-8) as its bytes. An empty text or blob is written as itself
    // (QtSql would bind its null value as NULL). NULL is what SQLite calls so.
    const QVariant value = row.value(m_keyColumns.at(3 * term));
    const QVariant bytes = row.value(m_keyColumns.at(3 * term + 1));
    const QString type = row.value(m_keyColumns.at(3 * term + 2)).toString();
    KeyKind kind = KEY_VALUE;
    if (type == QLatin1String("null"))
        kind = KEY_NULL;
    else if (type == QLatin1String("blob") && value.toByteArray().isEmpty())
        kind = KEY_EMPTY_BLOB;
    else if (type == QLatin1String("text") && bytes.toByteArray().isEmpty())
        kind = KEY_EMPTY_TEXT;
    else if (type == QLatin1String("text") && value.toString().toUtf8() != bytes.toByteArray())
        kind = KEY_TEXT_BYTES;
    kept = kind == KEY_TEXT_BYTES ? bytes : value;
    return kind;
}

void KeysetPages::keepKeys() const
{
    if (!m_keysPending)
        return;
    m_keysPending = false;
    m_last.clear();
    m_lastKind.clear();
    for (int i = 0; i < m_terms.size(); ++i) {
        QVariant kept;
        m_lastKind.append(keyOf(m_lastRow, i, kept));
        m_last.append(kept);
    }
}

void KeysetPages::keepRow(const QSqlRecord& row)
{
    // Only the last row's values go into the next page: they are read from it when that is written.
    m_lastRow = row;
    m_keysPending = true;
}

bool KeysetPages::take(const QSqlRecord& row)
{
    // The arms of a compound go on after the same row; its row ids are checked once, here.
    for (KeysetPages& arm : m_arms)
        arm.keepRow(row);
    keepRow(row);
    // The last term is the row id, which names one row of the statement: a row met again is a walk gone back.
    QVariant rowId;
    if (keyOf(row, m_terms.size() - 1, rowId) != KEY_VALUE || !rowId.canConvert<qlonglong>())
        return true;
    const qlonglong id = rowId.toLongLong();
    // The row ids of a file are mostly dense from 1 on: those in a bit each, the others (a file another program
    // wrote) in a set.
    constexpr qlonglong kDense = qlonglong(1) << 28;
    if (id >= 0 && id < kDense) {
        const auto at = static_cast<std::size_t>(id);
        if (at >= m_takenDense.size())
            m_takenDense.resize(
                std::min(static_cast<std::size_t>(kDense), std::max<std::size_t>(at + 1, 2 * m_takenDense.size())),
                false);
        if (m_takenDense[at])
            return false;
        m_takenDense[at] = true;
        return true;
    }
    if (m_takenSparse.contains(id))
        return false;
    m_takenSparse.insert(id);
    return true;
}

bool KeysetPages::turnToEmptyFirstKeys()
{
    keepKeys();
    if (m_ascending || m_emptyFirstKeys || m_emptyFirstLeftOut || m_lastKind.isEmpty()
        || m_lastKind.first() == KEY_NULL)
        return false;
    m_emptyFirstKeys = true;
    for (KeysetPages& arm : m_arms)
        arm.m_emptyFirstKeys = true;
    return true;
}

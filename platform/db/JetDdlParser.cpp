/*
 * Turns the text of one Jet data-definition statement into a JetDdlStatement, without touching a
 * database. The text is first cut into a token list closed by an End token; a cursor over that
 * list then reads one grammar rule at a time, and each rule returns false at the first token that
 * does not fit. parseJetDdl picks the form from the leading words before anything is consumed, so
 * other SQL comes back as NotDdl, while a known form written wrongly gives SyntaxError. The output
 * may be partly filled after an error, so it is to be used only on Ok.
 */
#include "platform/db/JetDdlParser.h"

#include <QList>

namespace vorlu::db {

namespace {

struct Token
{
    enum Kind
    {
        Word,
        Name,
        Number,
        String,
        Symbol,
        End
    };
    // A default-built token is the end marker, which tokenize relies on when it closes the list.
    Kind kind = End;
    QString text;
    // Double quotes are ambiguous: "abc" is a name where an identifier is expected but a string
    // after DEFAULT, so the quote style has to survive tokenizing.
    bool doubleQuoted = false;
};

bool isWordChar(QChar c)
{
    return c.isLetterOrNumber() || c == QLatin1Char('_') || c == QLatin1Char('$');
}

// false on an unterminated quote.
bool tokenize(const QString& s, QList<Token>& out)
{
    qsizetype i = 0;
    const qsizetype n = s.size();
    while (i < n) {
        const QChar c = s[i];
        if (c.isSpace()) {
            ++i;
            continue;
        }
        Token t;
        if (c == QLatin1Char('[') || c == QLatin1Char('`') || c == QLatin1Char('"')) {
            const QChar close = c == QLatin1Char('[') ? QLatin1Char(']') : c;
            // The first closing mark ends the name, with no escape for a mark inside it. An empty
            // pair still gives a token: identifier refuses it, but DEFAULT "" takes it as an empty
            // string.
            const qsizetype end = s.indexOf(close, i + 1);
            if (end < 0)
                return false;
            t.kind = Token::Name;
            t.text = s.mid(i + 1, end - i - 1);
            t.doubleQuoted = c == QLatin1Char('"');
            i = end + 1;
        } else if (c == QLatin1Char('\'')) {
            t.kind = Token::String;
            ++i;
            for (;;) {
                if (i >= n)
                    return false;
                if (s[i] == QLatin1Char('\'')) {
                    // A doubled quote stands for one quote inside the string, so 'it''s' yields
                    // it's; a single one ends it.
                    if (i + 1 < n && s[i + 1] == QLatin1Char('\'')) {
                        t.text += QLatin1Char('\'');
                        i += 2;
                        continue;
                    }
                    ++i;
                    break;
                }
                t.text += s[i++];
            }
        } else if (c.isDigit() || (c == QLatin1Char('.') && i + 1 < n && s[i + 1].isDigit())) {
            // A number never includes a leading sign, which stays a symbol of its own for
            // defaultValue to read. Only the exponent may carry one, as in 1.5E-3. This test comes
            // before the word test because isWordChar accepts digits too.
            t.kind = Token::Number;
            const qsizetype start = i;
            while (i < n && (s[i].isDigit() || s[i] == QLatin1Char('.')))
                ++i;
            if (i < n && (s[i] == QLatin1Char('e') || s[i] == QLatin1Char('E'))) {
                ++i;
                if (i < n && (s[i] == QLatin1Char('+') || s[i] == QLatin1Char('-')))
                    ++i;
                while (i < n && s[i].isDigit())
                    ++i;
            }
            t.text = s.mid(start, i - start);
        } else if (isWordChar(c)) {
            t.kind = Token::Word;
            const qsizetype start = i;
            while (i < n && isWordChar(s[i]))
                ++i;
            t.text = s.mid(start, i - start);
        } else {
            t.kind = Token::Symbol;
            t.text = c;
            ++i;
        }
        out.append(t);
    }
    // Only trailing semicolons are dropped, so "DROP TABLE T;;" ends right after T. One in the
    // middle stays a symbol and fails the atEnd checks, which keeps a second statement from being
    // ignored silently.
    while (!out.isEmpty() && out.last().kind == Token::Symbol && out.last().text == QLatin1String(";"))
        out.removeLast();
    out.append(Token());
    return true;
}

// Cursor over the tokens. The accept methods move on only when they match, so alternatives can be
// tried in turn. The larger rules do not rewind after a failure, so a false from them has to end
// the whole parse.
class Parser
{
public:
    explicit Parser(const QList<Token>& tokens) : m_t(tokens) {}

    bool isWord(const char* word, int ahead = 0) const
    {
        // Only bare words count as keywords, in any case: [TABLE] is a Name token and never
        // matches here.
        const Token& t = peek(ahead);
        return t.kind == Token::Word && t.text.compare(QLatin1String(word), Qt::CaseInsensitive) == 0;
    }
    bool isSymbol(const char* symbol) const
    {
        return peek().kind == Token::Symbol && peek().text == QLatin1String(symbol);
    }
    bool acceptWord(const char* word)
    {
        if (!isWord(word))
            return false;
        ++m_pos;
        return true;
    }
    bool acceptSymbol(const char* symbol)
    {
        if (!isSymbol(symbol))
            return false;
        ++m_pos;
        return true;
    }
    bool atEnd() const { return peek().kind == Token::End; }
    const Token& peek(int ahead = 0) const
    {
        // Looking past the end gives the last token again, which is End in a complete list, so
        // callers may look two tokens ahead unchecked. The list must not be empty, or the index
        // would be -1.
        const qsizetype i = std::min<qsizetype>(m_pos + ahead, m_t.size() - 1);
        return m_t[i];
    }

    bool identifier(QString& out)
    {
        const Token& t = peek();
        // Any bare word passes, keywords included. Callers therefore test for the keywords they
        // care about before they ask for a name.
        if (t.kind != Token::Word && t.kind != Token::Name)
            return false;
        if (t.kind == Token::Name && t.text.isEmpty())
            return false;
        out = t.text;
        ++m_pos;
        return true;
    }

    // "(" name [ASC|DESC] {"," ...} ")"
    bool columnList(QStringList& columns, QList<bool>* descending)
    {
        if (!acceptSymbol("("))
            return false;
        do {
            QString name;
            if (!identifier(name))
                return false;
            // The direction is optional and defaults to ascending. "(A DESC, B)" gives columns A,
            // B and descending true, false; the two lists keep the same length and order. With a
            // null list the direction is still read but not stored, as for primary keys.
            bool desc = false;
            if (acceptWord("DESC"))
                desc = true;
            else
                acceptWord("ASC");
            columns.append(name);
            if (descending)
                descending->append(desc);
        } while (acceptSymbol(","));
        return acceptSymbol(")");
    }

    bool type(JetColumn& column)
    {
        if (peek().kind != Token::Word)
            return false;
        QString name = peek().text.toUpper();
        ++m_pos;
        // Type names may have several words. The next word is joined only if it continues the name
        // so far; otherwise attributes such as NOT NULL would be swallowed into the type.
        while (peek().kind == Token::Word && jetTypeNameContinues(name, peek().text.toUpper())) {
            name += QLatin1Char(' ') + peek().text.toUpper();
            ++m_pos;
        }
        if (!jetTypeFromName(name, column.type))
            return false;
        column.size = 0;
        if (acceptSymbol("(")) {
            if (peek().kind != Token::Number)
                return false;
            const int first = peek().text.toInt();
            ++m_pos;
            // A second number, as in DECIMAL(10,2), is accepted for its syntax only. The first is
            // kept just for Text and Char.
            if (acceptSymbol(",")) {
                if (peek().kind != Token::Number)
                    return false;
                ++m_pos;
            }
            if (!acceptSymbol(")"))
                return false;
            if (column.type == JetType::Text || column.type == JetType::Char)
                column.size = first;
        }
        // Sized text types without a usable length get 255: TEXT and TEXT(0) both end up as 255,
        // while TEXT(50) keeps 50. Memo stays at 0.
        if (isTextType(column.type) && column.type != JetType::Memo && column.size <= 0)
            column.size = 255;
        return true;
    }

    // Produces a literal ready to stand in SQLite text. A sign is allowed only before a number,
    // and a plus is dropped: -5 stays -5, +5 becomes 5.
    bool defaultValue(QString& sql)
    {
        QString sign;
        if (isSymbol("-") || isSymbol("+")) {
            sign = peek().text;
            ++m_pos;
        }
        const Token& t = peek();
        if (t.kind == Token::Number) {
            sql = (sign == QLatin1String("-") ? sign : QString()) + t.text;
        } else if (!sign.isEmpty()) {
            return false;
        } else if (t.kind == Token::String || (t.kind == Token::Name && t.doubleQuoted)) {
            QString s = t.text;
            // Quotes are doubled again because the tokenizer has undone them; without this, a
            // value like it's would end the literal early.
            s.replace(QLatin1Char('\''), QLatin1String("''"));
            sql = QLatin1Char('\'') + s + QLatin1Char('\'');
        } else if (isWord("TRUE") || isWord("YES") || isWord("ON")) {
            // Jet stores True as -1, not 1.
            sql = QStringLiteral("-1");
        } else if (isWord("FALSE") || isWord("NO") || isWord("OFF")) {
            sql = QStringLiteral("0");
        } else if (isWord("NULL")) {
            // DEFAULT NULL leaves the text null, the same as a column with no DEFAULT clause.
            sql = QString();
        } else {
            return false;
        }
        ++m_pos;
        return true;
    }

    // name type {attribute}
    bool columnDef(JetColumnDef& def)
    {
        if (!identifier(def.column.name) || !type(def.column))
            return false;
        for (;;) {
            if (acceptWord("WITH")) {
                // Compression is accepted and leaves no mark in the definition.
                if (!acceptWord("COMPRESSION") && !acceptWord("COMP"))
                    return false;
            } else if (acceptWord("NOT")) {
                if (!acceptWord("NULL"))
                    return false;
                def.column.notNull = true;
            } else if (acceptWord("NULL")) {
            } else if (acceptWord("CONSTRAINT")) {
                if (!identifier(def.constraintName))
                    return false;
                // The word after the name is only checked here, not consumed; the next turn of the
                // loop reads it as an ordinary attribute.
                if (!isWord("PRIMARY") && !isWord("UNIQUE") && !isWord("NOT"))
                    return false;
            } else if (acceptWord("PRIMARY")) {
                if (!acceptWord("KEY"))
                    return false;
                def.primaryKey = true;
            } else if (acceptWord("UNIQUE")) {
                def.unique = true;
            } else if (acceptWord("DEFAULT")) {
                if (!defaultValue(def.column.defaultSql))
                    return false;
            } else {
                // An unknown token ends the definition without an error. The caller then expects a
                // comma, a closing parenthesis or the end, so "Qty LONG FOO" fails there.
                return true;
            }
        }
    }

private:
    // Held by reference: the token list must outlive the parser.
    const QList<Token>& m_t;
    qsizetype m_pos = 0;
};

using Kind = JetDdlStatement::Kind;

bool parseCreateTable(Parser& p, JetDdlStatement& out)
{
    out.kind = Kind::CreateTable;
    if (!p.identifier(out.table))
        return false;
    // A bare "CREATE TABLE T" is valid and leaves the column list empty, but "CREATE TABLE T ()"
    // fails, since the loop below needs at least one entry.
    if (p.atEnd())
        return true;
    if (!p.acceptSymbol("("))
        return false;
    do {
        QString constraint;
        const bool named = p.acceptWord("CONSTRAINT");
        if (named && !p.identifier(constraint))
            return false;
        if (p.acceptWord("PRIMARY")) {
            // A second table-level PRIMARY KEY clause is refused, because the first has already
            // filled the list.
            if (!p.acceptWord("KEY") || !out.primaryKey.isEmpty() || !p.columnList(out.primaryKey, nullptr))
                return false;
            // The following symbol tells a constraint from a column: "UNIQUE (A)" is a constraint,
            // "UNIQUE LONG" defines a column named UNIQUE.
            out.primaryKeyName = constraint;
        } else if (p.isWord("UNIQUE") && p.peek(1).kind == Token::Symbol) {
            p.acceptWord("UNIQUE");
            JetIndex index;
            index.name = constraint;
            index.unique = true;
            if (!p.columnList(index.columns, &index.descending))
                return false;
            out.uniques.append(index);
        } else if (named) {
            return false; // FOREIGN KEY and CHECK are not kept
        } else {
            JetColumnDef def;
            if (!p.columnDef(def))
                return false;
            out.columns.append(def);
        }
    } while (p.acceptSymbol(","));
    return p.acceptSymbol(")") && p.atEnd();
}

bool parseAlterTable(Parser& p, JetDdlStatement& out)
{
    if (!p.identifier(out.table))
        return false;
    if (p.acceptWord("ADD")) {
        QString constraint;
        const bool named = p.acceptWord("CONSTRAINT");
        if (named && !p.identifier(constraint))
            return false;
        if (p.isWord("PRIMARY") && p.isWord("KEY", 1)) {
            p.acceptWord("PRIMARY");
            p.acceptWord("KEY");
            out.kind = Kind::AddPrimaryKey;
            out.name = constraint;
            return p.columnList(out.keyColumns, nullptr) && p.atEnd();
        }
        if (p.isWord("UNIQUE") && p.peek(1).kind == Token::Symbol) {
            p.acceptWord("UNIQUE");
            out.kind = Kind::AddUnique;
            out.name = constraint;
            return p.columnList(out.keyColumns, &out.descending) && p.atEnd();
        }
        // In an ADD clause only the key forms handled above may carry a constraint name.
        if (named)
            return false;
        // "COLUMN" is optional; a column may itself be named Column only with COLUMN before it.
        if (p.isWord("COLUMN") && p.peek(1).kind != Token::End && p.peek(2).kind != Token::End)
            p.acceptWord("COLUMN");
        out.kind = Kind::AddColumn;
        JetColumnDef def;
        if (!p.columnDef(def))
            return false;
        out.columns.append(def);
        return p.atEnd();
    }
    if (p.acceptWord("ALTER")) {
        // COLUMN is taken as the keyword only if two more tokens follow, a name and a type. In
        // "ALTER COLUMN Qty LONG" it is skipped; in "ALTER COLUMN LONG" it is itself read as the
        // column name.
        if (p.isWord("COLUMN") && p.peek(1).kind != Token::End && p.peek(2).kind != Token::End)
            p.acceptWord("COLUMN");
        out.kind = Kind::AlterColumn;
        JetColumnDef def;
        if (!p.columnDef(def))
            return false;
        out.columns.append(def);
        return p.atEnd();
    }
    if (p.acceptWord("DROP")) {
        if (p.acceptWord("CONSTRAINT")) {
            out.kind = Kind::DropConstraint;
            return p.identifier(out.name) && p.atEnd();
        }
        // One following token is enough here, as no type comes after the name: "DROP COLUMN" alone
        // drops a column named COLUMN.
        if (p.isWord("COLUMN") && p.peek(1).kind != Token::End)
            p.acceptWord("COLUMN");
        out.kind = Kind::DropColumn;
        return p.identifier(out.name) && p.atEnd();
    }
    return false;
}

bool parseCreateIndex(Parser& p, JetDdlStatement& out)
{
    out.kind = Kind::CreateIndex;
    if (!p.identifier(out.name) || !p.acceptWord("ON") || !p.identifier(out.table) ||
        !p.columnList(out.keyColumns, &out.descending))
        return false;
    if (p.acceptWord("WITH")) {
        // Options follow each other without commas until the end, and WITH needs at least one. The
        // two NULL options are checked for syntax but set nothing in the statement.
        do {
            if (p.acceptWord("PRIMARY")) {
                out.primary = true;
            } else if (p.acceptWord("DISALLOW") || p.acceptWord("IGNORE")) {
                if (!p.acceptWord("NULL"))
                    return false;
            } else {
                return false;
            }
        } while (!p.atEnd());
    }
    return p.atEnd();
}

} // namespace

ParseResult parseJetDdl(const QString& sql, JetDdlStatement& out, QString& statementKind)
{
    // Most statements are queries and updates: tell them by their first word.
    const QStringView start = QStringView(sql).trimmed();
    // A cheap prefix test that leaves both outputs untouched. It also lets through words such as
    // CREATED, which the token checks below then turn away.
    if (!start.startsWith(QLatin1String("CREATE"), Qt::CaseInsensitive) &&
        !start.startsWith(QLatin1String("ALTER"), Qt::CaseInsensitive) &&
        !start.startsWith(QLatin1String("DROP"), Qt::CaseInsensitive))
        return ParseResult::NotDdl;
    QList<Token> tokens;
    // A failed tokenizing is not reported yet: "ALTER TABLE [T" must become a SyntaxError naming
    // its form, while an unterminated quote in some other CREATE statement is still NotDdl.
    const bool tokenized = tokenize(sql, tokens);
    if (tokens.isEmpty())
        return ParseResult::NotDdl;
    Parser p(tokens);
    out = JetDdlStatement();
    bool ok = false;
    if (p.isWord("CREATE") && p.isWord("TABLE", 1)) {
        statementKind = QStringLiteral("CREATE TABLE");
        p.acceptWord("CREATE");
        p.acceptWord("TABLE");
        // The flag is tested first because a list cut short by an open quote has no End token,
        // which the grammar rules depend on.
        ok = tokenized && parseCreateTable(p, out);
    } else if (p.isWord("CREATE") &&
               (p.isWord("INDEX", 1) || (p.isWord("UNIQUE", 1) && p.isWord("INDEX", 2)))) {
        statementKind = QStringLiteral("CREATE INDEX");
        p.acceptWord("CREATE");
        // UNIQUE is consumed here and recorded, since parseCreateIndex starts at the index name.
        out.unique = p.acceptWord("UNIQUE");
        p.acceptWord("INDEX");
        ok = tokenized && parseCreateIndex(p, out);
    } else if (p.isWord("ALTER") && p.isWord("TABLE", 1)) {
        statementKind = QStringLiteral("ALTER TABLE");
        p.acceptWord("ALTER");
        p.acceptWord("TABLE");
        ok = tokenized && parseAlterTable(p, out);
    } else if (p.isWord("DROP") && (p.isWord("TABLE", 1) || p.isWord("INDEX", 1))) {
        statementKind = QStringLiteral("DROP TABLE o DROP INDEX");
        p.acceptWord("DROP");
        if (p.acceptWord("TABLE")) {
            out.kind = Kind::DropTable;
            ok = tokenized && p.identifier(out.table) && p.atEnd();
        } else {
            p.acceptWord("INDEX");
            out.kind = Kind::DropIndex;
            ok = tokenized && p.identifier(out.name) && p.acceptWord("ON") && p.identifier(out.table) &&
                 p.atEnd();
        }
    } else {
        // Forms such as CREATE VIEW land here with statementKind unset, so the caller can run them
        // unchanged.
        return ParseResult::NotDdl;
    }
    return ok ? ParseResult::Ok : ParseResult::SyntaxError;
}

} // namespace vorlu::db

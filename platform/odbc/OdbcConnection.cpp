/*
 * Opens a MySQL connection through the ODBC driver manager and turns each query into a recordset
 * held in memory. open builds the environment and connection handles, connects, then makes the
 * session read only; query prepares, binds, executes and fetches on a statement of its own. The
 * two handles are the only state kept between calls, and close releases them in reverse order. On
 * an ODBC failure the message is read from the handle that failed, so it has to be read before
 * that handle is freed.
 */
#include "platform/odbc/OdbcConnection.h"

#include <sql.h>
#include <sqlext.h>
#include <sqlucode.h>

#include "platform/error/ErrorScope.h"

namespace vorlu::odbc {

namespace {

static_assert(sizeof(SQLWCHAR) == sizeof(char16_t), "the driver manager's wide characters are UTF-16");

// Lends the string's own zero-terminated buffer: the pointer holds only while text lives
// unchanged, so callers pass a named string, not a temporary that ends before the call.
const SQLWCHAR* wide(const QString& text)
{
    return reinterpret_cast<const SQLWCHAR*>(text.utf16());
}

// length counts UTF-16 units, not bytes; callers divide or clamp what ODBC reports first.
QString fromWide(const SQLWCHAR* text, qsizetype length)
{
    return QString::fromUtf16(reinterpret_cast<const char16_t*>(text), length);
}

// The message of a handle's first diagnostic record.
QString diagnostic(SQLSMALLINT type, SQLHANDLE handle)
{
    SQLWCHAR state[6] = {};
    SQLWCHAR message[1024] = {};
    SQLINTEGER native = 0;
    SQLSMALLINT length = 0;
    if (!handle || !SQL_SUCCEEDED(SQLGetDiagRecW(type, handle, 1, state, &native, message,
                                                 SQLSMALLINT(std::size(message)), &length)))
        return QStringLiteral("ODBC");
    // ODBC reports the whole message's length even when it was cut to fit: 1500 units reported
    // means 1023 held and a terminator, so the length is clamped to 1023.
    length = std::min<SQLSMALLINT>(length, SQLSMALLINT(std::size(message) - 1));
    return fromWide(message, length);
}

// The MySQL drivers' own attributes for the limits: the standard login timeout
// does not bound the wait for the server's greeting.
QString withTimeouts(QString connectionString, const Timeouts& t)
{
    // The separator keeps the added attributes from running into the last value. With the default
    // limits, "SERVER=x" becomes "SERVER=x;CONN_TIMEOUT=10;READ_TIMEOUT=15;WRITE_TIMEOUT=15;".
    if (!connectionString.isEmpty() && !connectionString.endsWith(QLatin1Char(';')))
        connectionString += QLatin1Char(';');
    return connectionString +
           QStringLiteral("CONN_TIMEOUT=%1;READ_TIMEOUT=%2;WRITE_TIMEOUT=%2;").arg(t.connect).arg(t.read);
}

// Reads one column of the current row.
QVariant readColumn(SQLHSTMT stmt, SQLUSMALLINT column, SQLSMALLINT sqlType, bool& ok)
{
    SQLLEN indicator = 0;
    switch (sqlType) {
    case SQL_BIT:
    case SQL_TINYINT:
    case SQL_SMALLINT:
    case SQL_INTEGER:
    case SQL_BIGINT: {
        // Every whole-number type is read as 64 bits, so callers meet a single integer type
        // whatever the column's width.
        qint64 whole = 0;
        ok = SQL_SUCCEEDED(SQLGetData(stmt, column, SQL_C_SBIGINT, &whole, sizeof whole, &indicator));
        return !ok || indicator == SQL_NULL_DATA ? QVariant() : QVariant(whole);
    }
    case SQL_REAL:
    case SQL_FLOAT:
    case SQL_DOUBLE:
    case SQL_NUMERIC:
    case SQL_DECIMAL: {
        // Exact decimals become doubles too, so digits beyond a double's precision are lost.
        double real = 0;
        ok = SQL_SUCCEEDED(SQLGetData(stmt, column, SQL_C_DOUBLE, &real, sizeof real, &indicator));
        return !ok || indicator == SQL_NULL_DATA ? QVariant() : QVariant(real);
    }
    default:
        break;
    }
    QString text;
    SQLWCHAR buffer[1024];
    // Long texts arrive in pieces. The indicator gives the bytes left before each call, so a text
    // of 2500 units reports 5000, 2954 and 908 bytes and is taken as 1023, 1023 and 454 units.
    // Only the last piece returns SQL_SUCCESS; the cut ones return success with information.
    for (;;) {
        const SQLRETURN rc = SQLGetData(stmt, column, SQL_C_WCHAR, buffer, sizeof buffer, &indicator);
        if (rc == SQL_NO_DATA)
            break;
        ok = SQL_SUCCEEDED(rc);
        if (!ok)
            return {};
        // Null leaves ok true: the invalid QVariant is then a value, not a failure.
        if (indicator == SQL_NULL_DATA)
            return {};
        // One unit of the buffer goes to the terminator ODBC writes after each piece. An unknown
        // total means the buffer was filled.
        const qsizetype room = qsizetype(std::size(buffer)) - 1;
        const qsizetype got = indicator == SQL_NO_TOTAL || indicator / qsizetype(sizeof(SQLWCHAR)) > room
                                  ? room
                                  : indicator / qsizetype(sizeof(SQLWCHAR));
        text += fromWide(buffer, got);
        if (rc == SQL_SUCCESS)
            break;
    }
    // Needed when the first call already gives SQL_NO_DATA: the loop ends before ok is set, and
    // the result is an empty text.
    ok = true;
    return text;
}

} // namespace

Connection::~Connection()
{
    close();
}

void Connection::fail(qint32 number, short handleType, void* handle)
{
    raiseError(number, diagnostic(handleType, handle));
}

bool Connection::open(const QString& connectionString, const Timeouts& timeouts)
{
    close();
    SQLHENV env = SQL_NULL_HENV;
    if (!SQL_SUCCEEDED(SQLAllocHandle(SQL_HANDLE_ENV, SQL_NULL_HANDLE, &env))) {
        raiseError(err::DbCannotOpen, QStringLiteral("ODBC"));
        return false;
    }
    // The version has to be declared before a connection handle is allocated; the driver manager
    // refuses the allocation otherwise.
    SQLSetEnvAttr(env, SQL_ATTR_ODBC_VERSION, reinterpret_cast<SQLPOINTER>(SQL_OV_ODBC3), 0);
    SQLHDBC dbc = SQL_NULL_HDBC;
    SQLAllocHandle(SQL_HANDLE_DBC, env, &dbc);
    // Stored before dbc is checked, so that close() frees the environment on the failing paths
    // below.
    m_env = env;
    if (!dbc) {
        fail(err::DbCannotOpen, SQL_HANDLE_ENV, env);
        close();
        return false;
    }
    // Integer attributes travel in the pointer argument itself, hence the casts. The login limit
    // has to be set before connecting to have an effect.
    SQLSetConnectAttr(dbc, SQL_ATTR_LOGIN_TIMEOUT, reinterpret_cast<SQLPOINTER>(SQLULEN(timeouts.connect)),
                      0);
    SQLSetConnectAttr(dbc, SQL_ATTR_CONNECTION_TIMEOUT, reinterpret_cast<SQLPOINTER>(SQLULEN(timeouts.read)),
                      0);
    // For a driver this mode is only a hint; the SET SESSION statement below is what makes the
    // server refuse changes.
    SQLSetConnectAttr(dbc, SQL_ATTR_ACCESS_MODE, reinterpret_cast<SQLPOINTER>(SQL_MODE_READ_ONLY), 0);

    const QString full = withTimeouts(connectionString, timeouts);
    const SQLRETURN rc = SQLDriverConnectW(dbc, nullptr, const_cast<SQLWCHAR*>(wide(full)), SQL_NTS, nullptr,
                                           0, nullptr, SQL_DRIVER_NOPROMPT);
    // This handle never connected and is not yet in m_dbc, so it is freed here without
    // SQLDisconnect; close() then has only the environment left to free.
    if (!SQL_SUCCEEDED(rc)) {
        fail(err::DbCannotOpen, SQL_HANDLE_DBC, dbc);
        SQLFreeHandle(SQL_HANDLE_DBC, dbc);
        close();
        return false;
    }
    // From here on close() disconnects as well, which the read-only step relies on when it fails.
    m_dbc = dbc;

    // The remote database is only read: the server refuses any change in this session.
    SQLHSTMT stmt = SQL_NULL_HSTMT;
    SQLAllocHandle(SQL_HANDLE_STMT, dbc, &stmt);
    const QString readOnly = QStringLiteral("SET SESSION TRANSACTION READ ONLY");
    const bool ok =
        stmt && SQL_SUCCEEDED(SQLExecDirectW(stmt, const_cast<SQLWCHAR*>(wide(readOnly)), SQL_NTS));
    if (!ok) {
        if (stmt)
            fail(err::DbCannotOpen, SQL_HANDLE_STMT, stmt);
        else
            fail(err::DbCannotOpen, SQL_HANDLE_DBC, dbc);
    }
    if (stmt)
        SQLFreeHandle(SQL_HANDLE_STMT, stmt);
    // A session that could not be made read only is not kept: the connection is closed and open
    // fails.
    if (!ok) {
        close();
        return false;
    }
    return true;
}

// The order is fixed: a connection is disconnected before its handle is freed, and the environment
// goes last because it cannot be freed while it has connections. Clearing the pointers makes a
// second call do nothing.
void Connection::close()
{
    if (m_dbc) {
        SQLDisconnect(m_dbc);
        SQLFreeHandle(SQL_HANDLE_DBC, m_dbc);
        m_dbc = nullptr;
    }
    if (m_env) {
        SQLFreeHandle(SQL_HANDLE_ENV, m_env);
        m_env = nullptr;
    }
}

Recordset Connection::query(const QString& sql, const QVariantList& params)
{
    if (!m_dbc) {
        raiseError(err::DbNotOpen, QStringLiteral("ODBC"));
        return Recordset();
    }
    SQLHSTMT stmt = SQL_NULL_HSTMT;
    if (!SQL_SUCCEEDED(SQLAllocHandle(SQL_HANDLE_STMT, m_dbc, &stmt))) {
        fail(err::DbErrorsInCommand, SQL_HANDLE_DBC, m_dbc);
        return Recordset();
    }
    // Frees the statement on every return below, after any diagnostic has been read from it.
    struct Guard
    {
        SQLHSTMT stmt;
        ~Guard() { SQLFreeHandle(SQL_HANDLE_STMT, stmt); }
    } guard{stmt};

    // The parameters' texts must live until the statement has run.
    QStringList texts;
    // The driver reads these lengths at SQLExecute, not when they are bound, so the vector gets
    // its full size now and is not resized later. SQL_NTS marks a zero-terminated text.
    std::vector<SQLLEN> lengths(params.size(), SQL_NTS);
    for (const QVariant& p : params)
        texts.append(p.toString());
    if (!SQL_SUCCEEDED(SQLPrepareW(stmt, const_cast<SQLWCHAR*>(wide(sql)), SQL_NTS))) {
        fail(err::DbErrorsInCommand, SQL_HANDLE_STMT, stmt);
        return Recordset();
    }
    for (qsizetype i = 0; i < texts.size(); ++i) {
        if (params[i].isNull())
            lengths[i] = SQL_NULL_DATA;
        // A column size of 0 is not valid for this type, so an empty text or a Null is declared
        // with size 1.
        const SQLULEN size = std::max<SQLULEN>(1, texts[i].size());
        if (!SQL_SUCCEEDED(SQLBindParameter(stmt, SQLUSMALLINT(i + 1), SQL_PARAM_INPUT, SQL_C_WCHAR,
                                            SQL_WVARCHAR, size, 0, const_cast<ushort*>(texts.at(i).utf16()),
                                            0, &lengths[i]))) {
            fail(err::DbErrorsInCommand, SQL_HANDLE_STMT, stmt);
            return Recordset();
        }
    }
    if (!SQL_SUCCEEDED(SQLExecute(stmt))) {
        fail(err::DbErrorsInCommand, SQL_HANDLE_STMT, stmt);
        return Recordset();
    }

    auto data = std::make_shared<Recordset::Data>();
    SQLSMALLINT columns = 0;
    SQLNumResultCols(stmt, &columns);
    QStringList names;
    std::vector<SQLSMALLINT> types(columns);
    for (SQLSMALLINT c = 0; c < columns; ++c) {
        SQLWCHAR name[256] = {};
        SQLSMALLINT nameLength = 0, digits = 0, nullable = 0;
        SQLULEN size = 0;
        SQLDescribeColW(stmt, SQLUSMALLINT(c + 1), name, SQLSMALLINT(std::size(name)), &nameLength, &types[c],
                        &size, &digits, &nullable);
        // nameLength is the full length even when the name was cut, so at most 255 units are
        // taken.
        names.append(fromWide(name, std::min<qsizetype>(nameLength, qsizetype(std::size(name)) - 1)));
    }
    data->names.assign(names);

    // A failure on any row drops the rows already read: the caller gets a full result or a closed
    // recordset, not a part.
    for (;;) {
        const SQLRETURN rc = SQLFetch(stmt);
        if (rc == SQL_NO_DATA)
            break;
        if (!SQL_SUCCEEDED(rc)) {
            fail(err::DbErrorsInCommand, SQL_HANDLE_STMT, stmt);
            return Recordset();
        }
        std::vector<QVariant> row(columns);
        // Left to right on purpose: many drivers let SQLGetData read columns only in ascending
        // order.
        for (SQLSMALLINT c = 0; c < columns; ++c) {
            bool ok = false;
            row[c] = readColumn(stmt, SQLUSMALLINT(c + 1), types[c], ok);
            if (!ok) {
                fail(err::DbErrorsInCommand, SQL_HANDLE_STMT, stmt);
                return Recordset();
            }
        }
        data->rows.push_back(std::move(row));
    }
    return Recordset(std::move(data));
}

} // namespace vorlu::odbc

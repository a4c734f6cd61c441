#pragma once

#include <QString>
#include <type_traits>

namespace vorlu {

// Failure numbers the layers report, as the old runtime numbered them.
namespace err {
constexpr qint32 InvalidCall = 5;
constexpr qint32 Overflow = 6;
constexpr qint32 TypeMismatch = 13;
constexpr qint32 FileNotFound = 53;
constexpr qint32 PermissionDenied = 70;
constexpr qint32 PathFileAccess = 75;
constexpr qint32 PathNotFound = 76;
constexpr qint32 InvalidNull = 94;
constexpr qint32 NoCurrentRecord = 3021;
// Database failures show as the provider's large negative codes.
constexpr qint32 DbErrorsInCommand = -2147217900; // 0x80040E14
constexpr qint32 DbCannotOpen = -2147467259;      // 0x80004005
constexpr qint32 DbNotOpen = -2147217904;         // 0x80040E10
constexpr qint32 DbNoTable = -2147217865;         // 0x80040E37
constexpr qint32 DbIntegrity = -2147467259;       // 0x80004005, as for a key violation
} // namespace err

// One failure: number and description. A failure the program words itself
// (the database's storage failures) also carries its description in Spanish,
// for the boxes of that wording; the description is then in Catalan.
struct Failure
{
    qint32 number = 0;
    QString description;
    QString spanish; // empty: the description serves every box

    // The description for a box in Spanish (true) or in Catalan.
    const QString& describedIn(bool inSpanish) const
    {
        return inSpanish && !spanish.isEmpty() ? spanish : description;
    }
};

// The pending failure of one procedure. A procedure that goes on past failed
// steps declares a scope; the layers it calls report into the innermost scope of
// the thread, so a helper without a scope of its own reports into its caller's.
// The last failure wins. A scope's failure left pending at its end is dropped.
class ErrorScope
{
public:
    ErrorScope();
    ~ErrorScope();
    ErrorScope(const ErrorScope&) = delete;
    ErrorScope& operator=(const ErrorScope&) = delete;

    bool pending() const { return m_pending; }
    const Failure& failure() const { return m_failure; }
    void raise(qint32 number, const QString& description);
    void raise(const Failure& failure);
    void clear();

    // From now on the boxes of this procedure and of those it calls are not shown
    // (their MostrarError): the failure a box would show is kept in this scope
    // instead, unless one is pending there already (the first is the cause, the
    // later ones follow from it), for this procedure to tell in its own box.
    void holdBoxes() { m_holdsBoxes = true; }
    // This scope when it holds boxes, else the nearest outer one that does; null
    // when none does.
    ErrorScope* boxHolder();

    // The innermost scope of this thread; a root scope when none is open.
    static ErrorScope& current();

private:
    explicit ErrorScope(bool root);
    Failure m_failure;
    bool m_pending = false;
    ErrorScope* m_outer = nullptr;
    bool m_root = false;
    bool m_holdsBoxes = false;
};

// Reports a failure into the innermost scope.
void raiseError(qint32 number, const QString& description);
void raiseError(const Failure& failure);

// Runs work under a scope of its own (handed to work when it takes one) and
// passes the failure it left on to the caller's scope; true when it left none.
template <typename Work> bool forwardingFailure(Work&& work)
{
    Failure failure;
    bool failed = false;
    {
        ErrorScope scope;
        if constexpr (std::is_invocable_v<Work&, ErrorScope&>)
            work(scope);
        else
            work();
        failed = scope.pending();
        if (failed)
            failure = scope.failure();
    }
    if (failed)
        ErrorScope::current().raise(failure);
    return !failed;
}

// The usual description of the runtime's own failure numbers (Spanish runtime texts).
QString runtimeErrorText(qint32 number);

// Reports one of the runtime's own failures with its usual description.
void raiseRuntimeError(qint32 number);

} // namespace vorlu

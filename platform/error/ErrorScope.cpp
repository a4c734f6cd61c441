/*
 * Links the scopes open on a thread into a chain, from tInnermost outwards through m_outer. A
 * scope puts itself at the head when it opens and gives the head back to its outer one when it
 * ends, so scopes must end in reverse order of opening, on their own thread. Failures raised
 * through the free functions land in the head scope, or in a root scope kept outside the chain.
 */
#include "platform/error/ErrorScope.h"
#include "platform/error/ScopeOpen.h"

namespace vorlu {

namespace {
thread_local ErrorScope* tInnermost = nullptr;
}

ErrorScope::ErrorScope() : m_outer(tInnermost)
{
    tInnermost = this;
}

ErrorScope::ErrorScope(bool root) : m_root(root) {}

ErrorScope::~ErrorScope()
{
    // The root never became tInnermost, so its end at thread exit must leave the chain alone.
    if (!m_root)
        tInnermost = m_outer;
}

void ErrorScope::raise(qint32 number, const QString& description)
{
    m_failure = Failure{number, description, QString()};
    m_pending = true;
}

void ErrorScope::raise(const Failure& failure)
{
    m_failure = failure;
    m_pending = true;
}

void ErrorScope::clear()
{
    // The hold on boxes stays: only the failure is emptied, and m_holdsBoxes keeps its value.
    m_failure = {};
    m_pending = false;
}

ErrorScope* ErrorScope::boxHolder()
{
    for (ErrorScope* s = this; s; s = s->m_outer)
        if (s->m_holdsBoxes)
            return s;
    return nullptr;
}

ErrorScope& ErrorScope::current()
{
    if (tInnermost)
        return *tInnermost;
    // One root per thread, built at first need; a failure left in it stays pending until cleared
    // or replaced.
    thread_local ErrorScope root(true);
    return root;
}

bool anyErrorScopeOpen()
{
    return tInnermost != nullptr;
}

void raiseError(qint32 number, const QString& description)
{
    ErrorScope::current().raise(number, description);
}

void raiseError(const Failure& failure)
{
    ErrorScope::current().raise(failure);
}

QString runtimeErrorText(qint32 number)
{
    switch (number) {
    case err::InvalidCall:
        return QStringLiteral("Llamada a procedimiento o argumento no válidos");
    case err::Overflow:
        return QStringLiteral("Desbordamiento");
    case err::TypeMismatch:
        return QStringLiteral("No coinciden los tipos");
    case err::FileNotFound:
        return QStringLiteral("No se ha encontrado el archivo");
    case err::PermissionDenied:
        return QStringLiteral("Permiso denegado");
    case err::PathNotFound:
        return QStringLiteral("No se ha encontrado la ruta de acceso");
    case err::InvalidNull:
        return QStringLiteral("Uso no válido de Null");
    case err::NoCurrentRecord:
        return QStringLiteral("BOF o EOF es True, o el actual registro se eliminó; la operación "
                              "solicitada por la aplicación requiere un registro actual.");
    default:
        return QStringLiteral("Error definido por la aplicación o el objeto");
    }
}

void raiseRuntimeError(qint32 number)
{
    raiseError(number, runtimeErrorText(number));
}

} // namespace vorlu

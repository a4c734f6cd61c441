/*
 * Routes what Poppler and qpdf report into the LibraryMessages object currently in scope, instead
 * of letting them print it. The first object made installs process-wide handlers: a callback for
 * Poppler and a line-splitting pipeline for qpdf. Both end in the static add, which appends to the
 * innermost object of the running thread. Objects nest as a stack linked through m_outer, so they
 * must be destroyed in reverse order of creation, as locals are.
 */
#include "platform/pdf/LibraryMessages.h"

#include <memory>
#include <mutex>
#include <poppler-qt6.h>
#include <qpdf/Pipeline.hh>
#include <qpdf/QPDFLogger.hh>
#include <string>

namespace vorlu::pdf {

namespace {

thread_local LibraryMessages* tInnermost = nullptr;

// qpdf's warnings and errors, one message a line.
class LinePipeline final : public Pipeline
{
public:
    LinePipeline()
        : Pipeline("vorlu messages", nullptr)
    {
    }
    void write(unsigned char const* data, size_t len) override
    {
        // A write may stop in the middle of a line, so the remainder waits: after "ab" and then
        // "c\nd", "abc" is added and "d" is kept.
        m_line.append(reinterpret_cast<const char*>(data), len);
        for (size_t end = m_line.find('\n'); end != std::string::npos; end = m_line.find('\n')) {
            add(m_line.substr(0, end));
            m_line.erase(0, end + 1);
        }
    }
    void finish() override
    {
        add(m_line);
        m_line.clear();
    }

private:
    static void add(const std::string& line)
    {
        const QString text = QString::fromStdString(line).trimmed();
        if (!text.isEmpty())
            LibraryMessages::add(text);
    }
    std::string m_line;
};

void fromPoppler(const QString& message, const QVariant&)
{
    LibraryMessages::add(message.trimmed());
}

// The handlers are global to both libraries and hold no object of this class, so installing them
// once serves all later gatherings.
void installOnce()
{
    static std::once_flag once;
    std::call_once(once, [] {
        Poppler::setDebugErrorFunction(fromPoppler, QVariant());
        const std::shared_ptr<QPDFLogger> logger = QPDFLogger::defaultLogger();
        const auto pipeline = std::make_shared<LinePipeline>();
        logger->setInfo(logger->discard());
        logger->setWarn(pipeline);
        logger->setError(pipeline);
    });
}

} // namespace

LibraryMessages::LibraryMessages()
    : m_outer(tInnermost)
{
    installOnce();
    tInnermost = this;
}

LibraryMessages::~LibraryMessages()
{
    tInnermost = m_outer;
}

QString LibraryMessages::explain(const QString& reason) const
{
    if (m_messages.isEmpty())
        return reason;
    return reason + QStringLiteral(" (") + m_messages.join(QStringLiteral("; ")) + QLatin1Char(')');
}

QString LibraryMessages::detailed(const QString& reason, const QString& libraryText) const
{
    QStringList detail;
    if (!libraryText.trimmed().isEmpty())
        detail << libraryText.trimmed();
    // A library may have both thrown and logged the same text; it is then listed once.
    for (const QString& m : m_messages)
        if (!detail.contains(m))
            detail << m;
    if (detail.isEmpty())
        return reason;
    return reason + QStringLiteral("\nDetall: ") + detail.join(QStringLiteral("; "));
}

void LibraryMessages::add(const QString& message)
{
    if (tInnermost && !message.isEmpty())
        tInnermost->m_messages.append(message);
}

} // namespace vorlu::pdf

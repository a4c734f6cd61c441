#pragma once

#include <QString>
#include <QStringList>

// What Poppler and qpdf have to say, kept off standard error.
namespace vorlu::pdf {

// While one lives, the messages Poppler and qpdf would print are gathered into
// it (the innermost of nested ones), to go into the failure text of the
// operation that caused them. Once the first one is made, neither library
// prints anything: what comes outside every gathering is dropped.
class LibraryMessages
{
public:
    LibraryMessages();
    ~LibraryMessages();
    LibraryMessages(const LibraryMessages&) = delete;
    LibraryMessages& operator=(const LibraryMessages&) = delete;

    // What they said so far, in order.
    const QStringList& messages() const { return m_messages; }
    // The reason, followed by what they said when they said anything.
    QString explain(const QString& reason) const;
    // The reason, then a line "Detall: " with the library's own text of the
    // failure and what they said, when there is any of it.
    QString detailed(const QString& reason, const QString& libraryText) const;

    // Adds one message to the innermost gathering; dropped when there is none.
    static void add(const QString& message);

private:
    QStringList m_messages;
    LibraryMessages* m_outer = nullptr;
};

} // namespace vorlu::pdf

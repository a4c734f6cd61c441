#pragma once

#include <QString>
#include <QVariant>
#include <ostream>

// Readable gtest output for Qt values.
QT_BEGIN_NAMESPACE
inline void PrintTo(const QString& s, std::ostream* os)
{
    *os << '"' << s.toStdString() << '"';
}
inline void PrintTo(const QVariant& v, std::ostream* os)
{
    *os << (v.isValid() ? v.toString().toStdString() : std::string("Null"));
}
QT_END_NAMESPACE

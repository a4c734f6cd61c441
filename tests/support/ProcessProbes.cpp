#include "tests/support/ProcessProbes.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QThread>

namespace vorlu::test {

namespace {

QByteArray readProc(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// True when a process of the group is alive (anything but a zombie).
bool groupAlive(qint64 group)
{
    const QStringList entries = QDir(QStringLiteral("/proc")).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    for (const QString& entry : entries) {
        bool number = false;
        entry.toLongLong(&number);
        if (!number)
            continue;
        // "pid (name) state ppid pgrp ...": the name may hold blanks and brackets.
        const QByteArray stat = readProc(QStringLiteral("/proc/%1/stat").arg(entry));
        const qsizetype end = stat.lastIndexOf(')');
        if (end < 0)
            continue;
        const QList<QByteArray> fields = stat.mid(end + 2).split(' ');
        if (fields.size() > 2 && fields[2].toLongLong() == group && fields[0] != "Z")
            return true;
    }
    return false;
}

} // namespace

void resetPeakMemory()
{
    QFile clear(QStringLiteral("/proc/self/clear_refs"));
    if (clear.open(QIODevice::WriteOnly))
        clear.write("5");
}

qint64 peakMemoryKib()
{
    for (const QByteArray& line : readProc(QStringLiteral("/proc/self/status")).split('\n')) {
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').first().toLongLong();
    }
    return -1;
}

qint64 residentMemoryKib()
{
    for (const QByteArray& line : readProc(QStringLiteral("/proc/self/status")).split('\n')) {
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').first().toLongLong();
    }
    return -1;
}

bool groupGone(qint64 group, int waitMs)
{
    QElapsedTimer waited;
    waited.start();
    while (groupAlive(group)) {
        if (waited.elapsed() > waitMs)
            return false;
        QThread::msleep(20);
    }
    return true;
}

} // namespace vorlu::test

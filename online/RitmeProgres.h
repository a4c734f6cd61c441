#pragma once

#include <functional>
#include <QElapsedTimer>
#include <QtGlobal>

namespace vorlu {

// How often a window handles a download's progress: by time, not by block. The
// first event, the last (the whole size) and one with another size always pass;
// the others only once the interval has gone by since the last that passed.
class RitmeProgres
{
public:
    // Milliseconds from any fixed moment.
    using Rellotge = std::function<qint64()>;

    // About 20 times a second by default.
    explicit RitmeProgres(qint64 intervalMs = 50, Rellotge rellotge = {});

    // True when this event is to be handled.
    bool toca(qint64 actuals, qint64 total);

private:
    qint64 m_intervalMs;
    Rellotge m_rellotge;
    QElapsedTimer m_elapsed;
    bool m_primer = true;
    qint64 m_darrer = 0;
    qint64 m_total = -1;
};

} // namespace vorlu

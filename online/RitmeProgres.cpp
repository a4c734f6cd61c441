/*
 * Thins out progress events by comparing each with the last that passed.
 */
#include "online/RitmeProgres.h"

namespace vorlu {

RitmeProgres::RitmeProgres(qint64 intervalMs, Rellotge rellotge)
    : m_intervalMs(intervalMs), m_rellotge(std::move(rellotge))
{
    if (!m_rellotge) {
        m_elapsed.start();
        m_rellotge = [this] { return m_elapsed.elapsed(); };
    }
}

bool RitmeProgres::toca(qint64 actuals, qint64 total)
{
    const qint64 ara = m_rellotge();
    // With 50 ms and the last passed at 100, 149 is dropped and 150 passes; dropped events leave
    // m_darrer alone.
    if (!m_primer && total == m_total && actuals < total && ara - m_darrer < m_intervalMs)
        return false;
    m_primer = false;
    m_darrer = ara;
    m_total = total;
    return true;
}

} // namespace vorlu

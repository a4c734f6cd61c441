#pragma once

#include <QtGlobal>

#include <limits>

namespace filtro {

// Products and sums of counts (bytes, pixels, bits) that stop at the largest value instead of
// overflowing: a file's header may state any size.
constexpr qint64 kMostCount = std::numeric_limits<qint64>::max();

inline qint64 saturatedProduct(qint64 a, qint64 b)
{
    qint64 result = 0;
    return __builtin_mul_overflow(a, b, &result) ? kMostCount : result;
}

inline qint64 saturatedSum(qint64 a, qint64 b)
{
    qint64 result = 0;
    return __builtin_add_overflow(a, b, &result) ? kMostCount : result;
}

} // namespace filtro

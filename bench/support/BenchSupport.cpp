#include "bench/support/BenchSupport.h"

#include <time.h>

namespace vorlu::bench {

double cpuMilliseconds()
{
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return double(t.tv_sec) * 1e3 + double(t.tv_nsec) / 1e6;
}

MsgResult CountingDialogs::message(const MessageRequest&)
{
    ++boxes;
    return MsgResult::OK;
}

} // namespace vorlu::bench

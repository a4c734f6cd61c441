/*
 * Turns page numbers into unlock rules and record flags into checks; a check keeps the flag's
 * address, so the record must outlive it.
 */
#include "widgets/hub/FlagsPagina.h"

namespace vorlu::hub {

QList<PageRule> chain(int pageCount, int acceptWith, CancelLock lock)
{
    QList<PageRule> rules;
    for (int page = 1; page <= pageCount; ++page) {
        // chain(3, 2) gives page 1 {2}, page 2 {3, kAccept} and page 3 {}.
        QList<int> unlocks;
        if (page < pageCount)
            unlocks.append(page + 1);
        if (page == acceptWith)
            unlocks.append(kAccept);
        rules.append(unlocking(unlocks, lock));
    }
    return rules;
}

AcceptCheck flagCheck(AcceptCheck::Kind kind, const QString& message, const qint16* flag)
{
    return {kind, message, [flag] { return complete(*flag); }};
}

} // namespace vorlu::hub

#pragma once

#include <QList>
#include <QString>

#include "widgets/hub/HubModel.h"

// The hubs whose pages are complete by a flag of the certificate's record (-1
// set, 0 not) and unlock one another in a chain: their rules and their checks.
namespace vorlu::hub {

// Whether a page's flag marks it complete.
constexpr bool complete(qint16 flag)
{
    return flag == -1;
}

// Rules of pageCount pages in a chain: page k unlocks page k + 1, page acceptWith
// Acceptar as well, the last page nothing; each page cancelled before it was
// complete locks what it unlocks as lock says.
QList<PageRule> chain(int pageCount, int acceptWith, CancelLock lock = CancelLock::WhenCreating);

// A check of the hub's Acceptar that is met while the flag marks its page
// complete; the flag is read when the check runs.
AcceptCheck flagCheck(AcceptCheck::Kind kind, const QString& message, const qint16* flag);

} // namespace vorlu::hub

/*
 * Picks one of two database files, whose paths are compiled in as macros, and copies it for a test
 * to change.
 */
#include "tests/support/UpgradedDatabase.h"

#include <QFile>

namespace vorlu::test {

QString upgradedDatabase(Seeds seeds)
{
    return seeds == Seeds::Shipped ? QStringLiteral(VORLU_UPGRADED_SEEDED_DB)
                                   : QStringLiteral(VORLU_UPGRADED_DB);
}

bool copyUpgradedDatabase(const QString& path, Seeds seeds)
{
    // QFile::copy does not overwrite, so a file already at path must go first.
    QFile::remove(path);
    if (!QFile::copy(upgradedDatabase(seeds), path))
        return false;
    // The copy takes over the source's permissions, which may be read-only.
    return QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);
}

} // namespace vorlu::test

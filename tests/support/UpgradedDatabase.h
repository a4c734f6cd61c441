#pragma once

#include <QString>

namespace vorlu::test {

// The database a new installation has after its first start: the base database
// brought up to date by the upgrade. The build makes it once (vorlu_upgraded_db),
// so a test copies it instead of running the upgrade again.
enum class Seeds
{
    None,    // upgraded in an empty program folder
    Shipped, // with the shipped towns and street types the upgrade loads
};

// The file the build made. Never open it: copy it.
QString upgradedDatabase(Seeds seeds = Seeds::None);

// Copies it to path, writable, in place of any file there; false when it cannot.
bool copyUpgradedDatabase(const QString& path, Seeds seeds = Seeds::None);

} // namespace vorlu::test

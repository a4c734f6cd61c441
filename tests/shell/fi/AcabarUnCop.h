#pragma once

#include <ostream>
#include <string>

#include <gtest/gtest.h>
#include <QString>
#include <QStringList>

// One run of the test program vorlu_programa_fi on the tests' session, ended by
// one of the ways a user ends the program, and what it saved read back from its
// files.
namespace vorlu::test {

struct ManeraDAcabar
{
    const char* nom; // the argument of vorlu_programa_fi
    const char* que;
};

inline constexpr ManeraDAcabar kManeres[] = {
    {"sortir", "the main window's Sortir"},
    {"tancar", "the session's close request on the main window"},
    {"empresa", "the company window's save"},
    {"actualitzar", "the update window after an update done"},
};

// The way by its name in a failure's message and in a test's name.
void PrintTo(const ManeraDAcabar& manera, std::ostream* os);
std::string nomDeManera(const ::testing::TestParamInfo<ManeraDAcabar>& info);

// The text the end of that number saves ("sortir 2"); the company's name is
// "Clima Vall " and it.
QString textDeLaFi(const ManeraDAcabar& manera, int vegada);

// Starts the program in a program folder of its own (a copy of the built one's
// database and font), with entorn's "NAME=value" added to its environment, and
// ends it by the way; the end's number makes the text it saves. Fails (googletest
// assertions) unless the process ends within a wide wait with status 0, and the
// folder's database holds the company it saved and its maintenance certificate,
// and its settings the support telephone. *ms, when given: how long the run took.
void acabarUnCop(const ManeraDAcabar& manera, int vegada, const QStringList& entorn = {},
                 qint64* ms = nullptr);

} // namespace vorlu::test

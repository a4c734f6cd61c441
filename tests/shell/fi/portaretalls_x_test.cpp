// Seen on Xfce: a text copied in the program could not be pasted once the
// program had ended, where a clipboard manager keeps what a program held at its
// end. The program ended by each way, the company's name copied just before:
// under the desktop's clipboard manager the name is still on the clipboard
// afterwards; without one the end is whole as ever.
#include <gtest/gtest.h>

#include <QClipboard>
#include <QGuiApplication>
#include <QString>

#include "tests/shell/fi/AcabarUnCop.h"
#include "tests/support/x11/EventsX.h"
#include "tests/support/x11/GestorPortaretalls.h"

namespace vorlu::test {
namespace {

const QString kCopiar = QStringLiteral("VORLU_FI_COPIAR=1");

class FiPortaretalls : public ::testing::TestWithParam<ManeraDAcabar>
{
protected:
    // The clipboard's text as another program on the display reads it.
    static QString portaretalls() { return QGuiApplication::clipboard()->text(); }
};

TEST_P(FiPortaretalls, TheClipboardManagerKeepsTheTextCopiedBeforeTheEnd)
{
    GestorPortaretalls gestor;
    const QString error = gestor.iniciar();
    ASSERT_TRUE(error.isEmpty()) << error.toStdString();
    acabarUnCop(GetParam(), 1, {kCopiar});
    const QString esperat = QStringLiteral("Clima Vall ") + textDeLaFi(GetParam(), 1);
    EXPECT_TRUE(esperarX([&] { return portaretalls() == esperat; }, "the copied name on the clipboard"))
        << portaretalls().toStdString();
}

TEST_P(FiPortaretalls, WithoutAClipboardManagerTheEndIsWholeAsEver)
{
    acabarUnCop(GetParam(), 2, {kCopiar});
}

INSTANTIATE_TEST_SUITE_P(CadaManera, FiPortaretalls, ::testing::ValuesIn(kManeres), nomDeManera);

} // namespace
} // namespace vorlu::test

// A number box's key filter under real X keys: Alt with a letter the box
// refuses is a button's mnemonic, not a typed character the filter claims.
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "tests/support/x11/EventsX.h"
#include "widgets/FiltreTecles.h"

namespace vorlu::test {
namespace {

// Seen: from a page's number box Alt+A did not press Acceptar.
TEST(FiltreTeclesX, AltWithARefusedLetterPressesTheButtonItMarks)
{
    QWidget finestra;
    finestra.setObjectName(QStringLiteral("Finestra"));
    auto* caixa = new QLineEdit;
    auto* boto = new QPushButton(QStringLiteral("&Acceptar"));
    auto* layout = new QVBoxLayout(&finestra);
    layout->addWidget(caixa);
    layout->addWidget(boto);
    InstallarFiltreDecimal(caixa);
    int premut = 0;
    QObject::connect(boto, &QPushButton::clicked, [&premut] { ++premut; });
    ASSERT_TRUE(activarX(&finestra));
    caixa->setFocus();
    ASSERT_TRUE(escriureX(QStringLiteral("1,5")));
    ASSERT_TRUE(teclaX(QStringLiteral("alt+a")));
    EXPECT_TRUE(esperarX([&] { return premut == 1; }, "Acceptar pressed"));
    EXPECT_EQ(caixa->text(), QStringLiteral("1,5"));
}

} // namespace
} // namespace vorlu::test

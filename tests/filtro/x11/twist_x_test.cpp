// Filtro by real keys: the twist bar holds the focus when the window opens, Right raises the twist,
// and after the first move (which takes the focus to the picture) Tab comes round to the bar again.
#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QTemporaryDir>

#include "filtro/frmSpinn.h"
#include "tests/filtro/TestPictures.h"
#include "tests/support/x11/EventsX.h"

namespace vorlu::test {
namespace {

TEST(FiltroKeysX, TheTwistIsReachedAndChangedByKeysAlone)
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("foto.bmp"));
    ASSERT_TRUE(codedPicture(40, 30).save(file, "BMP"));
    QStringList messages;
    frmSpinn w(file, [&](const QString& text) { messages << text; });
    ASSERT_TRUE(w.Form_Load());
    ASSERT_TRUE(activarX(&w));
    const auto focusOn = [](const QWidget* control) {
        return esperarX([control] { return QApplication::focusWidget() == control; },
                        "the focus on " + control->objectName().toStdString());
    };
    EXPECT_TRUE(focusOn(w.HScroll1));

    ASSERT_TRUE(teclaX(QStringLiteral("Right")));
    EXPECT_EQ(w.HScroll1->value(), 101);
    EXPECT_EQ(w.Label1->text(), QStringLiteral("1"));
    EXPECT_TRUE(focusOn(w.SpinnPic));

    ASSERT_TRUE(teclaX(QStringLiteral("Tab")));
    EXPECT_TRUE(focusOn(w.Command1[0]));
    ASSERT_TRUE(teclaX(QStringLiteral("Tab")));
    EXPECT_TRUE(focusOn(w.Command1[1]));
    ASSERT_TRUE(teclaX(QStringLiteral("Tab")));
    EXPECT_TRUE(focusOn(w.HScroll1));

    ASSERT_TRUE(teclaX(QStringLiteral("Left")));
    ASSERT_TRUE(teclaX(QStringLiteral("shift+Tab")));
    EXPECT_TRUE(focusOn(w.HScroll1));
    ASSERT_TRUE(teclaX(QStringLiteral("Left")));
    EXPECT_EQ(w.HScroll1->value(), 99);
    EXPECT_EQ(w.Label1->text(), QStringLiteral("-1"));
    EXPECT_TRUE(messages.isEmpty());
}

} // namespace
} // namespace vorlu::test

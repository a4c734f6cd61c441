#include "filtro/Spanish.h"

#include "tests/support/DialegModal.h"

#include <QAbstractButton>
#include <QDialog>
#include <QMessageBox>

#include <gtest/gtest.h>

// The window speaks Spanish ("Aceptar", "Cancela"); the box that reports a
// failure answers in the same language, not in Qt's English.
TEST(FiltroSpanish, TheFailureBoxAnswersInSpanish)
{
    EXPECT_TRUE(filtro::installSpanish());
    QStringList buttons;
    QString title;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    EXPECT_TRUE(vorlu::test::quanEsMostri(
        [] { filtro::showFailure(QStringLiteral("No se encuentra la imagen:\n/tmp/foto.bmp")); },
        [&](QDialog* dialog) {
            const auto* box = qobject_cast<QMessageBox*>(dialog);
            ASSERT_NE(box, nullptr);
            for (const QAbstractButton* b : box->buttons())
                buttons << b->text().remove(QLatin1Char('&'));
            title = box->windowTitle();
            icon = box->icon();
        }));
    EXPECT_EQ(buttons, QStringList{QStringLiteral("Aceptar")});
    EXPECT_EQ(title, QStringLiteral("Filtro"));
    EXPECT_EQ(icon, QMessageBox::Critical);
}

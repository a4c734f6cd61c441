// A number shown in a box narrower than its text: every digit is drawn, the
// text smaller, and the box's own size comes back when the text fits again.
#include <gtest/gtest.h>

#include <QFont>
#include <QFontMetrics>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QString>
#include <QWidget>

#include "widgets/NombreSencer.h"

using namespace vorlu;

namespace {

const QString kLlarg = QStringLiteral("1.499.700.015");
const QString kCurt = QStringLiteral("0");

// A total as the heating window shows it: large, bold, right-aligned, 130 pixels wide.
class EtiquetaTotal : public ::testing::Test
{
protected:
    void SetUp() override
    {
        QFont f = etiqueta.font();
        f.setPointSizeF(21.75);
        f.setBold(true);
        etiqueta.setFont(f);
        etiqueta.setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        etiqueta.setGeometry(0, 0, 130, 40);
        nombreSencer(&etiqueta);
    }

    // The text's width in the font the label draws it in, once drawn.
    int ampladaDibuixada()
    {
        etiqueta.grab();
        return etiqueta.fontMetrics().horizontalAdvance(etiqueta.text());
    }

    QWidget finestra;
    QLabel etiqueta{&finestra};
};

TEST_F(EtiquetaTotal, AWiderNumberIsDrawnSmallerToItsLastDigit)
{
    const qreal propia = etiqueta.font().pointSizeF();
    ASSERT_GT(QFontMetrics(etiqueta.font()).horizontalAdvance(kLlarg), etiqueta.contentsRect().width());
    etiqueta.setText(kLlarg);
    EXPECT_LE(ampladaDibuixada(), etiqueta.contentsRect().width());
    EXPECT_LT(etiqueta.font().pointSizeF(), propia);
    EXPECT_TRUE(etiqueta.font().bold());
}

TEST_F(EtiquetaTotal, ANumberThatFitsKeepsTheLabelsSizeAndGetsItBack)
{
    const qreal propia = etiqueta.font().pointSizeF();
    etiqueta.setText(kCurt);
    ampladaDibuixada();
    EXPECT_EQ(etiqueta.font().pointSizeF(), propia);
    etiqueta.setText(kLlarg);
    ampladaDibuixada();
    etiqueta.setText(kCurt);
    ampladaDibuixada();
    EXPECT_EQ(etiqueta.font().pointSizeF(), propia);
}

// Narrowed after its text was set (a small screen's fitting): the text follows.
TEST_F(EtiquetaTotal, ANarrowedLabelDrawsItsNumberWhole)
{
    etiqueta.setText(QStringLiteral("120.000"));
    ASSERT_LE(ampladaDibuixada(), etiqueta.contentsRect().width());
    etiqueta.resize(70, 40);
    EXPECT_LE(ampladaDibuixada(), etiqueta.contentsRect().width());
}

// A read-only result box: a line box scrolls its text when it is wider than its
// room, so the box drawn with the cursor at the text's start and at its end is
// the same picture only when every digit shows.
TEST(CaixaResultat, AWiderNumberIsDrawnWholeWithoutScrolling)
{
    QWidget finestra;
    QLineEdit caixa(&finestra);
    caixa.setReadOnly(true);
    caixa.setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    caixa.setGeometry(0, 0, 60, 22);
    const auto igual = [&caixa] {
        caixa.grab();
        caixa.setCursorPosition(0);
        const QImage inici = caixa.grab().toImage();
        caixa.setCursorPosition(int(caixa.text().size()));
        return inici == caixa.grab().toImage();
    };
    caixa.setText(kLlarg);
    ASSERT_FALSE(igual()) << "a plain box scrolls a text wider than it";
    nombreSencer(&caixa);
    EXPECT_TRUE(igual());
}

} // namespace

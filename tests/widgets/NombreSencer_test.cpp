// A number shown in a box narrower than its text: every digit is drawn, the
// text smaller, and the box's own size comes back when the text fits again; a
// list's column as wide as its widest number.
#include <memory>
#include <string>
#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QFont>
#include <QFontMetrics>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QModelIndex>
#include <QPixmap>
#include <QRect>
#include <QString>
#include <QStringList>
#include <QTableWidget>
#include <QTreeWidget>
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

// A list's or grid's columns as a search fills them, narrower than their
// numbers: after the fill each number cell draws as the same cell with all the
// room it wants, cut to the cell's width (no "…" in place of digits); a column
// whose numbers fit keeps its width, and the widest column of other text gives
// the room back.
const QStringList kFila = {QStringLiteral("32767"), QStringLiteral("COMUNITAT DE PROPIETARIS DEL CARRER MAJOR"),
                           QStringLiteral("12"), QStringLiteral("+123456789012345")};
const int kAmplades[] = {30, 300, 40, 60};

enum class Vista { Llista, Arbre, Graella };

struct CasVista
{
    const char* nom;
    Vista vista;
};

class ColumnesNombres : public ::testing::TestWithParam<CasVista>
{
protected:
    // A view of that kind with the row, its columns at the widths given (or each
    // 1000 pixels wide, all in view).
    static std::unique_ptr<QAbstractItemView> vistaAmb(Vista tipus, bool ampla)
    {
        std::unique_ptr<QAbstractItemView> v;
        if (tipus == Vista::Graella) {
            auto* g = new QTableWidget(1, int(kFila.size()));
            for (int c = 0; c < kFila.size(); ++c) {
                g->setItem(0, c, new QTableWidgetItem(kFila[c]));
                g->setColumnWidth(c, ampla ? 1000 : kAmplades[c]);
            }
            v.reset(g);
        } else {
            auto* a = new QTreeWidget;
            a->setColumnCount(int(kFila.size()));
            a->setRootIsDecorated(tipus == Vista::Arbre);
            a->addTopLevelItem(new QTreeWidgetItem(kFila));
            for (int c = 0; c < kFila.size(); ++c)
                a->setColumnWidth(c, ampla ? 1000 : kAmplades[c]);
            v.reset(a);
        }
        v->resize(ampla ? 5000 : 500, 200);
        return v;
    }

    // The cell as the view draws it, in the width it has in `mida`.
    static QImage cella(QAbstractItemView& v, int columna, const QAbstractItemView& mida)
    {
        const QModelIndex i = v.model()->index(0, columna);
        v.grab();
        QRect r = v.visualRect(i);
        r.setWidth(mida.visualRect(mida.model()->index(0, columna)).width());
        return v.viewport()->grab(r).toImage();
    }

    static int ampladaColumna(const QAbstractItemView& v, int c)
    {
        if (const auto* g = qobject_cast<const QTableWidget*>(&v))
            return g->columnWidth(c);
        return static_cast<const QTreeWidget&>(v).columnWidth(c);
    }
};

TEST_P(ColumnesNombres, EachNumberDrawsWholeAndTheTextColumnGivesTheRoomBack)
{
    const auto v = vistaAmb(GetParam().vista, false);
    const auto referencia = vistaAmb(GetParam().vista, true);
    ASSERT_NE(cella(*v, 0, *v), cella(*referencia, 0, *v)) << "the number is cut at the given width";
    int abans = 0;
    for (int c = 0; c < kFila.size(); ++c)
        abans += ampladaColumna(*v, c);

    columnesAmbNombresSencers(v.get());

    int despres = 0;
    for (int c = 0; c < kFila.size(); ++c)
        despres += ampladaColumna(*v, c);
    for (int c : {0, 2, 3})
        EXPECT_EQ(cella(*v, c, *v), cella(*referencia, c, *v)) << "\"" << kFila[c].toStdString() << "\"";
    EXPECT_GT(ampladaColumna(*v, 0), kAmplades[0]);
    EXPECT_EQ(ampladaColumna(*v, 2), kAmplades[2]);
    EXPECT_LT(ampladaColumna(*v, 1), kAmplades[1]);
    EXPECT_EQ(despres, abans);
}

INSTANTIATE_TEST_SUITE_P(Vistes, ColumnesNombres,
                         ::testing::Values(CasVista{"Llista", Vista::Llista}, CasVista{"Arbre", Vista::Arbre},
                                           CasVista{"Graella", Vista::Graella}),
                         [](const ::testing::TestParamInfo<CasVista>& info) { return std::string(info.param.nom); });

} // namespace

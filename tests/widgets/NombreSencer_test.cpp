// A number shown in a box narrower than its text: every digit is drawn, the
// text smaller, and the box's own size comes back when the text fits again; a
// list's column as wide as its widest number.
#include <memory>
#include <string>
#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QFont>
#include <QFontMetrics>
#include <QHeaderView>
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

// A total as the heating window shows it: large, bold, right-aligned, 130 pixels
// wide, with room to its left.
class EtiquetaTotal : public ::testing::Test
{
protected:
    void SetUp() override
    {
        finestra.resize(400, 60);
        QFont f = etiqueta.font();
        f.setPointSizeF(21.75);
        f.setBold(true);
        etiqueta.setFont(f);
        etiqueta.setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        etiqueta.setGeometry(200, 0, 130, 40);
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
    EXPECT_GE(etiqueta.font().pointSizeF(), propia * 0.75);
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
    finestra.resize(300, 40);
    QLineEdit caixa(&finestra);
    caixa.setReadOnly(true);
    caixa.setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    caixa.setGeometry(200, 0, 60, 22);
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

// A number far wider than its box: drawn no smaller than three quarters of the
// box's own size, the box grown over its neighbours from the side away from its
// text's alignment, so every digit shows; its whole text on hover; the box's
// own size, place and text size back once a number fits again.
struct CasCaixa
{
    const char* nom;
    bool etiqueta;
    Qt::Alignment alineacio;
};

class NombreMoltAmple : public ::testing::TestWithParam<CasCaixa>
{
protected:
    void SetUp() override
    {
        finestra.resize(600, 100);
        if (GetParam().etiqueta) {
            auto* l = new QLabel(&finestra);
            l->setAlignment(GetParam().alineacio | Qt::AlignVCenter);
            caixa = l;
        } else {
            auto* e = new QLineEdit(&finestra);
            e->setReadOnly(true);
            e->setAlignment(GetParam().alineacio | Qt::AlignVCenter);
            caixa = e;
        }
        QFont f = caixa->font();
        f.setPointSizeF(12);
        f.setBold(true);
        caixa->setFont(f);
        caixa->setGeometry(kLloc);
        nombreSencer(caixa);
    }

    void posar(const QString& text)
    {
        if (auto* l = qobject_cast<QLabel*>(caixa))
            l->setText(text);
        else
            static_cast<QLineEdit*>(caixa)->setText(text);
        caixa->grab();
        caixa->grab();
    }

    // The room the box leaves its text, as drawn now.
    int espai() const
    {
        if (const auto* l = qobject_cast<const QLabel*>(caixa))
            return l->contentsRect().width();
        return espaiDelText(static_cast<const QLineEdit*>(caixa));
    }

    const QRect kLloc{250, 10, 90, 24};
    QWidget finestra;
    QWidget* caixa = nullptr;
};

TEST_P(NombreMoltAmple, IsDrawnReadableAndWholeAndTheBoxComesBack)
{
    const QString llarg = QStringLiteral("282.606.928.962.069.000,00");
    posar(llarg);
    EXPECT_GE(caixa->font().pointSizeF(), 12 * 0.75);
    EXPECT_LE(caixa->fontMetrics().horizontalAdvance(llarg), espai()) << "every digit drawn";
    EXPECT_TRUE(finestra.rect().contains(caixa->geometry()));
    if (GetParam().alineacio & Qt::AlignRight)
        EXPECT_EQ(caixa->geometry().right(), kLloc.right());
    else
        EXPECT_EQ(caixa->geometry().left(), kLloc.left());
    EXPECT_EQ(caixa->geometry().top(), kLloc.top());
    EXPECT_EQ(caixa->toolTip(), llarg);

    posar(QStringLiteral("120,5"));
    EXPECT_EQ(caixa->geometry(), kLloc);
    EXPECT_EQ(caixa->font().pointSizeF(), 12);
    EXPECT_TRUE(caixa->toolTip().isEmpty());
}

// Wider than all the room its holder has: a label draws it in whole lines; a
// line box takes all that room and no more, its whole text on hover.
TEST_P(NombreMoltAmple, GrowsNoFurtherThanItsHolder)
{
    const QString llarg(200, QLatin1Char('9'));
    posar(llarg);
    EXPECT_TRUE(finestra.rect().contains(caixa->geometry()));
    EXPECT_GE(caixa->font().pointSizeF(), 12 * 0.75);
    EXPECT_EQ(caixa->toolTip(), llarg);
    if (GetParam().etiqueta) {
        const QStringList linies = liniesDelNombre(caixa);
        EXPECT_EQ(linies.join(QString()), llarg);
        for (const QString& l : linies)
            EXPECT_LE(caixa->fontMetrics().horizontalAdvance(l), espai());
    } else {
        EXPECT_EQ(caixa->geometry().width(), finestra.width());
    }
}

// A total wider than all its holder's room even at three quarters of its size:
// lines, each whole, broken after a thousands point, the label as tall as
// they are; one line again once the number fits.
TEST(EtiquetaEstreta, ANumberWiderThanItsHolderIsDrawnInWholeLines)
{
    QWidget finestra;
    finestra.resize(160, 200);
    QLabel etiqueta(&finestra);
    QFont f = etiqueta.font();
    f.setPointSizeF(21.75);
    f.setBold(true);
    etiqueta.setFont(f);
    etiqueta.setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    etiqueta.setGeometry(10, 80, 130, 40);
    nombreSencer(&etiqueta);
    const QString llarg = QStringLiteral("17.444.999.965.110.000,00");
    etiqueta.setText(llarg);
    etiqueta.grab();
    etiqueta.grab();
    const QStringList linies = liniesDelNombre(&etiqueta);
    ASSERT_GE(linies.size(), 2);
    EXPECT_EQ(linies.join(QString()), llarg);
    for (qsizetype i = 0; i + 1 < linies.size(); ++i)
        EXPECT_TRUE(linies[i].endsWith(QLatin1Char('.'))) << linies[i].toStdString();
    EXPECT_GE(etiqueta.font().pointSizeF(), 21.75 * 0.75);
    for (const QString& l : linies)
        EXPECT_LE(etiqueta.fontMetrics().horizontalAdvance(l), etiqueta.contentsRect().width());
    EXPECT_GE(etiqueta.contentsRect().height(), int(linies.size()) * etiqueta.fontMetrics().height());
    EXPECT_TRUE(finestra.rect().contains(etiqueta.geometry()));

    etiqueta.setText(QStringLiteral("1.500"));
    etiqueta.grab();
    EXPECT_TRUE(liniesDelNombre(&etiqueta).isEmpty());
    EXPECT_EQ(etiqueta.geometry(), QRect(10, 80, 130, 40));
}

INSTANTIATE_TEST_SUITE_P(Caixes, NombreMoltAmple,
                         ::testing::Values(CasCaixa{"EtiquetaDreta", true, Qt::AlignRight},
                                           CasCaixa{"EtiquetaEsquerra", true, Qt::AlignLeft},
                                           CasCaixa{"CaixaDreta", false, Qt::AlignRight},
                                           CasCaixa{"CaixaEsquerra", false, Qt::AlignLeft}),
                         [](const ::testing::TestParamInfo<CasCaixa>& info) {
                             return std::string(info.param.nom);
                         });

// A list's or grid's columns as a search fills them, narrower than its numbers:
// after the fill each number cell draws as the same cell with all the room it
// wants, cut to the cell's width (no "…" in place of digits). A text of digits
// (a telephone) is no number and keeps its width; the column a row is picked by
// keeps its width, and so does a column whose numbers fit; the widest other
// column gives the room back.
const QStringList kFila = {QStringLiteral("32767"),
                           QStringLiteral("COMUNITAT DE PROPIETARIS DEL CARRER MAJOR"),
                           QStringLiteral("12345"), QStringLiteral("+123456789012345"),
                           QStringLiteral("AVINGUDA DEL PARC TECNOLÒGIC"), QStringLiteral("12")};
// Which cells the fill read as numbers.
const bool kNombre[] = {true, false, true, false, false, true};
const int kAmplades[] = {30, 300, 20, 60, 200, 40};
constexpr int kTria = 1;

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
            a->header()->setStretchLastSection(false);
            a->addTopLevelItem(new QTreeWidgetItem(kFila));
            for (int c = 0; c < kFila.size(); ++c)
                a->setColumnWidth(c, ampla ? 1000 : kAmplades[c]);
            v.reset(a);
        }
        v->resize(ampla ? 6000 : 800, 200);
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

    static int ampladaTotal(const QAbstractItemView& v)
    {
        int total = 0;
        for (int c = 0; c < kFila.size(); ++c)
            total += ampladaColumna(v, c);
        return total;
    }

    // The fill's numbers, the cells read as numbers, and the columns widened for them.
    static void omplir(QAbstractItemView& v)
    {
        NombresMesAmples nombres(&v);
        for (int c = 0; c < kFila.size(); ++c)
            if (kNombre[c])
                nombres.afegir(0, c, kFila[c]);
        columnesAmbNombresSencers(&v, nombres, kTria);
    }
};

TEST_P(ColumnesNombres, EachNumberDrawsWholeAndTheTextColumnGivesTheRoomBack)
{
    const auto v = vistaAmb(GetParam().vista, false);
    const auto referencia = vistaAmb(GetParam().vista, true);
    ASSERT_NE(cella(*v, 0, *v), cella(*referencia, 0, *v)) << "the number is cut at the given width";
    const int abans = ampladaTotal(*v);

    omplir(*v);

    for (int c : {0, 2, 5})
        EXPECT_EQ(cella(*v, c, *v), cella(*referencia, c, *v)) << "\"" << kFila[c].toStdString() << "\"";
    EXPECT_GT(ampladaColumna(*v, 0), kAmplades[0]);
    EXPECT_GT(ampladaColumna(*v, 2), kAmplades[2]);
    EXPECT_EQ(ampladaColumna(*v, 5), kAmplades[5]) << "a column whose numbers fit";
    EXPECT_LT(ampladaColumna(*v, 4), kAmplades[4]);
    EXPECT_EQ(ampladaTotal(*v), abans);
}

// Of the text columns, the room comes from the widest one that may give it: not
// the column a row is picked by, wider still, and not a telephone, which is text
// but kept as wide as it was.
TEST_P(ColumnesNombres, EachNumberDrawsWholeAndTheWidestOtherTextColumnGivesTheRoomBack)
{
    const auto v = vistaAmb(GetParam().vista, false);
    const auto referencia = vistaAmb(GetParam().vista, true);
    const int abans = ampladaTotal(*v);

    omplir(*v);

    for (int c : {0, 2})
        EXPECT_EQ(cella(*v, c, *v), cella(*referencia, c, *v)) << "\"" << kFila[c].toStdString() << "\"";
    EXPECT_EQ(ampladaColumna(*v, kTria), kAmplades[kTria]) << "the column a row is picked by";
    EXPECT_EQ(ampladaColumna(*v, 3), kAmplades[3]) << "a telephone is text";
    EXPECT_GT(ampladaColumna(*v, 0), kAmplades[0]);
    EXPECT_GT(ampladaColumna(*v, 2), kAmplades[2]);
    EXPECT_LT(ampladaColumna(*v, 4), kAmplades[4]) << "the widest other text column";
    EXPECT_EQ(ampladaTotal(*v), abans);
}

INSTANTIATE_TEST_SUITE_P(Vistes, ColumnesNombres,
                         ::testing::Values(CasVista{"Llista", Vista::Llista}, CasVista{"Arbre", Vista::Arbre},
                                           CasVista{"Graella", Vista::Graella}),
                         [](const ::testing::TestParamInfo<CasVista>& info) { return std::string(info.param.nom); });

} // namespace

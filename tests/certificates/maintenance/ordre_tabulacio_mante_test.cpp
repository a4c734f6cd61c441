// Tab through the maintenance hub and its six pages: the orders given for pages
// 2, 3 and 5, reading order everywhere else and on every sub-page.
#include "core/CertificateTypes.h"
#include "tests/certificates/maintenance/ManteWindowFixture.h"
#include "tests/support/CadenaFocus.h"

#include <algorithm>

#include <QCheckBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStringList>

namespace vorlu::test {
namespace {

using OrdreTabulacioMante = ManteWindowTest;

// Two kinds of check share this file. The first test gives each page and its list from ordreDonat
// to subpaginesEnOrdreLectura, an empty list meaning that no order is given; the others read the
// chain from cadenaFocus and compare it with written-out object names. nomsDe does that
// translation, keeping the order of the widgets, so a mismatch prints names instead of pointers.
// The tests of a single page call show() before they read its chain.
QStringList nomsDe(const QList<QWidget*>& ws)
{
    QStringList n;
    for (const QWidget* w : ws)
        n << w->objectName();
    return n;
}

// The orders given for pages 2, 3 and 5; none for the others.
QList<QWidget*> ordreDonat(int n, QWidget* page)
{
    // The page arrives as a plain QWidget, so both the cast and the number must match before its
    // fields are used; otherwise control falls to the next case.
    if (auto* p = dynamic_cast<frmMante2*>(page); p && n == 2)
        return {p->txtNombre1,       p->txtDniCif,       p->txtTelefono,   p->txtDireccion1,   p->txtCPostal1,
                p->txtPoblacion1,    p->txtFax,          p->txtRegistro,   p->txtEspecialitat, p->txtEmail,
                p->chkEsInstalador,  p->chkCarnetITE,    p->chkCarnetIMCA, p->chkCarnetIMCL,   p->chkEsTecnic,
                p->chkEsEmpreInstal, p->chkEsEmpreTitul, p->cmdAceptar,    p->cmdCancelar};
    if (auto* p = dynamic_cast<frmMante3*>(page); p && n == 3) {
        QList<QWidget*> o = {p->chkClimatitzacio, p->chkCalefaccio,  p->chkRefrigera,  p->chkAcs,
                             p->txtAnyInstala,    p->txtPotNomCalor, p->txtPotNomFred, p->txtPotNomSolar};
        // The grid goes row by row: the seven boxes of row 0, then those of row 1, which adds 49
        // widgets to the eight above.
        for (size_t r = 0; r < 7; ++r)
            o << p->txtUnitats[r] << p->txtTipus[r] << p->txtMarcaModel[r] << p->txtPotCalor[r]
              << p->txtPotFred[r] << p->txtFontEnerg[r] << p->txtRefrigerant[r];
        o << p->txtSupCapta << p->txtNumCapta << p->cmdAceptar << p->cmdCancelar << p->Text1;
        return o;
    }
    if (auto* p = dynamic_cast<frmMante5*>(page); p && n == 5)
        return QList<QWidget*>(p->txtProva.begin(), p->txtProva.end());
    // Pages 1, 4 and 6 end here, and so does a page whose class does not match its number.
    return {};
}

TEST_F(OrdreTabulacioMante, HubAndEveryPageInTheirOrder)
{
    frmManteniment* hub = openHub(accio::Crear);
    EXPECT_TRUE(enOrdreLectura(hub));
    for (int n = 1; n <= 6; ++n)
        onPage<QWidget>(hub, n, [n](QWidget* page) {
            EXPECT_TRUE(subpaginesEnOrdreLectura(page, ordreDonat(n, page))) << "page " << n;
        });
}

// Page 3's notes come last, after the buttons, though they read before them.
TEST_F(OrdreTabulacioMante, Page3EndsWithItsButtonsThenTheNotes)
{
    frmManteniment* hub = openHub(accio::Crear);
    onPage<frmMante3>(hub, 3, [](frmMante3* p) {
        p->show();
        const QStringList noms = nomsDe(cadenaFocus(p));
        // An ASSERT in a lambda leaves only the lambda. The total is 62, so the tail checked below
        // starts at index 57.
        ASSERT_EQ(noms.size(), 8 + 49 + 5);
        // Nine names, one more than the single fields, to show that the grid follows them
        // directly.
        EXPECT_EQ(noms.mid(0, 9).join(u' '),
                  QStringLiteral("chkClimatitzacio chkCalefaccio chkRefrigera chkAcs "
                                 "txtAnyInstala txtPotNomCalor txtPotNomFred "
                                 "txtPotNomSolar txtUnitats0"));
        EXPECT_EQ(noms.mid(noms.size() - 5).join(u' '),
                  QStringLiteral("txtSupCapta txtNumCapta cmdAceptar cmdCancelar Text1"));
    });
}

// Page 5: the boxes of a sub-page in the order of their elements.
TEST_F(OrdreTabulacioMante, Page5GoesThroughTheResultsInTheirOrder)
{
    frmManteniment* hub = openHub(accio::Crear);
    onPage<frmMante5>(hub, 5, [](frmMante5* p) {
        p->show();
        const QString esperat[3] = {
            QStringLiteral("txtProva0 txtProva1 txtProva2 txtProva3 txtProva4 txtProva5 txtProva6 txtProva7 "
                           "txtProva8 txtProva9 txtProva10 txtProva11"),
            QStringLiteral("txtProva12 txtProva13 txtProva14 txtProva15 txtProva16 txtProva17 txtProva18 "
                           "txtProva19 txtProva20"),
            QStringLiteral("txtProva21 txtProva22 txtProva23"),
        };
        for (int s = 1; s <= 3; ++s) {
            p->findChild<QPushButton*>(QStringLiteral("optPag%1").arg(s))->click();
            // The filter drops the buttons and whatever else is in the chain, without changing the
            // order of the boxes.
            QStringList caixes = nomsDe(cadenaFocus(p)).filter(QStringLiteral("txtProva"));
            EXPECT_EQ(caixes.join(u' '), esperat[s - 1]) << "sub-page " << s;
        }
    });
}

// Page 4, sub-page 5: the notes are read only, no Tab stop; the sub-page's
// boxes are.
TEST_F(OrdreTabulacioMante, Page4NotesAreNoTabStop)
{
    frmManteniment* hub = openHub(accio::Crear);
    onPage<frmMante4>(hub, 4, [](frmMante4* p) {
        p->show();
        p->findChild<QPushButton*>(QStringLiteral("optPag5"))->click();
        // Checked first, because a hidden box would be missing from the chain whether or not it
        // took Tab.
        ASSERT_TRUE(p->Text1->isVisible());
        const QList<QWidget*> cadena = cadenaFocus(p);
        EXPECT_FALSE(cadena.contains(p->Text1));
        // Frame counts from 0, so Frame[4] belongs to sub-page 5. Without this check an empty
        // chain would pass the one above.
        EXPECT_TRUE(std::any_of(cadena.begin(), cadena.end(), [p](QWidget* w) { return p->Frame[4]->isAncestorOf(w); }));
    });
}

} // namespace
} // namespace vorlu::test

// A maintenance certificate through its six pages, saved, then opened for
// modifying in another run: every page shows every value entered.
#include "certificates/maintenance/gui/frmMante1.h"
#include "certificates/maintenance/gui/frmMante2.h"
#include "certificates/maintenance/gui/frmMante3.h"
#include "certificates/maintenance/gui/frmMante4.h"
#include "certificates/maintenance/gui/frmMante5.h"
#include "certificates/maintenance/gui/frmMante6.h"
#include "certificates/maintenance/Registros.h"
#include "core/CertificateTypes.h"
#include "core/mVariables.h"
#include "masterdata/gui/picker/ClientPicker.h"
#include "masterdata/Registros.h"
#include "tests/certificates/maintenance/ManteWindowFixture.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>

namespace vorlu::test {
namespace {

using CertificatMante = ManteWindowTest;

// A text of its own for box r of column c of page 3.
QString equip(int c, int r)
{
    // equip(2, 5) gives "c2r5". The 49 boxes all hold different texts, so a swapped row and column
    // or a shifted box fails the comparison.
    return QStringLiteral("c%1r%2").arg(c).arg(r);
}

// Points at the page's own arrays without copying them, so the result is usable only while the
// page lives. Filling and checking both go through it, which makes the same c name the same column
// in both halves of the test.
std::array<std::array<QLineEdit*, 7>*, 7> columnes(frmMante3* p)
{
    return {&p->txtUnitats, &p->txtTipus,    &p->txtMarcaModel, &p->txtPotCalor,
            &p->txtPotFred, &p->txtFontEnerg, &p->txtRefrigerant};
}

// A text of its own for result i of page 5.
QString resultat(int i)
{
    return QStringLiteral("G%1").arg(i);
}

// The first half types into each page and accepts it; the second reopens the saved certificate,
// compares, and leaves each page by Cancel·lar so that reading it writes nothing. A value changed
// in one half must be changed in the other.
TEST_F(CertificatMante, CreateSaveAndReopenThroughEveryPage)
{
    addTown(QStringLiteral("08500VIC"), QStringLiteral("Vic"), QStringLiteral("08500"));
    // A QPointer, because the save closes this window and the variable then takes the second hub.
    QPointer<frmManteniment> hub = openHub(accio::Crear);
    onPage<frmMante1>(hub, 1, [](frmMante1* p) {
        // Index 0 is the fixture's only client. The picker's handler is called by hand after the
        // index is set, since it is what takes the choice in.
        p->cboTitular->setCurrentIndex(0);
        p->picker->cboTitular_Click();
        p->txtNumRegRite->setText(QStringLiteral("RITE-0042"));
        p->cmdAceptar->click();
    });
    onPage<frmMante2>(hub, 2, [](frmMante2* p) {
        // Typed untidily on purpose. The page is expected to return 12345678Z for the identity
        // number, 938890012 for the fax and 000001234 for the register number, which is filled
        // with zeros to nine digits.
        p->txtDniCif->setText(QStringLiteral("12.345.678-z"));
        p->txtFax->setText(QStringLiteral("93 889 00 12"));
        p->txtRegistro->setText(QStringLiteral("1234"));
        p->txtEspecialitat->setText(QStringLiteral("Calefacció"));
        p->txtEmail->setText(QStringLiteral("info@vall.cat"));
        p->chkEsInstalador->setChecked(true);
        p->chkCarnetIMCA->setChecked(true);
        p->chkEsEmpreInstal->setChecked(true);
        p->cmdAceptar->click();
    });
    onPage<frmMante3>(hub, 3, [](frmMante3* p) {
        p->chkCalefaccio->setChecked(true);
        p->chkAcs->setChecked(true);
        p->txtAnyInstala->setText(QStringLiteral("2009"));
        p->txtPotNomCalor->setText(QStringLiteral("70"));
        p->txtPotNomFred->setText(QStringLiteral("35,5"));
        p->txtPotNomSolar->setText(QStringLiteral("12"));
        p->txtSupCapta->setText(QStringLiteral("8,4"));
        p->txtNumCapta->setText(QStringLiteral("4"));
        const auto cols = columnes(p);
        for (int c = 0; c < 7; ++c)
            for (int r = 0; r < 7; ++r)
                (*cols[size_t(c)])[size_t(r)]->setText(equip(c, r));
        p->cmdAceptar->click();
    });
    onPage<frmMante4>(hub, 4, [](frmMante4* p) {
        for (int k = 0; k < 50; ++k)
            p->txtProva[size_t(k)]->setText(QStringLiteral("P%1").arg(k));
        // The other five boxes stay as the page opened them: after reopening, 0, 3 and 6 are
        // expected ticked, 2 and 5 not.
        p->chkCertif[1]->setChecked(false);
        p->chkCertif[4]->setChecked(true);
        p->cmdAceptar->click();
    });
    onPage<frmMante5>(hub, 5, [](frmMante5* p) {
        for (int i = 0; i < 24; ++i) {
            const QString v = resultat(i);
            // The array mixes one-line and multi-line boxes. Whatever is not a QLineEdit is taken
            // as a QPlainTextEdit and gets a second line, to see that line breaks survive the
            // save.
            if (auto* e = qobject_cast<QLineEdit*>(p->txtProva[size_t(i)]))
                e->setText(v);
            else
                static_cast<QPlainTextEdit*>(p->txtProva[size_t(i)])->setPlainText(v + QStringLiteral("\nsegona"));
        }
        p->cmdAceptar->click();
    });
    onPage<frmMante6>(hub, 6, [](frmMante6* p) {
        p->txtObs->setPlainText(QStringLiteral("Cap\nincidència"));
        p->cmdAceptar->click();
    });
    // Drops what the pages recorded, so that the list compared below holds only Acceptar's
    // messages. One answer is enough: with pages 4 to 6 filled, the save question is the only one
    // expected.
    dialogs.clear();
    dialogs.answer(MsgResult::Yes);
    hub->cmdAceptar->click();
    EXPECT_EQ(dialogs.messageTexts(), QStringList{QStringLiteral("Vol guardar el Projecte Actual?")});
    ASSERT_FALSE(isOpen(hub));
    ASSERT_EQ(count(QStringLiteral("Mante"), QStringLiteral("IdProyecto = 1")), 1);

    // Another run of the program: nothing left of the open certificate.
    gMante = {};
    gEquipos = {};
    gProyecto = {};
    gTitular = {};
    gEmpresa = {};
    // Modificar opens the certificate this number names; 1 is what the first save into an empty
    // table received.
    gIdProyecto = 1;
    hub = openHub(accio::Modificar);
    // Seven marks: pages 1 to 6, then Acceptar. G is a completed page and F one still to do; + is
    // enabled and - disabled.
    EXPECT_EQ(botons(hub), QStringLiteral("G+ G+ G+ G+ G+ G+ A+"));

    onPage<frmMante1>(hub, 1, [](frmMante1* p) {
        EXPECT_EQ(p->cboTitular->currentText(), QStringLiteral("Anna Puig"));
        EXPECT_EQ(p->txtNumRegRite->text(), QStringLiteral("RITE-0042"));
        p->cmdCancelar->click();
    });
    onPage<frmMante2>(hub, 2, [](frmMante2* p) {
        // Name, address, postcode and town were not typed in the first half; page 2 supplied them
        // itself. The address is compared exactly, with its two trailing spaces.
        EXPECT_EQ(p->txtNombre1->text(), QStringLiteral("Clima Vall SL"));
        EXPECT_EQ(p->txtDniCif->text(), QStringLiteral("12345678Z"));
        EXPECT_EQ(p->txtDireccion1->text(), QStringLiteral("Major 5  "));
        EXPECT_EQ(p->txtCPostal1->text(), QStringLiteral("08500"));
        EXPECT_EQ(p->txtPoblacion1->text(), QStringLiteral("Vic"));
        EXPECT_EQ(p->txtFax->text(), QStringLiteral("938890012"));
        EXPECT_EQ(p->txtRegistro->text(), QStringLiteral("000001234"));
        EXPECT_EQ(p->txtEspecialitat->text(), QStringLiteral("Calefacció"));
        EXPECT_EQ(p->txtEmail->text(), QStringLiteral("info@vall.cat"));
        // Ticked and unticked boxes alternate, so a value stored under its neighbour's field would
        // show.
        EXPECT_TRUE(p->chkEsInstalador->isChecked());
        EXPECT_FALSE(p->chkCarnetITE->isChecked());
        EXPECT_TRUE(p->chkCarnetIMCA->isChecked());
        EXPECT_FALSE(p->chkEsTecnic->isChecked());
        EXPECT_TRUE(p->chkEsEmpreInstal->isChecked());
        EXPECT_FALSE(p->chkEsEmpreTitul->isChecked());
        p->cmdCancelar->click();
    });
    // The page shows only the town's name, so its key is checked in the record; it is the key of
    // the town added at the start.
    EXPECT_EQ(gProyecto.IdPobEmpresa, QStringLiteral("08500VIC"));
    onPage<frmMante3>(hub, 3, [](frmMante3* p) {
        EXPECT_FALSE(p->chkClimatitzacio->isChecked());
        EXPECT_TRUE(p->chkCalefaccio->isChecked());
        EXPECT_FALSE(p->chkRefrigera->isChecked());
        EXPECT_TRUE(p->chkAcs->isChecked());
        EXPECT_EQ(p->txtAnyInstala->text(), QStringLiteral("2009"));
        EXPECT_EQ(p->txtPotNomCalor->text(), QStringLiteral("70"));
        EXPECT_EQ(p->txtPotNomFred->text(), QStringLiteral("35,5"));
        EXPECT_EQ(p->txtPotNomSolar->text(), QStringLiteral("12"));
        EXPECT_EQ(p->txtSupCapta->text(), QStringLiteral("8,4"));
        EXPECT_EQ(p->txtNumCapta->text(), QStringLiteral("4"));
        const auto cols = columnes(p);
        for (int c = 0; c < 7; ++c)
            for (int r = 0; r < 7; ++r)
                EXPECT_EQ((*cols[size_t(c)])[size_t(r)]->text(), equip(c, r));
        p->cmdCancelar->click();
    });
    onPage<frmMante4>(hub, 4, [](frmMante4* p) {
        for (int k = 0; k < 50; ++k)
            EXPECT_EQ(p->txtProva[size_t(k)]->text(), QStringLiteral("P%1").arg(k));
        // Gathered into one list so that a failure prints all seven ticks together.
        QList<bool> ticks;
        for (QCheckBox* c : p->chkCertif)
            ticks << c->isChecked();
        EXPECT_EQ(ticks, (QList<bool>{true, false, false, true, true, false, true}));
        p->cmdCancelar->click();
    });
    onPage<frmMante5>(hub, 5, [](frmMante5* p) {
        for (int i = 0; i < 24; ++i) {
            const QString v = resultat(i);
            // The kind of box is asked of the widget, as when filling, so no list of multi-line
            // indexes has to be kept in step with the page.
            const bool llarg = qobject_cast<QPlainTextEdit*>(p->txtProva[size_t(i)]) != nullptr;
            EXPECT_EQ(p->prova(i), llarg ? v + QStringLiteral("\nsegona") : v) << i;
        }
        p->cmdCancelar->click();
    });
    onPage<frmMante6>(hub, 6, [](frmMante6* p) {
        EXPECT_EQ(p->txtObs->toPlainText(), QStringLiteral("Cap\nincidència"));
        p->cmdCancelar->click();
    });
    hub->closeHub();
}

} // namespace
} // namespace vorlu::test

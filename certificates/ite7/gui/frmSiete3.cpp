/*
 * Lays out the installation page and moves its values between the widgets and the certificate's
 * records. Form_Load and CarregarDades fetch a DadesPagina3Siete and pass it to mostrar; Acceptar
 * goes the other way, collecting the widgets with dades and handing the result to
 * EscriurePagina3Siete. The constructor creates the inputs first, because the layout code after
 * them only places what exists. Each handler opens an ErrorScope first and calls MostrarError
 * last, after the work whose errors it is to show.
 */
#include "certificates/ite7/gui/frmSiete3.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

#include "certificates/ite7/HubSiete.h"
#include "certificates/ite7/Registros.h"
#include "core/mVariables.h"
#include "platform/error/ErrorScope.h"
#include "platform/error/MostrarError.h"
#include "platform/vb/VbColor.h"
#include "widgets/hub/ControlsPagina.h"
#include "widgets/QuitarBotonCerrar.h"
#include "widgets/Windows.h"
#include "widgets/WindowStyle.h"

namespace vorlu {

namespace {

// The line breaks are placed by hand: Text1 does not wrap and is sized for exactly these six
// lines, so adding a line here means raising its height too.
const QString kNotes = QStringLiteral(
    "(1) Estan exemptes d'indicar el núm. RITE aquelles instal·lacions que d'acord amb la normativa vigent a la "
    "data de la seva \n"
    "instal·lació no requerien d'inscripció en el registre d'instal·lacions de calefacció, climatització i ACS.\n"
    "(2) Si hi ha energia solar, potència de l'equip de recolzament, o la potència equivalent de multiplicar per "
    "0,7 kW/m² la superfície \n"
    "d'obertura de camp dels captadors solars.\n"
    "(3) Emplenar el que escaigui.\n"
    "(4) Gas (família, envasat, emmagatzemat o canalitzat), gasoil, biocombustible, biomassa, altres "
    "(indicar-ho).");

// The page's usual label size; group titles bypass this helper to get size 9.
QLabel* etiqueta(const QString& text, QWidget* parent, bool bold = false)
{
    return pagina::etiqueta(text, parent, 8.25, bold);
}

QLineEdit* caixa(const QString& name, QWidget* parent)
{
    return pagina::caixa(name, 0, parent, Qt::AlignHCenter);
}

// A group's title above its frame; the box, when given, before the title.
QVBoxLayout* grup(QWidget* parent, const QString& titol, QCheckBox* casella, QFrame*& frame)
{
    auto* capsal = new QHBoxLayout;
    // The installation group passes null and gets its title alone; the two change groups pass
    // their tick box.
    if (casella)
        capsal->addWidget(casella);
    capsal->addWidget(pagina::etiqueta(titol, parent, 9, true));
    capsal->addStretch(1);
    // Handed back through the reference without a layout: the caller must give it one, as the
    // constructor does with dins1 for f1 and graella for f2 and f3.
    frame = pagina::marc(parent);
    // Made without a parent because the page's main layout adopts it later, and Qt refuses to add
    // a layout that already has one.
    auto* v = new QVBoxLayout;
    v->setSpacing(2);
    v->addLayout(capsal);
    v->addWidget(frame);
    return v;
}

} // namespace

frmSiete3::frmSiete3(HubWindow& hub) : HubPage(hub, 3)
{
    setObjectName(QStringLiteral("frmSiete3"));
    setWindowTitle(kTitolPaginesSiete);

    // The order of creation matters: Qt takes it as the default tab order, whatever the layouts do
    // afterwards.
    chkCalefaccio = pagina::casella(QStringLiteral("chkCalefaccio"), QStringLiteral("Calefacció"), this);
    chkAcs = pagina::casella(QStringLiteral("chkAcs"), QStringLiteral("ACS"), this);
    txtAnyInstala = caixa(QStringLiteral("txtAnyInstala"), this);
    txtNumRite = caixa(QStringLiteral("txtNumRite"), this);
    txtPotNomCalor = caixa(QStringLiteral("txtPotNomCalor"), this);
    txtPotNomSolar = caixa(QStringLiteral("txtPotNomSolar"), this);
    // No caption of their own, since grup sets the group's title beside each box.
    chkCanviCaldera = pagina::casella(QStringLiteral("chkCanviCaldera"), QString(), this);
    chkCanviCombustible = pagina::casella(QStringLiteral("chkCanviCombustible"), QString(), this);
    // One pass creates a row across both change grids, and its index ends the object names: pass 0
    // makes txtTipus0 to txtForma0.
    for (int i = 0; i < 2; ++i) {
        txtTipus[i] = caixa(QStringLiteral("txtTipus%1").arg(i), this);
        txtMarcaModel[i] = caixa(QStringLiteral("txtMarcaModel%1").arg(i), this);
        txtPotCalor[i] = caixa(QStringLiteral("txtPotCalor%1").arg(i), this);
        txtFontEnerg[i] = caixa(QStringLiteral("txtFontEnerg%1").arg(i), this);
        txtFamilia[i] = caixa(QStringLiteral("txtFamilia%1").arg(i), this);
        txtForma[i] = caixa(QStringLiteral("txtForma%1").arg(i), this);
    }

    // The installation.
    QFrame* f1 = nullptr;
    QVBoxLayout* g1 = grup(this, QStringLiteral("CARACTERÍSTIQUES DE LA INSTAL·LACIÓ"), nullptr, f1);
    auto* fila1 = new QHBoxLayout;
    fila1->addWidget(etiqueta(QStringLiteral("Objecte:"), this, true));
    fila1->addWidget(chkCalefaccio);
    fila1->addWidget(chkAcs);
    fila1->addSpacing(24);
    fila1->addWidget(etiqueta(QStringLiteral("Any d'instal·lació:"), this));
    txtAnyInstala->setFixedWidth(tw(900));
    fila1->addWidget(txtAnyInstala);
    fila1->addSpacing(24);
    fila1->addWidget(etiqueta(QStringLiteral("Núm. inscripció RITE (1)"), this));
    fila1->addWidget(txtNumRite, 1);
    auto* fila2 = new QHBoxLayout;
    fila2->addWidget(etiqueta(QStringLiteral("Potència tèrmica nominal total P (kW):"), this, true));
    fila2->addSpacing(12);
    fila2->addWidget(etiqueta(QStringLiteral("Calor:"), this));
    txtPotNomCalor->setFixedWidth(tw(1300));
    fila2->addWidget(txtPotNomCalor);
    fila2->addSpacing(12);
    fila2->addWidget(etiqueta(QStringLiteral("Solar (2):"), this));
    txtPotNomSolar->setFixedWidth(tw(1300));
    fila2->addWidget(txtPotNomSolar);
    fila2->addStretch(1);
    // Built on f1, so it becomes the frame's layout, and the widgets created as children of the
    // page move under the frame when the rows are added.
    auto* dins1 = new QVBoxLayout(f1);
    dins1->setContentsMargins(10, 8, 10, 8);
    dins1->addLayout(fila1);
    dins1->addLayout(fila2);

    // A grid of the two rows under its column heads.
    auto graella = [this](QFrame* frame, const QStringList& caps, const QStringList& files,
                          const QList<std::array<QLineEdit*, 2>>& columnes, const QList<int>& estirament) {
        auto* g = new QGridLayout(frame);
        g->setContentsMargins(10, 6, 10, 8);
        g->setHorizontalSpacing(8);
        // Grid row 0 holds the heads and column 0 the row captions, so each cell shifts by one:
        // columnes[2][1], the new boiler's power, lands in row 2, column 3.
        for (int c = 0; c < caps.size(); ++c) {
            QLabel* cap = etiqueta(caps[c], this, true);
            cap->setAlignment(Qt::AlignCenter);
            g->addWidget(cap, 0, c + 1);
            // A head without a stretch of its own counts as 1. With 3, 4, 2, 3 the make and model
            // column gets 4 parts of 12, the caption column none.
            g->setColumnStretch(c + 1, estirament.value(c, 1));
        }
        for (int r = 0; r < 2; ++r) {
            g->addWidget(etiqueta(files[r], this, true), r + 1, 0);
            for (int c = 0; c < columnes.size(); ++c)
                g->addWidget(columnes[c][r], r + 1, c + 1);
        }
    };

    QFrame* f2 = nullptr;
    QVBoxLayout* g2 = grup(this, QStringLiteral("CANVI DE CALDERES (3)"), chkCanviCaldera, f2);
    // Each array is one column and its two elements the rows. The pointers are copied into the
    // list, so the creation loop must have run before this call.
    graella(f2,
            {QStringLiteral("Tipus de caldera"), QStringLiteral("Marca i model"),
             QStringLiteral("Pot. tèrmica nominal (kW)"), QStringLiteral("Font d'energia (4)")},
            {QStringLiteral("Caldera  canviada"), QStringLiteral("Caldera  nova")},
            {txtTipus, txtMarcaModel, txtPotCalor, txtFontEnerg}, {3, 4, 2, 3});

    QFrame* f3 = nullptr;
    QVBoxLayout* g3 =
        grup(this, QStringLiteral("CANVI DE COMBUSTIBLE GASÓS EN CALDERES (3)"), chkCanviCombustible, f3);
    graella(f3, {QStringLiteral("Familia de gas (4)"), QStringLiteral("Forma de subministrament (4)")},
            {QStringLiteral("Combustible canviat"), QStringLiteral("Combustible nou")}, {txtFamilia, txtForma},
            {1, 1});

    Text1 = new QPlainTextEdit(kNotes, this);
    Text1->setObjectName(QStringLiteral("Text1"));
    Text1->setReadOnly(true);
    Text1->setFont(tahoma(6.75));
    Text1->setLineWrapMode(QPlainTextEdit::NoWrap);
    Text1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Text1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Text1->setTabChangesFocus(true);
    // Keeps the notes out of the tab order.
    Text1->setFocusPolicy(Qt::NoFocus);
    QPalette p = Text1->palette();
    // Base is the background behind an editor's text; in the button colour the notes do not look
    // like a box to fill in.
    p.setColor(QPalette::Base, vb::color(vb::kButtonFace));
    Text1->setPalette(p);
    // Must follow setFont, as fontMetrics measures the font in force: with a line spacing of 11
    // the height is 6 * 11 + 12 = 78. With both scroll bars off, a line beyond that would not
    // show.
    Text1->setFixedHeight(Text1->fontMetrics().lineSpacing() * 6 + 12);

    // Has to come before filaBotons, because nothing else in this constructor assigns cmdAceptar
    // and cmdCancelar.
    pagina::botonsPagina(this);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(16, 12, 16, 12);
    layout->setSpacing(10);
    layout->addLayout(g1);
    layout->addLayout(g2);
    layout->addLayout(g3);
    layout->addWidget(etiqueta(QStringLiteral("Notes:"), this));
    layout->addWidget(Text1);
    layout->addStretch(1);
    layout->addLayout(pagina::filaBotons(cmdAceptar, cmdCancelar));
    // Makes the size hint take in everything just added. The page then takes that size, or the
    // tw() minimum where that is larger, and is centred only once its size is final.
    layout->activate();
    setFixedSize(qMax(sizeHint().width(), tw(12795)), qMax(sizeHint().height(), tw(7920)));
    centreOnScreen(this);
    QuitarBotonCerrar(this);
}

// The action in progress and the page's flag together decide the loading mode.
void frmSiete3::Form_Load()
{
    ErrorScope scope;
    mostrar(CarregarPagina3Siete(carregaPagina(gTipoAccion, gSiete.Pagina3)));
    MostrarError(Wording::Catalan, kTitolPaginesSiete);
}

// Loads with Omplir whatever the action and the flag say, replacing what the widgets show.
void frmSiete3::CarregarDades()
{
    ErrorScope scope;
    mostrar(CarregarPagina3Siete(CarregaPagina::Omplir));
    MostrarError(Wording::Catalan, kTitolPaginesSiete);
}

// Takes the texts as typed, neither trimmed nor turned into numbers. It must stay the mirror of
// mostrar: a member left out of either one would not survive reopening and accepting the page.
DadesPagina3Siete frmSiete3::dades() const
{
    DadesPagina3Siete d;
    d.Calefaccio = chkCalefaccio->isChecked();
    d.Acs = chkAcs->isChecked();
    // The names cross here: PotCalor is the installation's total, from txtPotNomCalor, while the
    // boilers' txtPotCalor boxes fill PotCaldera.
    d.PotCalor = txtPotNomCalor->text();
    d.PotSolar = txtPotNomSolar->text();
    d.AnyInstalacio = txtAnyInstala->text();
    d.NumRite = txtNumRite->text();
    d.CanviCaldera = chkCanviCaldera->isChecked();
    d.CanviCombustible = chkCanviCombustible->isChecked();
    for (int i = 0; i < 2; ++i) {
        d.Tipus[i] = txtTipus[i]->text();
        d.MarcaModel[i] = txtMarcaModel[i]->text();
        d.PotCaldera[i] = txtPotCalor[i]->text();
        d.FontEnergia[i] = txtFontEnerg[i]->text();
        d.Familia[i] = txtFamilia[i]->text();
        d.Forma[i] = txtForma[i]->text();
    }
    return d;
}

// Sets every input, ticks included, so nothing of an earlier load remains; an empty text clears
// its box.
void frmSiete3::mostrar(const DadesPagina3Siete& d)
{
    chkCalefaccio->setChecked(d.Calefaccio);
    chkAcs->setChecked(d.Acs);
    txtPotNomCalor->setText(d.PotCalor);
    txtPotNomSolar->setText(d.PotSolar);
    txtAnyInstala->setText(d.AnyInstalacio);
    txtNumRite->setText(d.NumRite);
    chkCanviCaldera->setChecked(d.CanviCaldera);
    chkCanviCombustible->setChecked(d.CanviCombustible);
    for (int i = 0; i < 2; ++i) {
        txtTipus[i]->setText(d.Tipus[i]);
        txtMarcaModel[i]->setText(d.MarcaModel[i]);
        txtPotCalor[i]->setText(d.PotCaldera[i]);
        txtFontEnerg[i]->setText(d.FontEnergia[i]);
        txtFamilia[i]->setText(d.Familia[i]);
        txtForma[i]->setText(d.Forma[i]);
    }
}

void frmSiete3::cmdAceptar_Click()
{
    ErrorScope scope;
    // Written before acceptPage, so the records already hold the values when the page is accepted.
    EscriurePagina3Siete(dades());
    acceptPage();
    MostrarError(Wording::Catalan, kTitolPaginesSiete);
}

void frmSiete3::cmdCancelar_Click()
{
    ErrorScope scope;
    // Nothing is written on this path: what was typed stays in the widgets.
    cancelPage();
    MostrarError(Wording::Catalan, kTitolPaginesSiete);
}

} // namespace vorlu

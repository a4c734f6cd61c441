/*
 * Builds and runs the wizard page for the solar installation. The constructor makes the input
 * controls first; buildLayout then places them, many of them by object name, on two sub-pages
 * stacked in one grid cell. Values travel as one DadesPagina3: mostrar puts it into the controls
 * and dades collects it again, both walking the campsPagina3 table, so a control's object name is
 * the link between record and screen. Loading reads gITE, sometimes with a solar calculation laid
 * over it; accepting writes the collected values to gITE and then accepts the page.
 */
#include "ite/wizard/gui/frmRiteESP3.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "calc/solar_heating/CalculoACSSolar.h"
#include "calc/thermal/Calcul.h"
#include "core/mVariables.h"
#include "ite/store/Registros.h"
#include "ite/wizard/CalculSolarPagina3.h"
#include "ite/wizard/gui/TitolPaginesITE.h"
#include "platform/error/ErrorScope.h"
#include "platform/error/MostrarError.h"
#include "widgets/FiltreTecles.h"
#include "widgets/hub/ControlsPagina.h"
#include "widgets/hub/SelectorSubpagines.h"
#include "widgets/OrdreTabulacio.h"
#include "widgets/QuitarBotonCerrar.h"
#include "widgets/Windows.h"
#include "widgets/WindowStyle.h"

namespace vorlu {

namespace {

// Shared by the window title, the centred heading and the MostrarError calls, so one edit changes
// them together.
const QString kCaptionP3 = QStringLiteral("CARACTERÍSTIQUES ESPECÍFIQUES DE LA INSTAL·LACIÓ SOLAR");

// Column widths of the collector table, in the unit tw takes. Boxes and headings both read them by
// index, so the order must match kCapcaleres and the two column lists in the constructor.
constexpr int kColumnes[] = {3675, 1755, 1395, 1875, 1395};
const char* const kCapcaleres[5] = {"MARCA", "MODEL", "m2", "POTENCIA ÚTIL NOMINAL EQUIVALENT(kW)",
                                    "QUANTITAT"};

// The caption of each check box of the solar block.
struct Casella3
{
    // Object name of the box. It must match the name in campsPagina3 letter for letter, because
    // dades and mostrar use the result of the lookup without a null test.
    const char* control;
    // Visible text, which may repeat: "Individual" stands beside both chkCaptaIndividual and
    // chkAcumIndividual, so it cannot serve as a key. It holds accented UTF-8 and has to go
    // through fromUtf8.
    const char* caption;
};
// Text boxes are made straight from campsPagina3, but check boxes come from this list. A new check
// box field therefore needs its campsPagina3 entry, a row here and a place in buildLayout; a box
// left out of the layouts would lie loose at the page's top left corner.
const Casella3 kCaselles[] = {
    {"chkClimatitzacio", "Climatització"},
    {"chkPiscina", "Piscina"},
    {"chkCirculaNatural", "Circulació natural o termosifó"},
    {"chkCirculaForcada", "Circulació forçada"},
    {"chkCaptaIndividual", "Individual"},
    {"chkCaptaColectiva", "Col·lectiva"},
    {"chkCaptaAltres", "Altres"},
    {"chkPlaVidrat", "Captador pla vidrat"},
    {"chkSenseCoberta", "Captador sense coberta"},
    {"chkTubsBuit", "Captador de tubs de buit"},
    {"chkTipusCaptaAltres", "Altres"},
    {"chkSerie", "Sèrie"},
    {"chkParalel", "Paral·lel"},
    {"chkDobleCamisa", "Doble camisa"},
    {"chkSerpenti", "Serpentí"},
    {"chkBescanviador", "Bescanviador de plaques"},
    {"chkIntercanviAltres", "Altres"},
    {"chkAcumIndividual", "Individual"},
    {"chkAcumColectiva", "Col·lectiva"},
    {"chkAcumAltres", "Altres"},
    {"chkCtrlDiferencial", "Control diferencial:"},
    {"chkCtrlVisual", "Visualització dins de l'habitatge de la temperatura de l'aigua:"},
    {"chkCtrlCompta", "Comptador d'energia tèrmica en punt de consum:"},
    {"chkCtrlAltres", "Altres"},
    {"chkAnticongelant", "Anticongelant"},
    {"chkProtAltres", "Altres"},
    {"chkCaldera", "Caldera"},
    {"chkCalderaMixta", "Caldera mixta"},
    {"chkBombaCalor", "Bomba de calor"},
    {"chkTermoElec", "Termo elèctric"},
    {"chkEquipAltres", "Altres"},
};

// The figures of the solar block: right-aligned texts kept as typed, each in a
// narrow box.
const char* const kXifres[] = {
    "txtDemandaAnual",    "txtCoberturaAnual",  "txtPotNominal",      "txtDesviacio1",
    "txtDesviacio2",      "txtInclina1",        "txtInclina2",        "txtGrupsCaptador",
    "txtSuperficieIntercanvi",                  "txtAcumVolum",       "txtAcumUnitats",
    "txtAcumLitres",      "txtCtrlVisualUnits", "txtCtrlComptaUnits", "txtCtrlAltresUnits",
    "txtAnticongeGraus",  "txtCentrals",
};

} // namespace

// The order of the steps matters: the controls are made, then the figures get their width, then
// buildLayout arranges them. buildLayout uses the looked-up pointers at once, so a control made
// after it would be a null pointer there.
frmRiteESP3::frmRiteESP3(HubWindow& hub) : HubPage(hub, 3)
{
    setObjectName(QStringLiteral("frmRiteESP3"));
    setWindowTitle(kCaptionP3);

    chkRefrigera = pagina::casella(QStringLiteral("chkRefrigera"), QStringLiteral("Refrigeració"), this);
    chkCalefaccio = pagina::casella(QStringLiteral("chkCalefaccio"), QStringLiteral("Calefacció"), this);
    chkAcs = pagina::casella(QStringLiteral("chkAcs"), QStringLiteral("ACS"), this);

    // Holds the addresses of the members, not their values, so the loop below can create each box
    // and store it in its member by row and column.
    QLineEdit** files[3][5] = {
        {&txtMarcaCaptador, &txtModelCaptador, &txtSuperficieObertura, &txtPotEquivalent, &txtNumCaptadors},
        {&txtMarcaCaptador2, &txtModelCaptador2, &txtSuperficieObertura2, &txtPotEquivalent2,
         &txtNumCaptadors2},
        {&txtMarcaCaptador3, &txtModelCaptador3, &txtSuperficieObertura3, &txtPotEquivalent3,
         &txtNumCaptadors3},
    };
    // Base names in the same column order as the rows above; a swap in one list alone would give a
    // member a box with another field's name.
    const char* noms[5] = {"txtMarcaCaptador", "txtModelCaptador", "txtSuperficieObertura",
                           "txtPotEquivalent", "txtNumCaptadors"};
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 5; ++c) {
            // The first row keeps the bare name and the others add their row number: r = 1, c = 4
            // gives txtNumCaptadors2, the name of the member it is stored in.
            const QString name = QLatin1String(noms[c]) + (r == 0 ? QString() : QString::number(r + 1));
            QLineEdit* e = pagina::caixa(name, 0, this, c < 2 ? Qt::AlignLeft : Qt::AlignRight);
            e->setFixedSize(tw(kColumnes[c]), tw(285));
            // Surface and power take a decimal comma, the quantity a whole number;
            // the cells are text, kept as typed, so a typed point or comma stays, and
            // what is pasted from the menu or dropped is taken as it stands.
            if (c == 2 || c == 3)
                InstallarFiltreDecimal(e, Punt::Admes, Enganxat::Lliure);
            else if (c == 4)
                InstallarFiltreEnter(e, Punt::Admes, Enganxat::Lliure);
            *files[r][c] = e;
        }

    // The solar block: a check box or a text box per field, named as its control.
    for (const Casella3& c : kCaselles)
        pagina::casella(QLatin1String(c.control), QString::fromUtf8(c.caption), this);
    // Check box fields are passed over here, as kCaselles has made them. The findChild test skips
    // a field whose box already exists, such as a cell of the collector table; a second box of the
    // same name would leave the lookups by name ambiguous.
    for (const CampPagina3& c : campsPagina3())
        if (c.forma == FormaCamp3::Text || c.forma == FormaCamp3::Xifra)
            if (!findChild<QLineEdit*>(QLatin1String(c.control)))
                pagina::caixa(QLatin1String(c.control), 0, this,
                              c.forma == FormaCamp3::Xifra ? Qt::AlignRight : Qt::AlignLeft);
    // Runs after the boxes exist, since a name with no box would give a null pointer. The fixed
    // width also tells buildLayout that the box is a figure and must not stretch.
    for (const char* control : kXifres)
        caixa(control)->setFixedWidth(80);

    // buildLayout places cmdAceptar and cmdCancelar, which the constructor does not assign itself,
    // so this call has to stay ahead of it.
    pagina::botonsPagina(this);

    buildLayout();
    QuitarBotonCerrar(this);
}

// Gives null when no check box has the name. findChild searches the whole tree below the page, so
// boxes are still found after buildLayout has moved them into frames and sub-pages.
QCheckBox* frmRiteESP3::casella(const char* name) const
{
    return findChild<QCheckBox*>(QLatin1String(name));
}

// The type is part of the search: the name of a check box gives null here.
QLineEdit* frmRiteESP3::caixa(const char* name) const
{
    return findChild<QLineEdit*>(QLatin1String(name));
}

// Works from the inside out: rows into framed sections, sections into two sub-pages, sub-pages
// into one cell, then the page size and the tab order. It expects the controls to exist already
// and makes just the labels, frames and selector around them.
void frmRiteESP3::buildLayout()
{
    using pagina::etiqueta;
    QLabel* titol = pagina::titol(kTitolPaginesITE, this);
    titol->setObjectName(QString()); // this page keeps its designed heading
    QLabel* encap = pagina::etiqueta(kCaptionP3, this, 9, true);
    encap->setAlignment(Qt::AlignCenter);

    // A row of a section: controls by name (chk..., txt...) and labels by their
    // text, in order.
    auto fila = [this](QBoxLayout* on, std::initializer_list<QString> items, bool estira = true) {
        // Starts without a parent; the addLayout call at the end hands it to the section's layout,
        // which then owns it.
        auto* h = new QHBoxLayout;
        h->setSpacing(6);
        for (const QString& item : items) {
            // The prefix alone decides, so a label whose text began with "chk" or "txt" would be
            // taken for a control and looked up. A misspelt control name gives a null pointer.
            if (item.startsWith(QLatin1String("chk")))
                h->addWidget(findChild<QCheckBox*>(item));
            else if (item.startsWith(QLatin1String("txt"))) {
                // A figure keeps its width; a text takes the room left.
                QLineEdit* box = findChild<QLineEdit*>(item);
                // txtPotNominal, fixed at 80, has a maximum below QWIDGETSIZE_MAX and gets stretch
                // 0; txtCaptaAltres has no such limit and gets 1.
                h->addWidget(box, box->maximumWidth() < QWIDGETSIZE_MAX ? 0 : 1);
            } else
                h->addWidget(etiqueta(item, this));
        }
        // The trailing stretch pushes the row to the left. Rows with a free text box pass false,
        // because a stretch of 1 here would share the spare width with that box.
        if (estira)
            h->addStretch(1);
        on->addLayout(h);
    };
    // A framed section under its heading.
    auto seccio = [this](const QString& heading) {
        QFrame* f = pagina::marc(this);
        auto* v = new QVBoxLayout(f);
        v->setContentsMargins(10, 4, 10, 6);
        v->setSpacing(4);
        v->addWidget(etiqueta(heading, this, 8.25, true));
        // The frame goes into a sub-page later; the layout is where fila adds the rows. Deleting
        // the frame deletes the layout with it.
        return std::pair{f, v};
    };

    QFrame* objecte = pagina::marc(this);
    auto* filaObjecte = new QHBoxLayout(objecte);
    filaObjecte->setContentsMargins(10, 4, 10, 4);
    filaObjecte->addWidget(etiqueta(QStringLiteral("OBJECTE"), this, 8.25, true));
    filaObjecte->addSpacing(30);
    // The last two come from kCaselles and have no member, so they are fetched by name to stand
    // beside the three that do.
    for (QCheckBox* c : {chkRefrigera, chkCalefaccio, chkAcs, casella("chkClimatitzacio"), casella("chkPiscina")}) {
        filaObjecte->addWidget(c);
        filaObjecte->addSpacing(20);
    }
    filaObjecte->addStretch(1);

    // The ruled table: headings over the columns, one row of boxes per collector.
    QFrame* taula = pagina::marc(this);
    auto* graella = new QGridLayout(taula);
    graella->setContentsMargins(8, 6, 8, 8);
    // No gap between columns, so headings and boxes of equal width stay flush.
    graella->setHorizontalSpacing(0);
    // Boxes are 285 high, so a gap of 75 gives a row step of 360, before tw converts each figure.
    graella->setVerticalSpacing(tw(360 - 285));
    // Copies the pointers as they are now, so the constructor must have filled the members. The
    // same array gives the tab order at the end.
    QLineEdit* cells[3][5] = {
        {txtMarcaCaptador, txtModelCaptador, txtSuperficieObertura, txtPotEquivalent, txtNumCaptadors},
        {txtMarcaCaptador2, txtModelCaptador2, txtSuperficieObertura2, txtPotEquivalent2, txtNumCaptadors2},
        {txtMarcaCaptador3, txtModelCaptador3, txtSuperficieObertura3, txtPotEquivalent3, txtNumCaptadors3},
    };
    for (int c = 0; c < 5; ++c) {
        QLabel* cap = pagina::etiqueta(QString::fromUtf8(kCapcaleres[c]), this, 8.25, true);
        cap->setAlignment(Qt::AlignCenter);
        cap->setWordWrap(true);
        cap->setFixedWidth(tw(kColumnes[c]));
        graella->addWidget(cap, 0, c);
        // Grid row 0 holds the headings, so collector r goes to row r + 1: the third one, r = 2,
        // lands in row 3.
        for (int r = 0; r < 3; ++r)
            graella->addWidget(cells[r][c], r + 1, c);
    }

    // The source strings are UTF-8, and QStringLiteral cannot take a variable, hence a small
    // converter.
    const auto S = [](const char* text) { return QString::fromUtf8(text); };
    auto [installacio, vi] = seccio(S("TIPUS INSTAL·LACIÓ"));
    fila(vi, {S("CONFIGURACIÓ BÁSICA:"), S("chkCirculaNatural"), S("chkCirculaForcada")});
    fila(vi, {S("Demanda energètica anual estimada:"), S("txtDemandaAnual"), S("kWh"),
              S("Cobertura anual estimada:"), S("txtCoberturaAnual"), S("%")});
    fila(vi, {S("Potència tèrmica nominal total de l'equip de recolzament o auxiliar:"), S("txtPotNominal"),
              S("kW")});

    auto [captacio, vc] = seccio(S("CAPTACIÓ"));
    fila(vc, {S("chkCaptaIndividual"), S("chkCaptaColectiva"), S("chkCaptaAltres"), S("txtCaptaAltres")}, false);
    fila(vc, {S("Orientació: graus de desviació respecte el sud:"), S("txtDesviacio1"), S("º/"), S("txtDesviacio2"),
              S("º"), S("Inclinació respecte l'horitzontal:"), S("txtInclina1"), S("º/"), S("txtInclina2"),
              S("º")});
    fila(vc, {S("Identificació:"), S("Tipus:"), S("chkPlaVidrat"), S("chkSenseCoberta"), S("chkTubsBuit")});
    fila(vc, {S("chkTipusCaptaAltres"), S("txtTipusCaptaAltres"), S("Núm. d'homologació:"), S("txtHomoCaptador")},
         false);
    fila(vc, {S("Nº de grups:"), S("txtGrupsCaptador"), S("Disposició:"), S("chkSerie"), S("chkParalel")});

    auto [intercanvi, vx] = seccio(S("INTERCANVI DE CALOR"));
    fila(vx, {S("chkDobleCamisa"), S("chkSerpenti"), S("chkBescanviador"), S("chkIntercanviAltres"),
              S("txtIntercanviAltres")},
         false);
    fila(vx, {S("Superfície útil d'intercanvi:"), S("txtSuperficieIntercanvi"), S("m2")});

    auto [acumulacio, va] = seccio(S("ACUMULACIÓ"));
    fila(va, {S("chkAcumIndividual"), S("chkAcumColectiva"), S("chkAcumAltres"), S("txtAcumAltres")}, false);
    fila(va, {S("Volum d'acumulació total:"), S("txtAcumVolum"), S("litres"), S("Unitats (nombre dipòsits):"),
              S("txtAcumUnitats"), S("Litres/m2 de captació:"), S("txtAcumLitres")});
    fila(va, {S("Marca i model:"), S("txtAcumMarca")}, false);

    auto [control, vs] = seccio(S("SISTEMA DE CONTROL"));
    fila(vs, {S("chkCtrlDiferencial")});
    fila(vs, {S("chkCtrlVisual"), S("Unitats:"), S("txtCtrlVisualUnits"), S("Marca i model:"),
              S("txtCtrlVisualMarca")},
         false);
    fila(vs, {S("chkCtrlCompta"), S("Unitats:"), S("txtCtrlComptaUnits"), S("Marca i model:"),
              S("txtCtrlComptaMarca")},
         false);
    fila(vs, {S("chkCtrlAltres"), S("txtCtrlAltres"), S("Unitats:"), S("txtCtrlAltresUnits"), S("Marca i model:"),
              S("txtCtrlAltresMarca")},
         false);

    auto [proteccions, vp] = seccio(S("PROTECCIONS"));
    fila(vp, {S("chkAnticongelant"), S("Graus de protecció:"), S("txtAnticongeGraus"), S("ºC")});
    fila(vp, {S("chkProtAltres"), S("txtProtAltres")}, false);

    auto [recolzament, vr] = seccio(S("EQUIP D'ENERGIA DE RECOLZAMENT"));
    fila(vr, {S("CENTRALS DE PRODUCCIÓ DE CALOR:"), S("Nombre de centrals:"), S("txtCentrals"),
              S("Identificació (marca i model):"), S("txtCentralsMarca")},
         false);
    fila(vr, {S("chkCaldera"), S("chkCalderaMixta"), S("chkBombaCalor"), S("chkTermoElec"), S("chkEquipAltres"),
              S("txtEquipAltres")},
         false);

    // Two sub-pages in the same place: what the collectors are, then how the
    // heat is exchanged, stored, controlled, protected and backed up.
    auto subpagina = [this](std::initializer_list<QWidget*> ws) {
        // Adding the frames to a layout installed on this widget makes them its children, so
        // showing or hiding the sub-page takes its whole content along.
        auto* w = new QWidget(this);
        auto* v = new QVBoxLayout(w);
        v->setContentsMargins(0, 0, 0, 0);
        v->setSpacing(8);
        for (QWidget* x : ws)
            v->addWidget(x);
        v->addStretch(1);
        return w;
    };
    QLabel* capCaptacio = etiqueta(S("CAPTACIÓ"), this, 9, true);
    QWidget* subpagina1 = subpagina({objecte, capCaptacio, taula, installacio, captacio});
    QWidget* subpagina2 = subpagina({intercanvi, acumulacio, control, proteccions, recolzament});
    auto* capes = new QGridLayout;
    capes->setContentsMargins(0, 0, 0, 0);
    // Both sub-pages share cell 0,0, so they cover the same area and the selector decides which
    // one is seen.
    capes->addWidget(subpagina1, 0, 0);
    capes->addWidget(subpagina2, 0, 0);
    subpagines = new SelectorSubpagines(this);
    subpagines->afegir(S("Pàg. 1"), {subpagina1});
    subpagines->afegir(S("Pàg. 2"), {subpagina2});

    QHBoxLayout* botons = pagina::filaBotons(cmdAceptar, cmdCancelar);
    // Each button is inserted at position 0, so counting down leaves them in rising order: 2 goes
    // in first, then 1 pushes it to the right. Sub-page numbers start at 1.
    for (int n = subpagines->count(); n >= 1; --n) {
        QPushButton* opcio = subpagines->opcio(n);
        opcio->setFont(pagina::etiqueta(QString(), this)->font());
        opcio->setFixedSize(64, 32);
        botons->insertWidget(0, opcio, 0, Qt::AlignBottom);
    }

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(12, 10, 12, 12);
    layout->setSpacing(8);
    layout->addWidget(titol);
    layout->addWidget(encap);
    layout->addLayout(capes);
    layout->addLayout(botons);
    // The taller sub-page sets the height.
    subpagines->seleccionar(1);
    // Declared outside the block because totes must last just for the sizeHint call. Hidden
    // widgets normally drop out of a layout's size hint, which would leave the unselected sub-page
    // out of the measure.
    QSize mida;
    {
        const VistesReservades totes(this);
        mida = sizeHint();
    }
    // The measured size can raise these two minimums but not go below them; after this the page
    // cannot be resized.
    setFixedSize(qMax(mida.width(), tw(11430)), qMax(mida.height(), tw(4920)));
    centreOnScreen(this);

    // The keyboard's order: the object boxes, the collectors row by row, the buttons.
    QList<QWidget*> ordre = {chkRefrigera, chkCalefaccio, chkAcs};
    // Inside this loop fila is a row of cells and hides the row-building lambda of the same name.
    for (const auto& fila : cells)
        for (QLineEdit* cell : fila)
            ordre.append(cell);
    ordre << cmdAceptar << cmdCancelar;
    ordenarTabulacio(this, ordre);
}

// Loads in three steps: the page's values, the solar calculation on top where both conditions
// hold, then the controls. The calculation changes the local d, so gITE is not written here.
void frmRiteESP3::Form_Load()
{
    ErrorScope scope;
    // Creating before the page was ever accepted: a new certificate's defaults.
    // An accepted solar calculation fills a page that never had one; a page
    // filled from the record took the calculation when it was accepted, and what
    // it holds now, an emptied box included, is the user's.
    DadesPagina3 d = CarregarPagina3(gTipoAccion, gITE);
    if (gCalculACSSolar != 0 && Pagina3PerOmplir(gTipoAccion, gITE))
        PortarCalculSolar(gACSSolar, d);
    mostrar(d);
    // Opens on the first sub-page whichever one was showing before.
    subpagines->seleccionar(1);
    MostrarError(Wording::Catalan, kCaptionP3);
}

// Shows what gITE holds, without looking at gTipoAccion or the solar calculation, and leaves the
// selected sub-page as it is.
void frmRiteESP3::CarregarDades()
{
    ErrorScope scope;
    mostrar(LlegirPagina3(gITE));
    MostrarError(Wording::Catalan, kCaptionP3);
}

// Reads each control named in campsPagina3 into its field. A table entry with no control of the
// right type would crash here, as the lookup result is used directly.
DadesPagina3 frmRiteESP3::dades() const
{
    DadesPagina3 d;
    for (const CampPagina3& c : campsPagina3()) {
        // c.casella and c.text are pointers to members, and the form decides which one is used.
        // The plain dot binds tighter than .*, so this reads d.*(c.casella).
        if (c.forma == FormaCamp3::Casella)
            d.*c.casella = findChild<QCheckBox*>(QLatin1String(c.control))->isChecked();
        else
            d.*c.text = findChild<QLineEdit*>(QLatin1String(c.control))->text();
    }
    return d;
}

// The reverse of dades over the same table, so each field goes back to the control it is read
// from. Texts are set as stored, with no reformatting.
void frmRiteESP3::mostrar(const DadesPagina3& d)
{
    for (const CampPagina3& c : campsPagina3()) {
        if (c.forma == FormaCamp3::Casella)
            findChild<QCheckBox*>(QLatin1String(c.control))->setChecked(d.*c.casella);
        else
            findChild<QLineEdit*>(QLatin1String(c.control))->setText(d.*c.text);
    }
}

void frmRiteESP3::cmdAceptar_Click()
{
    ErrorScope scope;
    // The values go into gITE before acceptPage, so what runs on acceptance finds the new values
    // there.
    EscriurePagina3(dades(), gITE);
    acceptPage();
    MostrarError(Wording::Catalan, kCaptionP3);
}

// dades is not called, so what was typed is not written to gITE.
void frmRiteESP3::cmdCancelar_Click()
{
    ErrorScope scope;
    cancelPage();
    MostrarError(Wording::Catalan, kCaptionP3);
}

} // namespace vorlu

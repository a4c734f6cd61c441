/*
 * Shows the second page of the ITE certificate wizard and moves its values between the controls
 * and the certificate record. The constructor builds the controls, lays them out as two sub-pages
 * in one place and fixes the window size; Form_Load then fills them from defaults or from the
 * record. Values travel in a Pagina2: mostrar() puts one on the controls and pagina() gathers one
 * back, finding boxes by object name, with a further group carried in its ComplementsPagina2.
 * Acceptar checks the numbers, writes the record, settles the certificate type and closes the
 * page. The calculation menu works on the open page through the PaginaMetode methods.
 */
#include "ite/wizard/gui/frmRiteESP2.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>

#include "core/CertificateTypes.h"
#include "core/mVariables.h"
#include "ite/store/Registros.h"
#include "ite/wizard/CalculSolarPagina3.h"
#include "ite/wizard/CalculsITE.h"
#include "ite/wizard/gui/frmInfo.h"
#include "ite/wizard/PuntSol.h"
#include "platform/dialogs/DialogService.h"
#include "platform/error/ErrorScope.h"
#include "platform/error/MostrarError.h"
#include "platform/vb/VbNumber.h"
#include "widgets/AjustAmplada.h"
#include "widgets/CaixaNumero.h"
#include "widgets/FiltreTecles.h"
#include "widgets/hub/CarregaPagina.h"
#include "widgets/hub/ControlsPagina.h"
#include "widgets/hub/SelectorSubpagines.h"
#include "widgets/QuitarBotonCerrar.h"
#include "widgets/Windows.h"
#include "widgets/WindowStyle.h"

namespace vorlu {

namespace {

// Serves as window title, page heading and title of the page's messages.
const QString kCaptionP2 = QStringLiteral("INSTAL·LACIONS TÈRMIQUES EN ELS EDIFICIS - ITE");
// The calculation menu's number of the solar hot-water calculation.
constexpr qint16 kCalculSolarP2 = 2;

// One calculation of the three is enough; CarregarDades passes the answer on to LlegirPagina2.
bool hiHaCalcul()
{
    return gCalculGeneradores != 0 || gCalculACSSolar != 0 || gCalculCalefaccion != 0;
}

// The object name is more than a label: casella() finds the box by it, so it must match the name
// used in campsPagina2() and in the maps of a Pagina2.
QCheckBox* nouCasella(const QString& name, const QString& caption, QWidget* parent, qreal points = 9)
{
    auto* c = new QCheckBox(caption, parent);
    c->setObjectName(name);
    c->setFont(tahoma(points));
    return c;
}

// A maxLength of 0 keeps Qt's own limit. numero only aligns the text to the right; it checks
// nothing, so a numeric box still needs its key filter or CaixaNumero from the caller.
QLineEdit* nouCaixa(const QString& name, QWidget* parent, int maxLength = 0, bool numero = false)
{
    auto* e = new QLineEdit(parent);
    e->setObjectName(name);
    e->setFont(tahoma(8.25));
    if (maxLength > 0)
        e->setMaxLength(maxLength);
    if (numero)
        e->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return e;
}

// A section heading, with room above its capitals' accents.
QLabel* encapcalament(const QString& text, QWidget* parent)
{
    auto* l = new QLabel(text, parent);
    l->setFont(tahoma(9.75, true));
    // The hint depends on the font, so this has to come after setFont.
    l->setMinimumHeight(l->sizeHint().height() + 4);
    return l;
}

QLabel* etiquetaP2(const QString& text, QWidget* parent, qreal points = 9)
{
    auto* l = new QLabel(text, parent);
    l->setFont(tahoma(points));
    return l;
}

// Row n (0 to 4) of a plant column: the stem, then n + first unless that is 1.
QString nomFila(const char* stem, int n, int first = 1)
{
    // The arrays shared by both tables pass 0 to 9 here: "txtModel" with 0 gives "txtModel", with
    // 1 "txtModel2", and with 5, the first cold row, "txtModel6".
    const int number = n + first;
    return number == 1 ? QString::fromLatin1(stem) : QString::fromLatin1(stem) + QString::number(number);
}

} // namespace

// Builds and connects the controls but loads no data; that waits for Form_Load. The order matters:
// the boxes must exist before they are looked up by name or connected, and both sub-pages must be
// in the layout before the size is measured.
frmRiteESP2::frmRiteESP2(HubWindow& hub) : HubPage(hub, 2)
{
    setObjectName(QStringLiteral("frmRiteESP2"));
    setWindowTitle(kCaptionP2);

    auto* titol = new QLabel(kCaptionP2, this);
    titol->setFont(tahoma(12, true));
    titol->setAlignment(Qt::AlignCenter);
    titol->setMinimumHeight(titol->sizeHint().height() + 6);
    auto* subtitol = new QLabel(QStringLiteral("CARACTERÍSTIQUES  DE LA INSTAL·LACIÓ"), this);
    subtitol->setFont(tahoma(9.75, true));
    subtitol->setAlignment(Qt::AlignCenter);
    subtitol->setMinimumHeight(subtitol->sizeHint().height() + 4);

    // Characteristics.
    QFrame* caracteristiques = pagina::marc(this);
    QWidget* c = caracteristiques;
    chk11 = nouCasella(QStringLiteral("chk11"), QStringLiteral("Nova instal·lació"), c);
    chk12 = nouCasella(QStringLiteral("chk12"), QStringLiteral("Reforma d'instal·lació"), c);
    chkSolAlternativa =
        nouCasella(QStringLiteral("chkSolAlternativa"), QStringLiteral("Solucions Alternatives"), c, 9.75);
    chkCalefaccion = nouCasella(QStringLiteral("chkCalefaccion"), QStringLiteral("Calefacció"), c);
    chkRefrigeracion = nouCasella(QStringLiteral("chkRefrigeracion"), QStringLiteral("Refrigeració"), c);
    chkAcs = nouCasella(QStringLiteral("chkAcs"), QStringLiteral("ACS"), c);
    chkPlanol = nouCasella(QStringLiteral("chkPlanol"), QStringLiteral("S'adjunta PLÀNOL o ESQUEMA"), c);
    chk5Si = nouCasella(QStringLiteral("chk5Si"), QStringLiteral("Sí"), c);
    chk5No = nouCasella(QStringLiteral("chk5No"), QStringLiteral("No"), c);
    txtProcediment = nouCaixa(QStringLiteral("txtProcediment"), c);
    // Replaces the 8.25 points that nouCaixa sets.
    txtProcediment->setFont(tahoma(9));
    cmdCalcul = new PageButton(QStringLiteral("Càlcul"), c);
    cmdCalcul->setObjectName(QStringLiteral("cmdCalcul"));
    cmdCalcul->setFont(tahoma(9));
    cmdCalcul->setAutoDefault(false);
    cmdCalcul->setFixedSize(72, 24);
    // A starting colour: mostrar() replaces it with the one in the Pagina2, and the calculation
    // menu can change it through setColorCalcul().
    cmdCalcul->setBackColor(kCalculSense);
    chkGas = nouCasella(QStringLiteral("chkGas"), QStringLiteral("Comb. gasós"), c);
    chkCombustible = nouCasella(QStringLiteral("chkCombustible"), QStringLiteral("Comb. líquid"), c);
    chkElectricitat = nouCasella(QStringLiteral("chkElectricitat"), QStringLiteral("Elèctrica"), c);
    chkBiomassa = nouCasella(QStringLiteral("chkBiomassa"), QStringLiteral("Biomassa"), c);
    chkAltres4 = nouCasella(QStringLiteral("chkAltres4"), QStringLiteral("Altres"), c);
    chkHabitatges = nouCasella(QStringLiteral("chkHabitatges"), QStringLiteral("Habitatges"), c);
    chkPublica = nouCasella(QStringLiteral("chkPublica"), QStringLiteral("Pública concurrència"), c);
    chkAltres1 = nouCasella(QStringLiteral("chkAltres1"), QStringLiteral("Altres"), c);
    chkIndividual = nouCasella(QStringLiteral("chkIndividual"), QStringLiteral("Individual"), c);
    chkCentralitzada = nouCasella(QStringLiteral("chkCentralitzada"), QStringLiteral("Centralitzada"), c);
    chkAfectada = nouCasella(QStringLiteral("chkAfectada"), QStringLiteral("Afectada"), c);
    chkNoAfectada = nouCasella(QStringLiteral("chkNoAfectada"), QStringLiteral("No afectada"), c);
    chkCaldera = nouCasella(QStringLiteral("chkCaldera"), QStringLiteral("Caldera"), c);
    chkCalderaMixta = nouCasella(QStringLiteral("chkCalderaMixta"), QStringLiteral("Caldera mixta"), c);
    chkBomba = nouCasella(QStringLiteral("chkBomba"), QStringLiteral("Bomba de calor"), c);
    chkUnitatComp = nouCasella(QStringLiteral("chkUnitatComp"), QStringLiteral("Unitat autòn. compacta"), c);
    chkUnitatPar = nouCasella(QStringLiteral("chkUnitatPar"), QStringLiteral("Unitat autòn. partida"), c);
    chkGenPlanta = nouCasella(QStringLiteral("chkGenPlanta"), QStringLiteral("Planta refredadora"), c);
    chkGenCaptador = nouCasella(QStringLiteral("chkGenCaptador"), QStringLiteral("Captadors solars"), c);
    chkGenEscalfador =
        nouCasella(QStringLiteral("chkGenEscalfador"), QStringLiteral("Escalfadors (P > 70kW)"), c);
    chkAltres3 = nouCasella(QStringLiteral("chkAltres3"), QStringLiteral("Altres"), c);
    txtFontsAltres = nouCaixa(QStringLiteral("txtFontsAltres"), c);
    txtUtilsAltres = nouCaixa(QStringLiteral("txtUtilsAltres"), c);
    chkAltres2 = nouCasella(QStringLiteral("chkAltres2"), QStringLiteral("Altres"), c);
    txtTipusAltres = nouCaixa(QStringLiteral("txtTipusAltres"), c);
    txtCentralsAltres = nouCaixa(QStringLiteral("txtCentralsAltres"), c);

    auto* g = new QGridLayout(caracteristiques);
    g->setContentsMargins(8, 4, 8, 6);
    g->setHorizontalSpacing(2);
    g->setVerticalSpacing(1);
    // The next free grid row. fila() moves it on by one, so whatever is added to a row after
    // fila() has to use r - 1.
    int r = 0;
    // On a narrow screen the headings of the first column wrap first, then the
    // widest box of the second one, so the panel stays whole in its view.
    auto fila = [&](const QString& heading, std::initializer_list<QWidget*> boxes) {
        if (!heading.isEmpty()) {
            QLabel* l = encapcalament(heading, c);
            l->setContentsMargins(0, 0, 8, 0);
            cedirSiNoHiCap(l, 0);
            g->addWidget(l, r, 0);
        }
        // Column 0 belongs to the heading, so the boxes start at 1.
        int col = 1;
        for (QWidget* w : boxes)
            g->addWidget(w, r, col++);
        ++r;
    };
    fila(QStringLiteral("TIPUS DE TRAMIT"), {chk11, chk12});
    // Joins the row just made: chk11 and chk12 took columns 1 and 2 of row 0 and r is now 1, so
    // this box goes to row 0, columns 3 and 4.
    g->addWidget(chkSolAlternativa, r - 1, 3, 1, 2);
    fila(QStringLiteral("OBJECTE"), {chkCalefaccion, chkRefrigeracion, chkAcs});
    g->addWidget(chkPlanol, r - 1, 4, 1, 2);
    // r is not advanced here because the yes/no boxes share this row, from column 3; the r++ comes
    // with their layout.
    g->addWidget(encapcalament(QStringLiteral("ECOEFICIÈNCIA ENERGÈTICA (DECRET 21/2006)"), c), r, 0, 1, 3);
    auto* eco = new QHBoxLayout;
    eco->addStretch(1);
    eco->addWidget(etiquetaP2(QStringLiteral("Instal·lació afectada:"), c));
    eco->addSpacing(6);
    eco->addWidget(chk5Si);
    eco->addSpacing(6);
    eco->addWidget(chk5No);
    g->addLayout(eco, r++, 3, 1, 3);
    g->addWidget(encapcalament(QStringLiteral("CÀLCUL POTÈNCIA TÈRMICA INSTAL·LADA"), c), r++, 0, 1, 6);
    auto* procediment = new QHBoxLayout;
    procediment->addWidget(etiquetaP2(QStringLiteral("Procediment emprat:"), c));
    procediment->addWidget(txtProcediment, 1);
    procediment->addWidget(cmdCalcul);
    g->addLayout(procediment, r++, 0, 1, 6);
    fila(QStringLiteral("TIPUS D'ENERGIA"),
         {chkGas, chkCombustible, chkElectricitat, chkBiomassa, chkAltres4, txtFontsAltres});
    fila(QStringLiteral("TIPUS D'ÚS D'EDIFICI"), {chkHabitatges});
    g->addWidget(chkPublica, r - 1, 2, 1, 2);
    g->addWidget(chkAltres1, r - 1, 4);
    g->addWidget(txtUtilsAltres, r - 1, 5, 1, 2);
    fila(QStringLiteral("TIPUS D'INSTAL·LACIÓ"), {chkIndividual, chkCentralitzada, chkAltres2});
    g->addWidget(txtTipusAltres, r - 1, 4, 1, 3);
    fila(QStringLiteral("LEGIONEL·LOSI"), {chkAfectada, chkNoAfectada});
    g->addWidget(encapcalament(QStringLiteral("CENTRALS DE PRODUCCIÓ DE CALOR O FRED"), c), r++, 0, 1, 6);
    // The generator boxes get two rows of their own across the grid, so their long captions need
    // not line up with the columns above.
    auto* generadors1 = new QHBoxLayout;
    auto* generadors2 = new QHBoxLayout;
    for (QWidget* w : {chkCaldera, chkCalderaMixta, chkBomba, chkUnitatComp, chkUnitatPar})
        generadors1->addWidget(w);
    for (QWidget* w : {chkGenPlanta, chkGenCaptador, chkGenEscalfador, chkAltres3})
        generadors2->addWidget(w);
    generadors2->addWidget(txtCentralsAltres, 1);
    g->addLayout(generadors1, r++, 0, 1, 6);
    g->addLayout(generadors2, r++, 0, 1, 6);
    // Column 6 takes the spare width. It holds the energy row's text box, the sixth widget of its
    // row, and the last column of the two text boxes that span up to it, so those are what grow.
    g->setColumnStretch(6, 1);
    txtFontsAltres->setMinimumWidth(120);
    cedirSiNoHiCap(chk12, 1);

    // Has to run before the connections below, because it also creates cmdInfo.
    QFrame* bloc = construirBloc();

    // Plant tables.
    auto taula = [&](const QString& heading, QLineEdit*& tipusEnergia, const QString& tipusNom, bool fred) {
        // Builds one plant table and returns its frame. The energy box and the row boxes are
        // stored in the members as they are made; fred selects the cold table, with its extra
        // refrigerant column and the second half of the shared arrays.
        QFrame* f = pagina::marc(this);
        auto* t = new QGridLayout(f);
        t->setContentsMargins(8, 4, 8, 6);
        t->setHorizontalSpacing(4);
        t->setVerticalSpacing(2);
        auto* cap = new QHBoxLayout;
        cap->addWidget(encapcalament(heading, f));
        cap->addStretch(1);
        cap->addWidget(etiquetaP2(QStringLiteral("Tipus d'energia"), f));
        cap->addSpacing(4);
        // tipusEnergia is a reference to the member named by the caller, so this assignment sets
        // txtTipusEnergiaCalor or txtTipusEnergiaFred itself.
        tipusEnergia = nouCaixa(tipusNom, f);
        tipusEnergia->setFixedWidth(200);
        cap->addWidget(tipusEnergia);
        const int columnes = fred ? 5 : 4;
        t->addLayout(cap, 0, 0, 1, columnes);
        // The heads break where the narrow columns need it.
        QStringList caps = {QStringLiteral("MARCA"), QStringLiteral("MODEL"),
                            QStringLiteral("POTENCIA ÚTIL\nNOMINAL (kW)"), QStringLiteral("QUANTITAT")};
        if (fred)
            caps << QStringLiteral("REFRIGERANT FLUORAT\nCÀRREGA (Kg)");
        for (int i = 0; i < caps.size(); ++i) {
            QLabel* l = etiquetaP2(caps[i], f, 7);
            l->setAlignment(Qt::AlignHCenter | Qt::AlignBottom);
            l->setContentsMargins(0, 3, 0, 0);
            t->addWidget(l, 1, i);
        }
        // The brand, model and quantity arrays hold both tables: heat at 0 to 4, cold at 5 to 9.
        // Power and refrigerant have arrays of five, indexed by n. For the third cold row n is 2
        // and k is 7, which gives txtIdentificacio[7], named "txtIdentificacio8", beside
        // txtFred[2], named "txtFred3".
        const int base = fred ? 5 : 0;
        for (int n = 0; n < 5; ++n) {
            const int k = base + n;
            txtIdentificacio[k] = nouCaixa(nomFila("txtIdentificacio", k), f);
            txtModel[k] = nouCaixa(nomFila("txtModel", k), f);
            // The assignment inside each branch sets the member, and potencia then stands for
            // whichever box was made, so the filter and the layout below need no second test.
            QLineEdit* potencia = fred ? (txtFred[n] = nouCaixa(nomFila("txtFred", n), f, 0, true))
                                       : (txtCalor[n] = nouCaixa(nomFila("txtCalor", n), f, 0, true));
            txtNombreCentrals[k] = nouCaixa(nomFila("txtNombreCentrals", k), f, 0, true);
            InstallarFiltreDecimal(potencia);
            InstallarFiltreEnter(txtNombreCentrals[k]);
            // Grid row 0 holds the heading and row 1 the column captions, so the plants start at
            // row 2.
            t->addWidget(txtIdentificacio[k], n + 2, 0);
            t->addWidget(txtModel[k], n + 2, 1);
            t->addWidget(potencia, n + 2, 2);
            t->addWidget(txtNombreCentrals[k], n + 2, 3);
            if (fred) {
                // Numbered from the first row on, "txtRefrigerant1" to "txtRefrigerant5", unlike
                // the names from nomFila, whose first has no number.
                txtRefrigerant[n] = nouCaixa(QStringLiteral("txtRefrigerant%1").arg(n + 1), f, 0, true);
                InstallarFiltreDecimal(txtRefrigerant[n]);
                t->addWidget(txtRefrigerant[n], n + 2, 4);
            }
        }
        // Brand and model get 3 parts each and the other columns 2. In the cold table that makes
        // 12 parts, so the brand takes roughly a quarter of the width and the power a sixth.
        t->setColumnStretch(0, 3);
        t->setColumnStretch(1, 3);
        for (int i = 2; i < columnes; ++i)
            t->setColumnStretch(i, 2);
        return f;
    };
    QFrame* calor = taula(QStringLiteral("CENTRALS DE PRODUCCIÓ DE CALOR"), txtTipusEnergiaCalor,
                          "txtTipusEnergiaCalor", false);
    QFrame* fred = taula(QStringLiteral("CENTRALS DE PRODUCCIÓ DE FRED"), txtTipusEnergiaFred,
                         "txtTipusEnergiaFred", true);
    // The plant numbers are typed numbers; an empty box is an unused row.
    for (const CampPagina2& n : campsPagina2())
        if (n.tipus == CampTipus::Nombre)
            CaixaNumero(caixa(n.control), kRangPlanta, n.nom, Buida::Admesa);

    cmdAceptar = pagina::botoAcceptar(this);
    cmdCancelar = pagina::botoCancelar(this);
    // This page's buttons are lower.
    for (QPushButton* b : {cmdAceptar, cmdCancelar})
        b->setFixedHeight(50);

    connect(cmdAceptar, &QPushButton::clicked, this, [this] { cmdAceptar_Click(); });
    connect(cmdCancelar, &QPushButton::clicked, this, [this] { cmdCancelar_Click(); });
    connect(cmdCalcul, &QPushButton::clicked, this, [this] { cmdCalcul_Click(); });
    connect(cmdInfo, &QPushButton::clicked, this, [this] { cmdInfo_Click(); });
    // toggled is emitted for changes made by code as well as by the user, so canviParella also
    // runs while mostrar() fills these four boxes.
    for (QCheckBox* b : {chk5Si, chk5No, chkAfectada, chkNoAfectada})
        connect(b, &QCheckBox::toggled, this, [this, b](bool v) { canviParella(b, v); });

    subpagines = new SelectorSubpagines(this);
    // Two sub-pages in the same place: the characteristics with the building's
    // block, then the two plant tables.
    auto* subpagina1 = new QWidget(this);
    auto* l1 = new QVBoxLayout(subpagina1);
    l1->setContentsMargins(0, 0, 0, 0);
    l1->setSpacing(6);
    l1->addWidget(caracteristiques);
    l1->addWidget(bloc);
    l1->addStretch(1);
    auto* subpagina2 = new QWidget(this);
    auto* l2 = new QVBoxLayout(subpagina2);
    l2->setContentsMargins(0, 0, 0, 0);
    l2->setSpacing(6);
    l2->addWidget(calor);
    l2->addWidget(fred);
    l2->addStretch(1);
    // Both sub-pages share cell (0, 0), so switching between them moves nothing else on the page.
    auto* capes = new QGridLayout;
    capes->setContentsMargins(0, 0, 0, 0);
    capes->addWidget(subpagina1, 0, 0);
    capes->addWidget(subpagina2, 0, 0);
    subpagines->afegir(QStringLiteral("Pàg. 1"), {subpagina1});
    subpagines->afegir(QStringLiteral("Pàg. 2"), {subpagina2});
    auto* botons = new QHBoxLayout;
    // The selector numbers its options from 1, in the order of the afegir calls.
    for (int n = 1; n <= subpagines->count(); ++n) {
        QPushButton* opcio = subpagines->opcio(n);
        opcio->setFont(tahoma(8.25));
        opcio->setFixedSize(64, 32);
        botons->addWidget(opcio, 0, Qt::AlignBottom);
    }
    botons->addStretch(1);
    botons->addWidget(cmdAceptar);
    botons->addWidget(cmdCancelar);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(10, 8, 10, 10);
    layout->setSpacing(6);
    layout->addWidget(titol);
    layout->addWidget(subtitol);
    layout->addLayout(capes);
    layout->addLayout(botons);

    // The design size, unless the fonts at hand need more; the taller sub-page sets the height.
    subpagines->seleccionar(1);
    QSize minimum;
    {
        // A Qt layout leaves hidden widgets out of its size hint, and just one sub-page is
        // selected at this point. The guard therefore has to be alive while the hint is read; the
        // inner block ends it before the size is fixed.
        const VistesReservades totes(this);
        minimum = minimumSizeHint();
    }
    // Each dimension is settled on its own: a minimum of 600 by 740 gives a page of 624 by 740.
    // Centring comes after, since it depends on the final size.
    setFixedSize(qMax(624, minimum.width()), qMax(712, minimum.height()));
    centreOnScreen(this);
    QuitarBotonCerrar(this);
}

// Builds the building, sub-class, reform and refrigerant block and returns its frame for the
// constructor to place. It also sets m_filaSubclasse, which Form_Load uses without a test, and
// connects the "Nova planta" pair.
QFrame* frmRiteESP2::construirBloc()
{
    QFrame* bloc = pagina::marc(this);
    QWidget* b = bloc;
    chkSiNova = nouCasella(QStringLiteral("chkSiNova"), QStringLiteral("Sí"), b);
    chkNoNova = nouCasella(QStringLiteral("chkNoNova"), QStringLiteral("No"), b);
    chkCanviUs = nouCasella(QStringLiteral("chkCanviUs"), QStringLiteral("Canvi d'ús"), b);
    chkRehabilita = nouCasella(QStringLiteral("chkRehabilita"), QStringLiteral("Rehabilitació"), b);
    txtNumIndividuals = nouCaixa(QStringLiteral("txtNumIndividuals"), b, 0, true);
    chkSpi = nouCasella(QStringLiteral("chkSpi"), QStringLiteral("SPI(2)"), b);
    chkSub11 = nouCasella(QStringLiteral("chkSub11"), QStringLiteral("1.1"), b);
    chkSub12 = nouCasella(QStringLiteral("chkSub12"), QStringLiteral("1.2"), b);
    cmdInfo = new PageButton(QStringLiteral("Info"), b);
    cmdInfo->setObjectName(QStringLiteral("cmdInfo"));
    cmdInfo->setFont(tahoma(9.75));
    cmdInfo->setAutoDefault(false);
    cmdInfo->setBackColor(8454143); // &H80FFFF light yellow
    chkClimatizacion = nouCasella(QStringLiteral("chkClimatizacion"), QStringLiteral("Climatització"), b);
    chkRefCanvi = nouCasella(QStringLiteral("chkRefCanvi"), QStringLiteral("Canvi de tipus d'energia"), b);
    chkRefIncorpora =
        nouCasella(QStringLiteral("chkRefIncorpora"), QStringLiteral("Incorporació d'energies renovables"), b);
    chkRefAltres = nouCasella(QStringLiteral("chkRefAltres"), QStringLiteral("Altres"), b);
    txtRefAltres = nouCaixa(QStringLiteral("txtRefAltres"), b);
    chkItRite = nouCasella(QStringLiteral("chkItRite"), QStringLiteral("Compliment IT del RITE (5)"), b);
    chkItRite->setFont(tahoma(9.75, true));
    chkEdiInclos = nouCasella(QStringLiteral("chkEdiInclos"), QStringLiteral("Edifici inclòs"), b);
    chkEdiExclos = nouCasella(QStringLiteral("chkEdiExclos"), QStringLiteral("Edifici exclòs"), b);
    txtNumIdentificacio = nouCaixa(QStringLiteral("txtNumIdentificacio"), b);
    txtCarrega = nouCaixa(QStringLiteral("txtCarrega"), b, 0, true);
    // Both boxes may stay empty; complements() then reads them as 0.
    CaixaNumero(txtNumIndividuals, vb::Rang::NoNegatiu, QStringLiteral("Nombre d'individuals"), Buida::Admesa);
    CaixaNumero(txtCarrega, vb::Rang::NoNegatiu, QStringLiteral("Carrega (kg)"), Buida::Admesa);
    for (QLineEdit* e : {txtNumIndividuals, txtCarrega})
        e->setFixedWidth(80);

    // The first argument tells canviNovaPlanta which of the two boxes changed, the second its new
    // state.
    connect(chkSiNova, &QCheckBox::toggled, this, [this](bool v) { canviNovaPlanta(true, v); });
    connect(chkNoNova, &QCheckBox::toggled, this, [this](bool v) { canviNovaPlanta(false, v); });

    auto* l = new QVBoxLayout(bloc);
    l->setContentsMargins(8, 4, 8, 6);
    l->setSpacing(4);
    // Adds one left-packed row to the block. With estira false there is no trailing stretch, so in
    // the reform row the text box after "Altres" takes the remaining width.
    auto fila = [&](std::initializer_list<QWidget*> ws, bool estira = true) {
        auto* h = new QHBoxLayout;
        h->setSpacing(10);
        for (QWidget* w : ws)
            h->addWidget(w);
        if (estira)
            h->addStretch(1);
        l->addLayout(h);
    };
    // Each row: its heading, then its boxes.
    QLabel* capEdifici = encapcalament(QStringLiteral("EDIFICI"), b);
    fila({capEdifici, etiquetaP2(QStringLiteral("Nova planta"), b), chkSiNova, chkNoNova,
          etiquetaP2(QStringLiteral("Edifici existent"), b), chkCanviUs, chkRehabilita});
    fila({encapcalament(QStringLiteral("OBJECTE"), b), chkClimatizacion});
    fila({encapcalament(QStringLiteral("TIPUS D'INSTAL·LACIÓ"), b), etiquetaP2(QStringLiteral("Nombre d'individuals"), b),
          txtNumIndividuals, chkSpi});
    // The sub-class row, on its own so it can be hidden.
    m_filaSubclasse = new QWidget(b);
    auto* subclasse = new QHBoxLayout(m_filaSubclasse);
    subclasse->setContentsMargins(0, 0, 0, 0);
    subclasse->setSpacing(10);
    // The casts give the list one element type. A label, check boxes and a PageButton together
    // would leave the compiler unable to deduce it.
    for (QWidget* w : {static_cast<QWidget*>(encapcalament(QStringLiteral("SUBCLASSE"), b)),
                       static_cast<QWidget*>(chkSub11), static_cast<QWidget*>(chkSub12),
                       static_cast<QWidget*>(cmdInfo)})
        subclasse->addWidget(w);
    subclasse->addStretch(1);
    l->addWidget(m_filaSubclasse);
    fila({encapcalament(QStringLiteral("TIPUS DE REFORMA (4)"), b), chkRefCanvi, chkRefIncorpora, chkRefAltres,
          txtRefAltres},
         false);
    fila({chkItRite});
    fila({encapcalament(QStringLiteral("CODI TÈCNIC DE L'EDIFICACIÓ(CTE) (7)"), b), chkEdiInclos, chkEdiExclos});
    fila({encapcalament(QStringLiteral("TIPUS DE REFRIGERANT:"), b), etiquetaP2(QStringLiteral("Núm. identificació"), b),
          txtNumIdentificacio, etiquetaP2(QStringLiteral("Carrega (kg)"), b), txtCarrega});
    txtNumIdentificacio->setMinimumWidth(160);
    return bloc;
}

// Reads the boxes as they stand at the moment of the call. canviNovaPlanta also uses it while the
// user is still editing, when a number may not be readable yet and comes out as 0; that does no
// harm there as long as the numbers are not written back.
ComplementsPagina2 frmRiteESP2::complements() const
{
    ComplementsPagina2 o;
    o.txtFontsAltres = txtFontsAltres->text();
    o.txtUtilsAltres = txtUtilsAltres->text();
    o.chkAltres2 = chkAltres2->isChecked();
    o.txtTipusAltres = txtTipusAltres->text();
    o.txtCentralsAltres = txtCentralsAltres->text();
    o.chkSiNova = chkSiNova->isChecked();
    o.chkNoNova = chkNoNova->isChecked();
    o.chkCanviUs = chkCanviUs->isChecked();
    o.chkRehabilita = chkRehabilita->isChecked();
    // Acceptar reads only boxes the reader accepts; an empty one is 0.
    o.NombreIndividuals = valorCaixa(txtNumIndividuals).value_or(0);
    o.chkSpi = chkSpi->isChecked();
    o.chkSub11 = chkSub11->isChecked();
    o.chkSub12 = chkSub12->isChecked();
    o.chkClimatizacion = chkClimatizacion->isChecked();
    o.chkRefCanvi = chkRefCanvi->isChecked();
    o.chkRefIncorpora = chkRefIncorpora->isChecked();
    o.chkRefAltres = chkRefAltres->isChecked();
    o.txtRefAltres = txtRefAltres->text();
    o.chkItRite = chkItRite->isChecked();
    o.chkEdiInclos = chkEdiInclos->isChecked();
    o.chkEdiExclos = chkEdiExclos->isChecked();
    // The box shows what MostrarPuntSol made of the stored value, so its text alone is not enough.
    // The value as filled goes along with it, which is how a stored "." survives until the user
    // types.
    o.txtNumIdentificacio = LlegirPuntSol(txtNumIdentificacio->text(), m_numIdentificacio);
    o.Carrega = valorCaixa(txtCarrega).value_or(0);
    return o;
}

void frmRiteESP2::mostrarComplements(const ComplementsPagina2& o)
{
    txtFontsAltres->setText(o.txtFontsAltres);
    txtUtilsAltres->setText(o.txtUtilsAltres);
    chkAltres2->setChecked(o.chkAltres2);
    txtTipusAltres->setText(o.txtTipusAltres);
    txtCentralsAltres->setText(o.txtCentralsAltres);
    {
        // The values already went through the interlock.
        const QSignalBlocker si(chkSiNova);
        const QSignalBlocker no(chkNoNova);
        chkSiNova->setChecked(o.chkSiNova);
        chkNoNova->setChecked(o.chkNoNova);
    }
    chkCanviUs->setChecked(o.chkCanviUs);
    chkRehabilita->setChecked(o.chkRehabilita);
    txtNumIndividuals->setText(vb::numeroPla(o.NombreIndividuals));
    chkSpi->setChecked(o.chkSpi);
    chkSub11->setChecked(o.chkSub11);
    chkSub12->setChecked(o.chkSub12);
    chkClimatizacion->setChecked(o.chkClimatizacion);
    chkRefCanvi->setChecked(o.chkRefCanvi);
    chkRefIncorpora->setChecked(o.chkRefIncorpora);
    chkRefAltres->setChecked(o.chkRefAltres);
    txtRefAltres->setText(o.txtRefAltres);
    chkItRite->setChecked(o.chkItRite);
    chkEdiInclos->setChecked(o.chkEdiInclos);
    chkEdiExclos->setChecked(o.chkEdiExclos);
    // Must be kept in step with the text set on the next line, because complements() reads the two
    // together.
    m_numIdentificacio = o.txtNumIdentificacio;
    txtNumIdentificacio->setText(MostrarPuntSol(o.txtNumIdentificacio));
    txtCarrega->setText(vb::numeroPla(o.Carrega));
}

// Applies the interlock on a copy of the values and shows the result. canviarSiNova and
// canviarNoNova change the copy; only the four building boxes are written back, so texts and
// numbers being typed stay as they are.
void frmRiteESP2::canviNovaPlanta(bool si, bool marcat)
{
    ComplementsPagina2 o = complements();
    // The interlock starts from the box's value before the change.
    if (si) {
        // toggled arrives when the box has already changed, so complements() has read the new
        // state. If the user ticks "Sí", marcat is true and the copy goes back to false before
        // canviarSiNova receives the true.
        o.chkSiNova = !marcat;
        canviarSiNova(o, marcat);
    } else {
        o.chkNoNova = !marcat;
        canviarNoNova(o, marcat);
    }
    // Without the blockers, correcting one box of the pair would start the interlock again from
    // inside itself. The other two boxes have no slot connected on this page and need none.
    const QSignalBlocker b1(chkSiNova);
    const QSignalBlocker b2(chkNoNova);
    chkSiNova->setChecked(o.chkSiNova);
    chkNoNova->setChecked(o.chkNoNova);
    chkCanviUs->setChecked(o.chkCanviUs);
    chkRehabilita->setChecked(o.chkRehabilita);
}

// Lets MarcarPagina2 work out the states that follow from the change, then sets them on the boxes.
// Signals are not blocked: a partner that really changes comes back through here, while one
// already in its state emits nothing.
void frmRiteESP2::canviParella(QCheckBox* box, bool marcat)
{
    // Starts empty, so what the loop sets is just what MarcarPagina2 put in for this box.
    QMap<QString, bool> caselles;
    MarcarPagina2(caselles, box->objectName(), marcat);
    for (auto it = caselles.cbegin(); it != caselles.cend(); ++it)
        casella(it.key())->setChecked(it.value());
}

// findChild searches the whole tree below the page, so boxes inside the frames and sub-pages are
// found too. It gives null when no check box has the name, and the callers use the result without
// a test: a renamed control must be renamed in the field list as well.
QCheckBox* frmRiteESP2::casella(const QString& name) const
{
    return findChild<QCheckBox*>(name);
}

// The same lookup and the same rule for text boxes. The constructor uses it too, to attach
// CaixaNumero to the numeric fields, which is why that loop comes after the tables are built.
QLineEdit* frmRiteESP2::caixa(const QString& name) const
{
    return findChild<QLineEdit*>(name);
}

// Chooses what the page opens with. A new certificate whose Pagina2 flag is still 0 gets the
// defaults; one being created with the flag set, or one being modified, is read from the record.
// Under another action the controls stay as the constructor left them.
void frmRiteESP2::Form_Load()
{
    ErrorScope scope;
    // Decided when the page loads, from the certificate type in force at that moment.
    m_filaSubclasse->setVisible(SubclassesVisibles(gTipoCertificado));
    if (gTipoAccion == accio::Crear && gITE.Pagina2 == 0)
        mostrar(DefectesPagina2());
    else if (gTipoAccion == accio::Crear || gTipoAccion == accio::Modificar)
        CarregarDades();
    // Called last, while the ErrorScope opened at the top is still alive; the other handlers that
    // open one follow the same order.
    MostrarError(Wording::Catalan, kCaptionP2);
}

void frmRiteESP2::CarregarDades()
{
    ErrorScope scope;
    mostrar(LlegirPagina2(gITE, gProyecto, gTipoCertificado, hiHaCalcul()));
    MostrarError(Wording::Catalan, kCaptionP2);
}

// Gathers the whole page without changing the record. The field list decides what is read, and a
// field that is not a Casella is taken as text, numbers included.
Pagina2 frmRiteESP2::pagina() const
{
    Pagina2 p;
    for (const CampPagina2& c : campsPagina2()) {
        if (c.tipus == CampTipus::Casella)
            p.caselles.insert(c.control, casella(c.control)->isChecked());
        else
            p.textos.insert(c.control, caixa(c.control)->text());
    }
    // The negative box of each of these two pairs is read directly and stored under its derived
    // key, in addition to what the loop gathered.
    p.caselles.insert(kDerivatEco, chk5No->isChecked());
    p.caselles.insert(kDerivatLegionelosi, chkNoAfectada->isChecked());
    p.complements = complements();
    // The button's colour is part of the page's data: it goes out with the values here and returns
    // through mostrar().
    p.colorCalcul = cmdCalcul->BackColor();
    return p;
}

// Sets just the controls named in the two maps, then the complements and the colour. The signals
// of the ecoefficiency and legionella pairs stay live during the fill; the "Nova planta" pair is
// the one blocked, in mostrarComplements.
void frmRiteESP2::mostrar(const Pagina2& p)
{
    for (auto it = p.caselles.cbegin(); it != p.caselles.cend(); ++it)
        casella(it.key())->setChecked(it.value());
    for (auto it = p.textos.cbegin(); it != p.textos.cend(); ++it)
        caixa(it.key())->setText(it.value());
    mostrarComplements(p.complements);
    cmdCalcul->setBackColor(p.colorCalcul);
}

void frmRiteESP2::cmdAceptar_Click()
{
    // A refused number: one message naming its box, the page stays open, nothing written.
    if (!NumerosAcceptats(this, kCaptionP2))
        return;
    ErrorScope scope;
    EscriurePagina2(pagina(), gITE, gProyecto);
    // The solar collector box decides the type, and this has to be settled before acceptPage(),
    // which sets the buttons by it.
    gTipoCertificado = TipusPagina2(gTipoCertificado, chkGenCaptador->isChecked());
    // Taken before acceptPage(), since that closes the page. It can be null, hence the test below.
    HubWindow* hub = hubWindow();
    // The page flag, its button, the buttons of the kind now in force, the hub's
    // normal state; the page closes.
    acceptPage();
    if (hub)
        hub->actualitzarTitol();
    MostrarError(Wording::Catalan, kCaptionP2);
}

void frmRiteESP2::cmdCancelar_Click()
{
    ErrorScope scope;
    cancelPage();
    MostrarError(Wording::Catalan, kCaptionP2);
}

// Opens the calculation menu on this page and keeps a copy of the solar calculation in force
// beforehand. The copy is needed because an accepted calculation replaces gACSSolar, and
// calculAcceptat must still tell the values page 3 took from the old one from those typed by hand.
void frmRiteESP2::cmdCalcul_Click()
{
    m_solarAnterior.reset();
    // With no earlier calculation the copy stays empty, and calculAcceptat takes that as nothing
    // to compare with.
    if (gCalculACSSolar != 0)
        m_solarAnterior = gACSSolar;
    if (const ObrirMenuCalcul& obrir = menuCalcul())
        obrir(this, *this);
    // The copy is valid only while the menu is open, so this relies on obrir returning once the
    // menu has closed.
    m_solarAnterior.reset();
}

// Does nothing for the other calculations, nor while the solar flag is 0.
void frmRiteESP2::calculAcceptat(qint16 calcul)
{
    if (calcul != kCalculSolarP2 || gCalculACSSolar == 0)
        return;
    // In the record when it holds what page 3 shows; else page 3 opens on its
    // defaults and takes the calculation then.
    if (carregaPagina(gTipoAccion, gITE.Pagina3) == CarregaPagina::Omplir) {
        // A page never accepted holds nothing the previous calculation put there.
        const bool sensePortar = Pagina3PerOmplir(gTipoAccion, gITE) || !m_solarAnterior;
        // Gets the previous calculation, or null if page 3 is still to be filled or there was
        // none. A first calculation passes null; a later one, on a page 3 already accepted, passes
        // the copy made in cmdCalcul_Click.
        const QList<ValorEscrit3> escrits =
            PortarCalculSolar(gACSSolar, gITE, sensePortar ? nullptr : &*m_solarAnterior);
        if (!escrits.isEmpty())
            MsgBox(MissatgeValorsEscrits(escrits), MsgButtons::OK, MsgIcon::Exclamation, kCaptionP2);
    }
    // Moves the reference on, even when page 3 was left alone, so a second acceptance in the same
    // menu compares with this one. Opened on A, accepting B compares with A, and accepting C then
    // compares with B.
    m_solarAnterior = gACSSolar;
}

void frmRiteESP2::cmdInfo_Click()
{
    // The window lives on the stack, so runModal must not return before it has closed.
    frmInfo info(this);
    dialogs().runModal(&info);
}

// The calculation menu reads the method from the box itself, so it sees text typed and not yet
// accepted.
QString frmRiteESP2::procediment() const
{
    return txtProcediment->text();
}

// Changes just the box; the text reaches the record when Acceptar writes the page.
void frmRiteESP2::setProcediment(const QString& text)
{
    txtProcediment->setText(text);
}

// Like the method text, the new colour stays on the control until pagina() collects it.
void frmRiteESP2::setColorCalcul(qint64 colour)
{
    cmdCalcul->setBackColor(colour);
}

} // namespace vorlu

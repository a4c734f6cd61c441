#include "ite/wizard/gui/frmRiteESP3.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "core/mVariables.h"
#include "ite/store/Registros.h"
#include "ite/wizard/gui/TitolPaginesITE.h"
#include "platform/error/ErrorScope.h"
#include "platform/error/MostrarError.h"
#include "widgets/CaixaNumero.h"
#include "widgets/FiltreTecles.h"
#include "widgets/hub/ControlsPagina.h"
#include "widgets/QuitarBotonCerrar.h"
#include "widgets/Windows.h"
#include "widgets/WindowStyle.h"

namespace vorlu {

namespace {

const QString kCaptionP3 = QStringLiteral("CARACTERÍSTIQUES ESPECÍFIQUES DE LA INSTAL·LACIÓ SOLAR");

constexpr int kColumnes[] = {3675, 1755, 1395, 1875, 1395};
const char* const kCapcaleres[5] = {"MARCA", "MODEL", "m2", "POTENCIA ÚTIL NOMINAL EQUIVALENT(kW)",
                                    "QUANTITAT"};

} // namespace

frmRiteESP3::frmRiteESP3(HubWindow& hub) : HubPage(hub, 3)
{
    setObjectName(QStringLiteral("frmRiteESP3"));
    setWindowTitle(kCaptionP3);

    chkRefrigera = pagina::casella(QStringLiteral("chkRefrigera"), QStringLiteral("Refrigeració"), this);
    chkCalefaccio = pagina::casella(QStringLiteral("chkCalefaccio"), QStringLiteral("Calefacció"), this);
    chkAcs = pagina::casella(QStringLiteral("chkAcs"), QStringLiteral("ACS"), this);

    QLineEdit** files[3][5] = {
        {&txtMarcaCaptador, &txtModelCaptador, &txtSuperficieObertura, &txtPotEquivalent, &txtNumCaptadors},
        {&txtMarcaCaptador2, &txtModelCaptador2, &txtSuperficieObertura2, &txtPotEquivalent2,
         &txtNumCaptadors2},
        {&txtMarcaCaptador3, &txtModelCaptador3, &txtSuperficieObertura3, &txtPotEquivalent3,
         &txtNumCaptadors3},
    };
    const char* noms[5] = {"txtMarcaCaptador", "txtModelCaptador", "txtSuperficieObertura",
                           "txtPotEquivalent", "txtNumCaptadors"};
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 5; ++c) {
            const QString name = QLatin1String(noms[c]) + (r == 0 ? QString() : QString::number(r + 1));
            QLineEdit* e = pagina::caixa(name, 0, this, c < 2 ? Qt::AlignLeft : Qt::AlignRight);
            e->setFixedSize(tw(kColumnes[c]), tw(285));
            // Surface and power take a decimal comma, the quantity a whole number.
            if (c == 2 || c == 3)
                InstallarFiltreDecimal(e);
            else if (c == 4)
                InstallarFiltreEnter(e);
            if (c >= 2)
                CaixaNumero(e, kRangCaptador,
                            QStringLiteral("%1, fila %2 de CAPTACIÓ")
                                .arg(QString::fromUtf8(kCapcaleres[c]))
                                .arg(r + 1),
                            Buida::Admesa);
            *files[r][c] = e;
        }

    pagina::botonsPagina(this);

    buildLayout();
    QuitarBotonCerrar(this);
}

void frmRiteESP3::buildLayout()
{
    QLabel* titol = pagina::titol(kTitolPaginesITE, this);
    titol->setObjectName(QString()); // this page keeps its designed heading
    QLabel* encap = pagina::etiqueta(kCaptionP3, this, 9, true);
    encap->setAlignment(Qt::AlignCenter);

    QFrame* objecte = pagina::marc(this);
    auto* filaObjecte = new QHBoxLayout(objecte);
    filaObjecte->setContentsMargins(10, 4, 10, 4);
    filaObjecte->addWidget(pagina::etiqueta(QStringLiteral("OBJECTE"), this, 8.25, true));
    filaObjecte->addSpacing(30);
    for (QCheckBox* c : {chkRefrigera, chkCalefaccio, chkAcs}) {
        filaObjecte->addWidget(c);
        filaObjecte->addSpacing(30);
    }
    filaObjecte->addStretch(1);

    // The ruled table: headings over the columns, one row of boxes per collector.
    QFrame* taula = pagina::marc(this);
    auto* graella = new QGridLayout(taula);
    graella->setContentsMargins(8, 6, 8, 8);
    graella->setHorizontalSpacing(0);
    graella->setVerticalSpacing(tw(360 - 285));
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
        for (int r = 0; r < 3; ++r)
            graella->addWidget(cells[r][c], r + 1, c);
    }

    QHBoxLayout* botons = pagina::filaBotons(cmdAceptar, cmdCancelar);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(12, 10, 12, 12);
    layout->setSpacing(8);
    layout->addWidget(titol);
    layout->addWidget(encap);
    layout->addWidget(objecte);
    layout->addWidget(pagina::etiqueta(QStringLiteral("CAPTACIÓ"), this, 9, true));
    layout->addWidget(taula);
    layout->addStretch(1);
    layout->addLayout(botons);
    layout->activate();
    setFixedSize(qMax(sizeHint().width(), tw(11430)), qMax(sizeHint().height(), tw(4920)));
    centreOnScreen(this);
}

void frmRiteESP3::Form_Load()
{
    ErrorScope scope;
    // Creating before the page was ever accepted: a new certificate's defaults.
    m_valors = CarregarPagina3(gTipoAccion, gITE);
    mostrar(m_valors);
    MostrarError(Wording::Catalan, kCaptionP3);
}

void frmRiteESP3::CarregarDades()
{
    ErrorScope scope;
    m_valors = LlegirPagina3(gITE);
    mostrar(m_valors);
    MostrarError(Wording::Catalan, kCaptionP3);
}

DadesPagina3 frmRiteESP3::dades() const
{
    DadesPagina3 d = m_valors;
    for (const CampPagina3& c : campsPagina3()) {
        if (!c.visible)
            continue;
        if (c.forma == FormaCamp3::Casella)
            d.*c.casella = findChild<QCheckBox*>(QLatin1String(c.control))->isChecked();
        else
            d.*c.text = findChild<QLineEdit*>(QLatin1String(c.control))->text();
    }
    return d;
}

void frmRiteESP3::mostrar(const DadesPagina3& d)
{
    for (const CampPagina3& c : campsPagina3()) {
        if (!c.visible)
            continue;
        if (c.forma == FormaCamp3::Casella)
            findChild<QCheckBox*>(QLatin1String(c.control))->setChecked(d.*c.casella);
        else
            findChild<QLineEdit*>(QLatin1String(c.control))->setText(d.*c.text);
    }
}

void frmRiteESP3::cmdAceptar_Click()
{
    // A refused number: one message naming its cell, the page stays open, nothing written.
    if (!NumerosAcceptats(this, kCaptionP3))
        return;
    ErrorScope scope;
    EscriurePagina3(dades(), gITE);
    acceptPage();
    MostrarError(Wording::Catalan, kCaptionP3);
}

void frmRiteESP3::cmdCancelar_Click()
{
    ErrorScope scope;
    cancelPage();
    MostrarError(Wording::Catalan, kCaptionP3);
}

} // namespace vorlu

/*
 * Builds one tick box for each destination in destinacionsPetroleos() and moves the ticks between
 * the window and the certificate. Form_Load and CarregarDades read an array of six flags and hand
 * it to mostrar; cmdAceptar_Click gathers the same array, writes it and only then accepts the
 * page. The array, the table and chk share one index, so the table's order decides which
 * destination a tick belongs to.
 */
#include "certificates/petroleum/gui/frmPetro3.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>

#include "certificates/petroleum/HubPetroleos.h"
#include "certificates/petroleum/PaginesPetroleos.h"
#include "core/mVariables.h"
#include "platform/error/ErrorScope.h"
#include "platform/error/MostrarError.h"
#include "widgets/hub/ControlsPagina.h"
#include "widgets/QuitarBotonCerrar.h"
#include "widgets/Windows.h"

namespace vorlu {

frmPetro3::frmPetro3(HubWindow& hub) : HubPage(hub, 3)
{
    setObjectName(QStringLiteral("frmPetro3"));
    setWindowTitle(kTitolPetroleos);

    QFrame* marc = pagina::marc(this);
    auto* graella = new QGridLayout(marc);
    graella->setContentsMargins(14, 12, 14, 12);
    graella->setHorizontalSpacing(24);
    graella->setVerticalSpacing(10);
    const auto& caselles = destinacionsPetroleos();
    // Three boxes to a row: index 4, the fifth, lands in row 1, column 1. The table must hold no
    // more entries than the six places of chk.
    for (std::size_t i = 0; i < caselles.size(); ++i) {
        chk[i] = pagina::casella(QString::fromUtf8(caselles[i].nom), QString::fromUtf8(caselles[i].text), this);
        graella->addWidget(chk[i], int(i / 3), int(i % 3));
    }

    pagina::botonsPagina(this);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(16, 12, 16, 12);
    layout->setSpacing(6);
    layout->addWidget(pagina::etiqueta(QStringLiteral("DESTINACIÓ DE LA INSTAL·LACIÓ"), this, 9.75, true));
    layout->addWidget(marc);
    layout->addSpacing(6);
    layout->addLayout(pagina::filaBotons(cmdAceptar, cmdCancelar));
    layout->activate();
    // The layout is activated first so that the hint counts every row; centring comes after, as it
    // needs the final size.
    setFixedSize(sizeHint());
    centreOnScreen(this);
    QuitarBotonCerrar(this);
}

void frmPetro3::mostrar(const std::array<bool, 6>& t)
{
    for (std::size_t i = 0; i < t.size(); ++i)
        chk[i]->setChecked(t[i]);
}

void frmPetro3::Form_Load()
{
    ErrorScope scope;
    mostrar(CarregarCaselles(carregaPagina(gTipoAccion, gPetroleos.Pagina3), destinacionsPetroleos()));
    MostrarError(Wording::Spanish, kTitolPetroleos);
}

void frmPetro3::CarregarDades()
{
    ErrorScope scope;
    // Omplir is passed outright, so neither the action nor the page's flag has a say here, unlike
    // in Form_Load.
    mostrar(CarregarCaselles(CarregaPagina::Omplir, destinacionsPetroleos()));
    MostrarError(Wording::Spanish, kTitolPetroleos);
}

void frmPetro3::cmdAceptar_Click()
{
    ErrorScope scope;
    std::array<bool, 6> t{};
    for (std::size_t i = 0; i < t.size(); ++i)
        t[i] = chk[i]->isChecked();
    EscriureCaselles(t, destinacionsPetroleos());
    acceptPage();
    MostrarError(Wording::Spanish, kTitolPetroleos);
}

void frmPetro3::cmdCancelar_Click()
{
    ErrorScope scope;
    cancelPage();
    MostrarError(Wording::Spanish, kTitolPetroleos);
}

} // namespace vorlu

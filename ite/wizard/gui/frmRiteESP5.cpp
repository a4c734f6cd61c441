/*
 * Shows and edits the dates of ten tests and one remark as plain text. The constructor only builds
 * the widgets; Form_Load and CarregarDades are what put values in them, both through mostrar.
 * Accepting takes the opposite path: dades gathers the boxes, EscriurePagina5 puts them in the
 * shared gITE, and acceptPage follows. Cancelling calls cancelPage and leaves gITE as it was. Each
 * handler opens its ErrorScope first and ends with MostrarError, so a failure in between is shown
 * under the page's caption.
 */
#include "ite/wizard/gui/frmRiteESP5.h"

#include <QBoxLayout>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "core/mVariables.h"
#include "ite/store/Registros.h"
#include "ite/wizard/gui/TitolPaginesITE.h"
#include "ite/wizard/ProyectoITE.h"
#include "platform/error/ErrorScope.h"
#include "platform/error/MostrarError.h"
#include "widgets/hub/ControlsPagina.h"
#include "widgets/QuitarBotonCerrar.h"
#include "widgets/Windows.h"

namespace vorlu {

namespace {

const QString kCaptionP5 = QStringLiteral("PROVES");

// The position ties a text to its box and its value: kProves[i] labels txtProva[i], which holds
// Proves[i]. Reordering the texts alone would put dates already entered beside other tests.
const char* const kProves[kNumProves] = {
    "Taratge i comprovació del funcionament dels equips i elements de seguretat",
    "Proves d'estanquitat de xarxes de canonades d'aigua",
    "Proves d'estanquitat de circuits frigorífics (imprès model IF-6)",
    "Proves de lliure dilatació",
    "Proves de recepció de xarxes de conductes d'aire",
    "Proves d'estanquitat de xemeneies",
    "Proves finals",
    "Ajustament i equilibrat de sistemes de distribució d'aire i d'aigua",
    "Control i regulació automàtica",
    "Proves d'eficiència energètica",
};

} // namespace

frmRiteESP5::frmRiteESP5(HubWindow& hub) : HubPage(hub, 5)
{
    setObjectName(QStringLiteral("frmRiteESP5"));
    setWindowTitle(kCaptionP5);

    Label1 = pagina::titol(kTitolPaginesITE, this);
    for (int i = 0; i < kNumProves; ++i) {
        // Object names count from 1 while the array counts from 0, so txtProva.at(0) is named
        // txtProva1.
        txtProva.at(i) = pagina::caixa(QStringLiteral("txtProva%1").arg(i + 1), kLimitProves.at(i), this,
                                       Qt::AlignHCenter);
        txtProva.at(i)->setFixedWidth(90);
    }
    txtObsProves = pagina::caixa(QStringLiteral("txtObsProves"), kLimitObservacionsProves, this);
    // The two buttons are set up here, and filaBotons needs them further down, so this call has to
    // stay ahead of it.
    pagina::botonsPagina(this);

    // Two columns of five tests, each with its "Proves" and "Data" headings.
    QFrame* marc = pagina::marc(this);
    auto* graella = new QGridLayout(marc);
    graella->setContentsMargins(10, 6, 10, 10);
    graella->setHorizontalSpacing(8);
    graella->setVerticalSpacing(8);
    for (int columna = 0; columna < 2; ++columna) {
        // Each half starts three grid columns after the last: text and date take two, and the
        // third is left free. The halves begin at 0 and 3, which leaves column 2 as the gap
        // widened below.
        const int c = columna * 3;
        graella->addWidget(pagina::etiqueta(QStringLiteral("Proves"), this, 8.25, true), 0, c);
        QLabel* data = pagina::etiqueta(QStringLiteral("Data"), this, 8.25, true);
        data->setAlignment(Qt::AlignCenter);
        graella->addWidget(data, 0, c + 1);
        for (int r = 0; r < 5; ++r) {
            // Tests run down the first half, then down the second. With columna 1 and r 2, i is 7:
            // the eighth test, with its text at row 3, column 3 and its box in column 4.
            const int i = columna * 5 + r;
            QLabel* prova = pagina::etiqueta(QString::fromUtf8(kProves[i]), this);
            prova->setWordWrap(true);
            graella->addWidget(prova, r + 1, c);
            graella->addWidget(txtProva.at(i), r + 1, c + 1);
        }
        graella->setColumnStretch(c, 1);
    }
    graella->setColumnMinimumWidth(2, 24);

    QHBoxLayout* botons = pagina::filaBotons(cmdAceptar, cmdCancelar);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(12, 10, 12, 12);
    layout->setSpacing(8);
    layout->addWidget(Label1);
    layout->addWidget(marc);
    layout->addWidget(pagina::etiqueta(QStringLiteral("Observacions a les proves:"), this));
    layout->addWidget(txtObsProves);
    layout->addLayout(botons);
    // The layout is worked out now so that the size hint used for the fixed size already counts
    // the wrapped labels.
    layout->activate();
    setFixedSize(qMax(sizeHint().width(), 854), sizeHint().height());
    centreOnScreen(this);
    QuitarBotonCerrar(this);
}

void frmRiteESP5::Form_Load()
{
    ErrorScope scope;
    // Replaces the general title set by the constructor; the certificate type is read again at
    // each load.
    Label1->setText(TitolITE(gTipoCertificado));
    mostrar(CarregarPagina5(gTipoAccion, gITE));
    MostrarError(Wording::Catalan, kCaptionP5);
}

void frmRiteESP5::CarregarDades()
{
    ErrorScope scope;
    // Unlike Form_Load, this takes no account of gTipoAccion and leaves the title alone: it shows
    // what gITE holds now.
    mostrar(LlegirPagina5(gITE));
    MostrarError(Wording::Catalan, kCaptionP5);
}

DadesPagina5 frmRiteESP5::dades() const
{
    DadesPagina5 d;
    for (int i = 0; i < kNumProves; ++i)
        d.Proves.at(i) = txtProva.at(i)->text();
    d.ObservacionsProves = txtObsProves->text();
    return d;
}

void frmRiteESP5::mostrar(const DadesPagina5& d)
{
    for (int i = 0; i < kNumProves; ++i)
        txtProva.at(i)->setText(d.Proves.at(i));
    txtObsProves->setText(d.ObservacionsProves);
}

void frmRiteESP5::cmdAceptar_Click()
{
    ErrorScope scope;
    // The values go into gITE before acceptPage, so whatever accepting sets off finds them there.
    EscriurePagina5(dades(), gITE);
    acceptPage();
    MostrarError(Wording::Catalan, kCaptionP5);
}

void frmRiteESP5::cmdCancelar_Click()
{
    ErrorScope scope;
    cancelPage();
    MostrarError(Wording::Catalan, kCaptionP5);
}

} // namespace vorlu

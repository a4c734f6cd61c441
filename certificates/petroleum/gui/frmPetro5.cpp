/*
 * Shows three tick boxes, the tests and the certifications a) and b), with a note under them, and
 * moves their state to and from the certificate. The captions come from provesPetroleos() and are
 * broken into lines by hand, since a QCheckBox does not wrap its text. Loading and accepting pass
 * an array of three flags in the table's order, which the constructor also uses to name the boxes.
 */
#include "certificates/petroleum/gui/frmPetro5.h"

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
#include "widgets/WindowStyle.h"

namespace vorlu {

namespace {

// A caption broken into lines no wider than width pixels, at blanks.
QString partirText(const QString& text, const QFontMetrics& fm, int width)
{
    // Greedy filling: a word joins the line while the result still fits. If "a b" fits and "a b c"
    // does not, the lines are "a b" and "c". A single word wider than the limit is not cut but
    // gets a line of its own.
    QStringList linies;
    QString linia;
    for (const QString& paraula : text.split(QLatin1Char(' '))) {
        const QString prova = linia.isEmpty() ? paraula : linia + QLatin1Char(' ') + paraula;
        if (!linia.isEmpty() && fm.horizontalAdvance(prova) > width) {
            linies << linia;
            linia = paraula;
        } else {
            linia = prova;
        }
    }
    // The loop stores a line only when the next word overflows it, so the last one is still
    // waiting here.
    linies << linia;
    return linies.join(QLatin1Char('\n'));
}

const QString kNota = QStringLiteral(
    "Sempre s'ha de marcar l'apartat \"a\" i en els casos que s'escaigui també es marcarà l'apartat \"b\", "
    "(per exemple, en instal·lacions de subministrament a motors i en instal·lacions en interior d'edificis).");

} // namespace

frmPetro5::frmPetro5(HubWindow& hub) : HubPage(hub, 5)
{
    setObjectName(QStringLiteral("frmPetro5"));
    setWindowTitle(kTitolPetroleos);

    const int amplada = tw(11000);
    QFrame* marc = pagina::marc(this);
    auto* graella = new QGridLayout(marc);
    graella->setContentsMargins(14, 12, 14, 12);
    graella->setHorizontalSpacing(8);
    graella->setVerticalSpacing(12);
    const auto& caselles = provesPetroleos();
    // boxes and marques have three places each, so the table must hold exactly three entries: a
    // fourth would run past both, and with fewer the members below would be set from unset
    // pointers.
    QCheckBox* boxes[3];
    const char* marques[] = {"", "a)", "b)"};
    for (std::size_t i = 0; i < caselles.size(); ++i) {
        // Created without a caption because the text is measured with the box's own metrics: the
        // font has to be set first, or the breaks would be worked out for another font.
        QCheckBox* c = pagina::casella(QString::fromUtf8(caselles[i].nom), QString(), this);
        c->setFont(tahoma(9));
        c->setText(partirText(QString::fromUtf8(caselles[i].text), c->fontMetrics(), amplada));
        boxes[i] = c;
        // The first mark is empty, so the tests box gets no letter; it still sits in column 1, in
        // line with the two certifications.
        if (*marques[i])
            graella->addWidget(pagina::etiqueta(QString::fromUtf8(marques[i]), this, 9), int(i), 0, Qt::AlignTop);
        graella->addWidget(c, int(i), 1);
    }
    graella->setColumnStretch(1, 1);
    chkProves = boxes[0];
    chkCertiA = boxes[1];
    chkCertiB = boxes[2];

    QLabel* nota = pagina::etiqueta(kNota, this, 8.25);
    nota->setWordWrap(true);
    auto* peuNota = new QHBoxLayout;
    peuNota->addWidget(pagina::etiqueta(QStringLiteral("Nota:"), this, 8.25, true), 0, Qt::AlignTop);
    peuNota->addWidget(nota, 1);

    pagina::botonsPagina(this);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(16, 12, 16, 12);
    layout->setSpacing(6);
    layout->addWidget(pagina::etiqueta(QStringLiteral("PROVES I CERTIFICACIONS"), this, 9.75, true));
    layout->addWidget(marc);
    layout->addLayout(peuNota);
    layout->addSpacing(6);
    layout->addLayout(pagina::filaBotons(cmdAceptar, cmdCancelar));
    layout->activate();
    // Fixed only after the layout is activated, so that the broken captions count in the height.
    setFixedSize(sizeHint());
    centreOnScreen(this);
    QuitarBotonCerrar(this);
}

void frmPetro5::mostrar(const std::array<bool, 3>& t)
{
    chkProves->setChecked(t[0]);
    chkCertiA->setChecked(t[1]);
    chkCertiB->setChecked(t[2]);
}

void frmPetro5::Form_Load()
{
    ErrorScope scope;
    mostrar(CarregarCaselles(carregaPagina(gTipoAccion, gPetroleos.Pagina5), provesPetroleos()));
    MostrarError(Wording::Spanish, kTitolPetroleos);
}

void frmPetro5::CarregarDades()
{
    ErrorScope scope;
    mostrar(CarregarCaselles(CarregaPagina::Omplir, provesPetroleos()));
    MostrarError(Wording::Spanish, kTitolPetroleos);
}

void frmPetro5::cmdAceptar_Click()
{
    ErrorScope scope;
    // The order must be that of the table and of mostrar: tests, a), b). Swapping two here would
    // store one tick under the other's entry.
    EscriureCaselles(std::array<bool, 3>{chkProves->isChecked(), chkCertiA->isChecked(), chkCertiB->isChecked()},
                     provesPetroleos());
    acceptPage();
    MostrarError(Wording::Spanish, kTitolPetroleos);
}

void frmPetro5::cmdCancelar_Click()
{
    ErrorScope scope;
    cancelPage();
    MostrarError(Wording::Spanish, kTitolPetroleos);
}

} // namespace vorlu

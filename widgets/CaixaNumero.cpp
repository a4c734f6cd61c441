/*
 * Turns line edits into number boxes whose settings live as dynamic properties on the box itself,
 * so plain functions serve any QLineEdit without a subclass. CaixaNumero stores those settings and
 * ties the mark to textChanged; from then on the refusal test, the value and the message read the
 * same properties. When a window accepts, NumerosAcceptats stops at the first enabled box refused,
 * shows its message, brings its page forward and focuses it.
 */
#include "widgets/CaixaNumero.h"

#include <QLineEdit>
#include <QPalette>
#include <QPushButton>
#include <QStackedWidget>
#include <QTabWidget>

#include "core/NumeroRefusat.h"
#include "platform/dialogs/DialogService.h"
#include "platform/vb/VbColor.h"
#include "widgets/FiltreTecles.h"

namespace vorlu {

namespace {

const char* const kRang = "vorlu_rangNumero";
const char* const kNom = "vorlu_nomNumero";
const char* const kBuida = "vorlu_buidaAdmesa";
const char* const kPaleta = "vorlu_paletaNumero"; // the face before the mark
const char* const kValors = "vorlu_valorsNumero";

vb::Rang rang(const QLineEdit* box)
{
    return static_cast<vb::Rang>(box->property(kRang).toInt());
}

QList<double> valors(const QLineEdit* box)
{
    return box->property(kValors).value<QList<double>>();
}

} // namespace

bool esCaixaNumero(const QLineEdit* box)
{
    return box->property(kRang).isValid();
}

void actualitzarMarca(QLineEdit* box)
{
    const bool refusada = caixaRefusada(box);
    const QVariant abans = box->property(kPaleta);
    // The saved palette doubles as the flag that the box is marked. Saving only on the change from
    // unmarked to marked keeps the red from being stored as the face to restore.
    if (refusada && !abans.isValid()) {
        box->setProperty(kPaleta, QVariant::fromValue(box->palette()));
        QPalette p = box->palette();
        for (const QPalette::ColorGroup g : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
            p.setColor(g, QPalette::Base, vb::color(kCaixaRefusada));
        box->setPalette(p);
    } else if (!refusada && abans.isValid()) {
        box->setPalette(abans.value<QPalette>());
        // An invalid QVariant removes the dynamic property, so the box counts as unmarked again.
        box->setProperty(kPaleta, QVariant());
    }
}

void posarFonsCaixa(QLineEdit* box, const QColor& fons)
{
    // While the box is marked, the new colour goes into the saved palette and appears when the
    // mark is lifted.
    const QVariant marcada = box->property(kPaleta);
    QPalette p = marcada.isValid() ? marcada.value<QPalette>() : box->palette();
    for (const QPalette::ColorGroup g : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        p.setColor(g, QPalette::Base, fons);
    if (marcada.isValid())
        box->setProperty(kPaleta, QVariant::fromValue(p));
    else
        box->setPalette(p);
}

namespace {

QString nomSenseDosPunts(QString nom)
{
    nom = nom.trimmed();
    // Trimmed on both sides of the loop: " Total ::" loses its outer space, then both colons, then
    // the space they leave, giving "Total".
    while (nom.endsWith(QLatin1Char(':')))
        nom.chop(1);
    return nom.trimmed();
}

} // namespace

void CaixaNumero(QLineEdit* box, vb::Rang r, const QString& nom, Buida buida, const QList<double>& llista)
{
    box->setProperty(kRang, static_cast<int>(r));
    box->setProperty(kValors, QVariant::fromValue(llista));
    box->setProperty(kBuida, buida == Buida::Admesa);
    box->setProperty(kNom, nomSenseDosPunts(nom));
    QObject::connect(box, &QLineEdit::textChanged, box, [box] { actualitzarMarca(box); });
    actualitzarMarca(box);
}

bool caixaRefusada(const QLineEdit* box)
{
    if (!esCaixaNumero(box))
        return false;
    // Spaces alone count as empty. Where empty is admitted the box is not refused, yet valorCaixa
    // still has no number to give.
    if (box->text().trimmed().isEmpty())
        return !box->property(kBuida).toBool();
    return !vb::llegirQuantitat(box->text(), rang(box), valors(box), teclesDelCamp(box));
}

std::optional<double> valorCaixa(const QLineEdit* box)
{
    if (!esCaixaNumero(box))
        return vb::llegirNumero(box->text());
    return vb::llegirQuantitat(box->text(), rang(box), valors(box), teclesDelCamp(box));
}

QString missatgeCaixaRefusada(const QLineEdit* box)
{
    return motiuNumeroRefusat(box->text(), rang(box), box->property(kNom).toString(), valors(box),
                              teclesDelCamp(box));
}

namespace {

// Brings forward the page holding box in every tab widget and stack above it.
void mostrarPaginesApilades(QWidget* box, QWidget* window)
{
    for (QWidget* w = box; w && w != window; w = w->parentWidget()) {
        auto* pila = qobject_cast<QStackedWidget*>(w->parentWidget());
        if (!pila)
            continue;
        // A QTabWidget keeps its pages in an inner stack; going through the tab widget keeps its
        // tab bar in step with the page.
        if (auto* tabs = qobject_cast<QTabWidget*>(pila->parentWidget()))
            tabs->setCurrentWidget(w);
        else
            pila->setCurrentWidget(w);
    }
}

// Presses the window's page buttons in turn until box shows; when none shows it,
// the buttons pressed before are pressed again.
void mostrarPaginaDeBotons(QWidget* box, QWidget* window)
{
    // Both lists are filled before any click, since clicks change which buttons are checked and
    // visible.
    QList<QPushButton*> botons;
    QList<QPushButton*> premuts;
    for (QPushButton* b : window->findChildren<QPushButton*>()) {
        if (!b->isCheckable() || !b->isEnabled() || !b->isVisibleTo(window))
            continue;
        botons.append(b);
        if (b->isChecked())
            premuts.append(b);
    }
    for (QPushButton* b : botons) {
        if (b->isChecked())
            continue;
        b->click();
        if (box->isVisibleTo(window))
            return;
    }
    // Only buttons no longer checked are clicked, as a click on a checked one could uncheck it.
    for (QPushButton* b : premuts)
        if (!b->isChecked())
            b->click();
}

} // namespace

void mostrarCaixa(QWidget* box, QWidget* window)
{
    if (box->isVisibleTo(window))
        return;
    mostrarPaginesApilades(box, window);
    if (!box->isVisibleTo(window))
        mostrarPaginaDeBotons(box, window);
}

void enfocarCaixa(QWidget* box)
{
    if (!box)
        return;
    mostrarCaixa(box, box->window());
    box->setFocus(Qt::OtherFocusReason);
}

bool NumerosAcceptats(QWidget* window, const QString& title)
{
    for (QLineEdit* box : window->findChildren<QLineEdit*>()) {
        // The text is tested afresh instead of trusting the mark, which lags after changes made
        // with signals blocked.
        if (!box->isEnabled() || !caixaRefusada(box))
            continue;
        dialogs().message({missatgeCaixaRefusada(box), title, MsgIcon::Exclamation});
        enfocarCaixa(box);
        return false;
    }
    return true;
}

} // namespace vorlu

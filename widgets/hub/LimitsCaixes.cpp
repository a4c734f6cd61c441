/*
 * Ties a table of limits to a page's text boxes and checks that their texts fit on the printed
 * sheet. aplicarLimits leaves each box's printed place on the box itself as dynamic properties;
 * llocCaixa and missatgeTextNoCap read them back, so the later check needs no table. It must
 * therefore run before TextosCaben, which lets a box without a place pass.
 */
#include "widgets/hub/LimitsCaixes.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QString>
#include <QVariant>
#include <QWidget>

#include "platform/dialogs/DialogService.h"
#include "widgets/CaixaNumero.h"
#include "widgets/EntradaText.h"

namespace vorlu {

namespace {

constexpr char kLlocAmplada[] = "vorluLlocAmplada";
constexpr char kLlocLinies[] = "vorluLlocLinies";
constexpr char kLlocPunts[] = "vorluLlocPunts";
constexpr char kLlocTitol[] = "vorluLlocTitol";

} // namespace

std::optional<LlocImpres> llocCaixa(const QLineEdit* box)
{
    // The width stands for all the properties, since aplicarLimits sets them together.
    if (!box->property(kLlocAmplada).isValid())
        return std::nullopt;
    return LlocImpres{box->property(kLlocAmplada).toDouble(), box->property(kLlocLinies).toInt(),
                      box->property(kLlocPunts).toDouble()};
}

void aplicarLimits(QWidget* finestra, LimitsCaixes limits)
{
    if (!finestra)
        return;
    const QString nom = finestra->objectName();
    for (const LimitCaixa& l : limits) {
        // One table may list boxes of several pages; only the rows naming this window apply.
        if (nom != QLatin1String(l.finestra))
            continue;
        const QString caixa = QString::fromLatin1(l.caixa);
        if (auto* e = finestra->findChild<QLineEdit*>(caixa)) {
            regularEntrada(e, l.columna);
            // A width of 0 means no place: nothing is stored and the box's text is not measured.
            if (l.lloc.amplada > 0) {
                e->setProperty(kLlocAmplada, l.lloc.amplada);
                e->setProperty(kLlocLinies, l.lloc.linies);
                e->setProperty(kLlocPunts, l.lloc.punts);
                // Without a caption of its own, the box is named in the message by its object
                // name.
                e->setProperty(kLlocTitol, QString::fromUtf8(l.titol ? l.titol : l.caixa));
            }
        } else if (auto* p = finestra->findChild<QPlainTextEdit*>(caixa)) {
            regularEntrada(p, l.columna);
        }
    }
    regularEntrades(finestra);
}

QString textImpres(const QLineEdit* box)
{
    return textDesat(box);
}

bool textCap(const QLineEdit* box)
{
    const std::optional<LlocImpres> lloc = llocCaixa(box);
    return !lloc || capAlLloc(textImpres(box), *lloc);
}

QString missatgeTextNoCap(const QLineEdit* box)
{
    return QStringLiteral("«%1» no cap sencer al seu lloc del certificat imprès: escurci'l o abreugi'l.")
        .arg(box->property(kLlocTitol).toString());
}

bool TextosCaben(QWidget* finestra, const QString& title)
{
    for (QLineEdit* box : finestra->findChildren<QLineEdit*>()) {
        // A box the user cannot change is never refused.
        if (!box->isEnabled() || box->isReadOnly() || textCap(box))
            continue;
        dialogs().message({missatgeTextNoCap(box), title, MsgIcon::Exclamation});
        enfocarCaixa(box);
        return false;
    }
    return true;
}

} // namespace vorlu

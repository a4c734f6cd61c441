/*
 * Builds the general data section of the load calculation's window and sorts part of its controls
 * into two panels. Controls are first made as direct children of the section, at the section's
 * coordinates; reunirEnPanell() then moves the left block, and at the end the conditions table,
 * into a panel without shifting them on screen. The table is gathered as whatever became a direct
 * child after the snapshot abansTaula, so the order in which the constructor makes things matters.
 */
#include "calc/thermal/gui/ControlsGeneradors.h"
#include "calc/thermal/gui/EnllacGeneradors.h"
#include "calc/thermal/gui/SeccionsGeneradors.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "widgets/OrdreTabulacio.h"
#include "widgets/Pictures.h"
#include "widgets/WindowStyle.h"

namespace vorlu {

using namespace calc::camp;
using namespace generadors;

namespace {

// Gathers widgets placed side by side into an unframed panel that covers them,
// each kept where it stands: Tab reads the panel whole.
void reunirEnPanell(const QString& nom, QWidget* pare, const QList<QWidget*>& widgets)
{
    // Starts as a null rectangle, which a union ignores, so the result is exactly the box around
    // the widgets. They must already be placed and share the parent pare, as their geometry is
    // read in its coordinates.
    QRect lloc;
    for (const QWidget* w : widgets)
        lloc |= w->geometry();
    auto* panell = new QWidget(pare);
    panell->setObjectName(nom);
    panell->setGeometry(lloc);
    marcarPanell(panell);
    for (QWidget* w : widgets) {
        // setParent() hides a widget, so its state is read before and put back after. isHidden()
        // is the right question: isVisible() would be false for every control while the window
        // itself is not yet shown. The position is also taken first and made relative to the
        // panel's corner.
        const bool amagat = w->isHidden();
        const QPoint on = w->pos() - lloc.topLeft();
        w->setParent(panell);
        w->move(on);
        w->setHidden(amagat);
    }
}

} // namespace

SeccioDadesGenerals::SeccioDadesGenerals(EnllacGeneradors& e, QWidget* parent)
    : QGroupBox(QStringLiteral("Dades Generals"), parent)
{
    setObjectName(QStringLiteral("fraDadesGenerals"));
    lloc(this, 240, 120, 10455, 3375 + kBaixada);

    etiqueta(QStringLiteral("Ubicació:"), 120, 330, this);
    lloc(e.llista(cboUbicacio, this), 1320, 300, 3300, kAltLlista);
    cmdSelProvincia = new QPushButton(this);
    cmdSelProvincia->setObjectName(QStringLiteral("cmdSelProvincia"));
    cmdSelProvincia->setIcon(pictures::mapIcon());
    // Push buttons in a dialog are auto-default, and Enter typed in a field could then press this
    // one.
    cmdSelProvincia->setAutoDefault(false);
    lloc(cmdSelProvincia, 4680, 270, 375, 375);
    etiqueta(QStringLiteral("Període:"), 5400, 330, this);
    auto* mes = e.llista(cboMes, this);
    llistaTancada(mes);
    lloc(mes, 6240, 300, 1800, kAltLlista);

    etiqueta(QStringLiteral("Qualitat Aire:"), 120, 750, this);
    auto* ida = e.llista(cboIDA, this);
    llistaTancada(ida);
    lloc(ida, 1320, 720, 1200, kAltLlista);
    // The description wraps on three lines beside the list and over the rows below.
    QLabel* descripcio = e.etiqueta(lblIDA, this);
    descripcio->setWordWrap(true);
    descripcio->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    lloc(descripcio, 2640, 735, 7695, 615);

    // Left block: one line each.
    struct Linia
    {
        const char* etiqueta;
        int id;
        const char* unitat;
    };
    // The lines go down the screen in table order, 405 apart, from 1200 + kBaixada to 2820 +
    // kBaixada. An empty unit, as for the persons, means that no unit label is made.
    const Linia linies[] = {
        {"Hora Solar:", cboHSolar, "hores"},    {"Superficie:", txtSuperficie, "m²"},
        {"Volumen:", txtVolumen, "m³"},         {"Persones:", txtPersones, ""},
        {"Caudal Aire:", txtM3HPers, "m³/h. pers."},
    };
    QList<QWidget*> edifici;
    int top = 1200 + kBaixada;
    for (const Linia& l : linies) {
        edifici << etiqueta(QString::fromUtf8(l.etiqueta), 120, top + 30, this);
        // The solar hour is the one line with a list instead of a text field, so it needs another
        // binder call and its own size.
        if (l.id == cboHSolar) {
            auto* hora = e.llista(cboHSolar, this);
            llistaEnter(hora);
            lloc(hora, 1320, top, 900, kAltLlista);
            edifici << hora;
        } else {
            QLineEdit* t = e.text(l.id, this);
            if (l.id == txtPersones)
                entradaEnter(t);
            else
                entradaDecimal(t);
            lloc(t, 1320, top, 1200);
            edifici << t;
        }
        if (*l.unitat)
            edifici << etiqueta(QString::fromUtf8(l.unitat), 2580, top + 30, this);
        top += 405;
    }

    // This has to come before the snapshot below. The panel is then a known child and stays out of
    // the table, and its controls are no longer direct children at all.
    reunirEnPanell(QStringLiteral("pnlEdifici"), this, edifici);

    // The conditions table.
    const QList<QWidget*> abansTaula = findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    // One left edge for each column, shared by the headings, the outdoor and indoor rows, the
    // season buttons and the differences.
    const int col[] = {5520, 6840, 8160};
    etiqueta(QStringLiteral("Cond."), 4560, 1230 + kBaixada, this, true);
    etiqueta(QStringLiteral("B.S.(ºC)"), col[0] + 150, 1230 + kBaixada, this, true);
    etiqueta(QStringLiteral("H.R(%)"), col[1] + 150, 1230 + kBaixada, this, true);
    etiqueta(QStringLiteral("H.A.(gr/Kg)."), col[2] + 60, 1230 + kBaixada, this, true);

    etiqueta(QStringLiteral("EXT."), 4560, 1590 + kBaixada, this);
    auto* tExt = e.llista(cboTExterior, this);
    llistaEnter(tExt);
    lloc(tExt, col[0], 1560 + kBaixada, 1080, kAltLlista);
    QLineEdit* hrExt = e.text(txtHRExt, this);
    entradaEnter(hrExt);
    lloc(hrExt, col[1], 1560 + kBaixada, 1080);
    QLineEdit* haExt = e.text(txtGRKExt, this);
    calculat(haExt);
    lloc(haExt, col[2], 1560 + kBaixada, 1080);

    QRadioButton* estiu = e.opcio(optEstiu, QStringLiteral("Estiu"), this);
    QRadioButton* hivern = e.opcio(optHivern, QStringLiteral("Hivern"), this);
    lloc(estiu, col[0], 1950 + kBaixada, 1080, 285);
    lloc(hivern, col[1], 1950 + kBaixada, 1080, 285);
    // The season's pair excludes itself as well as in the model: one Tab stop,
    // the chosen one, whose arrows choose. A group of its own: auto-exclusive
    // buttons would join the window's page buttons.
    auto* estacio = new QButtonGroup(this);
    estacio->addButton(estiu);
    estacio->addButton(hivern);

    etiqueta(QStringLiteral("INT."), 4560, 2370 + kBaixada, this);
    auto* tInt = e.llista(cboTInterior, this);
    llistaEnter(tInt);
    lloc(tInt, col[0], 2340 + kBaixada, 1080, kAltLlista);
    auto* hrInt = e.llista(cboHRInt, this);
    llistaEnter(hrInt);
    lloc(hrInt, col[1], 2340 + kBaixada, 1080, kAltLlista);
    QLineEdit* haInt = e.text(txtGRKInt, this);
    calculat(haInt);
    lloc(haInt, col[2], 2340 + kBaixada, 1080);

    etiqueta(QStringLiteral("DIF."), 4560, 2790 + kBaixada, this);
    // In column order: difs[k] goes under col[k].
    const int difs[] = {txtBSDif, txtHRDif, txtGRKDif};
    for (int k = 0; k < 3; ++k) {
        QLineEdit* d = e.text(difs[k], this);
        calculat(d);
        lloc(d, col[k], 2760 + kBaixada, 1080);
    }
    QList<QWidget*> taula;
    // Takes every direct child made since the snapshot. A control added in between joins the panel
    // unasked, and one that should stay outside must be made before the snapshot or after this
    // loop. The button group is no widget, so it is not picked up.
    for (QWidget* w : findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (!abansTaula.contains(w))
            taula << w;
    reunirEnPanell(QStringLiteral("pnlCondicions"), this, taula);
}

} // namespace vorlu

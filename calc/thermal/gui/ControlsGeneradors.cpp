/*
 * Builds and styles the controls the window's sections share, turning places given in twips into
 * pixels. Inputs get their alignment, select-on-entry and key filter here, computed fields their
 * read-only look.
 */
#include "calc/thermal/gui/ControlsGeneradors.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>

#include "platform/vb/VbColor.h"
#include "widgets/FiltreTecles.h"
#include "widgets/NombreSencer.h"
#include "widgets/WindowStyle.h"

namespace vorlu::generadors {

namespace {

void entrada(QLineEdit* e)
{
    e->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    SeleccionarEnEntrar(e);
}

} // namespace

void lloc(QWidget* w, int left, int top, int width, int height)
{
    w->setGeometry(twRect(left, top, width, height));
}

QLabel* etiqueta(const QString& text, int left, int top, QWidget* parent, bool bold)
{
    auto* l = new QLabel(text, parent);
    // Keeps Qt from reading markup into a caption that happens to contain it.
    l->setTextFormat(Qt::PlainText);
    l->setFont(tahoma(8.25, bold));
    // Must follow setFont, as the size is measured with the font in force.
    l->adjustSize();
    l->move(tw(left), tw(top));
    return l;
}

QGroupBox* marc(const QString& name, const QString& caption, int left, int top, int width, int height,
                QWidget* parent)
{
    auto* g = new QGroupBox(caption, parent);
    g->setObjectName(name);
    lloc(g, left, top, width, height);
    return g;
}

void calculat(QLineEdit* e)
{
    e->setReadOnly(true);
    e->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    nombreSencer(e);
    QPalette p = e->palette();
    // Set for every group, so the yellow stays when the window loses focus or the field is
    // disabled.
    for (const QPalette::ColorGroup g : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        p.setColor(g, QPalette::Base, vb::color(kGrocCalculat));
    e->setPalette(p);
}

void entradaEnter(QLineEdit* e)
{
    entrada(e);
    InstallarFiltreEnter(e);
}

void entradaDecimal(QLineEdit* e)
{
    entrada(e);
    InstallarFiltreDecimal(e);
}

void llistaEnter(QComboBox* c)
{
    // The combo box must already be editable, otherwise it has no line edit to filter.
    InstallarFiltreEnter(c->lineEdit());
}

void llistaDecimal(QComboBox* c)
{
    InstallarFiltreDecimal(c->lineEdit());
}

void llistaTancada(QComboBox* c)
{
    // Only typing is blocked; the list still opens and its items can be chosen.
    c->lineEdit()->setReadOnly(true);
}

} // namespace vorlu::generadors

/*
 * Builds one room row as a widget of its own, with its controls placed side by side at the column
 * positions the class declares in twips. Boxes and combo fill the height of the line, and the row
 * index goes into the object names so that equal controls of several rows can be told apart. The
 * row holds no calculation: its controls are public for the owner to read and fill.
 */
#include "calc/solar_heating/gui/FilaCalefaccio.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>

#include "widgets/FiltreTecles.h"
#include "widgets/NombreSencer.h"
#include "widgets/WindowStyle.h"

namespace vorlu {

namespace {

QString nom(const char* control, int index)
{
    return QString::fromLatin1(control) + QLatin1Char('_') + QString::number(index);
}

QLineEdit* caixa(const char* control, int index, FilaCalefaccio::Columna c, Qt::Alignment a, QWidget* parent)
{
    auto* e = new QLineEdit(parent);
    e->setObjectName(nom(control, index));
    e->setFont(tahoma(8.25));
    e->setAlignment(a | Qt::AlignVCenter);
    e->setGeometry(twRect(c.left, 0, c.width, FilaCalefaccio::kAlt));
    return e;
}

} // namespace

FilaCalefaccio::FilaCalefaccio(int index, QWidget* parent) : QWidget(parent), index(index)
{
    setObjectName(nom("fila", index));
    resize(tw(kAmple), tw(kAlt));
    txtDescrip = caixa("txtDescrip", index, kDescrip, Qt::AlignLeft, this);
    cboTipus2 = new QComboBox(this);
    cboTipus2->setObjectName(nom("cboTipus2", index));
    cboTipus2->setFont(tahoma(8.25));
    cboTipus2->setGeometry(twRect(kTipus.left, 0, kTipus.width, kAlt));
    RefusarTecles(cboTipus2);
    txtNecess = caixa("txtNecess", index, kNecess, Qt::AlignRight, this);
    SeleccionarEnEntrar(txtNecess);
    txtSuperf = caixa("txtSuperf", index, kSuperf, Qt::AlignRight, this);
    SeleccionarEnEntrar(txtSuperf);
    chkAltura = new QCheckBox(this);
    chkAltura->setObjectName(nom("chkAltura", index));
    // The tick has no text, so its size hint is little more than the square; half of the space
    // left over on each axis centres it under its heading.
    const QSize mida = chkAltura->sizeHint();
    chkAltura->setGeometry(tw(kAltura.left) + (tw(kAltura.width) - mida.width()) / 2,
                           (tw(kAlt) - mida.height()) / 2, mida.width(), mida.height());
    txtPotencia = caixa("txtPotencia", index, kPotencia, Qt::AlignRight, this);
    txtPotencia->setReadOnly(true);
    // Read-only alone would still let Tab and clicks stop here.
    txtPotencia->setFocusPolicy(Qt::NoFocus);
    nombreSencer(txtPotencia);
}

} // namespace vorlu

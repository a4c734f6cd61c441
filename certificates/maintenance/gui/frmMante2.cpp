/*
 * Builds the company page on top of PaginaEmpresa, which brings the company boxes, the role boxes
 * and the two buttons. The constructor gives names to three role boxes, adds a read-only notes
 * panel, hands a footer of notes and buttons to muntar and then sets the keyboard order.
 */
#include "certificates/maintenance/gui/frmMante2.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

#include "certificates/maintenance/PaginesMante.h"
#include "certificates/maintenance/Registros.h"
#include "certificates/maintenance/TextosMante.h"
#include "masterdata/gui/picker/ControlsEmpresa.h"
#include "platform/vb/VbColor.h"
#include "widgets/CaixaNotes.h"
#include "widgets/OrdreTabulacio.h"
#include "widgets/WindowStyle.h"

namespace vorlu {

frmMante2::frmMante2(HubWindow& hub)
    : PaginaEmpresa(hub, 2, QStringLiteral("frmMante2"), configEmpresaMante(), &gMante.Pagina2)
{
    // Taken by position: roles 0, 1 and 2 must keep this order in configEmpresaMante, or the three
    // pointers end up on the wrong boxes with no compile error.
    chkEsTecnic = bloc->rols.at(0);
    chkEsEmpreInstal = bloc->rols.at(1);
    chkEsEmpreTitul = bloc->rols.at(2);

    Text1 = new QPlainTextEdit(kNotesEmpresaMante, this);
    Text1->setObjectName(QStringLiteral("Text1"));
    Text1->setReadOnly(true);
    Text1->setFont(tahoma(6.75));
    Text1->setFrameShape(QFrame::NoFrame);
    Text1->setTabChangesFocus(true);
    Text1->setFocusPolicy(Qt::NoFocus);
    // The button-face background keeps the read-only notes from looking like a box to type in.
    QPalette p = Text1->palette();
    p.setColor(QPalette::Base, vb::color(vb::kButtonFace));
    Text1->setPalette(p);
    // Its lines as drawn, wrapped at words where the page is narrowed.
    notesSenceres(Text1);

    auto* notes = new QVBoxLayout;
    notes->setSpacing(2);
    notes->addWidget(new QLabel(QStringLiteral("Notes:"), this));
    notes->addWidget(Text1);
    auto* peu = new QHBoxLayout;
    // Stretch 1 gives the spare width to the notes; the buttons keep their own size.
    peu->addLayout(notes, 1);
    peu->addSpacing(12);
    peu->addWidget(cmdAceptar, 0, Qt::AlignBottom);
    peu->addSpacing(12);
    peu->addWidget(cmdCancelar, 0, Qt::AlignBottom);
    muntar(tw(5265) - 30, peu);
    ordenarTabulacio(this, {txtNombre1, txtDniCif, txtTelefono, txtDireccion1, txtCPostal1, txtPoblacion1,
                            txtFax, txtRegistro, txtEspecialitat, txtEmail, chkEsInstalador, chkCarnetITE,
                            chkCarnetIMCA, chkCarnetIMCL, chkEsTecnic, chkEsEmpreInstal, chkEsEmpreTitul,
                            cmdAceptar, cmdCancelar});
}

} // namespace vorlu

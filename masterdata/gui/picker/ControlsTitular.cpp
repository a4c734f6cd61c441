/*
 * Supplies the column map for the client's boxes and the two picture rows of a first page.
 * CaixesImatges creates its controls and connects their buttons in the constructor, and puts them
 * into frames when layout is first asked for. After a refusal, enfocarRefusPagina1 matches the
 * message to the control that has to be corrected.
 */
#include "masterdata/gui/picker/ControlsTitular.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "masterdata/gui/picker/Pagina1Titular.h"
#include "masterdata/gui/picker/SeleccionarImagen.h"
#include "widgets/hub/ControlsPagina.h"
#include "widgets/WindowStyle.h"

namespace vorlu {

// Null members are passed on as null boxes. ClientPicker uses each box of its list without a test,
// so a page lacking some of them must drop those pairs before handing the list over.
QList<std::pair<QLineEdit*, QString>> casellesClient(const CaixesClient& c)
{
    return {{c.txtDni, QStringLiteral("dni")},
            {c.txtDireccion, QStringLiteral("direccion")},
            {c.txtNumero, QStringLiteral("numero")},
            {c.txtPiso, QStringLiteral("piso")},
            {c.txtPuerta, QStringLiteral("puerta")},
            {c.txtPoblacion, QStringLiteral("poblacion")},
            {c.txtTelefono, QStringLiteral("telefono")},
            {c.txtFax, QStringLiteral("fax")},
            {c.txtCPostal, QStringLiteral("codigopostal")},
            {c.txtProvincia, QStringLiteral("provincia")}};
}

namespace {

QPushButton* boto(const QString& name, const QString& text, QWidget* parent)
{
    auto* b = new QPushButton(text, parent);
    b->setObjectName(name);
    // In a dialog, push buttons are auto-default unless told otherwise, and Enter in a text box
    // could then press one of these.
    b->setAutoDefault(false);
    b->setFont(tahoma(8.25));
    return b;
}

QLineEdit* ruta(const QString& name, QWidget* parent)
{
    QLineEdit* e = pagina::caixa(name, 0, parent);
    // Read-only stops typing but not setText or clear, so the path can still be set and emptied
    // from code.
    e->setReadOnly(true);
    return e;
}

QFrame* marcImatge(QWidget* page, const QString& heading, QLineEdit* ruta, QPushButton* tria,
                   QPushButton* neteja)
{
    QFrame* f = pagina::marc(page);
    auto* dalt = new QHBoxLayout;
    dalt->addWidget(pagina::etiqueta(heading, page, 9.75, true));
    dalt->addStretch(1);
    dalt->addWidget(neteja);
    auto* baix = new QHBoxLayout;
    baix->addWidget(ruta, 1);
    baix->addWidget(tria);
    // The layout belongs to the frame, so adding the two rows moves their widgets from the page to
    // the frame. They remain descendants found by object name, but parentWidget() is then no
    // longer the page.
    auto* v = new QVBoxLayout(f);
    v->setContentsMargins(10, 6, 10, 8);
    v->addLayout(dalt);
    v->addLayout(baix);
    return f;
}

} // namespace

CaixesImatges::CaixesImatges(QWidget* page, const QString& nomBotoCroquis) : QObject(page), m_page(page)
{
    txtCroquis = ruta(QStringLiteral("txtCroquis"), page);
    cmdCroquis = boto(nomBotoCroquis, QStringLiteral("..."), page);
    cmdLimpia = boto(QStringLiteral("cmdLimpia"), QStringLiteral("Neteja"), page);
    txtEmplaza = ruta(QStringLiteral("txtEmplaza"), page);
    cmdEmplaza = boto(QStringLiteral("cmdEmplaza"), QStringLiteral("..."), page);
    cmdLimpia2 = boto(QStringLiteral("cmdLimpia2"), QStringLiteral("Neteja"), page);
    for (QPushButton* b : {cmdCroquis, cmdEmplaza})
        b->setFixedWidth(30);

    connect(cmdCroquis, &QPushButton::clicked, this, [this] { cmdCroquis_Click(); });
    connect(cmdEmplaza, &QPushButton::clicked, this, [this] { cmdEmplaza_Click(); });
    connect(cmdLimpia, &QPushButton::clicked, this, [this] { cmdLimpia_Click(); });
    connect(cmdLimpia2, &QPushButton::clicked, this, [this] { cmdLimpia2_Click(); });
}

QHBoxLayout* CaixesImatges::layout()
{
    // The same layout is returned on later calls. Building it again would pull the controls out of
    // the first pair of frames into new ones.
    if (m_layout)
        return m_layout;
    m_layout = new QHBoxLayout;
    // Both frames get stretch 1 and so share the width equally.
    m_layout->addWidget(
        marcImatge(m_page, QStringLiteral("CROQUIS DE LA INSTAL·LACIÓ"), txtCroquis, cmdCroquis, cmdLimpia), 1);
    m_layout->addWidget(
        marcImatge(m_page, QStringLiteral("PLÀNOL EMPLAÇAMENT"), txtEmplaza, cmdEmplaza, cmdLimpia2), 1);
    return m_layout;
}

void CaixesImatges::cmdCroquis_Click()
{
    SeleccionarImagen(txtCroquis);
}

void CaixesImatges::cmdEmplaza_Click()
{
    SeleccionarImagen(txtEmplaza);
}

void CaixesImatges::cmdLimpia_Click()
{
    txtCroquis->clear();
}

void CaixesImatges::cmdLimpia2_Click()
{
    txtEmplaza->clear();
}

// Recognises the refusal by its exact text, so the message must arrive as the Missatge functions
// return it, with nothing added. For an unknown message, or a picture message on a page without
// pictures, control stays null and the focus does not move.
void enfocarRefusPagina1(const QString& missatge, QComboBox* cboTitular, const CaixesImatges* imatges)
{
    QWidget* control = nullptr;
    if (missatge == MissatgeFaltaClient())
        control = cboTitular;
    else if (imatges && missatge == MissatgeRutaCroquis())
        control = imatges->cmdCroquis;
    else if (imatges && missatge == MissatgeRutaEmplaza())
        control = imatges->cmdEmplaza;
    if (control)
        control->setFocus(Qt::OtherFocusReason);
}

} // namespace vorlu

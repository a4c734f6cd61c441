/*
 * Turns a choice in the client list into a filled page. The visible list and the id list run in
 * parallel, so one index means the same client in both. Picking, selecting from code and coming
 * back from the register end in cboTitular_Click, which takes the id, reads the client's row and
 * writes the boxes, or clears them when no name shows. Writing the postcode box in turn fires the
 * town lookup. Failures collect in an ErrorScope and are reported at the end of the handler.
 */
#include "masterdata/gui/picker/ClientPicker.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

#include "core/mVariables.h"
#include "masterdata/gui/frmClientes.h"
#include "masterdata/gui/picker/FitxaClient.h"
#include "masterdata/Lookups.h"
#include "platform/error/ErrorScope.h"
#include "widgets/mCombos.h"
#include "widgets/Windows.h"

namespace vorlu {

namespace {

constexpr qint32 kValorNoValid = 380;

// The entry's text as a 16-bit number; a text that is none reports a type mismatch.
qint16 comaNumero(const QString& text)
{
    bool ok = false;
    // toShort also refuses numbers outside -32768 to 32767, so "40000" ends like "abc": a reported
    // type mismatch and the result -1.
    const qint16 n = text.trimmed().toShort(&ok);
    if (!ok)
        raiseRuntimeError(err::TypeMismatch);
    return ok ? n : qint16(-1);
}

} // namespace

void seleccionarVia(QComboBox* cboVia, const QString& nom, Coincidencia coincidencia)
{
    if (cboVia->count() == 0) {
        raiseError(kValorNoValid, QStringLiteral("El valor de la propiedad no es válido"));
        return;
    }
    // Both sides are upper-cased for the comparison. With the entries "Carrer", "Plaça", "CARRER"
    // and the name "carrer", Primera stops at index 0, while Darrera runs on and ends with 2; an
    // unknown name leaves trobat at -1 and so selects entry 0.
    const QString buscat = nom.toUpper();
    int trobat = -1;
    for (int i = 0; i < cboVia->count(); ++i) {
        if (cboVia->itemText(i).toUpper() != buscat)
            continue;
        trobat = i;
        if (coincidencia == Coincidencia::Primera)
            break;
    }
    cboVia->setCurrentIndex(trobat >= 0 ? trobat : 0);
}

void obrirRegistreClients(QWidget* owner)
{
    MostrarClientesModal(owner);
}

// The picker is a child of cboTitular and is destroyed with it; titular is kept by reference and
// must outlive the picker. QComboBox::activated comes from user action, not from setCurrentIndex,
// which is why the selecting methods call cboTitular_Click themselves.
ClientPicker::ClientPicker(QComboBox* cboTitular, QComboBox* cboIdTitular, QPushButton* cmdAddTitular,
                           QComboBox* cboVia, ClientPickerConfig config, DatosTitular& titular)
    : QObject(cboTitular), m_cboTitular(cboTitular), m_cboIdTitular(cboIdTitular), m_cboVia(cboVia),
      m_config(std::move(config)), m_titular(titular)
{
    // A pick by the user, also of the entry already shown.
    connect(m_cboTitular, &QComboBox::activated, this, [this] { cboTitular_Click(); });
    connect(cmdAddTitular, &QPushButton::clicked, this, [this] { cmdAddTitular_Click(); });
    // textChanged also fires for changes made in code, so filling the postcode from a client's row
    // runs the lookup as typing does.
    if (m_config.cercaPoblacio && m_config.txtCPostal)
        connect(m_config.txtCPostal, &QLineEdit::textChanged, this, [this] { txtCPostal_Change(); });
}

void ClientPicker::carregarLlistes()
{
    CarregarComboClients(m_cboTitular, m_cboIdTitular, gConexion);
}

int ClientPicker::indexOf(qint16 IdCliente) const
{
    for (int i = 0; i < m_cboIdTitular->count(); ++i) {
        bool ok = false;
        // A failed conversion yields 0, so without the test of ok an unreadable entry would pass
        // for client 0.
        if (m_cboIdTitular->itemText(i).trimmed().toInt(&ok) == IdCliente && ok)
            return i;
    }
    return -1;
}

void ClientPicker::seleccionar(qint16 IdCliente)
{
    const int index = indexOf(IdCliente);
    // IdTitular takes the id even when the register has no such client; both lists then go to
    // index -1 and the boxes keep their text, since the choice is not run.
    IdTitular = IdCliente;
    m_cboIdTitular->setCurrentIndex(index);
    m_cboTitular->setCurrentIndex(index);
    if (index >= 0)
        cboTitular_Click();
}

void ClientPicker::seleccionarPerNom(const QString& nom, qint16 IdCliente)
{
    int index = -1;
    // If the name stands at entries 2 and 5 with ids 7 and 12, IdCliente 12 selects 5 and
    // IdCliente 99 falls back to 2. An empty name skips the loop, which leaves both lists without
    // a selection and IdTitular as it was.
    for (int i = 0; i < m_cboTitular->count() && !nom.isEmpty(); ++i) {
        if (m_cboTitular->itemText(i) != nom)
            continue;
        if (index < 0)
            index = i;
        bool ok = false;
        if (m_cboIdTitular->itemText(i).trimmed().toInt(&ok) == IdCliente && ok) {
            index = i;
            break;
        }
    }
    m_cboIdTitular->setCurrentIndex(index);
    m_cboTitular->setCurrentIndex(index);
    if (index >= 0)
        cboTitular_Click();
}

bool ClientPicker::hiHaClient() const
{
    return !m_cboTitular->currentText().isEmpty();
}

QString ClientPicker::nomClient() const
{
    return m_cboTitular->currentText();
}

void ClientPicker::triaBuida()
{
    for (const auto& [box, columna] : std::as_const(m_config.caselles))
        box->clear();
    for (QLineEdit* box : std::as_const(m_config.buidaSenseClient))
        box->clear();
    if (m_config.despresDeBuidar)
        m_config.despresDeBuidar();
}

void ClientPicker::cboTitular_Click()
{
    if (!hiHaClient()) {
        triaBuida();
        return;
    }
    ErrorScope scope;
    const int index = m_cboTitular->currentIndex();
    // The hidden list must follow before its text is read, because a user's pick moves cboTitular
    // alone.
    m_cboIdTitular->setCurrentIndex(index);
    const QString id = m_cboIdTitular->currentText();
    const qint16 n = comaNumero(id);
    // A blank or unreadable id leaves the earlier IdTitular in place, and the row read below is
    // then that one.
    if (!id.trimmed().isEmpty() && !scope.pending())
        IdTitular = n;
    if (m_config.escripturaCliente == ClientPickerConfig::EscripturaCliente::AlTriar)
        m_titular.Cliente = nomClient();

    const ResultatClient r = LlegirClient(gConexion, IdTitular);
    switch (r.lectura) {
    case LecturaClient::NoTrobat:
        // The boxes keep what they show.
        break;
    case LecturaClient::Error:
        // Nothing could be read: the street type falls back, the boxes stay.
        seleccionarVia(m_cboVia, QStringLiteral("Carrer"), m_config.via);
        if (m_config.despresDeTriar)
            m_config.despresDeTriar();
        break;
    case LecturaClient::Trobat:
        seleccionarVia(m_cboVia, r.fitxa.nomVia, m_config.via);
        // The order of caselles matters here: setText on the postcode box runs txtCPostal_Change
        // at once, inside this loop, and a town written after it would undo the lookup's result.
        for (const auto& [box, columna] : std::as_const(m_config.caselles))
            box->setText(r.fitxa.columna(columna));
        if (m_config.despresDeTriar)
            m_config.despresDeTriar();
        break;
    }
    MostrarError(m_config.wording, m_config.titol);
}

void ClientPicker::cmdAddTitular_Click()
{
    ErrorScope scope;
    // The id is remembered rather than the index, because the reloaded list may hold the same
    // client at another position.
    IdTitular = hiHaClient() ? comaNumero(m_cboIdTitular->currentText()) : qint16(-1);
    // The register uses gTitular for its own choice and sharing; the open
    // certificate's titular must come back as it was.
    const DatosTitular copia = m_titular;
    if (m_config.obrirRegistre)
        m_config.obrirRegistre(m_cboTitular->window());
    // This must come before the choice is run again: with AlTriar, cboTitular_Click writes the
    // client's name into m_titular, and a later restore would undo it.
    m_titular = copia;
    carregarLlistes();
    const int index = indexOf(IdTitular);
    if (index >= 0) {
        m_cboTitular->setCurrentIndex(index);
        cboTitular_Click();
    }
    // Once more: the client found again, filled afresh, or the page cleared.
    cboTitular_Click();
    // The register gives the main window back when it closes; the hub keeps it.
    setMainWindowEnabled(false);
    MostrarError(m_config.wording, m_config.titol);
}

void ClientPicker::txtCPostal_Change()
{
    if (!m_config.txtCPostal || !m_config.txtPoblacion)
        return;
    // A lookup without a result leaves the town as it is, so a half-typed postcode does not erase
    // it.
    if (const std::optional<QString> poblacio = BuscarPoblacionCP(m_config.txtCPostal->text()))
        m_config.txtPoblacion->setText(*poblacio);
}

} // namespace vorlu

#pragma once

#include <functional>
#include <QList>
#include <QObject>
#include <QString>
#include <utility>

#include "masterdata/Registros.h"
#include "platform/error/MostrarError.h"

class QComboBox;
class QLineEdit;
class QPushButton;
class QWidget;

namespace vorlu {

// Which of several equal entries a list selection takes.
enum class Coincidencia
{
    Primera,
    Darrera,
};

// Selects in a street-type list the first (or last) entry whose text equals the
// name without regard to case; with none, the list's first entry. An empty list
// reports failure 380 into the caller's scope and selects nothing.
void seleccionarVia(QComboBox* cboVia, const QString& nom, Coincidencia coincidencia);

// Opens the client register modally over owner and returns when it closes.
void obrirRegistreClients(QWidget* owner);

// What a certificate's first page gives its client picker.
struct ClientPickerConfig
{
    // The boxes a chosen client fills, each from its Clientes column, in this
    // order (the town before the postcode, so the postcode lookup can replace it).
    // The empty choice clears them in the same order.
    QList<std::pair<QLineEdit*, QString>> caselles;
    // Boxes only the empty choice clears, after those above.
    QList<QLineEdit*> buidaSenseClient;
    // Run by the empty choice after the clearing.
    std::function<void()> despresDeBuidar;
    // Run once a client's row has filled the page.
    std::function<void()> despresDeTriar;
    // When the choice's name reaches gTitular.Cliente: at the choice itself, or
    // only when the page is accepted (the page writes it then).
    enum class EscripturaCliente
    {
        AlTriar,
        AlAcceptar,
    };
    EscripturaCliente escripturaCliente = EscripturaCliente::AlAcceptar;
    // Which matching street type a choice selects.
    Coincidencia via = Coincidencia::Darrera;
    // The postcode-to-town lookup on every change of the postcode box.
    QLineEdit* txtCPostal = nullptr;
    QLineEdit* txtPoblacion = nullptr;
    bool cercaPoblacio = true;
    // The register "+" opens; obrirRegistreClients unless a test stands in for it.
    std::function<void(QWidget* owner)> obrirRegistre = obrirRegistreClients;
    // The page's error boxes.
    Wording wording = Wording::Catalan;
    QString titol;
};

// The titular picker of a certificate's first page: the client list cboTitular
// with its hidden id list cboIdTitular, what choosing a client does to the page,
// the "+" that opens the client register with the open certificate's titular kept
// unchanged across it, and the postcode-to-town lookup. The page owns the
// controls; the picker works on them and keeps IdTitular, the chosen client's
// IdCliente (-1 for none).
class ClientPicker : public QObject
{
public:
    ClientPicker(QComboBox* cboTitular, QComboBox* cboIdTitular, QPushButton* cmdAddTitular,
                 QComboBox* cboVia, ClientPickerConfig config, DatosTitular& titular = gTitular);

    qint16 IdTitular = -1;

    // Both lists from the register, without a selection.
    void carregarLlistes();
    // The page's filling: IdTitular := IdCliente, and the client's entry selected
    // (which runs the choice); no entry when the register has no such client.
    void seleccionar(qint16 IdCliente);
    // The same by the client's name, exactly as stored (case and blanks count):
    // of several entries of that name the one whose key is IdCliente, else the
    // first. No entry of that name, or an empty name: none chosen.
    void seleccionarPerNom(const QString& nom, qint16 IdCliente);
    // Whether the list shows a client, and its name.
    bool hiHaClient() const;
    QString nomClient() const;

    void cboTitular_Click();
    void cmdAddTitular_Click();
    void txtCPostal_Change();

    ClientPickerConfig& config() { return m_config; }

private:
    int indexOf(qint16 IdCliente) const;
    void triaBuida();

    QComboBox* m_cboTitular;
    QComboBox* m_cboIdTitular;
    QComboBox* m_cboVia;
    ClientPickerConfig m_config;
    DatosTitular& m_titular;
};

} // namespace vorlu

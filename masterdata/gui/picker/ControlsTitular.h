#pragma once

#include <QList>
#include <QObject>
#include <QString>
#include <utility>

class QComboBox;
class QHBoxLayout;
class QLineEdit;
class QPushButton;
class QWidget;

// Controls the first pages share around the client picker: the ten boxes a
// chosen client fills, and the sketch and site-plan picture boxes.
namespace vorlu {

// The boxes of the titular and the installation address that the client's row fills.
struct CaixesClient
{
    QLineEdit* txtDni = nullptr;
    QLineEdit* txtDireccion = nullptr;
    QLineEdit* txtNumero = nullptr;
    QLineEdit* txtPiso = nullptr;
    QLineEdit* txtPuerta = nullptr;
    QLineEdit* txtPoblacion = nullptr;
    QLineEdit* txtTelefono = nullptr;
    QLineEdit* txtFax = nullptr;
    QLineEdit* txtCPostal = nullptr;
    QLineEdit* txtProvincia = nullptr;
};

// The picker's box-to-column map of those boxes, in the order a choice fills
// them and the empty choice clears them: the town before the postcode, so the
// postcode lookup can replace the register's town.
QList<std::pair<QLineEdit*, QString>> casellesClient(const CaixesClient& c);

// The two picture boxes of a first page, each read-only and without a length
// limit, with "..." to choose a file (SeleccionarImagen) and "Neteja" to empty
// it. The page owns the controls (their parent).
class CaixesImatges : public QObject
{
public:
    // nomBotoCroquis: the object name of the sketch's "..." button.
    explicit CaixesImatges(QWidget* page, const QString& nomBotoCroquis = QStringLiteral("cmdCroquis"));

    QLineEdit* txtCroquis;
    QPushButton* cmdCroquis;
    QPushButton* cmdLimpia;
    QLineEdit* txtEmplaza;
    QPushButton* cmdEmplaza;
    QPushButton* cmdLimpia2;

    // The two frames side by side, "CROQUIS DE LA INSTAL·LACIÓ" and "PLÀNOL
    // EMPLAÇAMENT": the heading with "Neteja" at its right, the path with "..."
    // below. Made at the first call, when the page lays itself out.
    QHBoxLayout* layout();

    void cmdCroquis_Click();
    void cmdEmplaza_Click();
    void cmdLimpia_Click();
    void cmdLimpia2_Click();

private:
    QWidget* m_page;
    QHBoxLayout* m_layout = nullptr;
};

// Gives the focus, once Acceptar's refusal (ComprovarPagina1) with that message
// is closed, to what it names: the "..." of the picture whose path is too long
// (the path's box takes no Tab), the titular list for no client chosen.
// imatges: nullptr for a page without picture boxes.
void enfocarRefusPagina1(const QString& missatge, QComboBox* cboTitular, const CaixesImatges* imatges);

} // namespace vorlu

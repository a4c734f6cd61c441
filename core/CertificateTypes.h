#pragma once

#include <QString>
#include <QStringList>
#include <span>

// Operations and certificate types: the codes of gTipoAccion and
// gTipoCertificado, the main window's certificate menu items, the certificate-type
// panel's captions and pictures, the project list's caption suffix and the rule
// by which the panel gives the main window back.
namespace vorlu {

// gTipoAccion
namespace accio {
constexpr qint16 Crear = 1;
constexpr qint16 Modificar = 2;
constexpr qint16 Eliminar = 3;
constexpr qint16 Visualitzar = 4;
constexpr qint16 Imprimir = 5;
constexpr qint16 Copiar = 6;
} // namespace accio

// gTipoCertificado
namespace tipus {
constexpr qint16 ITEAntic = 1;
constexpr qint16 ITE = 2;
constexpr qint16 ITESenseSolar = -2;
constexpr qint16 Manteniment = 3;
constexpr qint16 Petrolis = 4;
constexpr qint16 Siete = 5;
constexpr qint16 Frigo = 6;

// The three codes of the ITE certificate.
constexpr bool esITE(qint16 tipo)
{
    return tipo == ITEAntic || tipo == ITE || tipo == ITESenseSolar;
}
} // namespace tipus

// One certificate type as the main window and the panel show it.
struct CertificateType
{
    qint16 code;
    QString stem;         // of its menu items: "RiteES" gives "RiteESCre" ... "RiteESCop"
    QString itemCaption;  // of its menu items
    QString panelButton;  // the panel's button: "cmdRiteES"
    QString panelCaption; // that button's caption
    QString hub;          // object name of the type's hub window
    QString listName;     // the type's name in the project list's caption
};

// The five types in menu order: ITE, maintenance, petroleum products, ITE-7,
// refrigeration.
std::span<const CertificateType> certificateTypes();
// The type of code 2 to 6, or nullptr.
const CertificateType* certificateType(qint16 code);

// One operation submenu of "Projectes".
struct Operation
{
    qint16 code;
    QString menu;    // "CrearProyecto"
    QString caption; // "Crear"
    QString suffix;  // of the item names: "Cre"
    QString word;    // "CREAR"
};

// The six operations in submenu order: create, modify, delete, view, print, copy.
std::span<const Operation> operations();
const Operation* operation(qint16 code);

// The menu item of a type and an operation: "RiteESCre", "FrigoCop".
QString menuItemName(const CertificateType& type, const Operation& op);
// Its caption; the ITE item of "Crear" alone has a trailing blank ("Certificat ITE ").
QString menuItemCaption(const CertificateType& type, const Operation& op);

// The panel's caption for an operation: "Certificats" followed by "-CREAR-",
// "-MODIFICAR-", ...; for any other code the design caption "Certificats".
QString panelCaption(qint16 tipoAccion);

// Which of the panel's three pictures an operation shows.
enum class PanelPicture
{
    None,
    CreModEliCop,
    Vis,
    Imp,
};
PanelPicture panelPicture(qint16 tipoAccion);

// The project list's caption suffix: a blank, the type's name, " -", the
// operation word and "-" (" Certificat ITE -MODIFICAR-"). Empty for a type outside
// 2 to 6 or an operation outside 2 to 6.
QString listCaptionSuffix(qint16 tipoCertificado, qint16 tipoAccion);

// The object name of the project list window.
inline const QString kProjectList = QStringLiteral("frmListaProyectos");
// The object name of the hub that serves a certificate type (1, 2 and -2 share the
// ITE hub), or the empty text.
QString hubForType(qint16 tipoCertificado);
// The object names of the five hubs.
QStringList hubNames();

// Whether closing the panel enables the main window: only when neither a hub nor
// the project list is among the open windows (object names); the one that is open
// gives the main window back when it closes.
bool panelClosingEnablesMain(const QStringList& openWindows);

} // namespace vorlu

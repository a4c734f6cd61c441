/*
 * Holds the fixed tables of certificate types and operations and answers from them what the menus,
 * the panel and the project list show. The lookups certificateType and operation scan a table by
 * code and give nullptr for a code without a row, which the caption functions turn into a plain or
 * empty text. Window names are compared as exact texts. The tables are constant and last as long
 * as the program, so the spans and pointers handed out stay valid.
 */
#include "core/CertificateTypes.h"

#include <array>

namespace vorlu {

namespace {

// The rows' order is the menu order. ITE has a row for code 2 alone: codes 1 and -2 have none, so
// certificateType gives nullptr for them and hubForType has to name their hub itself.
const std::array<CertificateType, 5> kTypes = {{
    {tipus::ITE, QStringLiteral("RiteES"), QStringLiteral("Certificat ITE"), QStringLiteral("cmdRiteES"),
     QStringLiteral("Certificat Instal·lacions Tèrmiques  - ITE"), QStringLiteral("frmRiteES"),
     QStringLiteral("Certificat ITE")},
    {tipus::Manteniment, QStringLiteral("Mante"), QStringLiteral("Certificat Manteniment + Contracte"),
     QStringLiteral("cmdManteniment"), QStringLiteral("Certificat de Manteniment + Contracte de Manteniment"),
     QStringLiteral("frmManteniment"), QStringLiteral("Certificat de Manteniment")},
    {tipus::Petrolis, QStringLiteral("Petro"), QStringLiteral("Certificat Petrolíferes"),
     QStringLiteral("cmdPetrolis"), QStringLiteral("Certificat Instal·lacions Petrolíferes"),
     QStringLiteral("frmPetrolis"), QStringLiteral("Certificat Petrolíferes")},
    {tipus::Siete, QStringLiteral("Siete"), QStringLiteral("Certificat Canvis Instal·lació (ITE-7)"),
     QStringLiteral("cmdSiete"), QStringLiteral("Certificat Canvis en la Instal·lació - ITE 7"),
     QStringLiteral("frmSiete"), QStringLiteral("Certificat Canvis")},
    {tipus::Frigo, QStringLiteral("Frigo"), QStringLiteral("Certificat Instal·lació Frigorífica"),
     QStringLiteral("cmdFrigorifica"), QStringLiteral("Certificat Instal·lació Frigorífica"),
     QStringLiteral("frmFrigorifica"), QStringLiteral("Certificat Instal·lació Frigorífica")},
}};

// A row's position is its submenu place; lookups go by code and do not depend on it.
const std::array<Operation, 6> kOperations = {{
    {accio::Crear, QStringLiteral("CrearProyecto"), QStringLiteral("Crear"), QStringLiteral("Cre"),
     QStringLiteral("CREAR")},
    {accio::Modificar, QStringLiteral("ModificarProyecto"), QStringLiteral("Modificar"),
     QStringLiteral("Mod"), QStringLiteral("MODIFICAR")},
    {accio::Eliminar, QStringLiteral("EliminarProyecto"), QStringLiteral("Eliminar"), QStringLiteral("Eli"),
     QStringLiteral("ELIMINAR")},
    {accio::Visualitzar, QStringLiteral("VistaPreliminarProyecto"), QStringLiteral("Visualitzar"),
     QStringLiteral("Vis"), QStringLiteral("VISUALITZAR")},
    {accio::Imprimir, QStringLiteral("ImprimirProyecto"), QStringLiteral("Imprimir"), QStringLiteral("Imp"),
     QStringLiteral("IMPRIMIR")},
    {accio::Copiar, QStringLiteral("CopiarProjecte"), QStringLiteral("Copiar Projecte"),
     QStringLiteral("Cop"), QStringLiteral("COPIAR")},
}};

} // namespace

std::span<const CertificateType> certificateTypes()
{
    return kTypes;
}

const CertificateType* certificateType(qint16 code)
{
    for (const CertificateType& t : kTypes)
        if (t.code == code)
            return &t;
    return nullptr;
}

std::span<const Operation> operations()
{
    return kOperations;
}

const Operation* operation(qint16 code)
{
    for (const Operation& op : kOperations)
        if (op.code == code)
            return &op;
    return nullptr;
}

QString menuItemName(const CertificateType& type, const Operation& op)
{
    // The five stems and the six suffixes are all distinct, which gives thirty distinct item
    // names.
    return type.stem + op.suffix;
}

QString menuItemCaption(const CertificateType& type, const Operation& op)
{
    if (type.code == tipus::ITE && op.code == accio::Crear)
        return type.itemCaption + QLatin1Char(' ');
    return type.itemCaption;
}

QString panelCaption(qint16 tipoAccion)
{
    const QString caption = QStringLiteral("Certificats");
    const Operation* op = operation(tipoAccion);
    // Code 2 gives "Certificats-MODIFICAR-"; code 0 finds no operation and gives the bare
    // "Certificats".
    return op ? caption + QLatin1Char('-') + op->word + QLatin1Char('-') : caption;
}

PanelPicture panelPicture(qint16 tipoAccion)
{
    // The four operations that share a picture are listed one by one, so a new operation code
    // shows none until it gets a case here.
    switch (tipoAccion) {
    case accio::Crear:
    case accio::Modificar:
    case accio::Eliminar:
    case accio::Copiar:
        return PanelPicture::CreModEliCop;
    case accio::Visualitzar:
        return PanelPicture::Vis;
    case accio::Imprimir:
        return PanelPicture::Imp;
    default:
        return PanelPicture::None;
    }
}

QString listCaptionSuffix(qint16 tipoCertificado, qint16 tipoAccion)
{
    const CertificateType* type = certificateType(tipoCertificado);
    const Operation* op = operation(tipoAccion);
    // The null tests come first because the last one reads op. Creating is left out although it
    // has a row. Type 3 with operation 6 gives " Certificat de Manteniment -COPIAR-", while type 1
    // or -2 gives the empty text for want of a row.
    if (!type || !op || op->code == accio::Crear)
        return {};
    return QLatin1Char(' ') + type->listName + QStringLiteral(" -") + op->word + QLatin1Char('-');
}

QString hubForType(qint16 tipoCertificado)
{
    // Code -2 is answered here with "frmRiteES"; code 5 goes through the table to "frmSiete"; code
    // 9 has no row and gives the empty text. The literal must stay equal to the hub of the ITE
    // row, since hubNames takes its names from the table.
    switch (tipoCertificado) {
    case tipus::ITEAntic:
    case tipus::ITE:
    case tipus::ITESenseSolar:
        return QStringLiteral("frmRiteES");
    default: {
        const CertificateType* type = certificateType(tipoCertificado);
        return type ? type->hub : QString();
    }
    }
}

QStringList hubNames()
{
    QStringList names;
    for (const CertificateType& t : kTypes)
        names.append(t.hub);
    return names;
}

bool panelClosingEnablesMain(const QStringList& openWindows)
{
    const QStringList hubs = hubNames();
    // One match is enough to refuse. An open "frmPetrolis" gives false; an empty list, or one
    // holding only a page such as "frmFrigo4", gives true.
    for (const QString& name : openWindows)
        if (name == kProjectList || hubs.contains(name))
            return false;
    return true;
}

} // namespace vorlu

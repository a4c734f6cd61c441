/*
 * Holds the fixed table of report windows and turns an entry, a project number and a certificate
 * kind into SQL texts and a PDF path. construir fills the table on the first call of
 * catalogoInformes, and ventanaInforme finds entries in it by name. consultasInforme picks the
 * queries by the entry's consulta; sufijoPDF and rutaPDF together name the file. Nothing here runs
 * a query or calls the extras functions: both are only handed on.
 */
#include "reports/CatalogoInformes.h"

#include "reports/CamposCalefaccio.h"
#include "reports/CamposGeneradors.h"
#include "reports/CamposMante.h"
#include "reports/CamposNomVia.h"

namespace vorlu {

namespace {

QString u(const char* texto)
{
    // The captions hold characters such as "à" and "·", which take two bytes in UTF-8; a Latin-1
    // conversion would turn each into two wrong ones.
    return QString::fromUtf8(texto);
}

VentanaInforme ventana(const char* nombre, const char* titulo, const char* plantilla,
                       ConsultaInforme consulta, const char* sufijo)
{
    // Members not set here keep the struct's defaults; the wrappers below and the loop in
    // construir change them where needed.
    VentanaInforme v;
    v.nombre = u(nombre);
    v.titulo = u(titulo);
    v.plantilla = u(plantilla);
    v.consulta = consulta;
    v.sufijo = u(sufijo);
    return v;
}

// Takes the entry by value and returns the changed copy, so it nests with conExtras in either
// order. Without sufijoTipo1 the kind-1 ending stays empty and sufijoPDF gives the window's own
// ending for every kind, as for frmRptResponsable.
VentanaInforme conTipo(VentanaInforme v, const char* sufijoTipo1 = nullptr)
{
    v.conTipo = true;
    if (sufijoTipo1)
        v.sufijoTipo1 = u(sufijoTipo1);
    return v;
}

VentanaInforme conExtras(VentanaInforme v, CamposExtra extras)
{
    v.extras = extras;
    return v;
}

std::vector<VentanaInforme> construir()
{
    using C = ConsultaInforme;
    // The endings must differ between windows: rutaPDF puts only the project number before them,
    // so a shared ending would give two documents of one project the same path.
    std::vector<VentanaInforme> t = {
        conExtras(ventana("frmRptRiteES", "Imprimir RITE Energia Solar - 1", "rptRiteES1.rpt", C::RiteES,
                          "_RiES1.pdf"),
                  camposNomVia),
        conExtras(ventana("frmRptRiteES2", "Imprimir RITE Energia Solar - 2", "rptRiteES2.rpt", C::RiteES,
                          "_RiES2.pdf"),
                  camposNomVia),
        conExtras(ventana("frmRptRiteES3", "Imprimir RITE Energia Solar - 3", "rptRiteES3.rpt", C::RiteES,
                          "_RiES3.pdf"),
                  camposNomVia),
        conExtras(ventana("frmRptRite", "Imprimir RITE-1", "rptRite1.rpt", C::Rite, "_Rite1.pdf"),
                  camposNomVia),
        conExtras(ventana("frmRptRite2", "Imprimir RITE-2", "rptRite2.rpt", C::Rite, "_Rite2.pdf"),
                  camposNomVia),
        conExtras(ventana("frmRptRite3", "Imprimir RITE-3", "rptRite3.rpt", C::Rite, "_Rite3.pdf"),
                  camposNomVia),
        conExtras(conTipo(ventana("frmRptResponsable", "Imprimir Declaració Responsable",
                                  "rptResponsable.rpt", C::Declaracion, "_Responsable1.pdf")),
                  camposNomVia),
        conExtras(conTipo(ventana("frmRptResponsable2", "Imprimir Declaració Responsable",
                                  "rptResponsable2.rpt", C::Declaracion, "_Responsable2.pdf")),
                  camposNomVia),
        conExtras(conTipo(ventana("frmRptGeneradors", "Imprimir Càlcul Justificatiu Generadors",
                                  "rptGeneradors.rpt", C::Generadores, "_RiESGeneradors.pdf"),
                          "_RiteGeneradors.pdf"),
                  camposGeneradors),
        conTipo(ventana("frmRptACSSolar", "Imprimir Càlcul Justificatiu ACS / Solar", "rptACSSolar.rpt",
                        C::ACSSolar, "_RiESACSSolar.pdf"),
                "_RiteACSSolar.pdf"),
        conExtras(conTipo(ventana("frmRptCalefaccio", "Imprimir Càlcul Justificatiu Calefacció",
                                  "rptCalefaccio.rpt", C::Calefaccion, "_RiESCalefaccio.pdf"),
                          "_RiteCalefaccio.pdf"),
                  camposCalefaccio),
        conExtras(ventana("frmRptMante", "Imprimir Certificat de Manteniment", "rptMante1.rpt", C::Mante,
                          "_Mante1.pdf"),
                  camposMante1),
        conExtras(ventana("frmRptMante2", "Imprimir Certificat de Manteniment", "rptMante2.rpt", C::Mante,
                          "_Mante2.pdf"),
                  camposMante2),
        conExtras(ventana("frmRptMante3", "Imprimir Certificado de Mantenimiento", "rptMante3.rpt", C::Mante2,
                          "_Mante3.pdf"),
                  camposPreventiu),
        conExtras(ventana("frmRptMante4", "Imprimir Certificado de Mantenimiento", "rptMante4.rpt",
                          C::Mante2y3, "_Mante4.pdf"),
                  camposGestio),
        conExtras(ventana("frmRptManteniment", "Imprimir Contracte de Manteniment", "rptManteniment1.rpt",
                          C::ManteClientes, "_Manteniment1.pdf"),
                  camposNomVia),
        ventana("frmRptManteniment2", "Imprimir Contracte de Manteniment", "rptManteniment2.rpt", C::Ninguna,
                "_Manteniment2.pdf"),
        conExtras(ventana("frmRptPetrolis", "Imprimir Instal·lacions Petrolíferes", "rptPetrolis.rpt",
                          C::Petroleos, "_Petro.pdf"),
                  camposNomVia),
        conExtras(ventana("frmRptSiete", "Imprimir Certificat de Canvis en la Instal·lació", "rptSiete.rpt",
                          C::Siete, "_Ite7.pdf"),
                  camposNomVia),
        ventana("frmRptFrigo1", "Imprimir Certificat Frigorífica 1", "rptCertificatInstalacioFrigo.rpt",
                C::FrigoConProves, "_Frigo1.pdf"),
        ventana("frmRptFrigo2", "Imprimir Certificat Frigorífica 2", "rptCertificatInstalacioFrigo2.rpt",
                C::Frigo, "_Frigo2.pdf"),
    };
    // Settings that few windows need are made by name. The first test takes the whole name, the
    // second a prefix, so a new window whose name begins with frmRptFrigo would get that look too.
    for (VentanaInforme& v : t) {
        if (v.nombre == QLatin1String("frmRptPetrolis"))
            v.redaccion = Wording::Spanish;
        if (v.nombre.startsWith(QLatin1String("frmRptFrigo")))
            v.aspectoFrigo = true;
    }
    return t;
}

// This text and the next end in "= " so that the number can be appended. The LEFT JOINs keep the
// first table's row when a later part has none; that part's columns then come out null.
const QString kConsultaRiteES = QStringLiteral(
    "SELECT * FROM (RiteES LEFT JOIN RiteES2 ON RiteES.IdProyecto = RiteES2.IdProyecto) LEFT JOIN RiteES3 ON "
    "RiteES.IdProyecto = RiteES3.IdProyecto WHERE RiteES.IdProyecto = ");
const QString kConsultaRite = QStringLiteral(
    "SELECT * FROM Rite LEFT JOIN Rite2 ON Rite.IdProyecto = Rite2.IdProyecto WHERE Rite.IdProyecto = ");

// The certificate table whose titular the calculation documents name.
QString tablaCertificado(qint16 tipo)
{
    // Kind 1 is the only one tested, so 2, -2 and any other value lead to RiteES.
    return tipo == 1 ? QStringLiteral("Rite") : QStringLiteral("RiteES");
}

QString consultaGeneradores(qint16 numero, qint16 tipo)
{
    const QString cert = tablaCertificado(tipo);
    // The parts are joined by TipoP too, so rows of two kinds in one project don't mix. Without a
    // certificate row Cliente is null but the calculation still loads. Each arg fills every place
    // of the lowest marker left: 12 and 1 give Rite.Cliente and "Generadores.IdProyecto = 12 AND
    // Generadores.TipoP = 1".
    return QStringLiteral("SELECT %1.Cliente,Generadores.*,Generadores2.*,Generadores3.* FROM "
                          "((Generadores LEFT JOIN %1 ON Generadores.IdProyecto = %1.IdProyecto) "
                          "LEFT JOIN Generadores2 ON (Generadores.IdProyecto = Generadores2.IdProyecto AND "
                          "Generadores.TipoP = Generadores2.TipoP)) "
                          "LEFT JOIN Generadores3 ON (Generadores.IdProyecto = Generadores3.IdProyecto AND "
                          "Generadores.TipoP = Generadores3.TipoP) "
                          "WHERE Generadores.IdProyecto = %2 AND Generadores.TipoP = %3")
        .arg(cert)
        .arg(numero)
        .arg(tipo);
}

// ACSSolar and Calefaccion: the titular's name, then the calculation's row of that kind.
QString consultaCalculo(const QString& tabla, qint16 numero, qint16 tipo)
{
    const QString cert = tablaCertificado(tipo);
    // The two names fill %1 and %2 in one arg call, and the numbers follow as %3 and %4. For
    // ACSSolar, 12 and -2 it selects RiteES.Cliente and ACSSolar.*, and ends in
    // "ACSSolar.IdProyecto = 12 AND ACSSolar.TipoP = -2".
    return QStringLiteral("SELECT %1.Cliente,%2.* FROM %2 LEFT JOIN %1 ON %2.IdProyecto = %1.IdProyecto "
                          "WHERE %2.IdProyecto = %3 AND %2.TipoP = %4")
        .arg(cert, tabla)
        .arg(numero)
        .arg(tipo);
}

QString proveFrigo(const char* sistema, qint16 numero)
{
    return QStringLiteral("SELECT * FROM FrigoProves WHERE Nom_SF = '%1' AND IdProyectoF = %2")
        .arg(QLatin1String(sistema))
        .arg(numero);
}

} // namespace

const std::vector<VentanaInforme>& catalogoInformes()
{
    // A local static is built once, even with several threads calling. The vector is never changed
    // afterwards, so the pointers ventanaInforme gives into it hold until the statics are
    // destroyed at program end.
    static const std::vector<VentanaInforme> tabla = construir();
    return tabla;
}

const VentanaInforme* ventanaInforme(const QString& nombre)
{
    for (const VentanaInforme& v : catalogoInformes())
        if (v.nombre == nombre)
            return &v;
    return nullptr;
}

QList<ConsultaCarga> consultasInforme(const VentanaInforme& v, qint16 numero, qint16 tipo)
{
    const QString n = QString::number(numero);
    // There is no default case, so a compiler with switch warnings on can point out a
    // ConsultaInforme value added without its query; the return after the switch covers values
    // outside the enum.
    switch (v.consulta) {
    case ConsultaInforme::RiteES:
        return {{QString(), kConsultaRiteES + n}};
    case ConsultaInforme::Rite:
        return {{QString(), kConsultaRite + n}};
    case ConsultaInforme::Declaracion:
        return {{QString(), (tipo == 1 ? kConsultaRite : kConsultaRiteES) + n}};
    case ConsultaInforme::Generadores:
        return {{QString(), consultaGeneradores(numero, tipo)}};
    case ConsultaInforme::ACSSolar:
        return {{QString(), consultaCalculo(QStringLiteral("ACSSolar"), numero, tipo)}};
    case ConsultaInforme::Calefaccion:
        return {{QString(), consultaCalculo(QStringLiteral("Calefaccion"), numero, tipo)}};
    case ConsultaInforme::Mante:
        return {{QString(), QStringLiteral("SELECT * FROM (Mante LEFT JOIN Mante2 ON Mante.IdProyecto = "
                                           "Mante2.IdProyecto) LEFT JOIN Mante3 ON Mante.IdProyecto = "
                                           "Mante3.IdProyecto WHERE Mante.IdProyecto = ") +
                                n}};
    case ConsultaInforme::Mante2:
        // Starts from Mante2, so a project with a Mante row but no Mante2 row gives no row here,
        // unlike the query above.
        return {{QString(), QStringLiteral("SELECT * FROM Mante2 WHERE Mante2.IdProyecto = ") + n}};
    case ConsultaInforme::Mante2y3:
        return {{QString(), QStringLiteral("SELECT * FROM Mante2 LEFT JOIN Mante3 ON Mante3.IdProyecto = "
                                           "Mante2.IdProyecto WHERE Mante2.IdProyecto = ") +
                                n}};
    case ConsultaInforme::ManteClientes:
        return {{QString(), QStringLiteral("SELECT * FROM Mante LEFT JOIN Clientes ON Clientes.IdCliente = "
                                           "Mante.IdCliente WHERE Mante.IdProyecto = ") +
                                n}};
    case ConsultaInforme::Petroleos:
        return {{QString(), QStringLiteral("SELECT * FROM Petroleos WHERE Petroleos.IdProyecto = ") + n}};
    case ConsultaInforme::Siete:
        return {{QString(), QStringLiteral("SELECT * FROM Siete WHERE Siete.IdProyecto = ") + n}};
    case ConsultaInforme::Frigo:
        return {{QString(), QStringLiteral("SELECT * FROM Frigo WHERE IdProyecto = ") + n}};
    case ConsultaInforme::FrigoConProves:
        // FrigoProves is read three times and its columns have the same names each time, so the
        // name in tabla tells them apart. The Frigo query keeps requiereFila at its default of
        // true; the false on the others lets a system without tests load.
        return {{QStringLiteral("Frigo"), QStringLiteral("SELECT * FROM Frigo WHERE IdProyecto = ") + n},
                {QStringLiteral("SF1"), proveFrigo("SF1", numero), false},
                {QStringLiteral("SF2"), proveFrigo("SF2", numero), false},
                {QStringLiteral("SF3"), proveFrigo("SF3", numero), false}};
    case ConsultaInforme::Ninguna:
        return {};
    }
    return {};
}

QString sufijoPDF(const VentanaInforme& v, qint16 tipo)
{
    // For frmRptGeneradors, kind 1 gives _RiteGeneradors.pdf, while 2 and -2 give
    // _RiESGeneradors.pdf.
    return tipo == 1 && !v.sufijoTipo1.isEmpty() ? v.sufijoTipo1 : v.sufijo;
}

QString rutaPDF(const QString& carpeta, qint16 numero, const QString& sufijo)
{
    // " C:/docs ", 12 and "_Rite1.pdf" give "C:/docs/12_Rite1.pdf"; blanks inside the folder name
    // stay.
    return carpeta.trimmed() + QLatin1Char('/') + QString::number(numero) + sufijo;
}

} // namespace vorlu

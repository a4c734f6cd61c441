/*
 * Moves page 2 of the certificate between its controls and the project records. A table built once
 * pairs most controls with a member pointer, and the blank page, the fill and the writing all loop
 * over it, so one entry serves all three. Controls outside the table are copied by hand, in
 * matching blocks of LlegirPagina2 and EscriurePagina2. CarregarPagina2 chooses between defaults
 * and stored values, and two mutually recursive functions keep the "Nova planta" boxes consistent.
 */
#include "ite/wizard/Pagina2.h"

#include "core/CertificateTypes.h"
#include "platform/error/ErrorScope.h"
#include "platform/vb/VbNumber.h"
#include "platform/vb/VbText.h"
#include "widgets/hub/CarregaPagina.h"

namespace vorlu {

namespace {

// Leaves flagProyecto null. Reading and writing test flag first and fall back to flagProyecto, so
// a check box entry must have one of the two set.
CampPagina2 casella(const char* control, qint16 ProyectoITE::*member)
{
    CampPagina2 c{QString::fromLatin1(control), CampTipus::Casella};
    c.flag = member;
    return c;
}

CampPagina2 objecte(const char* control, qint16 DatosProyecto::*member)
{
    CampPagina2 c{QString::fromLatin1(control), CampTipus::Casella};
    c.flagProyecto = member;
    return c;
}

CampPagina2 text(const QString& control, QString ProyectoITE::*member)
{
    CampPagina2 c{control, CampTipus::Text};
    c.text = member;
    return c;
}

CampPagina2 nombre(const QString& control, double ProyectoITE::*member, const char* columna, int fila,
                   const char* taula)
{
    CampPagina2 c{control, CampTipus::Nombre};
    c.nombre = member;
    // Row 2 of the heat table's quantity column gives "QUANTITAT, fila 2 de CENTRALS DE PRODUCCIÓ
    // DE CALOR".
    c.nom = QStringLiteral("%1, fila %2 de %3")
                .arg(QString::fromUtf8(columna))
                .arg(fila)
                .arg(QString::fromUtf8(taula));
    return c;
}

// These heads can carry accents, so nombre decodes them as UTF-8; control names are plain ASCII
// and go through fromLatin1.
const char* const kPotencia = "POTENCIA ÚTIL NOMINAL (kW)";
const char* const kQuantitat = "QUANTITAT";
const char* const kRefrigerant = "REFRIGERANT FLUORAT CÀRREGA (Kg)";
const char* const kTaulaCalor = "CENTRALS DE PRODUCCIÓ DE CALOR";
const char* const kTaulaFred = "CENTRALS DE PRODUCCIÓ DE FRED";

// Row n (1 to 5) of a plant table: the box's name stem plus n, the first row
// without a number ("txtCalor", "txtCalor2"), unless the stem counts from a
// starting number ("txtIdentificacio6" for the first cold row).
QString fila(const char* stem, int n, int first = 1)
{
    // With first = 6, rows 1 to 5 give 6 to 10; with first = 1, row 1 gives the bare stem and row
    // 2 the suffix 2.
    const int number = first + n - 1;
    if (number == 1 && first == 1)
        return QString::fromLatin1(stem);
    return QString::fromLatin1(stem) + QString::number(number);
}

QList<CampPagina2> ferCamps()
{
    using I = ProyectoITE;
    // chkClimatizacion also stands for a gProyecto object but is not in this table; it travels
    // with the complements.
    QList<CampPagina2> c = {
        casella("chk11", &I::Subclase1),
        casella("chk12", &I::Subclase2),
        casella("chkSolAlternativa", &I::SolAlternativa),
        objecte("chkCalefaccion", &DatosProyecto::ObjCalefaccion),
        objecte("chkRefrigeracion", &DatosProyecto::ObjRefrigeracion),
        objecte("chkAcs", &DatosProyecto::ObjAcs),
        casella("chkPlanol", &I::TipusPlanol),
        casella("chk5Si", &I::Eco),
        text(QStringLiteral("txtProcediment"), &I::Procediment),
        casella("chkGas", &I::FontGas),
        casella("chkCombustible", &I::FontCombustible),
        casella("chkElectricitat", &I::FontElec),
        casella("chkBiomassa", &I::FontBiomassa),
        casella("chkAltres4", &I::FontAltres),
        casella("chkHabitatges", &I::UtilHabitatge),
        casella("chkPublica", &I::UtilPublica),
        casella("chkAltres1", &I::UtilAltres),
        casella("chkIndividual", &I::TipusIndividual),
        casella("chkCentralitzada", &I::TipusCentralizada),
        casella("chkAfectada", &I::Legionelosi),
        casella("chkCaldera", &I::Caldera),
        casella("chkCalderaMixta", &I::CalderaMixta),
        casella("chkBomba", &I::BombaCalor),
        casella("chkUnitatComp", &I::UniAutoCompactada),
        casella("chkUnitatPar", &I::UniAutoPartida),
        casella("chkGenPlanta", &I::GeneradorPlanta),
        casella("chkGenCaptador", &I::GeneradorCaptador),
        casella("chkGenEscalfador", &I::GeneradorEscalfador),
        casella("chkAltres3", &I::Altres),
    };

    // Brand, model and quantity have ten members shared by both tables: indexes 0 to 4 are the
    // heat rows, 5 to 9 the cold rows. Powers and refrigerant charges have five members per
    // column, indexed from 0.
    QString I::*const marca[] = {
        &I::Identificacio,  &I::Identificacio2, &I::Identificacio3, &I::Identificacio4, &I::Identificacio5,
        &I::Identificacio6, &I::Identificacio7, &I::Identificacio8, &I::Identificacio9, &I::Identificacio10};
    QString I::*const model[] = {&I::Model,  &I::Model2, &I::Model3, &I::Model4, &I::Model5,
                                 &I::Model6, &I::Model7, &I::Model8, &I::Model9, &I::Model10};
    double I::*const quantitat[] = {&I::NombreCentrals,  &I::NombreCentrals2, &I::NombreCentrals3,
                                    &I::NombreCentrals4, &I::NombreCentrals5, &I::NombreCentrals6,
                                    &I::NombreCentrals7, &I::NombreCentrals8, &I::NombreCentrals9,
                                    &I::NombreCentrals10};
    double I::*const calor[] = {&I::Calor, &I::Calor2, &I::Calor3, &I::Calor4, &I::Calor5};
    double I::*const fred[] = {&I::Fred, &I::Fred2, &I::Fred3, &I::Fred4, &I::Fred5};
    double I::*const refrigerant[] = {&I::Refrigerant1, &I::Refrigerant2, &I::Refrigerant3, &I::Refrigerant4,
                                      &I::Refrigerant5};

    c.append(text(QStringLiteral("txtTipusEnergiaCalor"), &I::TipusEnergiaCalor));
    for (int n = 1; n <= 5; ++n) {
        c.append(text(fila("txtIdentificacio", n), marca[n - 1]));
        c.append(text(fila("txtModel", n), model[n - 1]));
        c.append(nombre(fila("txtCalor", n), calor[n - 1], kPotencia, n, kTaulaCalor));
        c.append(nombre(fila("txtNombreCentrals", n), quantitat[n - 1], kQuantitat, n, kTaulaCalor));
    }
    c.append(text(QStringLiteral("txtTipusEnergiaFred"), &I::TipusEnergiaFred));
    for (int n = 1; n <= 5; ++n) {
        // Cold row 1 takes index 5, Identificacio6, and row 5 takes index 9, Identificacio10. The
        // box suffix from fila must keep step with this index, or a box would edit another row's
        // member.
        c.append(text(fila("txtIdentificacio", n, 6), marca[n + 4]));
        c.append(text(fila("txtModel", n, 6), model[n + 4]));
        c.append(nombre(fila("txtFred", n), fred[n - 1], kPotencia, n, kTaulaFred));
        c.append(nombre(fila("txtNombreCentrals", n, 6), quantitat[n + 4], kQuantitat, n, kTaulaFred));
        // This box carries its number in row 1 too, so the name is not built with fila.
        c.append(nombre(QStringLiteral("txtRefrigerant%1").arg(n), refrigerant[n - 1], kRefrigerant, n,
                        kTaulaFred));
    }
    return c;
}

// Any nonzero value counts as ticked, so a stored 1 reads like -1 and is written back as -1.
bool marcat(qint16 flag)
{
    return flag != 0;
}

} // namespace

const QList<CampPagina2>& campsPagina2()
{
    // Built on the first call and kept for the life of the program, so the returned reference
    // stays valid.
    static const QList<CampPagina2> camps = ferCamps();
    return camps;
}

QString ParellaPagina2(const QString& control)
{
    static const QList<std::pair<QString, QString>> parelles = {
        {QStringLiteral("chk5Si"), kDerivatEco},
        {QStringLiteral("chkAfectada"), kDerivatLegionelosi},
    };
    // Searched in both directions, so either box of a pair finds the other.
    for (const auto& [si, no] : parelles) {
        if (control == si)
            return no;
        if (control == no)
            return si;
    }
    return {};
}

void MarcarPagina2(QMap<QString, bool>& caselles, const QString& control, bool marcat)
{
    caselles[control] = marcat;
    // Only ticking touches the partner. Unticking "Sí" leaves "No" as it was, so both can be
    // blank; that is stored as 0 and the next fill shows "No" ticked.
    if (const QString parella = ParellaPagina2(control); marcat && !parella.isEmpty())
        caselles[parella] = false;
}

bool SubclassesVisibles(qint16 tipus)
{
    return tipus == tipus::ITEAntic;
}

Pagina2 PaginaBuidaPagina2()
{
    Pagina2 p;
    for (const CampPagina2& c : campsPagina2()) {
        // Number boxes share the text map with the text boxes, since both are held as typed text.
        if (c.tipus == CampTipus::Casella)
            p.caselles.insert(c.control, false);
        else
            p.textos.insert(c.control, QString());
    }
    // The derived boxes have no member and so no table entry; they are added here so that the map
    // holds them from the start.
    p.caselles.insert(kDerivatEco, false);
    p.caselles.insert(kDerivatLegionelosi, false);
    return p;
}

Pagina2 DefectesPagina2()
{
    Pagina2 p = PaginaBuidaPagina2();
    // Saved like any typed value: accepting the page unchanged stores the ".".
    p.complements.txtNumIdentificacio = QStringLiteral(".");
    p.colorCalcul = kCalculSense;
    return p;
}

bool mourePrimeraPlanta(ProyectoITE& ite, qint16 tipus)
{
    // Fred = 10 with a blank Identificacio6 moves the row; Fred = 0 means there is no cold plant
    // to split off.
    if (tipus != tipus::ITEAntic || ite.Fred == 0 || !vb::Trim(ite.Identificacio6).isEmpty())
        return false;
    ite.Identificacio6 = ite.Identificacio;
    ite.Identificacio.clear();
    ite.Model6 = ite.Model;
    ite.Model.clear();
    ite.NombreCentrals6 = ite.NombreCentrals;
    ite.NombreCentrals = 0;
    return true;
}

void canviarNoNova(ComplementsPagina2& o, bool valor)
{
    // This early return ends the mutual recursion with canviarSiNova. Each function stores the new
    // value before calling the other, so a call that comes back with the same value stops here.
    if (o.chkNoNova == valor)
        return;
    o.chkNoNova = valor;
    if (valor) {
        // Unticking "Sí" unticks "No" in turn; it is ticked again.
        canviarSiNova(o, false);
        // With "Sí" ticked, the call above unticks it, which calls back here with false and clears
        // "No" and both kinds. Hence these three values are set after the call; set before it,
        // they would be lost.
        o.chkNoNova = true;
        o.chkRehabilita = true;
        o.chkCanviUs = false;
    } else {
        o.chkRehabilita = false;
        o.chkCanviUs = false;
    }
}

void canviarSiNova(ComplementsPagina2& o, bool valor)
{
    if (o.chkSiNova == valor)
        return;
    o.chkSiNova = valor;
    // Does nothing when "No" is already unticked, so the two kinds are cleared again below.
    canviarNoNova(o, false);
    o.chkCanviUs = false;
    o.chkRehabilita = false;
}

Pagina2 LlegirPagina2(ProyectoITE& ite, const DatosProyecto& proyecto, qint16 tipus, bool hiHaCalcul)
{
    // Must come before the loop, which copies the first heat and cold rows into the page.
    mourePrimeraPlanta(ite, tipus);

    Pagina2 p = PaginaBuidaPagina2();
    for (const CampPagina2& c : campsPagina2()) {
        switch (c.tipus) {
        case CampTipus::Casella:
            p.caselles[c.control] = marcat(c.flag ? ite.*c.flag : proyecto.*c.flagProyecto);
            break;
        case CampTipus::Text:
            p.textos[c.control] = ite.*c.text;
            break;
        case CampTipus::Nombre:
            p.textos[c.control] = textNombre(ite.*c.nombre);
            break;
        }
    }
    // Derived after the loop, once the partner boxes hold their stored values.
    p.caselles[kDerivatEco] = !p.caselles.value(QStringLiteral("chk5Si"));
    p.caselles[kDerivatLegionelosi] = !p.caselles.value(QStringLiteral("chkAfectada"));

    ComplementsPagina2& o = p.complements;
    o.txtFontsAltres = ite.TxtFontsAltres;
    o.txtUtilsAltres = ite.TxtUtilsAltres;
    o.chkAltres2 = marcat(ite.TipusAltres);
    o.txtTipusAltres = ite.TxtTipusAltres;
    o.txtCentralsAltres = ite.TxtCentralsAltres;
    // "Nova planta" goes through its interlock: "Sí", then "No" as its opposite,
    // and only then the kinds of existing building, so all four end as stored.
    canviarSiNova(o, marcat(ite.Nova));
    // With Nova = 0 on a blank page, the first call changes nothing and this one ticks "No" and
    // "Rehabilitació"; the stored kinds then replace that default. With Nova set, this call
    // changes nothing.
    canviarNoNova(o, !o.chkSiNova);
    // Assigned directly, without the interlock, so both kinds appear exactly as stored, even if
    // both are set.
    o.chkCanviUs = marcat(ite.CanviUs);
    o.chkRehabilita = marcat(ite.Rehabilitacio);
    o.NombreIndividuals = ite.NombreIndividuals;
    o.chkSpi = marcat(ite.TipusSpi);
    o.chkSub11 = marcat(ite.Sub11);
    o.chkSub12 = marcat(ite.Sub12);
    o.chkClimatizacion = marcat(proyecto.ObjClimatizacion);
    o.chkRefCanvi = marcat(ite.TipusRefCanvi);
    o.chkRefIncorpora = marcat(ite.TipusRefIncorpora);
    o.chkRefAltres = marcat(ite.TipusRefAltres);
    o.txtRefAltres = ite.TxtRefAltres;
    o.chkItRite = marcat(ite.ComplimentItRite);
    o.chkEdiInclos = marcat(ite.EdificiInclos);
    o.chkEdiExclos = marcat(ite.EdificiExclos);
    o.txtNumIdentificacio = ite.NumIdentificacio;
    o.Carrega = ite.Carrega;

    p.colorCalcul = hiHaCalcul ? kCalculAmb : kCalculSense;
    return p;
}

std::optional<Pagina2> CarregarPagina2(qint16 tipoAccion, ProyectoITE& ite, const DatosProyecto& proyecto,
                                       qint16 tipus, bool hiHaCalcul)
{
    // Returns before the fill, so mourePrimeraPlanta does not run and the record stays unchanged.
    if (tipoAccion == accio::Crear && ite.Pagina2 == 0)
        return DefectesPagina2();
    if (tipoAccion == accio::Crear || tipoAccion == accio::Modificar)
        return LlegirPagina2(ite, proyecto, tipus, hiHaCalcul);
    // No value, as distinct from a blank page: the caller has nothing to apply.
    return std::nullopt;
}

QString textNombre(double valor)
{
    // Zero and an empty box stand for each other: a typed "0" is stored as 0 and shown empty at
    // the next fill.
    return valor == 0 ? QString() : vb::numeroPla(valor);
}

double llegirNombre(const QString& text)
{
    // A blank is an unused row, not an error, so it is answered before the number reader sees it.
    if (vb::Trim(text).isEmpty())
        return 0;
    if (const std::optional<double> v = vb::llegirQuantitat(text, kRangPlanta))
        return *v;
    // The error is reported rather than ending the write: 0 is returned and EscriurePagina2 goes
    // on to its next control. The caller must check its error scope to learn that a value was
    // refused.
    raiseRuntimeError(err::TypeMismatch);
    return 0;
}

void EscriurePagina2(const Pagina2& p, ProyectoITE& ite, DatosProyecto& proyecto)
{
    // A control missing from the page's maps reads as false or empty text, so its member is
    // overwritten with 0 or an empty string, not kept. The page passed in must therefore be
    // complete.
    for (const CampPagina2& c : campsPagina2()) {
        switch (c.tipus) {
        case CampTipus::Casella:
            (c.flag ? ite.*c.flag : proyecto.*c.flagProyecto) = indicador(p.caselles.value(c.control));
            break;
        case CampTipus::Text:
            ite.*c.text = p.textos.value(c.control);
            break;
        case CampTipus::Nombre:
            ite.*c.nombre = llegirNombre(p.textos.value(c.control));
            break;
        }
    }

    // These members are outside the table, so a new one needs a line here and another in
    // LlegirPagina2.
    const ComplementsPagina2& o = p.complements;
    ite.TxtFontsAltres = o.txtFontsAltres;
    ite.TxtUtilsAltres = o.txtUtilsAltres;
    ite.TipusAltres = indicador(o.chkAltres2);
    ite.TxtTipusAltres = o.txtTipusAltres;
    ite.TxtCentralsAltres = o.txtCentralsAltres;
    // Only the "Sí" box is stored; with neither box ticked, Nova becomes 0 and the next fill ticks
    // "No".
    ite.Nova = indicador(o.chkSiNova);
    ite.CanviUs = indicador(o.chkCanviUs);
    ite.Rehabilitacio = indicador(o.chkRehabilita);
    ite.NombreIndividuals = o.NombreIndividuals;
    ite.TipusSpi = indicador(o.chkSpi);
    ite.Sub11 = indicador(o.chkSub11);
    ite.Sub12 = indicador(o.chkSub12);
    proyecto.ObjClimatizacion = indicador(o.chkClimatizacion);
    ite.TipusRefCanvi = indicador(o.chkRefCanvi);
    ite.TipusRefIncorpora = indicador(o.chkRefIncorpora);
    ite.TipusRefAltres = indicador(o.chkRefAltres);
    ite.TxtRefAltres = o.txtRefAltres;
    ite.ComplimentItRite = indicador(o.chkItRite);
    ite.EdificiInclos = indicador(o.chkEdiInclos);
    ite.EdificiExclos = indicador(o.chkEdiExclos);
    ite.NumIdentificacio = o.txtNumIdentificacio;
    ite.Carrega = o.Carrega;
}

qint16 TipusPagina2(qint16 tipus, bool captadors)
{
    if (tipus == tipus::ITEAntic)
        return tipus::ITEAntic;
    // The previous kind plays no part here, so unticking the collectors turns 2 into -2 and
    // ticking them again restores 2.
    return captadors ? tipus::ITE : tipus::ITESenseSolar;
}

} // namespace vorlu

#include "ite/wizard/CalculsITE.h"

// Stand-in for the solar hot-water and heating stores until their issues land
// and replace this file: it knows their flags and tables but not their
// records, so a reset clears the flag, a load finds nothing and a save writes
// nothing. With no calculation window yet, no flag can be set, so the hub never
// moves or removes a stored calculation. The thermal loads are real
// (CalculGeneradoresITE.cpp).
namespace vorlu {

qint16 gCalculACSSolar = 0;
qint16 gCalculCalefaccion = 0;

namespace {

CalculITE pendent(qint16* flag, QStringList tables)
{
    CalculITE c;
    c.presente = flag;
    c.taules = std::move(tables);
    c.iniciar = [flag] { *flag = 0; };
    c.carregar = [](db::Connection&, qint16, qint16) {};
    c.grabar = [](db::Connection&, qint16, qint16) { return true; };
    return c;
}

} // namespace

QList<CalculITE> calculsITE()
{
    return {
        pendent(&gCalculACSSolar, {QStringLiteral("ACSSolar")}),
        calculGeneradoresITE(),
        pendent(&gCalculCalefaccion, {QStringLiteral("Calefaccion"), QStringLiteral("Calefaccion2")}),
    };
}

} // namespace vorlu

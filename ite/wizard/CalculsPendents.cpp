#include "ite/wizard/CalculsITE.h"

// Stand-in for the calculation stores still to come (thermal loads, heating)
// until their issues land: it knows their flags and tables but not their
// records, so a reset clears the flag, a load finds nothing and a save writes
// nothing. With no window of theirs yet, no flag can be set, so the hub never
// moves or removes a stored calculation of theirs.
namespace vorlu {

qint16 gCalculGeneradores = 0;
qint16 gCalculCalefaccion = 0;

CalculITE calculPendent(qint16* flag, QStringList tables)
{
    CalculITE c;
    c.presente = flag;
    c.taules = std::move(tables);
    c.iniciar = [flag] { *flag = 0; };
    c.carregar = [](db::Connection&, qint16, qint16) {};
    c.grabar = [](db::Connection&, qint16, qint16) { return true; };
    return c;
}

} // namespace vorlu

#include "masterdata/ListaTecnicos.h"

#include "platform/db/Recordset.h"
#include "shell/mVariables.h"

namespace vorlu {

QString NombreHub(qint16 tipoCertificado)
{
    switch (tipoCertificado) {
    case 1:
    case 2:
    case -2:
        return QStringLiteral("frmRiteES");
    case 3:
        return QStringLiteral("frmManteniment");
    case 4:
        return QStringLiteral("frmPetrolis");
    case 5:
        return QStringLiteral("frmSiete");
    case 6:
        return QStringLiteral("frmFrigorifica");
    default:
        return {};
    }
}

ListaTecnicos CargarListaTecnicos(const QString& nombreCompleto)
{
    ListaTecnicos lista;
    db::Recordset rs = gConexion.openRecordset(QStringLiteral("SELECT * FROM Tecnicos ORDER BY IdTecnico"));
    if (!rs.isOpen())
        return lista;
    const QString buscado = nombreCompleto.toUpper();
    for (; !rs.IsEOF(); rs.MoveNext()) {
        if (rs.IsNull("nombre") || rs.IsNull("apellidos"))
            continue;
        EntradaTecnico e;
        e.texto = rs.asString("nombre").toUpper() + QLatin1Char(' ') + rs.asString("apellidos").toUpper();
        e.IdTecnico = rs.asInteger("IdTecnico");
        if (e.texto == buscado)
            lista.preseleccion = int(lista.entradas.size());
        lista.entradas.append(e);
    }
    rs.Close();
    return lista;
}

} // namespace vorlu

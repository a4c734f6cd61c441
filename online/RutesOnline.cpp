#include "online/RutesOnline.h"

#include <optional>

#include "core/mSystem.h"
#include "core/mVariables.h"
#include "core/Settings.h"
#include "online/MotiuDisc.h"
#include "online/mXifrar.h"
#include "platform/dialogs/DialogService.h"
#include "platform/error/ErrorScope.h"
#include "platform/error/MostrarError.h"
#include "platform/files/ProgramFolder.h"
#include "platform/ini/PrivateProfile.h"

namespace vorlu {

DuesAlternatives gMysqlRuta;
DuesAlternatives gMysqlUsuario;
DuesAlternatives gMysqlPassword;
DuesAlternatives gMysqlBaseDatos;
DuesAlternatives gMysqlConexion;
DuesAlternatives gFtpRuta;
DuesAlternatives gFtpRutaClientes;
DuesAlternatives gFtpRutaDescargas;
DuesAlternatives gFtpUsuario;
DuesAlternatives gFtpPassword;

namespace {

const QString kMysql = QStringLiteral("MYSQL");
const QString kFtp = QStringLiteral("FTP");

// The default values, enciphered under the default key with vorlu_xifrar. Both
// alternatives alike: MYSQL server "remot1.vorlu.invalid" / "remot2.vorlu.invalid",
// user and database "vorlu"; FTP host "ftp1.vorlu.invalid" / "ftp2.vorlu.invalid",
// folders "/clients" and "/descarregues", user "vorlu".
const std::array<ValorProtegit, 9> kValors = {{
    {kMysql, QStringLiteral("Ruta"), QStringLiteral("MysqlRuta"),
     QStringLiteral("9BDD409CF36B143429A0C9D50E67890F63E048400B6314167552AAB64A8FF983B09B01F6FAC73F8EDA"),
     &gMysqlRuta},
    {kMysql, QStringLiteral("Usuario"), QStringLiteral("MysqlUsuario"),
     QStringLiteral("9FD75F9FF2614C2D34BED0"), &gMysqlUsuario},
    {kMysql, QStringLiteral("Password"), QStringLiteral("MysqlPassword"),
     QStringLiteral("A1CE1980AA0A4B7A32E9EDD6147DCA2973B455"), &gMysqlPassword},
    {kMysql, QStringLiteral("BaseDatos"), QStringLiteral("MysqlBaseDatos"),
     QStringLiteral("9FD75F9FF2614C2D34BED0"), &gMysqlBaseDatos},
    {kFtp, QStringLiteral("Ruta"), QStringLiteral("FtpRuta"),
     QStringLiteral("8FCC5DC2A92C55302AA78BC94E7886156BE81A42446143556C49EAF449CEE281B3D404F1E8"), &gFtpRuta},
    {kFtp, QStringLiteral("RutaClientes"), QStringLiteral("FtpRutaClientes"),
     QStringLiteral("C6DB419AE2344E317DFDC6CC496B890D71"), &gFtpRutaClientes},
    {kFtp, QStringLiteral("RutaDescargas"), QStringLiteral("FtpRutaDescargas"),
     QStringLiteral("C6DC4880E43B483023B5D0C55335C81D67FF42454263141C6F43EB"), &gFtpRutaDescargas},
    {kFtp, QStringLiteral("Usuario"), QStringLiteral("FtpUsuario"), QStringLiteral("9FD75F9FF2614C2D34BED0"),
     &gFtpUsuario},
    {kFtp, QStringLiteral("Password"), QStringLiteral("FtpPassword"),
     QStringLiteral("AFCC1A9EAA11487031E9E3D41763CA3270BE56"), &gFtpPassword},
}};

// A key of gRutaIni, or defaultValue when absent or empty. nullopt, with the
// cause pending, when the file is there but could not be read: a default in the
// place of what the file holds is never written.
std::optional<QString> llegir(const QString& section, const QString& key, const QString& defaultValue,
                              const FileCalls& calls)
{
    ProfileFault fault;
    const QString value = readProfileString(gRutaIni, section, key, defaultValue, &fault, calls);
    if (fault.failed()) {
        raiseError(err::PathFileAccess,
                   MotiuFitxer(fault.step, fault.error, nativePath(gRutaIni), fault.refusal));
        return std::nullopt;
    }
    return value.isEmpty() ? defaultValue : value;
}

std::optional<QString> ajust(const QString& key, const QString& defaultValue, const FileCalls& calls)
{
    std::optional<QString> value = llegir(kSeccioConfiguracio, key, defaultValue, calls);
    if (value)
        *value = value->trimmed();
    return value;
}

// Steps 1 to 5 of one value: write, read back, decipher, split. False, with the
// cause pending, when the value cannot be written or the file cannot be read.
bool prepararValor(const ValorProtegit& valor, const QString& clau, const FileCalls& calls)
{
    *valor.global = {};
    FileStep pas = FileStep::None;
    int error = 0;
    ReplaceRefusal refus = ReplaceRefusal::None;
    const std::optional<QString> escrit = ajust(valor.ajust, valor.perDefecte, calls);
    if (!escrit)
        return false;
    const bool desat =
        writeProfileString(gRutaIni, valor.seccio, valor.clau, *escrit, calls, &pas, &error, &refus);
    // A file that could not be read was not written: its disk is the cause.
    if (!desat && (pas == FileStep::Open || pas == FileStep::Read)) {
        raiseError(err::PathFileAccess, MotiuFitxer(pas, error, nativePath(gRutaIni)));
        return false;
    }
    const std::optional<QString> llegitAra = llegir(valor.seccio, valor.clau, QString(), calls);
    if (!llegitAra)
        return false;
    const QString& llegit = *llegitAra;
    // A file that already holds the value serves, written or not (a read-only
    // folder); otherwise what could not be written is the cause.
    if (!desat && llegit != *escrit) {
        raiseError(err::PathFileAccess, MotiuFitxer(pas, error, nativePath(gRutaIni), refus));
        return false;
    }

    QString text;
    std::optional<Failure> mismatch;
    {
        ErrorScope hex;
        text = HexATexte(llegit);
        if (hex.pending()) {
            mismatch = hex.failure();
            hex.clear();
        }
    }
    if (mismatch) {
        // Nothing to split: the mismatch is the failure to show.
        raiseError(*mismatch);
        return true;
    }
    *valor.global = SepararAlternatives(Desxifrar(text, clau));
    return true;
}

bool completa(int i)
{
    return !gMysqlRuta[i].isEmpty() && !gMysqlUsuario[i].isEmpty() && !gMysqlPassword[i].isEmpty() &&
           !gMysqlBaseDatos[i].isEmpty();
}

QString valorConnexio(const QString& value)
{
    const bool needsBraces = value.contains(QLatin1Char(';')) || value.contains(QLatin1Char('{')) ||
                             value.contains(QLatin1Char('}')) || value.trimmed() != value;
    if (!needsBraces)
        return value;
    QString quoted = value;
    quoted.replace(QLatin1Char('}'), QStringLiteral("}}"));
    return QLatin1Char('{') + quoted + QLatin1Char('}');
}

} // namespace

const std::array<ValorProtegit, 9>& valorsProtegits()
{
    return kValors;
}

DuesAlternatives SepararAlternatives(const QString& text)
{
    const qsizetype cut = text.indexOf(QLatin1Char(';'));
    if (cut < 0) {
        raiseRuntimeError(err::InvalidCall);
        return {QString(), text};
    }
    return {text.left(cut), text.mid(cut + 1)};
}

QString CadenaConnexio(const QString& servidor, const QString& usuari, const QString& password,
                       const QString& baseDades)
{
    if (servidor.isEmpty() || usuari.isEmpty() || password.isEmpty() || baseDades.isEmpty())
        return {};
    return QStringLiteral("DRIVER={") + kNomDriverODBC + QStringLiteral("};SERVER=") +
           valorConnexio(servidor) + QStringLiteral(";DATABASE=") + valorConnexio(baseDades) +
           QStringLiteral(";PWD=") + valorConnexio(password) + QStringLiteral(";UID=") +
           valorConnexio(usuari) + QStringLiteral(";OPTION=3;");
}

bool CrearRutesOnline(const FileCalls& calls)
{
    ErrorScope scope;
    const std::optional<QString> llegida = ajust(config::kClau, config::kClauPerDefecte, calls);
    const QString clau = llegida.value_or(QString());

    bool escrits = llegida.has_value();
    for (int i = 0; i < 4 && escrits; ++i)
        escrits = prepararValor(kValors[i], clau, calls);

    if (escrits && !completa(0) && !completa(1))
        scope.raise(kErrorRutesOnline, kTextErrorRutesOnline);

    gMysqlConexion = {};
    for (int i = 0; i < 2; ++i)
        gMysqlConexion[i] =
            CadenaConnexio(gMysqlRuta[i], gMysqlUsuario[i], gMysqlPassword[i], gMysqlBaseDatos[i]);

    for (size_t i = 4; i < kValors.size() && escrits; ++i)
        escrits = prepararValor(kValors[i], clau, calls);

    if (!scope.pending())
        return true;
    const Failure f = scope.failure();
    scope.clear();
    MsgBox(failureBoxText(Wording::Catalan, f.number, f.description), MsgButtons::OK,
           MsgIcon::Exclamation, kTitolErrorRutes);
    return false;
}

} // namespace vorlu

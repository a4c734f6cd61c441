/*
 * Makes throwaway authorities and user certificates by running openssl, certutil and pk12util as
 * child processes, and collects them in an NSS database. Both builders take the same path:
 * authority, empty database, then for each user a key with its request, a signed certificate, a
 * PKCS#12 bundle and its import. Each step reads files an earlier one wrote in a temporary folder,
 * which goes away when the builder returns, so the order is fixed and the first failure ends the
 * work with its reason in *error. The shared fixture runs the simpler builder once per process and
 * publishes the folder through the environment.
 */
#include "tests/support/CertificatsProva.h"

#include <QFile>
#include <QProcess>
#include <QStringList>

namespace vorlu::test {

namespace {

// Succeeds only when the tool ends by itself within 60 seconds with exit code 0. The channels are
// merged because these tools explain their failures on standard error, and that text has to reach
// *error.
bool run(const QString& program, const QStringList& args, QString* error)
{
    QProcess p;
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start(program, args);
    // waitForFinished is also false when the program could not be started, so a tool missing from
    // the PATH ends here, with errorString giving the reason. After a timeout the QProcess
    // destructor kills the child.
    if (!p.waitForFinished(60000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0) {
        if (error)
            *error = program + QLatin1Char(' ') + args.join(QLatin1Char(' ')) + QStringLiteral(": ") +
                     QString::fromUtf8(p.readAll()) + p.errorString();
        return false;
    }
    return true;
}

// A short write counts as a failure. The file is flushed and closed when f goes out of scope, so
// the tool the caller starts next sees all of it. Unlike in run, error must not be null here.
bool escriure(const QString& ruta, const QByteArray& text, QString* error)
{
    QFile f(ruta);
    if (f.open(QIODevice::WriteOnly) && f.write(text) == text.size())
        return true;
    *error = QStringLiteral("cannot write ") + ruta;
    return false;
}

// openssl req's options for the key written to `keyout`, the `n`th RSA key of a
// database: one of the build's RSA keys (tests/support/CMakeLists.txt), copied
// there, where the build made that many; otherwise a new one. Elliptic-curve
// keys are always new (they take no time to make).
QStringList clau(bool ec, int n, const QString& keyout)
{
    if (ec)
        return {QStringLiteral("-newkey"),  QStringLiteral("ec"),
                QStringLiteral("-pkeyopt"), QStringLiteral("ec_paramgen_curve:P-256"),
                QStringLiteral("-keyout"),  keyout};
    // Numbers start at 0: with three built keys, n = 0, 1 and 2 use rsa-0.pem to rsa-2.pem and n =
    // 3 gets a new key. QFile::copy does not overwrite, so an existing keyout also leads to a new
    // key. Either way the key ends up in keyout, where the later signing and export steps look for
    // it.
    const QString made = QStringLiteral(VORLU_TEST_RSA_KEYS "/rsa-%1.pem").arg(n);
    if (n < VORLU_TEST_RSA_KEY_COUNT && QFile::exists(made) && QFile::copy(made, keyout))
        return {QStringLiteral("-new"), QStringLiteral("-key"), keyout};
    return {QStringLiteral("-newkey"), QStringLiteral("rsa:2048"), QStringLiteral("-keyout"), keyout};
}

// The user's certificate from its request, signed by the authority of the
// working folder: by "openssl ca" when it has dates of its own (x509 -req only
// counts days from now).
bool signarCertificat(const QTemporaryDir& treball, const CertificatProva& u, const QString& csr, const QString& crt,
                      QString* error)
{
    const auto f = [&](const QString& name) { return treball.filePath(name); };
    QStringList extensions;
    // The extension file is passed with the same option to both signing commands below, so the key
    // usage does not depend on which of them runs.
    if (!u.usos.isEmpty()) {
        const QString ext = f(u.nickname + QStringLiteral(".ext"));
        if (!escriure(ext, "keyUsage=" + u.usos.toUtf8() + '\n', error))
            return false;
        extensions << QStringLiteral("-extfile") << ext;
    }
    // desde alone decides the route: fins is read only when desde is set, and then both are handed
    // to openssl.
    if (u.desde.isEmpty())
        return run(QStringLiteral("openssl"),
                   QStringList{QStringLiteral("x509"), QStringLiteral("-req"), QStringLiteral("-in"), csr,
                               QStringLiteral("-CA"), f(QStringLiteral("ca.crt")), QStringLiteral("-CAkey"),
                               f(QStringLiteral("ca.key")), QStringLiteral("-CAcreateserial"), QStringLiteral("-out"),
                               crt, QStringLiteral("-days"), QStringLiteral("30")} +
                       extensions,
                   error);
    // The policy written here lists country, organization and common name. "openssl ca" drops
    // subject fields its policy does not mention, so a subject with other fields comes out shorter
    // on this route than through x509 -req, which keeps it whole.
    const QString cnf = f(QStringLiteral("ca.cnf"));
    const QString serial = f(QStringLiteral("ca.serial"));
    // The serial file is written last, so its presence means the configuration and the index are
    // there too. Later users with dates must reuse all three: the first gets serial 1000 and the
    // next 1001, whereas starting afresh would give two certificates of one issuer the same
    // serial, which NSS refuses. unique_subject=no lets several certificates carry the same
    // subject.
    if (!QFile::exists(serial) &&
        (!escriure(cnf,
                   "[ca]\ndefault_ca=d\n[d]\ndatabase=" + QFile::encodeName(f(QStringLiteral("ca.index"))) +
                       "\nnew_certs_dir=" + QFile::encodeName(treball.path()) + "\nserial=" +
                       QFile::encodeName(serial) +
                       "\ndefault_md=sha256\npolicy=p\nunique_subject=no\n[p]\ncountryName=optional\n"
                       "organizationName=optional\ncommonName=optional\n",
                   error) ||
         !escriure(f(QStringLiteral("ca.index")), QByteArray(), error) || !escriure(serial, "1000\n", error)))
        return false;
    // Without -batch the command asks for confirmation and would wait until run gives up. -notext
    // keeps the output to the PEM certificate alone.
    return run(QStringLiteral("openssl"),
               QStringList{QStringLiteral("ca"), QStringLiteral("-batch"), QStringLiteral("-config"), cnf,
                           QStringLiteral("-cert"), f(QStringLiteral("ca.crt")), QStringLiteral("-keyfile"),
                           f(QStringLiteral("ca.key")), QStringLiteral("-in"), csr, QStringLiteral("-out"), crt,
                           QStringLiteral("-startdate"), u.desde, QStringLiteral("-enddate"), u.fins,
                           QStringLiteral("-notext"), QStringLiteral("-utf8")} +
                   extensions,
               error);
}

} // namespace

// The authority's certificate stays in the working folder: no step adds it to the database, which
// receives only what the users' bundles hold. error must not be null.
bool crearBaseCertificats(const QString& carpeta, const QList<CertificatProva>& usuaris,
                          const QString& contrasenya, QString* error)
{
    QTemporaryDir treball;
    if (!treball.isValid()) {
        *error = QStringLiteral("no temporary folder");
        return false;
    }
    const auto f = [&](const QString& name) { return treball.filePath(name); };
    // The sql: prefix makes the NSS tools use the SQLite database format.
    const QString db = QStringLiteral("sql:") + carpeta;
    const QString p12Password = QStringLiteral("pass:prova-p12");

    QFile pw(f(QStringLiteral("pw.txt")));
    if (!pw.open(QIODevice::WriteOnly) || pw.write(contrasenya.toUtf8() + '\n') < 0) {
        *error = QStringLiteral("cannot write the password file");
        return false;
    }
    // Closing flushes the buffered password to disk before certutil, and later pk12util, read the
    // file.
    pw.close();
    const QStringList password = contrasenya.isEmpty()
                                     ? QStringList{QStringLiteral("--empty-password")}
                                     : QStringList{QStringLiteral("-f"), f(QStringLiteral("pw.txt"))};

    // The authority takes key number 0. -nodes leaves the key unencrypted, so the signing commands
    // can use it without asking for a passphrase.
    if (!run(QStringLiteral("openssl"),
             QStringList{QStringLiteral("req"), QStringLiteral("-x509")} +
                 clau(false, 0, f(QStringLiteral("ca.key"))) +
                 QStringList{QStringLiteral("-nodes"), QStringLiteral("-out"), f(QStringLiteral("ca.crt")),
                             QStringLiteral("-days"), QStringLiteral("30"), QStringLiteral("-utf8"),
                             QStringLiteral("-subj"), QStringLiteral("/CN=") + kEmissorProva},
             error))
        return false;
    if (!run(QStringLiteral("certutil"), QStringList{QStringLiteral("-N"), QStringLiteral("-d"), db} + password, error))
        return false;

    // Number 0 is the authority's. An elliptic-curve user uses up a number as well: users with
    // RSA, EC and RSA keys get 1, 2 and 3, and built key 2 stays unused.
    int clauN = 1;
    for (const CertificatProva& u : usuaris) {
        // Nicknames double as file names in the working folder, so they must be distinct, valid as
        // file names and different from "ca", whose files belong to the authority.
        const QString key = f(u.nickname + QStringLiteral(".key"));
        const QString csr = f(u.nickname + QStringLiteral(".csr"));
        const QString crt = f(u.nickname + QStringLiteral(".crt"));
        const QString p12 = f(u.nickname + QStringLiteral(".p12"));
        // The || chain runs a step only when those before it succeeded. The -name given to the
        // bundle is the nickname under which the certificate appears in the database after the
        // import.
        if (!run(QStringLiteral("openssl"),
                 QStringList{QStringLiteral("req")} + clau(u.clauEc, clauN++, key) +
                     QStringList{QStringLiteral("-nodes"), QStringLiteral("-out"), csr,
                                 QStringLiteral("-utf8"), QStringLiteral("-subj"), u.subject},
                 error) ||
            !signarCertificat(treball, u, csr, crt, error) ||
            !run(QStringLiteral("openssl"),
                 {QStringLiteral("pkcs12"), QStringLiteral("-export"), QStringLiteral("-in"), crt,
                  QStringLiteral("-inkey"), key, QStringLiteral("-name"), u.nickname,
                  QStringLiteral("-passout"), p12Password, QStringLiteral("-out"), p12},
                 error))
            return false;
        // openssl wants the password with its "pass:" prefix and pk12util wants it bare; mid(5)
        // cuts off those five characters. This is the bundle's password, while -k below gives the
        // database's own.
        QStringList import{QStringLiteral("-i"), p12, QStringLiteral("-d"), db, QStringLiteral("-W"),
                           p12Password.mid(5)};
        if (!contrasenya.isEmpty())
            import << QStringLiteral("-k") << f(QStringLiteral("pw.txt"));
        if (!run(QStringLiteral("pk12util"), import, error))
            return false;
    }
    return true;
}

// Works like crearBaseCertificats with one more level: the root signs the intermediate and the
// intermediate signs the users. cadena and error must not be null, and after a failure *cadena may
// be partly filled.
bool crearBaseAmbCadena(const QString& carpeta, const QList<CertificatProva>& usuaris, CadenaProva* cadena,
                        QString* error)
{
    QTemporaryDir treball;
    if (!treball.isValid()) {
        *error = QStringLiteral("no temporary folder");
        return false;
    }
    const auto f = [&](const QString& name) { return treball.filePath(name); };
    const QString db = QStringLiteral("sql:") + carpeta;
    const QString autoritat = f(QStringLiteral("autoritat.ext"));
    const QString signant = f(QStringLiteral("signant.ext"));
    // x509 -req does not take extensions over from the request by default, so they come from these
    // files. Without CA:TRUE the intermediate would not be accepted as an issuer when the chain is
    // verified.
    if (!escriure(autoritat, "basicConstraints=critical,CA:TRUE\nkeyUsage=critical,keyCertSign,cRLSign\n", error) ||
        !escriure(signant, "basicConstraints=CA:FALSE\nkeyUsage=critical,digitalSignature,nonRepudiation\n", error))
        return false;
    // The root's key is the first, the intermediate's the second, then the users'.
    int clauN = 1;
    // clauN is captured by reference, so each call moves on to the next key. Leaves nom.key and
    // nom.csr in the working folder, which emetre needs for the same name.
    const auto peticio = [&](const QString& nom, const QString& subject, bool ec) {
        return run(QStringLiteral("openssl"),
                   QStringList{QStringLiteral("req")} + clau(ec, clauN++, f(nom + QStringLiteral(".key"))) +
                       QStringList{QStringLiteral("-nodes"), QStringLiteral("-out"),
                                   f(nom + QStringLiteral(".csr")), QStringLiteral("-utf8"),
                                   QStringLiteral("-subj"), subject},
                   error);
    };
    // The issuer's .crt and .key must already exist, hence root, intermediate, users in that
    // order. -CAcreateserial keeps a serial file for the issuer, so its certificates get different
    // serials.
    const auto emetre = [&](const QString& nom, const QString& emissor, const QString& ext) {
        return run(QStringLiteral("openssl"),
                   {QStringLiteral("x509"), QStringLiteral("-req"), QStringLiteral("-in"), f(nom + QStringLiteral(".csr")),
                    QStringLiteral("-CA"), f(emissor + QStringLiteral(".crt")), QStringLiteral("-CAkey"),
                    f(emissor + QStringLiteral(".key")), QStringLiteral("-CAcreateserial"), QStringLiteral("-out"),
                    f(nom + QStringLiteral(".crt")), QStringLiteral("-days"), QStringLiteral("30"),
                    QStringLiteral("-extfile"), ext},
                   error);
    };
    // Written to carpeta and not to the working folder, because the file has to outlast this
    // function. *desti is set before the tool runs, so it names a path even when the conversion
    // fails.
    const auto der = [&](const QString& nom, QString* desti) {
        *desti = carpeta + QLatin1Char('/') + nom + QStringLiteral(".der");
        return run(QStringLiteral("openssl"),
                   {QStringLiteral("x509"), QStringLiteral("-in"), f(nom + QStringLiteral(".crt")),
                    QStringLiteral("-outform"), QStringLiteral("DER"), QStringLiteral("-out"), *desti},
                   error);
    };
    // The three comma-separated fields of confianca are the trust for TLS, e-mail and object
    // signing. "CT,C,C" makes the root a trusted authority in all three, while ",," gives the
    // intermediate no trust of its own: it is accepted only through the root.
    const auto afegir = [&](const QString& nom, const QString& confianca) {
        return run(QStringLiteral("certutil"),
                   {QStringLiteral("-A"), QStringLiteral("-d"), db, QStringLiteral("-n"), nom, QStringLiteral("-t"),
                    confianca, QStringLiteral("-i"), f(nom + QStringLiteral(".crt"))},
                   error);
    };
    // The authorities' names in the database stand apart from the users'.
    if (!run(QStringLiteral("openssl"),
             QStringList{QStringLiteral("req"), QStringLiteral("-x509")} +
                 clau(false, 0, f(QStringLiteral("ca-arrel.key"))) +
                 QStringList{QStringLiteral("-nodes"), QStringLiteral("-out"),
                             f(QStringLiteral("ca-arrel.crt")), QStringLiteral("-days"), QStringLiteral("30"),
                             QStringLiteral("-subj"), QStringLiteral("/CN=Vorlu Proves Arrel"),
                             QStringLiteral("-addext"), QStringLiteral("basicConstraints=critical,CA:TRUE"),
                             QStringLiteral("-addext"),
                             QStringLiteral("keyUsage=critical,keyCertSign,cRLSign")},
             error) ||
        !peticio(QStringLiteral("ca-intermedia"),
                 QStringLiteral("/O=Vorlu Proves/CN=Vorlu Proves Intermèdia"), false) ||
        !emetre(QStringLiteral("ca-intermedia"), QStringLiteral("ca-arrel"), autoritat) ||
        !run(QStringLiteral("certutil"),
             {QStringLiteral("-N"), QStringLiteral("-d"), db, QStringLiteral("--empty-password")}, error) ||
        !afegir(QStringLiteral("ca-arrel"), QStringLiteral("CT,C,C")) ||
        !afegir(QStringLiteral("ca-intermedia"), QStringLiteral(",,")) ||
        !der(QStringLiteral("ca-intermedia"), &cadena->intermedia) ||
        !der(QStringLiteral("ca-arrel"), &cadena->arrel))
        return false;
    for (const CertificatProva& u : usuaris) {
        // The bundle holds just the user's certificate and key; the authorities were added above
        // on their own. The import needs no -k because this database was made without a password.
        const QString p12 = f(u.nickname + QStringLiteral(".p12"));
        QString desti;
        if (!peticio(u.nickname, u.subject, u.clauEc) ||
            !emetre(u.nickname, QStringLiteral("ca-intermedia"), signant) ||
            !run(QStringLiteral("openssl"),
                 {QStringLiteral("pkcs12"), QStringLiteral("-export"), QStringLiteral("-in"),
                  f(u.nickname + QStringLiteral(".crt")), QStringLiteral("-inkey"), f(u.nickname + QStringLiteral(".key")),
                  QStringLiteral("-name"), u.nickname, QStringLiteral("-passout"), QStringLiteral("pass:prova-p12"),
                  QStringLiteral("-out"), p12},
                 error) ||
            !run(QStringLiteral("pk12util"),
                 {QStringLiteral("-i"), p12, QStringLiteral("-d"), db, QStringLiteral("-W"), QStringLiteral("prova-p12")},
                 error) ||
            !der(u.nickname, &desti))
            return false;
        // Reached only once every step for this user has succeeded, so signants never names a
        // certificate that failed to build.
        cadena->signants.insert(u.nickname, desti);
    }
    return true;
}

// The static is built on the first call and kept until the process exits, when its temporary
// folder is removed. A failed build is kept as well and not tried again, so callers check ok()
// before using the folder.
const CertificatsProva& CertificatsProva::base()
{
    static const CertificatsProva fixture;
    return fixture;
}

CertificatsProva::CertificatsProva()
{
    if (!m_dir.isValid()) {
        m_error = QStringLiteral("no temporary folder");
        return;
    }
    m_ok = crearBaseCertificats(m_dir.path(),
                                {{QStringLiteral("anna"), QStringLiteral("/C=ES/O=Instal·lacions Prova SL/CN=Anna Puig Soler")},
                                 {QStringLiteral("josep"), QStringLiteral("/C=ES/CN=Josep Martí Roca")}},
                                QString(), &m_error);
    // Set only after success, so a failed build leaves the environment as it was. The value is the
    // plain folder path, without the sql: prefix, and code that reads the variable sees it only
    // after base() has been called.
    if (m_ok)
        qputenv("VORLU_NSSDB", QFile::encodeName(m_dir.path()));
}

} // namespace vorlu::test

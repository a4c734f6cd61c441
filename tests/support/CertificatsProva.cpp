#include "tests/support/CertificatsProva.h"

#include <QFile>
#include <QProcess>

namespace vorlu::test {

namespace {

bool run(const QString& program, const QStringList& args, QString* error)
{
    QProcess p;
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start(program, args);
    if (!p.waitForFinished(60000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0) {
        if (error)
            *error = program + QLatin1Char(' ') + args.join(QLatin1Char(' ')) + QStringLiteral(": ") +
                     QString::fromUtf8(p.readAll()) + p.errorString();
        return false;
    }
    return true;
}

bool escriure(const QString& ruta, const QByteArray& text, QString* error)
{
    QFile f(ruta);
    if (f.open(QIODevice::WriteOnly) && f.write(text) == text.size())
        return true;
    *error = QStringLiteral("cannot write ") + ruta;
    return false;
}

// The user's certificate from its request, signed by the authority of the
// working folder: by "openssl ca" when it has dates of its own (x509 -req only
// counts days from now).
bool signarCertificat(const QTemporaryDir& treball, const CertificatProva& u, const QString& csr, const QString& crt,
                      QString* error)
{
    const auto f = [&](const QString& name) { return treball.filePath(name); };
    QStringList extensions;
    if (!u.usos.isEmpty()) {
        const QString ext = f(u.nickname + QStringLiteral(".ext"));
        if (!escriure(ext, "keyUsage=" + u.usos.toUtf8() + '\n', error))
            return false;
        extensions << QStringLiteral("-extfile") << ext;
    }
    if (u.desde.isEmpty())
        return run(QStringLiteral("openssl"),
                   QStringList{QStringLiteral("x509"), QStringLiteral("-req"), QStringLiteral("-in"), csr,
                               QStringLiteral("-CA"), f(QStringLiteral("ca.crt")), QStringLiteral("-CAkey"),
                               f(QStringLiteral("ca.key")), QStringLiteral("-CAcreateserial"), QStringLiteral("-out"),
                               crt, QStringLiteral("-days"), QStringLiteral("30")} +
                       extensions,
                   error);
    const QString cnf = f(QStringLiteral("ca.cnf"));
    const QString serial = f(QStringLiteral("ca.serial"));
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

bool crearBaseCertificats(const QString& carpeta, const QList<CertificatProva>& usuaris,
                          const QString& contrasenya, QString* error)
{
    QTemporaryDir treball;
    if (!treball.isValid()) {
        *error = QStringLiteral("no temporary folder");
        return false;
    }
    const auto f = [&](const QString& name) { return treball.filePath(name); };
    const QString db = QStringLiteral("sql:") + carpeta;
    const QString p12Password = QStringLiteral("pass:prova-p12");

    QFile pw(f(QStringLiteral("pw.txt")));
    if (!pw.open(QIODevice::WriteOnly) || pw.write(contrasenya.toUtf8() + '\n') < 0) {
        *error = QStringLiteral("cannot write the password file");
        return false;
    }
    pw.close();
    const QStringList password = contrasenya.isEmpty()
                                     ? QStringList{QStringLiteral("--empty-password")}
                                     : QStringList{QStringLiteral("-f"), f(QStringLiteral("pw.txt"))};

    if (!run(QStringLiteral("openssl"),
             {QStringLiteral("req"), QStringLiteral("-x509"), QStringLiteral("-newkey"), QStringLiteral("rsa:2048"),
              QStringLiteral("-nodes"), QStringLiteral("-keyout"), f(QStringLiteral("ca.key")), QStringLiteral("-out"),
              f(QStringLiteral("ca.crt")), QStringLiteral("-days"), QStringLiteral("30"), QStringLiteral("-utf8"),
              QStringLiteral("-subj"), QStringLiteral("/CN=") + kEmissorProva},
             error))
        return false;
    if (!run(QStringLiteral("certutil"), QStringList{QStringLiteral("-N"), QStringLiteral("-d"), db} + password, error))
        return false;

    for (const CertificatProva& u : usuaris) {
        const QString key = f(u.nickname + QStringLiteral(".key"));
        const QString csr = f(u.nickname + QStringLiteral(".csr"));
        const QString crt = f(u.nickname + QStringLiteral(".crt"));
        const QString p12 = f(u.nickname + QStringLiteral(".p12"));
        if (!run(QStringLiteral("openssl"),
                 {QStringLiteral("req"), QStringLiteral("-newkey"), QStringLiteral("rsa:2048"), QStringLiteral("-nodes"),
                  QStringLiteral("-keyout"), key, QStringLiteral("-out"), csr, QStringLiteral("-utf8"),
                  QStringLiteral("-subj"), u.subject},
                 error) ||
            !signarCertificat(treball, u, csr, crt, error) ||
            !run(QStringLiteral("openssl"),
                 {QStringLiteral("pkcs12"), QStringLiteral("-export"), QStringLiteral("-in"), crt,
                  QStringLiteral("-inkey"), key, QStringLiteral("-name"), u.nickname, QStringLiteral("-passout"),
                  p12Password, QStringLiteral("-out"), p12},
                 error))
            return false;
        QStringList import{QStringLiteral("-i"), p12, QStringLiteral("-d"), db, QStringLiteral("-W"),
                           p12Password.mid(5)};
        if (!contrasenya.isEmpty())
            import << QStringLiteral("-k") << f(QStringLiteral("pw.txt"));
        if (!run(QStringLiteral("pk12util"), import, error))
            return false;
    }
    return true;
}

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
    if (m_ok)
        qputenv("VORLU_NSSDB", QFile::encodeName(m_dir.path()));
}

} // namespace vorlu::test

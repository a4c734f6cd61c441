#include "certificates/common/CertificatObert.h"

#include <algorithm>
#include <utility>
#include <QCryptographicHash>
#include <QDataStream>
#include <QIODevice>
#include <QVariant>

#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"
#include "platform/db/Transaction.h"
#include "platform/dialogs/DialogService.h"
#include "platform/error/ErrorScope.h"

namespace vorlu {

namespace {

const QString kNumeroPres =
    QStringLiteral("Mentre aquest certificat era obert, una altra còpia del programa n'ha guardat un altre "
                   "amb el Núm.: %1.\nAquest s'ha guardat amb el Núm.: %2.");
const QString kNumeroDonat = QStringLiteral("El certificat s'ha guardat amb el Núm.: %1.");
const QString kCanviat =
    QStringLiteral("Mentre aquest certificat era obert, una altra còpia del programa hi ha guardat canvis "
                   "(Certificat Núm.: %1).\nVol substituir-los per les dades d'aquesta finestra?");
const QString kEliminat =
    QStringLiteral("Mentre aquest certificat era obert, una altra còpia del programa l'ha eliminat "
                   "(Certificat Núm.: %1).\nVol guardar-lo de nou amb les dades d'aquesta finestra?");
const QString kSiNo = QStringLiteral("\nSi respon No, no es guarda res i el certificat continua obert.");

QString consultaFiles(const FilesTaula& t, const QString& columnes)
{
    return QStringLiteral("SELECT %1 FROM %2 WHERE %3").arg(columnes, t.taula, t.on);
}

// While a save holds the write lock, the boxes that only tell (an OK button,
// the stores' failure boxes among them) wait until it is let go, so that no box
// keeps another copy waiting for the database; anything that asks goes through.
class AvisosRetinguts final : public DialogService
{
public:
    AvisosRetinguts() : m_abans(installedDialogService()), m_servei(dialogs()) { setDialogService(this); }
    ~AvisosRetinguts() override { mostrar(); }
    AvisosRetinguts(const AvisosRetinguts&) = delete;
    AvisosRetinguts& operator=(const AvisosRetinguts&) = delete;

    // Gives the service back and shows what was held, in order.
    void mostrar()
    {
        if (installedDialogService() == this)
            setDialogService(m_abans);
        const QList<MessageRequest> avisos = std::exchange(m_avisos, {});
        for (const MessageRequest& r : avisos)
            m_servei.message(r);
    }

    MsgResult message(const MessageRequest& request) override
    {
        if (request.buttons != MsgButtons::OK)
            return m_servei.message(request);
        m_avisos.append(request);
        return MsgResult::OK;
    }
    QString inputBox(const QString& prompt, const QString& title, const QString& defaultText) override
    {
        return m_servei.inputBox(prompt, title, defaultText);
    }
    QString passwordBox(const QString& prompt, const QString& title) override
    {
        return m_servei.passwordBox(prompt, title);
    }
    QString openFile(const FileRequest& request) override { return m_servei.openFile(request); }
    QString browseFolder(const QString& title, const QString& root) override
    {
        return m_servei.browseFolder(title, root);
    }
    int runModal(QWidget* window) override { return m_servei.runModal(window); }

private:
    DialogService* m_abans;
    DialogService& m_servei;
    QList<MessageRequest> m_avisos;
};

// Whether a row of the main table holds the number (a number below 1 counts as
// held); nothing when the table cannot be read (reported).
std::optional<bool> numeroPres(db::Connection& cn, const FilesCertificat& files, qint16 IdProyecto)
{
    if (IdProyecto < 1)
        return true;
    db::Recordset rs;
    if (!rs.open(cn, consultaFiles(files.taules.at(0), QStringLiteral("COUNT(*) AS n")), {IdProyecto}))
        return std::nullopt;
    return rs.asLong("n") > 0;
}

// Asks whether to write over what another copy saved or deleted.
bool substituir(db::Connection& cn, const FilesCertificat& files, qint16 IdProyecto)
{
    std::optional<bool> pres;
    {
        ErrorScope scope;
        pres = numeroPres(cn, files, IdProyecto);
    }
    const QString text = (pres.value_or(true) ? kCanviat : kEliminat).arg(IdProyecto) + kSiNo;
    return MsgBox(text, MsgButtons::YesNo, MsgIcon::Exclamation, QString(), 2, MsgKind::Discards) == MsgResult::Yes;
}

} // namespace

std::optional<QByteArray> estatFiles(db::Connection& cn, const FilesCertificat& files, qint16 IdProyecto)
{
    QCryptographicHash hash(QCryptographicHash::Sha256);
    for (const FilesTaula& t : files.taules) {
        db::Recordset rs;
        if (!rs.open(cn, consultaFiles(t, QStringLiteral("*")), {IdProyecto}))
            return std::nullopt;
        QList<QByteArray> rows;
        for (; !rs.IsEOF(); rs.MoveNext()) {
            QByteArray row;
            QDataStream out(&row, QIODevice::WriteOnly);
            for (int i = 0; i < rs.fieldCount(); ++i)
                out << rs.fieldName(i) << rs.valueAt(i);
            rows.append(row);
        }
        // Another copy may have deleted and added rows again in another order.
        std::sort(rows.begin(), rows.end());
        hash.addData(QByteArray(t.taula.toUtf8() + ':' + QByteArray::number(rows.size())));
        for (const QByteArray& row : rows)
            hash.addData(QByteArray(QByteArray::number(row.size()) + ':' + row));
    }
    return hash.result();
}

QString carregarObert(db::Connection& cn, const FilesCertificat& files, qint16 IdProyecto,
                      CertificatObert& obert, const std::function<QString()>& carregar)
{
    // One read transaction: no other copy's commit falls between the load and
    // the state read after it.
    std::optional<db::Transaction> lectura;
    {
        ErrorScope scope;
        lectura.emplace(cn);
    }
    const QString data = carregar();
    ErrorScope scope;
    obert.nou = false;
    obert.estat = estatFiles(cn, files, IdProyecto).value_or(QByteArray());
    lectura->rollback();
    scope.clear();
    return data;
}

bool desarObert(db::Connection& cn, const FilesCertificat& files, qint16& IdProyecto, CertificatObert& obert,
                const std::function<bool(qint16 IdProyecto)>& escriure, Wording wording, const QString& title)
{
    enum class Resultat
    {
        Desat,
        Fallit,
        Canviat, // another copy changed or deleted the rows
    };
    for (;;) {
        ErrorScope scope;
        AvisosRetinguts avisos;
        qint16 numero = IdProyecto;
        QByteArray estat;
        const Resultat r = [&] {
            db::Transaction t(cn, db::Transaction::Lock::Write);
            if (!t.active())
                return Resultat::Fallit;
            if (obert.nou) {
                const std::optional<bool> pres = numeroPres(cn, files, numero);
                if (!pres)
                    return Resultat::Fallit;
                if (*pres && (numero = files.seguentNumero(cn)) < 1)
                    return Resultat::Fallit;
            } else {
                const std::optional<QByteArray> ara = estatFiles(cn, files, numero);
                if (!ara)
                    return Resultat::Fallit;
                if (*ara != obert.estat) {
                    estat = *ara;
                    return Resultat::Canviat;
                }
            }
            if (!escriure(numero))
                return Resultat::Fallit;
            const std::optional<QByteArray> desat = estatFiles(cn, files, numero);
            if (!desat || !t.commit())
                return Resultat::Fallit;
            estat = *desat;
            return Resultat::Desat;
        }();
        // The lock is let go: what the save had to tell, then the rest.
        avisos.mostrar();
        switch (r) {
        case Resultat::Fallit:
            MostrarError(wording, title);
            return false;
        case Resultat::Canviat:
            if (!substituir(cn, files, numero))
                return false;
            obert.estat = estat;
            continue;
        case Resultat::Desat:
            break;
        }
        obert = {false, estat};
        if (numero != IdProyecto)
            MsgBox(IdProyecto < 1 ? kNumeroDonat.arg(numero) : kNumeroPres.arg(IdProyecto).arg(numero),
                   MsgButtons::OK, MsgIcon::Information);
        IdProyecto = numero;
        return true;
    }
}

} // namespace vorlu

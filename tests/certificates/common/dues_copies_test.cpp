// Two copies of the program on one database, each with a certificate's hub open:
// the test's program through its hub window, the other copy through a
// connection of its own. For every certificate: a new certificate takes its
// number as it is saved, and a save never replaces without a word what the
// other copy saved after the hub loaded the certificate.
#include "certificates/ite7/gui/frmSiete.h"
#include "certificates/ite7/HubSiete.h"
#include "certificates/ite7/Registros.h"
#include "certificates/maintenance/gui/frmManteniment.h"
#include "certificates/maintenance/HubMante.h"
#include "certificates/maintenance/Registros.h"
#include "certificates/petroleum/gui/frmPetrolis.h"
#include "certificates/petroleum/HubPetroleos.h"
#include "certificates/petroleum/Registros.h"
#include "certificates/refrigeration/CertificatFrigo.h"
#include "certificates/refrigeration/gui/frmFrigorifica.h"
#include "certificates/refrigeration/Registros.h"
#include "core/CertificateTypes.h"
#include "core/mVariables.h"
#include "ite/store/Registros.h"
#include "ite/wizard/CalculsITE.h"
#include "ite/wizard/gui/frmRiteES.h"
#include "ite/wizard/ProyectoITE.h"
#include "masterdata/Registros.h"
#include "tests/support/CertificateFixture.h"
#include "tests/support/FailingStorage.h"
#include "tests/support/HubWindowFixture.h"
#include "tests/support/OtherCopy.h"
#include "tests/support/OtherProgramLock.h"
#include "tests/support/StatementHook.h"

#include <pwd.h>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>

#include <cstdint>
#include <functional>
#include <memory>
#include <sqlite3.h>
#include <unistd.h>

namespace vorlu::test {
namespace {

const QString kGuardar = QStringLiteral("Vol guardar el Projecte Actual?");

// One certificate as the test drives it.
struct Certificat
{
    const char* nom;
    qint16 tipus;    // gTipoCertificado
    QString taula;   // its main table
    QString titular; // the main table's column of gTitular.Cliente
    std::function<HubWindow*()> obrir;
    // Its records reset, then stored under the number by its store.
    std::function<void(qint16 n)> grabar;
    std::function<QList<qint16*>()> pagines;
    // The other copy's change of certificate 2 in a table beside the main one
    // (empty: it has none).
    QString canviAlCostat;
};

void grabarCertificatHub(const CertificatHub& c, const QString& titular, qint16 n)
{
    IniciarCertificat(c);
    gTitular.Cliente = titular;
    ASSERT_TRUE(c.grabar(gConexion, n));
}

void grabarITE(qint16 tipus, qint16 n)
{
    IniciarProyectoITE(calculsITE());
    gTitular.Cliente = QStringLiteral("PRIMER");
    ASSERT_TRUE(GrabarProyectoITE(gConexion, n, tipus, calculsITE()));
}

QList<qint16*> paginesITE()
{
    return {&gITE.Pagina1, &gITE.Pagina2, &gITE.Pagina3, &gITE.Pagina4, &gITE.Pagina5, &gITE.Pagina6};
}

const QList<Certificat>& certificats()
{
    static const QList<Certificat> c{
        {"Manteniment", tipus::Manteniment, QStringLiteral("Mante"), QStringLiteral("Cliente"),
         [] { return new frmManteniment; },
         [](qint16 n) { grabarCertificatHub(certificatMante(), QStringLiteral("PRIMER"), n); },
         [] {
             return QList<qint16*>{&gMante.Pagina1, &gMante.Pagina2, &gMante.Pagina3,
                                   &gMante.Pagina4, &gMante.Pagina5, &gMante.Pagina6};
         },
         QStringLiteral("DELETE FROM Mante3 WHERE IdProyecto = 2")},
        {"Petrolis", tipus::Petrolis, QStringLiteral("Petroleos"), QStringLiteral("Cliente"),
         [] { return new frmPetrolis; },
         [](qint16 n) { grabarCertificatHub(certificatPetroleos(), QStringLiteral("PRIMER"), n); },
         [] {
             return QList<qint16*>{&gPetroleos.Pagina1, &gPetroleos.Pagina2, &gPetroleos.Pagina3,
                                   &gPetroleos.Pagina4, &gPetroleos.Pagina5, &gPetroleos.Pagina6};
         },
         QString()},
        {"Siete", tipus::Siete, QStringLiteral("Siete"), QStringLiteral("Cliente"), [] { return new frmSiete; },
         [](qint16 n) { grabarCertificatHub(certificatSiete(), QStringLiteral("PRIMER"), n); },
         [] { return QList<qint16*>{&gSiete.Pagina1, &gSiete.Pagina2, &gSiete.Pagina3, &gSiete.Pagina4}; },
         QString()},
        {"Frigo", tipus::Frigo, QStringLiteral("Frigo"), QStringLiteral("NombreCliente"),
         [] { return new frmFrigorifica; },
         [](qint16 n) {
             IniciarProyectoFrigo(gConexion);
             gTitular.Cliente = QStringLiteral("PRIMER");
             ASSERT_TRUE(GrabarProyectoFrigo(gConexion, n));
         },
         [] {
             return QList<qint16*>{&gFrigo.Pagina1, &gFrigo.Pagina2, &gFrigo.Pagina3, &gFrigo.Pagina4,
                                   &gFrigo.Pagina5};
         },
         QStringLiteral("INSERT INTO FrigoProves (Id, IdProyectoF, Nom_SF, Camp1) VALUES (900, 2, 'SF2', 'R-32')")},
        {"ITE", tipus::ITE, QStringLiteral("RiteES"), QStringLiteral("Cliente"), [] { return new frmRiteES; },
         [](qint16 n) { grabarITE(tipus::ITE, n); }, &paginesITE,
         // A heating calculation saved with the certificate without solar energy.
         QStringLiteral("INSERT INTO Calefaccion (IdProyecto, TipoP) VALUES (2, -2)")},
        // The earlier format, which the project list opens in the same hub.
        {"ITEAntic", tipus::ITEAntic, QStringLiteral("Rite"), QStringLiteral("Cliente"),
         [] { return new frmRiteES; }, [](qint16 n) { grabarITE(tipus::ITEAntic, n); }, &paginesITE,
         QStringLiteral("DELETE FROM Rite2 WHERE IdProyecto = 2")},
    };
    return c;
}

class DuesCopies : public HubWindowTest<CertificateTest>, public ::testing::WithParamInterface<int>
{
protected:
    void SetUp() override
    {
        HubWindowTest<CertificateTest>::SetUp();
        gTipoCertificado = c().tipus;
        altra = std::make_unique<OtherCopy>(folder.file(QStringLiteral("vorlu.mdb")));
    }
    void TearDown() override
    {
        altra.reset();
        HubWindowTest<CertificateTest>::TearDown();
    }

    const Certificat& c() const { return certificats().at(GetParam()); }

    // The hub as the panel (create) or the project list (modify gIdProyecto) opens it.
    QPointer<HubWindow> obrir(qint16 accio)
    {
        return hubs.openHub<HubWindow>(accio, [this] { return c().obrir(); });
    }

    // The user's certificate: every page complete, the titular typed.
    void omplir()
    {
        for (qint16* flag : c().pagines())
            *flag = -1;
        gTitular.Cliente = QStringLiteral("NOSTRA");
    }

    // Acceptar with the save question answered Yes and then the answers given.
    void acceptar(HubWindow* hub, std::initializer_list<MsgResult> answers = {})
    {
        dialogs.clear();
        dialogs.answer(MsgResult::Yes);
        for (MsgResult a : answers)
            dialogs.answer(a);
        hub->cmdAceptar_Click();
    }

    QVariant titular(qint16 n)
    {
        return stored(c().taula, c().titular, QStringLiteral("IdProyecto = %1").arg(n));
    }
    int files() { return count(c().taula, QStringLiteral("1 = 1")); }

    // The messages after the save question.
    QList<MessageRequest> missatges()
    {
        QList<MessageRequest> m = dialogs.messages();
        EXPECT_FALSE(m.isEmpty());
        if (!m.isEmpty()) {
            EXPECT_EQ(m.first().text, kGuardar);
            m.removeFirst();
        }
        return m;
    }

    // The hub open with the user's certificate as it was.
    void obertAmbLesDades(const QPointer<HubWindow>& hub, const QString& numero)
    {
        EXPECT_TRUE(isOpen(hub));
        if (!hub)
            return;
        EXPECT_EQ(hub->lbNum->text(), numero);
        EXPECT_EQ(hub->txtData->text(), QStringLiteral("05/03/2024"));
        EXPECT_EQ(gTitular.Cliente, QStringLiteral("NOSTRA"));
        for (qint16* flag : c().pagines())
            EXPECT_EQ(*flag, -1);
        EXPECT_FALSE(mainWindow.isEnabled());
    }

    std::unique_ptr<OtherCopy> altra;
};

// Both copies open a new certificate showing Nº 2; the other saves first. This
// one is saved under Nº 3 and says so; the other's stays.
TEST_P(DuesCopies, UnNouPresMentrestantEsDesaAmbElSeguent)
{
    c().grabar(1);
    QPointer<HubWindow> hub = obrir(accio::Crear);
    ASSERT_EQ(hub->lbNum->text(), QStringLiteral("2"));
    omplir();
    altra->write({QStringLiteral("INSERT INTO %1 (IdProyecto, %2) VALUES (2, 'ALTRA')").arg(c().taula, c().titular)});

    acceptar(hub);
    EXPECT_FALSE(isOpen(hub));
    EXPECT_EQ(files(), 3);
    EXPECT_EQ(titular(2), QVariant(QStringLiteral("ALTRA")));
    EXPECT_EQ(titular(3), QVariant(QStringLiteral("NOSTRA")));
    const QList<MessageRequest> m = missatges();
    ASSERT_EQ(m.size(), 1);
    EXPECT_EQ(m.at(0).icon, MsgIcon::Information);
    EXPECT_TRUE(m.at(0).text.contains(QStringLiteral("Núm.: 2")));
    EXPECT_TRUE(m.at(0).text.contains(QStringLiteral("Núm.: 3")));
}

// Both press Acceptar at once: the other copy's save meets this one's as it
// starts on the main table. The number is taken under the write lock, so the
// other waits and takes the next; neither certificate is lost.
TEST_P(DuesCopies, DosNousAlhoraNoEsPerdCap)
{
    QPointer<HubWindow> hub = obrir(accio::Crear);
    ASSERT_EQ(hub->lbNum->text(), QStringLiteral("1"));
    omplir();
    bool esperava = false;
    StatementHook alhora(gConexion, c().taula, [&] {
        esperava = !altra->write({QStringLiteral("INSERT INTO %1 (IdProyecto, %2) SELECT COALESCE(MAX(IdProyecto), 0) "
                                                 "+ 1, 'ALTRA' FROM %1")
                                      .arg(c().taula, c().titular)});
    });
    acceptar(hub);
    EXPECT_TRUE(alhora.ran());
    EXPECT_TRUE(esperava);
    altra->afterLock();
    EXPECT_FALSE(isOpen(hub));
    EXPECT_EQ(files(), 2);
    EXPECT_EQ(titular(1), QVariant(QStringLiteral("NOSTRA")));
    EXPECT_EQ(titular(2), QVariant(QStringLiteral("ALTRA")));
    EXPECT_TRUE(missatges().isEmpty());
}

// The other copy saves the certificate this hub has open. Acceptar asks; No
// writes nothing and leaves the hub open with everything typed; Yes replaces.
TEST_P(DuesCopies, UnCanviDeLAltraCopiaEsPregunta)
{
    c().grabar(2);
    gIdProyecto = 2;
    QPointer<HubWindow> hub = obrir(accio::Modificar);
    omplir();
    hub->txtData->setText(QStringLiteral("05/03/2024"));
    ASSERT_TRUE(altra->write(
        {QStringLiteral("UPDATE %1 SET %2 = 'ALTRA' WHERE IdProyecto = 2").arg(c().taula, c().titular)}));

    acceptar(hub, {MsgResult::No});
    QList<MessageRequest> m = missatges();
    ASSERT_EQ(m.size(), 1);
    EXPECT_EQ(m.at(0).buttons, MsgButtons::YesNo);
    EXPECT_EQ(m.at(0).defaultButton, 2);
    // Its Sí replaces what the other copy saved: no plain letter typed ahead answers it.
    EXPECT_EQ(m.at(0).kind, MsgKind::Discards);
    EXPECT_TRUE(m.at(0).text.contains(QStringLiteral("Núm.: 2")));
    EXPECT_EQ(titular(2), QVariant(QStringLiteral("ALTRA")));
    obertAmbLesDades(hub, QStringLiteral("2"));

    acceptar(hub, {MsgResult::Yes});
    EXPECT_EQ(missatges().size(), 1);
    EXPECT_FALSE(isOpen(hub));
    EXPECT_EQ(files(), 1);
    EXPECT_EQ(titular(2), QVariant(QStringLiteral("NOSTRA")));
    EXPECT_EQ(stored(c().taula, QStringLiteral("Fecha"), QStringLiteral("IdProyecto = 2")),
              QVariant(QStringLiteral("05/03/2024")));
}

// The question holds no lock: the other copy saves again while it is asked.
// Yes to a change that is no longer the one asked about asks again.
TEST_P(DuesCopies, LaPreguntaNoRetéLaBaseDeDades)
{
    c().grabar(2);
    gIdProyecto = 2;
    QPointer<HubWindow> hub = obrir(accio::Modificar);
    omplir();
    hub->txtData->setText(QStringLiteral("05/03/2024"));
    const QString canvi = QStringLiteral("UPDATE %1 SET %2 = ? WHERE IdProyecto = 2").arg(c().taula, c().titular);
    ASSERT_TRUE(altra->write({canvi}, {{QStringLiteral("ALTRA")}}));

    bool escrit = false;
    dialogs.onMessage([&](const MessageRequest& r) {
        if (r.buttons == MsgButtons::YesNo && r.text != kGuardar && !escrit)
            escrit = altra->write({canvi}, {{QStringLiteral("ALTRA DE NOU")}});
    });
    acceptar(hub, {MsgResult::Yes, MsgResult::No});
    EXPECT_TRUE(escrit);
    EXPECT_EQ(missatges().size(), 2);
    EXPECT_EQ(titular(2), QVariant(QStringLiteral("ALTRA DE NOU")));
    obertAmbLesDades(hub, QStringLiteral("2"));
}

// What the other copy saved in a table beside the main one counts the same.
TEST_P(DuesCopies, UnCanviAUnaAltraTaulaTambeEsPregunta)
{
    if (c().canviAlCostat.isEmpty())
        GTEST_SKIP() << "one table";
    c().grabar(2);
    gIdProyecto = 2;
    QPointer<HubWindow> hub = obrir(accio::Modificar);
    omplir();
    hub->txtData->setText(QStringLiteral("05/03/2024"));
    ASSERT_TRUE(altra->write({c().canviAlCostat}));
    acceptar(hub, {MsgResult::No});
    EXPECT_EQ(missatges().size(), 1);
    EXPECT_EQ(titular(2), QVariant(QStringLiteral("PRIMER")));
    obertAmbLesDades(hub, QStringLiteral("2"));
}

// The other copy deletes the certificate this hub has open: Acceptar asks, and
// Yes stores it again.
TEST_P(DuesCopies, UnCertificatEliminatEsPregunta)
{
    c().grabar(2);
    gIdProyecto = 2;
    QPointer<HubWindow> hub = obrir(accio::Modificar);
    omplir();
    hub->txtData->setText(QStringLiteral("05/03/2024"));
    ASSERT_TRUE(altra->write({QStringLiteral("DELETE FROM %1 WHERE IdProyecto = 2").arg(c().taula)}));

    acceptar(hub, {MsgResult::No});
    ASSERT_EQ(missatges().size(), 1);
    EXPECT_EQ(missatges().at(0).kind, MsgKind::Discards);
    EXPECT_EQ(files(), 0);
    obertAmbLesDades(hub, QStringLiteral("2"));

    acceptar(hub, {MsgResult::Yes});
    EXPECT_FALSE(isOpen(hub));
    EXPECT_EQ(titular(2), QVariant(QStringLiteral("NOSTRA")));
}

// Nobody else wrote: the save asks nothing, though another copy wrote other
// certificates of the same tables.
TEST_P(DuesCopies, SenseCanvisNoEsPreguntaRes)
{
    c().grabar(2);
    c().grabar(3);
    gIdProyecto = 2;
    QPointer<HubWindow> hub = obrir(accio::Modificar);
    omplir();
    ASSERT_TRUE(altra->write(
        {QStringLiteral("UPDATE %1 SET %2 = 'ALTRA' WHERE IdProyecto = 3").arg(c().taula, c().titular)}));
    acceptar(hub);
    EXPECT_TRUE(missatges().isEmpty());
    EXPECT_FALSE(isOpen(hub));
    EXPECT_EQ(titular(2), QVariant(QStringLiteral("NOSTRA")));
    EXPECT_EQ(titular(3), QVariant(QStringLiteral("ALTRA")));
}

// A save the database refuses shows its box with the lock let go: the other
// copy writes while the user reads it.
TEST_P(DuesCopies, LaCaixaDUnDesatFallitNoRetéLaBaseDeDades)
{
    QPointer<HubWindow> hub = obrir(accio::Crear);
    omplir();
    hub->txtData->setText(QStringLiteral("05/03/2024"));
    ASSERT_TRUE(gConexion.executeNative(
        QStringLiteral("CREATE TRIGGER refusa BEFORE INSERT ON %1 BEGIN SELECT RAISE(ABORT, 'refusat'); END")
            .arg(c().taula)));
    bool escrit = false;
    dialogs.onMessage([&](const MessageRequest& r) {
        if (r.buttons == MsgButtons::OK && !escrit)
            escrit = altra->write({QStringLiteral("UPDATE Vias SET Nombre = Nombre")});
    });
    acceptar(hub);
    EXPECT_TRUE(escrit);
    const QList<MessageRequest> m = missatges();
    ASSERT_EQ(m.size(), 1);
    EXPECT_TRUE(m.at(0).text.contains(QStringLiteral("refusat")));
    EXPECT_EQ(files(), 0);
    obertAmbLesDades(hub, QStringLiteral("1"));
}

// Another program keeps the database locked past the wait: the save's box,
// nothing written and the hub open; once it lets go, Acceptar saves.
TEST_P(DuesCopies, UnBloqueigMassaLlargDeixaElHubObert)
{
    const QString path = folder.file(QStringLiteral("vorlu.mdb"));
    LockWaitFor curt(100);
    ASSERT_TRUE(gConexion.open(path));
    QPointer<HubWindow> hub = obrir(accio::Crear);
    omplir();
    hub->txtData->setText(QStringLiteral("05/03/2024"));
    auto bloqueig = std::make_unique<OtherProgramLock>(path);
    acceptar(hub);
    const QList<MessageRequest> m = missatges();
    ASSERT_EQ(m.size(), 1);
    EXPECT_TRUE(m.at(0).title.startsWith(QStringLiteral("Funciones - Grabar")));
    // Named as the start names it, in the box's language.
    EXPECT_TRUE(m.at(0).text.contains(QStringLiteral("en ús per un altre programa")) ||
                m.at(0).text.contains(QStringLiteral("en uso por otro programa")))
        << m.at(0).text.toStdString();
    bloqueig.reset();
    EXPECT_EQ(files(), 0);
    obertAmbLesDades(hub, QStringLiteral("1"));

    acceptar(hub);
    EXPECT_FALSE(isOpen(hub));
    EXPECT_EQ(titular(1), QVariant(QStringLiteral("NOSTRA")));
}

// The disk fills during the save (no room at all, 8 KB, half of what the save
// takes: the storage counts bytes, where a real disk takes whole blocks), or a
// journal a save cut short left, that this user may not write, lies beside the
// database: one box naming the cause, its sentence in the box's language,
// nothing written and the hub open with everything typed. With room again,
// Acceptar saves.
TEST_P(DuesCopies, UnDesatQueNoPotEscriureMostraUnaCaixaAmbLaCausa)
{
    const QString path = folder.file(QStringLiteral("vorlu.mdb"));
    const QString journal = path + QStringLiteral("-journal");
    FailingStorage storage;
    ASSERT_TRUE(gConexion.open(path));
    const QString file = QString::fromUtf8(sqlite3_db_filename(gConexion.handle(), "main"));
    // What a save of this certificate takes.
    QPointer<HubWindow> hub = obrir(accio::Crear);
    omplir();
    storage.markGrowth();
    acceptar(hub);
    ASSERT_FALSE(isOpen(hub));
    const std::int64_t desat = storage.peakGrowth();
    ASSERT_GT(desat, 8 * 1024);

    hub = obrir(accio::Crear);
    ASSERT_EQ(hub->lbNum->text(), QStringLiteral("2"));
    omplir();
    hub->txtData->setText(QStringLiteral("05/03/2024"));
    // The journal's owner (the test's journal is this user's).
    const passwd* propietari = ::getpwuid(::geteuid());
    ASSERT_NE(propietari, nullptr);
    const QString usuari = QString::fromLocal8Bit(propietari->pw_name);
    const QString ple = QStringLiteral("no hi ha prou espai al disc. Alliberi espai i torni-ho a provar.");
    const QString lleno = QStringLiteral("no hay espacio suficiente en el disco. Libere espacio y vuelva a intentarlo.");
    const QString noEscriu = QStringLiteral("el disc no ha pogut escriure el fitxer (error d'entrada/sortida del "
                                            "disc). Comprovi el disc i torni-ho a provar.");
    const QString noEscribe = QStringLiteral("el disco no ha podido escribir el archivo (error de entrada/salida del "
                                             "disco). Compruebe el disco y vuelva a intentarlo.");
    const struct
    {
        const char* nom;
        std::int64_t lliure; // bytes free, -1 for no limit
        bool diari;
        QString catala;
        QString castella;
        // The disk fails the first write or flush of the database file (0: none).
        int escripturaFallida = 0;
        int bolcatFallit = 0;
    } casos[] = {
        {"el disc no escriu", -1, false, noEscriu, noEscribe, 1},
        {"el disc no bolca", -1, false, noEscriu, noEscribe, 0, 1},
        {"sense espai", 0, false, ple, lleno},
        {"8 KB", 8 * 1024, false, ple, lleno},
        {"la meitat", desat / 2, false, ple, lleno},
        {"diari", -1, true,
         QStringLiteral("el fitxer de diari '%1', que va deixar un desament interromput, no es pot escriure ni esborrar "
                        "(és de l'usuari %2); cal permís d'escriptura sobre aquest fitxer, la base de dades i la seva "
                        "carpeta.")
             .arg(file + QStringLiteral("-journal"), usuari),
         QStringLiteral("el archivo de diario '%1', que dejó un guardado interrumpido, no se puede escribir ni borrar "
                        "(es del usuario %2); hace falta permiso de escritura sobre ese archivo, la base de datos y su "
                        "carpeta.")
             .arg(file + QStringLiteral("-journal"), usuari)},
    };
    for (const auto& cas : casos) {
        SCOPED_TRACE(cas.nom);
        if (cas.diari) {
            QFile vell(journal);
            ASSERT_TRUE(vell.open(QIODevice::WriteOnly));
        }
        storage.journalReadOnly(cas.diari);
        storage.fullAfter(cas.lliure);
        if (cas.escripturaFallida)
            storage.diskErrorAt(test::FailingStorage::DiskOp::Write, cas.escripturaFallida);
        if (cas.bolcatFallit)
            storage.diskErrorAt(test::FailingStorage::DiskOp::Sync, cas.bolcatFallit);
        acceptar(hub);
        storage.diskErrorAt(test::FailingStorage::DiskOp::Write, 0);
        storage.fullAfter(-1);
        storage.journalReadOnly(false);
        const QList<MessageRequest> m = missatges();
        ASSERT_EQ(m.size(), 1);
        const bool castella = m.at(0).text.startsWith(QStringLiteral("Se ha producido el siguiente error:"));
        const QString marc = castella ? QStringLiteral("Se ha producido el siguiente error:")
                             : m.at(0).text.startsWith(QStringLiteral("S'ha produit"))
                                 ? QStringLiteral("S'ha produit el seguent error:")
                                 : QStringLiteral("S\u00B4ha produït el següent error:");
        EXPECT_EQ(m.at(0).text,
                  marc + QStringLiteral("\r\n-2147467259, ") +
                      (castella ? QStringLiteral("No se ha podido escribir en la base de datos '%1': ").arg(file) +
                                      cas.castella
                                : QStringLiteral("No s'ha pogut escriure a la base de dades '%1': ").arg(file) +
                                      cas.catala));
        EXPECT_EQ(files(), 1);
        obertAmbLesDades(hub, QStringLiteral("2"));
    }

    acceptar(hub);
    EXPECT_TRUE(missatges().isEmpty());
    EXPECT_FALSE(isOpen(hub));
    EXPECT_EQ(titular(2), QVariant(QStringLiteral("NOSTRA")));
}

INSTANTIATE_TEST_SUITE_P(Certificats, DuesCopies, ::testing::Range(0, 6),
                         [](const ::testing::TestParamInfo<int>& info) {
                             return std::string(certificats().at(info.param).nom);
                         });

using DuesCopiesFrigo = HubWindowTest<CertificateTest>;

// Both copies give a new refrigeration certificate a system with its data: the
// system's row number, shown by neither, is also taken when the save writes.
TEST_F(DuesCopiesFrigo, LesFilesDelsSistemesTambePrenElSeguent)
{
    gTipoCertificado = tipus::Frigo;
    OtherCopy altra(folder.file(QStringLiteral("vorlu.mdb")));
    QPointer<HubWindow> hub = hubs.openHub<HubWindow>(accio::Crear, [] { return new frmFrigorifica; });
    const qint32 id = gFrigo.IdSF1;
    ASSERT_GE(id, 1);
    for (qint16* flag : {&gFrigo.Pagina1, &gFrigo.Pagina2, &gFrigo.Pagina3, &gFrigo.Pagina4, &gFrigo.Pagina5})
        *flag = -1;
    gFrigo.AmbDadesSF1 = -1;
    gFrigo.Camp1[0] = QStringLiteral("R-410A");
    ASSERT_TRUE(altra.write({QStringLiteral("INSERT INTO Frigo (IdProyecto) VALUES (1)"),
                             QStringLiteral("INSERT INTO FrigoProves (Id, IdProyectoF, Nom_SF, Camp1) "
                                            "VALUES (?, 1, 'SF1', 'R-32')")},
                            {{}, {id}}));

    dialogs.answer(MsgResult::Yes);
    hub->cmdAceptar_Click();
    EXPECT_FALSE(isOpen(hub));
    EXPECT_EQ(count(QStringLiteral("FrigoProves"), QStringLiteral("1 = 1")), 2);
    EXPECT_EQ(stored(QStringLiteral("FrigoProves"), QStringLiteral("Camp1"), QStringLiteral("IdProyectoF = 1")),
              QVariant(QStringLiteral("R-32")));
    EXPECT_EQ(stored(QStringLiteral("FrigoProves"), QStringLiteral("Camp1"), QStringLiteral("IdProyectoF = 2")),
              QVariant(QStringLiteral("R-410A")));
    EXPECT_NE(stored(QStringLiteral("FrigoProves"), QStringLiteral("Id"), QStringLiteral("IdProyectoF = 2")),
              QVariant(qint64(id)));
}

} // namespace
} // namespace vorlu::test

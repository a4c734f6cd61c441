// A working day by real keys on a real X desktop: the program as it starts,
// Projectes > Modificar > Certificat Petrolíferes, row 1, the technician's
// Acceptar, Observacions changed, the hub's Acceptar and Sí, then Projectes >
// Imprimir > Certificat Petrolíferes, row 1, PDF and the folder chooser's
// Return, over and over. The program's own message boxes and folder chooser
// answer; once every window has opened, memory stays where it is.
// QPixmapCache::totalUsed, which Qt declares for tests only.
#define Q_TEST_QPIXMAPCACHE

#include <malloc.h>
#include <QPixmapCache>

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QKeySequence>
#include <QMenu>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <QTreeWidget>

#include <functional>
#include <string>
#include <utility>

#include "certificates/petroleum/gui/frmPetrolis.h"
#include "core/CertificateTypes.h"
#include "core/mVariables.h"
#include "masterdata/gui/frmClientes.h"
#include "masterdata/gui/frmEmpresa.h"
#include "masterdata/gui/frmTecnicos.h"
#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"
#include "platform/dialogs/DialogService.h"
#include "platform/dialogs/qt/QtDialogService.h"
#include "projects/gui/frmListaProyectos.h"
#include "shell/gui/MainWindowHost.h"
#include "shell/gui/MDIfrmMain.h"
#include "shell/gui/Programa.h"
#include "tests/support/ProcessProbes.h"
#include "tests/support/sessio/Recorregut.h"
#include "tests/support/sessio/Sessio.h"
#include "tests/support/TempProgramFolder.h"
#include "widgets/hub/HubWindow.h"
#include "widgets/Windows.h"

namespace vorlu::test {
namespace {

// The user at the boxes the program opens on its own: Sí to a question, the
// default button of any other box, the folder chooser's Return once it shows
// the PDF folder; a hub's page filled by pagina. Each by keys, once the box is the
// active window.
class UsuariDeLesCaixes
{
public:
    explicit UsuariDeLesCaixes(QString carpeta) : m_carpeta(std::move(carpeta))
    {
        m_rellotge.setInterval(30);
        QObject::connect(&m_rellotge, &QTimer::timeout, [this] { respondre(); });
        m_rellotge.start();
    }

    std::function<::testing::AssertionResult(QWidget*)> pagina;
    QStringList avisos; // boxes other than questions
    ::testing::AssertionResult resultat = ::testing::AssertionSuccess();

private:
    void respondre()
    {
        QWidget* modal = QApplication::activeModalWidget();
        if (m_ocupat || !modal || QApplication::activeWindow() != modal)
            return;
        m_ocupat = true;
        ::testing::AssertionResult r = ::testing::AssertionSuccess();
        if (auto* caixa = qobject_cast<QMessageBox*>(modal)) {
            if (QAbstractButton* si = caixa->button(QMessageBox::Yes)) {
                r = sessio::premerAmbLletra(si);
            } else {
                avisos.append(caixa->text());
                r = sessio::tecla(QStringLiteral("Return"));
            }
        } else if (auto* selector = qobject_cast<QFileDialog*>(modal)) {
            // The first time, the user finds the folder; later the chooser opens on it.
            if (QDir(selector->directory()) != QDir(m_carpeta))
                selector->setDirectory(m_carpeta);
            r = sessio::tecla(QStringLiteral("Return"));
        } else if (pagina) {
            r = pagina(modal);
        }
        if (!r && resultat)
            resultat = r;
        m_ocupat = false;
    }

    QString m_carpeta;
    QTimer m_rellotge;
    bool m_ocupat = false;
};

class DiaDeFeinaX : public ::testing::Test
{
protected:
    void SetUp() override
    {
        const QString origen = QStringLiteral(VORLU_PROGRAM_DIR "/");
        for (const char* nom : {"vorlu.mdb", "Tahoma.ttf"})
            ASSERT_TRUE(QFile::copy(origen + QLatin1String(nom), carpeta.file(QLatin1String(nom)))) << nom;
        ASSERT_TRUE(QDir().mkpath(carpeta.file(QStringLiteral("rpt"))));
        ASSERT_TRUE(QDir().mkpath(pdfs));
        for (const QString& nom : QDir(origen + QStringLiteral("rpt")).entryList(QDir::Files))
            ASSERT_TRUE(QFile::copy(origen + QStringLiteral("rpt/") + nom,
                                    carpeta.file(QStringLiteral("rpt/") + nom)));
        setDefaultDialogService(&servei);
        registrarFrmTecnicos();
        registrarFrmEmpresa();
        registrarFrmClientes();
        registrarFrmListaProyectos();
        registrarFrmPetrolis();
        ASSERT_TRUE(IniciarVorlu(host, OnlineStartup{}));
        principal = host.window();
        ASSERT_NE(principal, nullptr);
        for (const char* sentencia : {
                 "INSERT INTO Empresa (IdEmpresa, Nombre, Dni, calle, numero, codigopostal, poblacion) "
                 "VALUES (1, 'Clima Vall SL', 'B12345674', 'Major', '5', '08500', 'Vic')",
                 "INSERT INTO Tecnicos (IdTecnico, Nombre, Apellidos, Dni) VALUES (1, 'Anna', 'Puig Soler', "
                 "'11111111H')",
                 "INSERT INTO Clientes (IdCliente, titular, dni, direccion, numero, poblacion, codigopostal, "
                 "provincia) VALUES (1, 'Pere Vila', '22222222J', 'Sol', '3', 'Vic', '08500', 'Barcelona')",
             })
            ASSERT_TRUE(gConexion.execute(QString::fromUtf8(sentencia))) << sentencia;
        ASSERT_TRUE(petroliAmbColumnesDesades());
        ASSERT_TRUE(sessio::activar(principal));
    }

    void TearDown() override
    {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w != principal && !w->parentWidget())
                w->deleteLater();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        setDialogService(nullptr);
        setDefaultDialogService(nullptr);
    }

    // Petroleum project 1 with every column as a saved project has it: texts
    // empty, numbers 0, where not given.
    static bool petroliAmbColumnesDesades()
    {
        if (!gConexion.execute(QStringLiteral(
                "INSERT INTO Petroleos (IdProyecto, Cliente, Direccion, Num, Poblacion, NomEmpresa, DestA, "
                "Diposits, Proves) VALUES (1, 'Pere Vila', 'Sol', '3', 'Vic', 'Clima Vall SL', -1, 1, -1)")))
            return false;
        db::Recordset columnes = gConexion.openRecordset(QStringLiteral("PRAGMA table_info(Petroleos)"));
        for (; !columnes.IsEOF(); columnes.MoveNext()) {
            const QString nom = columnes.value("name").toString();
            const bool text =
                columnes.value("type").toString().contains(QLatin1String("TEXT"), Qt::CaseInsensitive);
            if (!gConexion.execute(QStringLiteral("UPDATE Petroleos SET \"%1\" = COALESCE(\"%1\", %2)")
                                       .arg(nom, text ? QStringLiteral("''") : QStringLiteral("0"))))
                return false;
        }
        return true;
    }

    // Alt with the letter its caption marks, for an item of the open menu the letter alone.
    static QString lletra(const QString& caption)
    {
        const QKeySequence s = QKeySequence::mnemonic(caption);
        return s.isEmpty() ? QString() : QString(QChar(s[0].key()).toLower());
    }

    // Projectes > operation > Certificat Petrolíferes by the menus' letters; the
    // list, once active, its row 1 current.
    frmListaProyectos* llista(const QString& operacio)
    {
        QMenu* sub = nullptr;
        for (QAction* a : principal->proyectos->actions())
            if (a->menu() && a->text().remove(QLatin1Char('&')) == operacio)
                sub = a->menu();
        EXPECT_NE(sub, nullptr) << operacio.toStdString();
        if (!sub)
            return nullptr;
        QString tipus;
        for (QAction* a : sub->actions())
            if (a->text().remove(QLatin1Char('&')).contains(QStringLiteral("Petrolíferes")))
                tipus = lletra(a->text());
        EXPECT_TRUE(sessio::tecla(QStringLiteral("alt+") + lletra(principal->proyectos->title())));
        EXPECT_TRUE(sessio::tecla(lletra(sub->title())));
        EXPECT_TRUE(sessio::tecla(tipus));
        frmListaProyectos* l = nullptr;
        EXPECT_TRUE(sessio::esperar(
            [&] {
                l = qobject_cast<frmListaProyectos*>(findOpenWindow(kProjectList));
                return l && QApplication::activeWindow() == l;
            },
            "the project list active"));
        if (!l || l->ListView1->topLevelItemCount() == 0)
            return nullptr;
        EXPECT_TRUE(sessio::anarA(l->ListView1));
        if (!l->ListView1->currentItem()) {
            EXPECT_TRUE(sessio::tecla(QStringLiteral("Down")));
        }
        return l;
    }

    // The keyboard taken to the button, and Space.
    static ::testing::AssertionResult premer(QAbstractButton* boto)
    {
        if (!boto)
            return ::testing::AssertionFailure() << "no button";
        if (auto r = sessio::anarA(boto); !r)
            return r;
        return sessio::tecla(QStringLiteral("space"));
    }

    // One cycle by keys; a failure names the step.
    ::testing::AssertionResult cicle(int n)
    {
        frmListaProyectos* l = llista(QStringLiteral("Modificar"));
        if (!l)
            return ::testing::AssertionFailure() << "the list to modify";
        if (auto r = sessio::anarA(l->cmdAceptar); !r)
            return r;
        if (auto r = sessio::tecla(QStringLiteral("space")); !r)
            return r;
        HubWindow* hub = nullptr;
        QWidget* tecnics = nullptr;
        if (auto r = sessio::esperar(
                [&] {
                    hub = dynamic_cast<HubWindow*>(findOpenWindow(hubForType(tipus::Petrolis)));
                    tecnics = findOpenWindow(QStringLiteral("frmTecnicos"));
                    return hub && tecnics && QApplication::activeWindow() == tecnics;
                },
                "the technician chooser active over the hub");
            !r)
            return r;
        // The first cycle's project names no technician: the user takes the first.
        auto* cbo = tecnics->findChild<QComboBox*>(QStringLiteral("cboTecnico"));
        if (cbo && cbo->currentIndex() < 0) {
            if (auto r = sessio::anarA(cbo); !r)
                return r;
            for (int i = 0; i < 3 && cbo->currentIndex() < 0; ++i) {
                if (auto r = sessio::tecla(QStringLiteral("Down")); !r)
                    return r;
                sessio::esperar([&] { return cbo->currentIndex() >= 0; }, "a technician chosen", 3000);
            }
        }
        QPointer<QWidget> triador(tecnics);
        if (auto r = premer(tecnics->findChild<QPushButton*>(QStringLiteral("cmdAceptar"))); !r)
            return r;
        if (auto r =
                sessio::esperar([&] { return !triador || !triador->isVisible(); }, "the technician accepted");
            !r)
            return r << "; " << sessio::estat()
                     << "; boxes: " << usuari.avisos.join(QLatin1Char('|')).toStdString();
        // Where the window manager leaves the activation elsewhere, the user clicks the hub.
        if (!sessio::esperar([&] { return QApplication::activeWindow() == hub; }, "the hub active", 5000))
            if (auto r = sessio::activar(hub); !r)
                return r << "; " << sessio::estat();

        // Observacions, on the hub's last page.
        usuari.pagina = [n](QWidget* pagina) -> ::testing::AssertionResult {
            auto* obs = pagina->findChild<QPlainTextEdit*>(QStringLiteral("txtObs"));
            auto* acceptar = pagina->findChild<QPushButton*>(QStringLiteral("cmdAceptar"));
            if (!obs || !acceptar)
                return ::testing::AssertionFailure()
                       << pagina->objectName().toStdString() << " has no Observacions";
            if (auto r = sessio::anarA(obs); !r)
                return r;
            if (auto r = sessio::tecla(QStringLiteral("ctrl+a")); !r)
                return r;
            if (auto r = sessio::escriure(QStringLiteral("Revisio-%1").arg(n)); !r)
                return r;
            return premer(acceptar);
        };
        if (auto r = sessio::anarA(hub->pageButton(hub->pageCount())); !r)
            return r;
        if (auto r = sessio::tecla(QStringLiteral("space")); !r)
            return r;
        usuari.pagina = nullptr;
        if (auto r =
                sessio::esperar([&] { return QApplication::activeWindow() == hub; }, "the hub active again");
            !r)
            return r;
        QPointer<HubWindow> obert(hub);
        if (auto r = premer(hub->cmdAceptar); !r)
            return r;
        if (auto r = sessio::esperar([&] { return !findOpenWindow(hubForType(tipus::Petrolis)); },
                                     "the hub saved");
            !r)
            return r;

        l = llista(QStringLiteral("Imprimir"));
        if (!l)
            return ::testing::AssertionFailure() << "the list to print";
        if (auto r = sessio::anarA(l->cmdPDF); !r)
            return r;
        if (auto r = sessio::tecla(QStringLiteral("space")); !r)
            return r;
        return sessio::esperar(
            [&] { return !findOpenWindow(kProjectList) && QApplication::activeWindow() == principal; },
            "the list closed and the main window active");
    }

    // What the process holds: resident memory and the heap in use, in KiB; the
    // pixmap cache in whole MB.
    struct Memoria
    {
        qint64 resident = 0;
        qint64 heap = 0;
        int pixmaps = 0;
    };
    static Memoria memoria()
    {
        malloc_trim(0);
        return {residentMemoryKib(), qint64(mallinfo2().uordblks / 1024), QPixmapCache::totalUsed()};
    }

    TempProgramFolder carpeta;
    QString pdfs = carpeta.file(QStringLiteral("pdf"));
    QtDialogService servei;
    UsuariDeLesCaixes usuari{pdfs};
    MainWindowHost host;
    MDIfrmMain* principal = nullptr;
};

// Seen: resident memory grew by about 1 MB every 25 cycles, never levelling:
// the folder chooser and the message boxes got new icons at each opening, and
// the pixmap cache kept each painting of them. Once every window has opened, 40
// cycles (about 0.9 MB of growth before) leave the pixmap cache as it was and
// the heap and resident memory within what the windows' own comings and goings
// make (wide: a few KiB a cycle).
TEST_F(DiaDeFeinaX, MemoryStaysFlatOnceEveryWindowHasOpened)
{
    constexpr int kEscalfament = 8;
    constexpr int kCicles = 40;
    for (int i = 1; i <= kEscalfament; ++i)
        ASSERT_TRUE(cicle(i)) << "warm-up cycle " << i << "; " << usuari.resultat;
    ASSERT_TRUE(usuari.resultat);
    EXPECT_FALSE(QDir(pdfs).entryList(QDir::Files).isEmpty());
    const Memoria abans = memoria();
    std::string serie;
    for (int i = 1; i <= kCicles; ++i) {
        ASSERT_TRUE(cicle(kEscalfament + i)) << "cycle " << i << "; " << usuari.resultat;
        if (i % 10 == 0) {
            const Memoria ara = memoria();
            serie += " " + std::to_string(ara.pixmaps) + " MB, " +
                     std::to_string(ara.resident - abans.resident) + " KiB, " +
                     std::to_string(ara.heap - abans.heap) + " KiB;";
        }
    }
    ASSERT_TRUE(usuari.resultat);
    EXPECT_TRUE(usuari.avisos.isEmpty()) << usuari.avisos.join(QLatin1Char('|')).toStdString();
    const Memoria despres = memoria();
    const std::string que =
        "every 10 cycles, the pixmap cache, the growth of resident memory and heap:" + serie;
    EXPECT_EQ(despres.pixmaps, abans.pixmaps) << que;
    EXPECT_LT(despres.heap - abans.heap, 400) << que;
    EXPECT_LT(despres.resident - abans.resident, 500) << que;
}

} // namespace
} // namespace vorlu::test

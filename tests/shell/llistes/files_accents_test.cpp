// The rows of the program's lists and grids, as the start-up leaves the windows
// (the program folder's Tahoma and the program's style), show an accented name
// whole: the ink of the row's text is as tall as the same text drawn unclipped,
// and lies inside the row. A process of its own: the start-up's font and style
// stay for the rest of the process, and NSS opens one database per process.
#include <functional>
#include <optional>
#include <gtest/gtest.h>
#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFontMetrics>
#include <QHeaderView>
#include <QImage>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPointer>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTreeWidget>

#include "calc/thermal/gui/frmSelecProv.h"
#include "core/CertificateTypes.h"
#include "core/mVariables.h"
#include "database/BaseDatabase.h"
#include "masterdata/gui/frmClientes.h"
#include "masterdata/gui/frmTecnicos.h"
#include "masterdata/Registros.h"
#include "online/gui/frmCompartir.h"
#include "online/OnlineStartup.h"
#include "projects/gui/frmListaProyectos.h"
#include "projects/gui/frmSelecCertificado.h"
#include "shell/gui/MainWindowHost.h"
#include "shell/gui/Programa.h"
#include "tests/support/CertificatsProva.h"
#include "tests/support/ScriptedDialogs.h"
#include "tests/support/TempProgramFolder.h"
#include "widgets/Windows.h"

namespace vorlu {
namespace {

const QString kNomAccents = QStringLiteral("JOSÉ MARÍA GÜELL NÚÑEZ");

// The rows of pixels that hold ink; -1 for none.
struct Tinta
{
    int dalt = -1;
    int baix = -1;
    int alt() const { return dalt < 0 ? 0 : baix - dalt + 1; }
};

// Ink inside r: the pixels whose grey differs by more than 100 from the
// background's, read at fons, where no text reaches.
Tinta tintaDins(const QImage& imatge, const QRect& r, QPoint fons)
{
    const int gris = qGray(imatge.pixel(fons));
    Tinta t;
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            if (qAbs(qGray(imatge.pixel(x, y)) - gris) > 100) {
                if (t.dalt < 0)
                    t.dalt = y;
                t.baix = y;
                break;
            }
    return t;
}

// The ink of the text drawn in that font, black on white, with room all round.
Tinta tintaSenseRetallar(const QFont& font, const QString& text)
{
    const QFontMetrics fm(font);
    QImage imatge(fm.horizontalAdvance(text) + 40, fm.height() * 4, QImage::Format_RGB32);
    imatge.fill(Qt::white);
    {
        QPainter p(&imatge);
        p.setFont(font);
        p.setPen(Qt::black);
        p.drawText(10, fm.height() * 2, text);
    }
    return tintaDins(imatge, imatge.rect(), QPoint(0, 0));
}

// A row to look at: the window that shows it, the row's cell in that window's
// coordinates, the font of its text and the text.
struct Fila
{
    QWidget* finestra = nullptr;
    QRect cela;
    QFont font;
    QString text = kNomAccents;
    // Where the background shows: by default near the cell's right end.
    std::optional<QPoint> fons = std::nullopt;
};

// The cell of a tree or list widget's item in a column, in its window's coordinates.
QRect celaDe(QTreeWidget* llista, QTreeWidgetItem* item, int columna)
{
    QRect r = llista->visualItemRect(item);
    r.setLeft(llista->header()->sectionViewportPosition(columna));
    r.setWidth(llista->header()->sectionSize(columna));
    return QRect(llista->viewport()->mapTo(llista->window(), r.topLeft()), r.size());
}

QRect aLaFinestra(QWidget* w, const QRect& r)
{
    return QRect(w->mapTo(w->window(), r.topLeft()), r.size());
}

class FilesAmbAccents : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The program folder as the build lays it: the base database and the font.
        ASSERT_TRUE(createBaseDatabase(folder.file(QStringLiteral("vorlu.mdb"))));
        ASSERT_TRUE(QFile::copy(QStringLiteral(VORLU_PROGRAM_DIR "/Tahoma.ttf"),
                                folder.file(QStringLiteral("Tahoma.ttf"))));
        registrarFrmClientes();
        registrarFrmTecnicos();
        registrarFrmListaProyectos();
        ASSERT_TRUE(IniciarVorlu(host, OnlineStartup{}));
        ASSERT_TRUE(gConexion.isOpen());
    }

    void TearDown() override
    {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w != host.window())
                w->hide();
        gConexion.close();
        QDir::setCurrent(QDir::tempPath());
    }

    void executar(const char* sql)
    {
        ASSERT_TRUE(gConexion.execute(QString::fromUtf8(sql))) << sql;
    }

    test::TempProgramFolder folder;
    test::ScriptedDialogs dialogs;
    MainWindowHost host;
};

TEST_F(FilesAmbAccents, EveryListRowHoldsAnAccentedNameWhole)
{
    executar("INSERT INTO Clientes (IdCliente, titular, dni) VALUES (1, 'JOSÉ MARÍA GÜELL NÚÑEZ', '12345678Z')");
    executar("INSERT INTO Tecnicos (IdTecnico, Nombre, Apellidos) VALUES (1, 'Anna', 'Ferrer Roca')");
    executar("INSERT INTO Tecnicos (IdTecnico, Nombre, Apellidos) VALUES (2, 'José María', 'Güell Núñez')");
    executar("INSERT INTO Frigo (IdProyecto, NombreCliente) VALUES (1, 'JOSÉ MARÍA GÜELL NÚÑEZ')");
    QTemporaryDir certificats;
    QString error;
    ASSERT_TRUE(test::crearBaseCertificats(certificats.path(), {{QStringLiteral("jose"), "/CN=" + kNomAccents}},
                                           QString(), &error))
        << error.toStdString();
    qputenv("VORLU_NSSDB", QFile::encodeName(certificats.path()));

    QPointer<frmTecnicos> tecnics;
    frmSelecCertificado certificat(host.window());
    frmCompartir compartir(host.window());
    frmSelecProv mapa(host.window());

    const struct
    {
        const char* nom;
        std::function<Fila()> obrir;
    } casos[] = {
        {"the client register's grid",
         [] {
             auto* w = static_cast<frmClientes*>(openWindow(QStringLiteral("frmClientes")));
             w->show();
             QTableWidget* graella = w->MSHFlexGrid1;
             graella->clearSelection();
             const QList<QTableWidgetItem*> trobats = graella->findItems(kNomAccents, Qt::MatchExactly);
             if (trobats.isEmpty())
                 return Fila{w, {}, {}};
             const QRect r = graella->visualItemRect(trobats.first());
             return Fila{w, QRect(graella->viewport()->mapTo(w, r.topLeft()), r.size()), graella->font()};
         }},
        {"the technician chooser's box",
         [&tecnics] {
             if (auto* clients = findOpenWindow(QStringLiteral("frmClientes")))
                 clients->hide();
             gTipoCertificado = tipus::ITE;
             gTecnico.NombreCompleto = QStringLiteral("José María Güell Núñez");
             auto* w = static_cast<frmTecnicos*>(openWindow(QStringLiteral("frmTecnicos")));
             tecnics = w;
             w->show();
             QLineEdit* caixa = w->cboTecnico->lineEdit();
             if (caixa->text() != kNomAccents)
                 return Fila{w, {}, {}};
             return Fila{w, aLaFinestra(caixa, caixa->rect()), w->cboTecnico->font()};
         }},
        {"the technician chooser's list",
         [&tecnics] {
             frmTecnicos* w = tecnics;
             if (!w)
                 return Fila{};
             w->cboTecnico->showPopup();
             QAbstractItemView* vista = w->cboTecnico->view();
             vista->selectionModel()->clear();
             const QModelIndex index = vista->model()->index(w->cboTecnico->findText(kNomAccents), 0);
             const QRect r = vista->visualRect(index);
             return Fila{vista->window(), QRect(vista->viewport()->mapTo(vista->window(), r.topLeft()), r.size()),
                         w->cboTecnico->font()};
         }},
        {"the project list",
         [&tecnics] {
             if (tecnics) {
                 tecnics->cboTecnico->hidePopup();
                 tecnics->hide();
             }
             gTipoAccion = accio::Modificar;
             gTipoCertificado = tipus::Frigo;
             auto* w = static_cast<frmListaProyectos*>(openWindow(QStringLiteral("frmListaProyectos")));
             w->show();
             const QList<QTreeWidgetItem*> trobats = w->ListView1->findItems(kNomAccents, Qt::MatchExactly, 1);
             if (trobats.isEmpty())
                 return Fila{w, {}, {}};
             return Fila{w, celaDe(w->ListView1, trobats.first(), 1), w->ListView1->font()};
         }},
        {"the signing certificate chooser",
         [&certificat] {
             if (auto* projectes = findOpenWindow(QStringLiteral("frmListaProyectos")))
                 projectes->hide();
             // As the closed windows leave it: the chooser is the main window's.
             setMainWindowEnabled(true);
             if (!certificat.Form_Load())
                 return Fila{};
             certificat.show();
             QTreeWidget* llista = certificat.ListView1;
             llista->clearSelection();
             const QList<QTreeWidgetItem*> trobats = llista->findItems(kNomAccents, Qt::MatchExactly, 0);
             if (trobats.isEmpty())
                 return Fila{&certificat, {}, {}};
             return Fila{&certificat, celaDe(llista, trobats.first(), 0), llista->font()};
         }},
        {"the sharing dialog's program list",
         [&certificat, &compartir] {
             certificat.hide();
             auto* item = new QListWidgetItem(kNomAccents, compartir.ListView1);
             compartir.show();
             const QRect r = compartir.ListView1->visualItemRect(item);
             return Fila{&compartir, QRect(compartir.ListView1->viewport()->mapTo(&compartir, r.topLeft()), r.size()),
                         compartir.ListView1->font()};
         }},
        {"the location picker's names",
         [&compartir, &mapa] {
             compartir.hide();
             mapa.show();
             // The chosen name, on its own background; read at its bottom left.
             for (int i = 0; i < mapa.Label1.size(); ++i)
                 if (QLabel* nom = mapa.Label1[i]; nom->text() == QStringLiteral("Àvila")) {
                     mapa.Label1_Click(i);
                     const QRect r = nom->geometry();
                     return Fila{&mapa, r, nom->font(), nom->text(), r.bottomLeft()};
                 }
             return Fila{&mapa, {}, {}};
         }},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nom);
        const Fila fila = c.obrir();
        ASSERT_NE(fila.finestra, nullptr);
        ASSERT_FALSE(fila.cela.isEmpty()) << "the name is not listed";
        QApplication::processEvents();
        const QImage imatge = fila.finestra->grab().toImage();
        if (!qEnvironmentVariableIsEmpty("VORLU_FILES_PNG"))
            imatge.save(qEnvironmentVariable("VORLU_FILES_PNG") + QLatin1Char('/') +
                        QString::fromUtf8(c.nom).replace(QLatin1Char(' '), QLatin1Char('_')) + QStringLiteral(".png"));
        const Tinta vista = tintaDins(imatge, fila.cela,
                                      fila.fons.value_or(QPoint(fila.cela.right() - 2, fila.cela.center().y())));
        const Tinta sencera = tintaSenseRetallar(fila.font, fila.text);
        ASSERT_GT(sencera.alt(), QFontMetrics(fila.font).ascent()) << "accents drawn above the capitals";
        EXPECT_EQ(vista.alt(), sencera.alt()) << "cell " << fila.cela.top() << ".." << fila.cela.bottom()
                                              << ", ink " << vista.dalt << ".." << vista.baix;
        // The row's edges stay clear of the ink.
        EXPECT_GT(vista.dalt, fila.cela.top());
        EXPECT_LT(vista.baix, fila.cela.bottom());
    }
}

} // namespace
} // namespace vorlu

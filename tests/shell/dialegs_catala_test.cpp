// Qt's own dialogs, shown through the program's dialog service, speak Catalan:
// a question, a box whose text names its button, the copies box, and the file
// and folder choosers, whose lists write dates and sizes as Catalan does.
#include <fcntl.h>
#include <functional>
#include <gtest/gtest.h>
#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QCompleter>
#include <QCoreApplication>
#include <QDateTime>
#include <QDeadlineTimer>
#include <QDialog>
#include <QDialogButtonBox>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QFileDialog>
#include <QHeaderView>
#include <QKeySequence>
#include <QLabel>
#include <QLibraryInfo>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QTreeView>
#include <sys/stat.h>

#include "core/DialogAPI.h"
#include "platform/dialogs/qt/IdiomaCatala.h"
#include "platform/dialogs/qt/QtDialogService.h"
#include "tests/support/DialegModal.h"
#include "tests/support/Mnemonics.h"

namespace vorlu {
namespace {

// What a dialog showed: the texts of its dialog buttons, its labels and its
// list's column headers, without the mnemonic marks.
struct Vist
{
    QStringList botons;
    QStringList etiquetes;
    QStringList columnes;
};

QString net(QString text)
{
    return text.remove(QLatin1Char('&'));
}

Vist mirar(QWidget* dialeg)
{
    Vist v;
    for (const QDialogButtonBox* caixa : dialeg->findChildren<QDialogButtonBox*>())
        for (const QAbstractButton* b : caixa->buttons())
            if (b->isVisible())
                v.botons << net(b->text());
    for (const QLabel* l : dialeg->findChildren<QLabel*>())
        if (l->isVisible() && !l->text().isEmpty())
            v.etiquetes << net(l->text());
    if (const auto* llista = dialeg->findChild<QTreeView*>(QStringLiteral("treeView")))
        for (int c = 0; c < llista->model()->columnCount(llista->rootIndex()); ++c)
            v.columnes << llista->model()->headerData(c, Qt::Horizontal).toString();
    return v;
}

// What the dialog a call of the service opens shows; the dialog is then closed
// as cancelled.
Vist obrir(const std::function<void()>& crida)
{
    Vist vist;
    EXPECT_TRUE(test::quanEsMostri(crida, [&](QDialog* dialeg) { vist = mirar(dialeg); }));
    return vist;
}

// English texts Qt shows untranslated.
const QStringList kAngles{"OK",           "Cancel",         "Yes",        "Open", "Choose", "Look in:",
                          "File name:",   "Files of type:", "Directory:", "Name", "Size",   "Type",
                          "Date Modified"};

// The chooser's text in one column of its list for the entry of that name, once
// the list has it (it reads the folder on a thread of its own); empty when the
// entry never comes.
QString columnaDe(QDialog* dialeg, const QString& nom, int columna)
{
    const auto* llista = dialeg->findChild<QTreeView*>(QStringLiteral("treeView"));
    if (!llista)
        return QString();
    QDeadlineTimer limit(std::chrono::seconds(60));
    while (!limit.hasExpired()) {
        const QAbstractItemModel* model = llista->model();
        const QModelIndex arrel = llista->rootIndex();
        for (int fila = 0; fila < model->rowCount(arrel); ++fila) {
            if (model->index(fila, 0, arrel).data().toString() != nom)
                continue;
            const QString text = model->index(fila, columna, arrel).data().toString();
            if (!text.isEmpty())
                return text;
        }
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    }
    return QString();
}

// Sets the modification time of a file or folder.
bool datar(const QString& cami, const QDateTime& quan)
{
    const timespec t{quan.toSecsSinceEpoch(), 0};
    const timespec temps[2] = {t, t};
    return utimensat(AT_FDCWD, QFile::encodeName(cami).constData(), temps, 0) == 0;
}

void capEnAngles(const Vist& v)
{
    for (const QString& text : v.botons + v.etiquetes + v.columnes)
        EXPECT_FALSE(kAngles.contains(text)) << text.toStdString();
}

} // namespace

TEST(DialegsCatala, TheTranslationComesFromQtsTranslationsFolder)
{
    // The test program's start-up already installed it; a second call says the same.
    EXPECT_TRUE(InstalarIdiomaCatala());
    EXPECT_TRUE(
        QFile::exists(QLibraryInfo::path(QLibraryInfo::TranslationsPath) + QStringLiteral("/qtbase_ca.qm")));
    EXPECT_EQ(QLocale().language(), QLocale::Catalan);
}

TEST(DialegsCatala, BoxesNameTheirButtonsInCatalan)
{
    QtDialogService servei;
    const struct
    {
        const char* nom;
        MsgButtons botons;
        QStringList esperats;
    } casos[] = {
        {"a Yes/No question", MsgButtons::YesNo, {"Sí", "No"}},
        {"a box naming ACCEPTAR", MsgButtons::OK, {"Acceptar"}},
        {"a box with Cancel", MsgButtons::OKCancel, {"Acceptar", "Cancel·lar"}},
        {"a question with Cancel", MsgButtons::YesNoCancel, {"Sí", "No", "Cancel·lar"}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nom);
        MessageRequest r;
        r.text = QStringLiteral("La còpia ha finalitzat correctament. Premi ACCEPTAR per continuar.");
        r.buttons = c.botons;
        const Vist v = obrir([&] { servei.message(r); });
        QStringList botons = v.botons;
        botons.sort();
        QStringList esperats = c.esperats;
        esperats.sort();
        EXPECT_EQ(botons, esperats);
    }
}

TEST(DialegsCatala, TheCopiesBoxAcceptsAndCancelsInCatalan)
{
    QtDialogService servei;
    const Vist v = obrir([&] {
        EXPECT_EQ(
            servei.inputBox(QStringLiteral("Indiqui el número de copies que vol del Certificat seleccionat"),
                            QStringLiteral("Número de copies"), QStringLiteral("1")),
            QString());
    });
    EXPECT_TRUE(v.botons.contains(QStringLiteral("Acceptar")));
    EXPECT_TRUE(v.botons.contains(QStringLiteral("Cancel·lar")));
    capEnAngles(v);
}

TEST(DialegsCatala, FileAndFolderChoosersAreInCatalan)
{
    QTemporaryDir carpeta;
    QtDialogService servei;
    FileRequest r;
    r.title = QStringLiteral("Seleccioni la imatge");
    r.filter = QStringLiteral("Imatges (*.jpg *.bmp)");
    r.initialDir = carpeta.path();
    const Vist fitxer = obrir([&] { EXPECT_EQ(servei.openFile(r), QString()); });
    for (const char* text : {"Obre", "Cancel·la"})
        EXPECT_TRUE(fitxer.botons.contains(QString::fromUtf8(text)))
            << text << " " << fitxer.botons.join('|').toStdString();
    for (const char* text : {"Cerca a:", "Nom de fitxer:", "Fitxers de tipus:"})
        EXPECT_TRUE(fitxer.etiquetes.contains(QString::fromUtf8(text))) << text;
    EXPECT_EQ(fitxer.columnes, (QStringList{"Nom", "Mida", "Tipus", "Data de modificació"}));
    capEnAngles(fitxer);

    const Vist carpetaVista = obrir([&] {
        EXPECT_EQ(servei.browseFolder(QStringLiteral("Seleccioni la carpeta"), carpeta.path()), QString());
    });
    for (const char* text : {"Tria", "Cancel·la"})
        EXPECT_TRUE(carpetaVista.botons.contains(QString::fromUtf8(text)))
            << text << " " << carpetaVista.botons.join('|').toStdString();
    for (const char* text : {"Cerca a:", "Directori:"})
        EXPECT_TRUE(carpetaVista.etiquetes.contains(QString::fromUtf8(text))) << text;
    capEnAngles(carpetaVista);
}

// Seen: in the file and folder choosers "Cancel·la" marked no letter. It marks one
// that no other caption of the chooser marks, nor either caption its accept
// button takes by turns ("Obre", "Tria"), and Alt with it cancels the chooser.
TEST(DialegsCatala, TheChoosersCancelMarksALetterOfItsOwnThatCancels)
{
    QTemporaryDir carpeta;
    ASSERT_TRUE(QDir(carpeta.path()).mkdir(QStringLiteral("obres")));
    QtDialogService servei;
    FileRequest r;
    r.title = QStringLiteral("Seleccioni la imatge");
    r.filter = QStringLiteral("Imatges (*.jpg *.bmp)");
    r.initialDir = carpeta.path();
    const QString cancella = QString::fromUtf8("Cancel·la");
    const QList<QKeySequence> acceptar{
        QKeySequence::mnemonic(QCoreApplication::translate("QFileDialog", "&Open")),
        QKeySequence::mnemonic(QCoreApplication::translate("QFileDialog", "&Choose"))};
    const struct
    {
        const char* nom;
        std::function<void()> crida;
    } casos[] = {
        {"the file chooser", [&] { servei.openFile(r); }},
        {"the folder chooser",
         [&] { servei.browseFolder(QStringLiteral("Seleccioni la carpeta"), carpeta.path()); }},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nom);
        bool cancellat = false;
        EXPECT_TRUE(test::quanEsMostri(c.crida, [&](QDialog* dialeg) {
            EXPECT_TRUE(test::mnemonicsSenseXoc(dialeg, {cancella}))
                << test::captionsMarcades(dialeg).join(QLatin1Char('|')).toStdString();
            QAbstractButton* boto = dialeg->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Cancel);
            ASSERT_NE(boto, nullptr);
            const QKeySequence lletra = QKeySequence::mnemonic(boto->text());
            ASSERT_FALSE(lletra.isEmpty()) << boto->text().toStdString();
            for (const QKeySequence& a : acceptar)
                EXPECT_NE(lletra, a) << boto->text().toStdString();
            dialeg->activateWindow();
            ASSERT_TRUE(QTest::qWaitForWindowActive(dialeg));
            // Through the window, as the window system delivers keys: shortcuts answer.
            QTest::keyClick(dialeg->windowHandle(), lletra[0].key(), Qt::AltModifier);
            // A button's letter presses it as a click shown for a moment.
            cancellat = QTest::qWaitFor([&] { return !dialeg->isVisible(); }, 5000) &&
                        dialeg->result() == QDialog::Rejected;
        }));
        EXPECT_TRUE(cancellat);
    }
}

// Whatever the system's locale (the tests run under LC_ALL=C.UTF-8, whose dates
// read "15 Dec 2026"), the choosers write a file's date and size as Catalan does.
TEST(DialegsCatala, ChoosersWriteDatesAndSizesInCatalanWhateverTheSystemLocale)
{
    ASSERT_NE(QLocale::system().language(), QLocale::Catalan);
    QTemporaryDir carpeta;
    const QDateTime quan(QDate(2026, 12, 15), QTime(10, 30));
    QFile foto(carpeta.filePath(QStringLiteral("foto.jpg")));
    ASSERT_TRUE(foto.open(QIODevice::WriteOnly));
    foto.write(QByteArray(1536, 'x'));
    foto.close();
    ASSERT_TRUE(datar(foto.fileName(), quan));
    ASSERT_TRUE(QDir(carpeta.path()).mkdir(QStringLiteral("obres")));
    ASSERT_TRUE(datar(carpeta.filePath(QStringLiteral("obres")), quan));

    QtDialogService servei;
    FileRequest r;
    r.title = QStringLiteral("Seleccioni la imatge");
    r.initialDir = carpeta.path();
    QString data;
    QString mida;
    EXPECT_TRUE(test::quanEsMostri([&] { servei.openFile(r); },
                                   [&](QDialog* dialeg) {
                                       data = columnaDe(dialeg, QStringLiteral("foto.jpg"), 3);
                                       mida = columnaDe(dialeg, QStringLiteral("foto.jpg"), 1);
                                   }));
    EXPECT_EQ(data, QStringLiteral("15/12/26 10:30"));
    EXPECT_EQ(mida, QStringLiteral("1,50 KiB"));

    QString dataCarpeta;
    EXPECT_TRUE(test::quanEsMostri(
        [&] { servei.browseFolder(QStringLiteral("Seleccioni la carpeta"), carpeta.path()); },
        [&](QDialog* dialeg) { dataCarpeta = columnaDe(dialeg, QStringLiteral("obres"), 3); }));
    EXPECT_EQ(dataCarpeta, QStringLiteral("15/12/26 10:30"));
}

// What the service gives when the user accepts a picture, or the folder the
// chooser opened on.
TEST(DialegsCatala, ChoosersGiveTheChosenPath)
{
    QTemporaryDir carpeta;
    QFile foto(carpeta.filePath(QStringLiteral("foto.jpg")));
    ASSERT_TRUE(foto.open(QIODevice::WriteOnly));
    foto.close();
    ASSERT_TRUE(QDir(carpeta.path()).mkdir(QStringLiteral("obres")));
    QtDialogService servei;
    FileRequest r;
    r.title = QStringLiteral("Seleccioni la imatge");
    r.filter = QStringLiteral("Imatges (*.jpg *.bmp)");
    r.initialDir = carpeta.path();
    const struct
    {
        const char* nom;
        QString triat;
        bool tria; // the user picks the entry; else accepts the folder shown
        std::function<QString()> crida;
    } casos[] = {
        {"a picture", foto.fileName(), true, [&] { return servei.openFile(r); }},
        // Picking the folder inside itself would depend on when the chooser's
        // listing of its parent arrives.
        {"a folder", carpeta.filePath(QStringLiteral("obres")), false,
         [&] {
             return servei.browseFolder(QStringLiteral("Seleccioni la carpeta"),
                                        carpeta.filePath(QStringLiteral("obres")));
         }},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nom);
        QTimer espera;
        espera.setInterval(20);
        QObject::connect(&espera, &QTimer::timeout, [&] {
            auto* dialeg = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            if (!dialeg || !dialeg->isVisible())
                return;
            espera.stop();
            // Typed into the name box as a user would: selectFile leaves the box
            // alone while it has the focus, which it may have by now.
            if (c.tria)
                dialeg->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->setText(c.triat);
            static_cast<QDialog*>(dialeg)->accept();
        });
        espera.start();
        EXPECT_EQ(c.crida(), c.triat);
    }
}

// A folder typed into the PDF export's folder chooser, as a user types it into the
// name box, is taken by one click on "Tria" while the box's completion list shows.
TEST(DialegsCatala, OneClickOnTriaTakesTheTypedFolder)
{
    QTemporaryDir arrel;
    QDir carpetes(arrel.path());
    ASSERT_TRUE(carpetes.mkpath(QStringLiteral("inici/obres")));
    ASSERT_TRUE(carpetes.mkpath(QStringLiteral("documents/PDF 2026")));
    QtDialogService servei;
    const struct
    {
        const char* nom;
        QString escrit;
        QString triada;
    } casos[] = {
        {"a whole path", carpetes.filePath(QStringLiteral("documents/PDF 2026")),
         carpetes.filePath(QStringLiteral("documents/PDF 2026"))},
        {"a name in the folder shown", QStringLiteral("obres"), carpetes.filePath(QStringLiteral("inici/obres"))},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nom);
        bool llistaVista = false;
        bool obertDespres = false;
        QTimer espera;
        espera.setInterval(20);
        QObject::connect(&espera, &QTimer::timeout, [&] {
            auto* dialeg = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            if (!dialeg || !dialeg->isVisible())
                return;
            espera.stop();
            auto* caixa = dialeg->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
            QAbstractButton* tria = nullptr;
            for (QAbstractButton* b : dialeg->findChild<QDialogButtonBox*>()->buttons())
                if (net(b->text()) == QLatin1String("Tria"))
                    tria = b;
            if (!caixa || !tria) {
                dialeg->reject();
                return;
            }
            QCompleter* completa = caixa->completer();
            if (!completa) {
                dialeg->reject();
                return;
            }
            // Typed as a user does: into the box once the chooser has come up with
            // the box in focus (while it has not, the chooser writes what its list
            // selects into the box), the last key once the folder's names have come.
            QDeadlineTimer limit(std::chrono::seconds(30));
            dialeg->activateWindow();
            caixa->setFocus();
            while (!caixa->hasFocus() && !limit.hasExpired())
                QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
            QTest::keyClicks(caixa, c.escrit.chopped(1));
            while (completa->completionCount() == 0 && !limit.hasExpired())
                QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
            QTest::keyClicks(caixa, c.escrit.right(1));
            while (!completa->popup()->isVisible() && !limit.hasExpired())
                QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
            llistaVista = completa->popup()->isVisible();
            // Through the window, as the window system hands a user's click on.
            QTest::mouseClick(dialeg->windowHandle(), Qt::LeftButton, {}, tria->mapTo(dialeg, tria->rect().center()));
            QCoreApplication::processEvents();
            obertDespres = dialeg->isVisible();
            if (obertDespres)
                dialeg->reject();
        });
        espera.start();
        setDialogService(&servei);
        const QString triada = SeleccionarCarpeta(QStringLiteral("Seleccioni la carpeta on desar els documents ..."),
                                                  carpetes.filePath(QStringLiteral("inici")));
        setDialogService(nullptr);
        EXPECT_EQ(triada, c.triada);
        EXPECT_TRUE(llistaVista);
        EXPECT_FALSE(obertDespres);
    }
}

} // namespace vorlu

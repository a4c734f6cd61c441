// Qt's own dialogs, shown through the program's dialog service, speak Catalan:
// a question, a box whose text names its button, the copies box, and the file
// and folder choosers.
#include <functional>
#include <gtest/gtest.h>
#include <QAbstractButton>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFile>
#include <QHeaderView>
#include <QLabel>
#include <QLibraryInfo>
#include <QTemporaryDir>
#include <QTreeView>

#include "platform/dialogs/qt/IdiomaCatala.h"
#include "platform/dialogs/qt/QtDialogService.h"
#include "tests/support/DialegModal.h"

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

} // namespace vorlu

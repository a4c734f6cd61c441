// Pictures drawn once and shared, and windows opened again and again that add
// nothing to Qt's pixmap cache after their first opening.
// QPixmapCache::totalUsed, which Qt declares for tests only.
#define Q_TEST_QPIXMAPCACHE

#include <functional>
#include <memory>
#include <gtest/gtest.h>
#include <vector>

#include <QApplication>
#include <QCheckBox>
#include <QFileSystemModel>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPixmapCache>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QStyle>
#include <QStyleFactory>
#include <QStyleOption>
#include <QTemporaryDir>
#include <QHBoxLayout>

#include "platform/dialogs/qt/LocaleFileModel.h"
#include "widgets/Pictures.h"
#include "widgets/WindowStyle.h"

namespace vorlu::test {
namespace {

struct IconCase
{
    const char* name;
    std::function<QIcon()> make;
};

std::vector<IconCase> iconCases()
{
    std::vector<IconCase> cases = {
        {"accept", &pictures::acceptIcon},
        {"cancel", &pictures::cancelIcon},
        {"map", &pictures::mapIcon},
        {"program", &pictures::programIcon},
    };
    for (const char* key : {"GestioClients", "CrearProjecte", "VisualitzarProjecte", "ImprimirProjecte", "Croquis",
                            "Remoto", "Actualitzar", "CanalEmpresa", "TramitGremis", "Sortir"})
        cases.push_back({key, [key] { return pictures::toolbarIcon(QLatin1String(key)); }});
    return cases;
}

// Seen: each call built a new icon with an engine of its own, so each window's
// buttons had pixmaps the style cached anew.
TEST(PicturesCompartides, EachIconIsOneSharedIconWhosePixmapsStay)
{
    const std::vector<IconCase> cases = iconCases();
    QList<qint64> keys;
    for (const IconCase& c : cases) {
        const QIcon first = c.make();
        const QIcon again = c.make();
        ASSERT_FALSE(first.isNull()) << c.name;
        EXPECT_EQ(first.cacheKey(), again.cacheKey()) << c.name;
        for (const QIcon::Mode mode : {QIcon::Normal, QIcon::Disabled, QIcon::Active}) {
            const QPixmap p = first.pixmap(QSize(24, 24), 1.0, mode);
            EXPECT_EQ(p.size(), QSize(24, 24)) << c.name;
            EXPECT_EQ(p.cacheKey(), again.pixmap(QSize(24, 24), 1.0, mode).cacheKey()) << c.name << " " << mode;
        }
        // Each picture is still its own.
        EXPECT_FALSE(keys.contains(first.cacheKey())) << c.name;
        keys.append(first.cacheKey());
    }
    EXPECT_TRUE(pictures::toolbarIcon(QStringLiteral("NoExisteix")).isNull());
}

// Seen: the project list's and the report viewer's standard pictures were the
// style's icons made anew for each window, each painting adding cache entries.
TEST(PicturesCompartides, AnIconMadeByNameIsMadeOnceAndStandardIconsAreShared)
{
    int made = 0;
    const auto make = [&made] {
        ++made;
        return QIcon(pictures::acceptIcon().pixmap(16, 16));
    };
    const QIcon first = pictures::sharedIcon(QStringLiteral("prova/una"), make);
    EXPECT_EQ(pictures::sharedIcon(QStringLiteral("prova/una"), make).cacheKey(), first.cacheKey());
    EXPECT_EQ(made, 1);
    EXPECT_NE(pictures::sharedIcon(QStringLiteral("prova/dues"), make).cacheKey(), first.cacheKey());
    EXPECT_EQ(made, 2);

    const QStyle::StandardPixmap standard[] = {QStyle::SP_FileIcon, QStyle::SP_DialogApplyButton,
                                               QStyle::SP_MessageBoxWarning, QStyle::SP_MediaSkipForward};
    QList<qint64> keys;
    for (const QStyle::StandardPixmap which : standard) {
        const QIcon icon = pictures::standardIcon(which);
        ASSERT_FALSE(icon.isNull()) << which;
        EXPECT_EQ(pictures::standardIcon(which).cacheKey(), icon.cacheKey()) << which;
        EXPECT_FALSE(keys.contains(icon.cacheKey())) << which;
        keys.append(icon.cacheKey());
    }
}

// Seen: the file system model gives its first column's title a blank picture
// made anew at each call, and each painting of the folder chooser's header kept
// one more copy in the pixmap cache. Every chooser's model now gives the same
// picture, as blank as the model's; the title's text is still the model's.
TEST(PicturesCompartides, TheFileChoosersFirstTitleKeepsOneBlankPicture)
{
    QTemporaryDir carpeta;
    QFileSystemModel fitxers;
    fitxers.setRootPath(carpeta.path());
    const QVariant original = fitxers.headerData(0, Qt::Horizontal, Qt::DecorationRole);
    ASSERT_EQ(original.typeId(), QMetaType::QImage);
    QList<qint64> keys;
    for (int selector = 0; selector < 2; ++selector) {
        LocaleFileModel model;
        model.setSourceModel(&fitxers);
        for (int vegada = 0; vegada < 2; ++vegada) {
            const QVariant titol = model.headerData(0, Qt::Horizontal, Qt::DecorationRole);
            ASSERT_EQ(titol.typeId(), QMetaType::QPixmap);
            EXPECT_EQ(titol.value<QPixmap>().toImage().convertToFormat(original.value<QImage>().format()),
                      original.value<QImage>());
            keys.append(titol.value<QPixmap>().cacheKey());
        }
        EXPECT_EQ(model.headerData(0, Qt::Horizontal, Qt::DisplayRole),
                  fitxers.headerData(0, Qt::Horizontal, Qt::DisplayRole));
    }
    EXPECT_EQ(keys, QList<qint64>(keys.size(), keys.first()));
}

TEST(PicturesCompartides, EachPixmapIsDrawnOncePerSize)
{
    const PanelPicture panels[] = {PanelPicture::CreModEliCop, PanelPicture::Vis, PanelPicture::Imp};
    QList<qint64> keys;
    for (const PanelPicture which : panels) {
        const QPixmap p = pictures::panelPicture(which, 48);
        EXPECT_EQ(p.size(), QSize(48, 48));
        EXPECT_EQ(p.cacheKey(), pictures::panelPicture(which, 48).cacheKey());
        EXPECT_EQ(pictures::panelPicture(which, 32).size(), QSize(32, 32));
        EXPECT_FALSE(keys.contains(p.cacheKey()));
        keys.append(p.cacheKey());
    }
    EXPECT_TRUE(pictures::panelPicture(PanelPicture::None, 48).isNull());
    const QPixmap portal = pictures::portalPicture(300, 80);
    EXPECT_EQ(portal.size(), QSize(300, 80));
    EXPECT_EQ(portal.cacheKey(), pictures::portalPicture(300, 80).cacheKey());
    EXPECT_EQ(pictures::portalPicture(200, 60).size(), QSize(200, 60));
}

// The program's window style installed for the test, the style before it put
// back after; the pixmap cache emptied and its byte limit raised, so that an
// entry made anew shows as growth instead of pushing an older one out.
class MemoriaPixmaps : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_style = QApplication::style()->name();
        m_limit = QPixmapCache::cacheLimit();
        InstalarEstilFinestres();
        QPixmapCache::clear();
        QPixmapCache::setCacheLimit(2 * 1024 * 1024);
    }
    void TearDown() override
    {
        QPixmapCache::clear();
        QPixmapCache::setCacheLimit(m_limit);
        QApplication::setStyle(QStyleFactory::create(m_style));
    }

    // MB in the cache after each of n openings of a window made by make, shown,
    // painted whole and closed.
    static QList<int> afterEachOpening(int n, const std::function<QWidget*()>& make)
    {
        QList<int> used;
        for (int i = 0; i < n; ++i) {
            QWidget* w = make();
            w->show();
            QCoreApplication::processEvents();
            (void)w->grab();
            delete w;
            used.append(QPixmapCache::totalUsed());
        }
        return used;
    }

    QString m_style;
    int m_limit = 0;
};

// Seen: the folder chooser and the message boxes asked the style for their
// icons at each opening, got new ones, and each painting of them added cache
// entries under the new pixmaps' keys. The program's style hands out one icon
// of each kind, the base style's pictures; each kind is still its own, and an
// icon asked for with an option is still answered.
TEST_F(MemoriaPixmaps, TheStylesStandardIconsAreOneOfEachKindWithTheBaseStylesPictures)
{
    const std::unique_ptr<QStyle> base(QStyleFactory::create(m_style));
    ASSERT_NE(base, nullptr);
    const QStyle::StandardPixmap kinds[] = {
        QStyle::SP_FileDialogBack,     QStyle::SP_FileDialogToParent, QStyle::SP_FileDialogNewFolder,
        QStyle::SP_FileDialogListView, QStyle::SP_DirIcon,            QStyle::SP_FileIcon,
        QStyle::SP_MessageBoxQuestion, QStyle::SP_MessageBoxWarning,
    };
    QStyle* style = QApplication::style();
    QList<qint64> keys;
    for (const QStyle::StandardPixmap which : kinds) {
        const QIcon icon = style->standardIcon(which);
        ASSERT_FALSE(icon.isNull()) << which;
        EXPECT_EQ(style->standardIcon(which).cacheKey(), icon.cacheKey()) << which;
        EXPECT_EQ(style->standardIcon(which).pixmap(QSize(16, 16), 1.0).cacheKey(),
                  icon.pixmap(QSize(16, 16), 1.0).cacheKey())
            << which;
        EXPECT_FALSE(keys.contains(icon.cacheKey())) << which;
        keys.append(icon.cacheKey());
        EXPECT_EQ(icon.pixmap(QSize(32, 32), 1.0).toImage(),
                  base->standardIcon(which).pixmap(QSize(32, 32), 1.0).toImage())
            << which;
        QStyleOption option;
        EXPECT_FALSE(style->standardIcon(which, &option).isNull()) << which;
    }
}

// A window with colours of its own, as the certificates' pages and hubs have: a
// button of its own colour, a yellow list box, buttons with pictures, a frame
// and boxes. The measure counts whole megabytes: the button and the list box
// are large enough for each drawing of theirs to weigh over one.
QWidget* acoloredWindow()
{
    auto* w = new QWidget;
    QPalette fons = w->palette();
    fons.setColor(QPalette::Window, QColor(0xe0, 0xf0, 0xff));
    w->setPalette(fons);
    auto* pagina = new QPushButton(QStringLiteral("Dades del titular"), w);
    QPalette boto = pagina->palette();
    boto.setColor(QPalette::Button, QColor(0x80, 0xff, 0x80));
    pagina->setPalette(boto);
    pagina->setGeometry(0, 0, 600, 600);
    auto* llista = new QComboBox(w);
    QPalette groc = llista->palette();
    groc.setColor(QPalette::Button, QColor(0xff, 0xff, 0xc0));
    llista->setPalette(groc);
    llista->addItems({QStringLiteral("Vidre ordinari simple"), QStringLiteral("Vidre doble")});
    llista->setGeometry(610, 0, 600, 600);
    auto* acceptar = new QPushButton(pictures::acceptIcon(), QStringLiteral("Acceptar"), w);
    acceptar->setIconSize(QSize(24, 24));
    acceptar->setGeometry(0, 610, 140, 50);
    auto* cancel = new QPushButton(pictures::cancelIcon(), QStringLiteral("Cancel·lar"), w);
    cancel->setEnabled(false);
    cancel->setGeometry(150, 610, 140, 50);
    auto* marc = new QGroupBox(QStringLiteral("Avaluació"), w);
    marc->setGeometry(300, 605, 900, 90);
    auto* dins = new QHBoxLayout(marc);
    dins->addWidget(new QCheckBox(QStringLiteral("Revisat")));
    dins->addWidget(new QRadioButton(QStringLiteral("Gasoil")));
    dins->addWidget(new QSpinBox);
    dins->addWidget(new QLineEdit(QStringLiteral("Observacions")));
    w->resize(1220, 700);
    return w;
}

// Seen: each window opened added new entries to the pixmap cache for its
// buttons and boxes, as each of them had a palette copy of its own.
TEST_F(MemoriaPixmaps, AColouredWindowOpenedAgainAddsNothingAfterTheFirst)
{
    const QList<int> used = afterEachOpening(6, acoloredWindow);
    EXPECT_GT(used.first(), 1);
    EXPECT_EQ(used.last(), used.first()) << used.size();
}

// What must still hold: another colour is drawn anew, in entries of its own.
TEST_F(MemoriaPixmaps, AnotherColourStillHasItsOwnEntries)
{
    int colour = 0x40;
    const QList<int> used = afterEachOpening(3, [&colour] {
        QWidget* w = acoloredWindow();
        auto* b = w->findChild<QPushButton*>();
        QPalette p = b->palette();
        p.setColor(QPalette::Button, QColor(colour, 0x80, 0x80));
        colour += 0x30;
        b->setPalette(p);
        return w;
    });
    EXPECT_LT(used.at(0), used.at(1));
    EXPECT_LT(used.at(1), used.at(2));
}

} // namespace
} // namespace vorlu::test

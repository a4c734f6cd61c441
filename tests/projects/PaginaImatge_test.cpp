#include <algorithm>
#include <gtest/gtest.h>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QTemporaryDir>
#include <memory>
#include <poppler-qt6.h>
#include <sys/stat.h>
#include <unistd.h>

#include "projects/PaginaImatge.h"
#include "tests/support/PdfTools.h"

using namespace vorlu;
using namespace vorlu::test;

namespace {

// Rendered at four pixels a point, so a picture's edges read back to a quarter point.
constexpr double kPixelsPunt = 4;

struct Pagina
{
    QSizeF mida;   // points
    QRectF imatge; // the picture's box, points from the lower-left corner
};

// The page's size and the box of its non-white pixels.
Pagina llegir(const QString& ruta)
{
    Pagina p;
    std::unique_ptr<Poppler::Document> doc = Poppler::Document::load(ruta);
    if (!doc || doc->numPages() != 1)
        return p;
    std::unique_ptr<Poppler::Page> page(doc->page(0));
    p.mida = page->pageSizeF();
    const QImage img = page->renderToImage(72 * kPixelsPunt, 72 * kPixelsPunt).convertToFormat(QImage::Format_RGB32);
    int x0 = img.width(), y0 = img.height(), x1 = -1, y1 = -1;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            if (qGray(img.pixel(x, y)) < 128) {
                x0 = std::min(x0, x);
                x1 = std::max(x1, x);
                y0 = std::min(y0, y);
                y1 = std::max(y1, y);
            }
    if (x1 < 0)
        return p;
    const double w = (x1 - x0 + 1) / kPixelsPunt;
    const double h = (y1 - y0 + 1) / kPixelsPunt;
    p.imatge = QRectF(x0 / kPixelsPunt, p.mida.height() - (y1 + 1) / kPixelsPunt, w, h);
    return p;
}

QString imatgeDe(const QTemporaryDir& dir, const QString& nom, int w, int h)
{
    QImage img(w, h, QImage::Format_RGB32);
    img.fill(Qt::darkBlue);
    const QString ruta = dir.filePath(nom);
    return img.save(ruta) ? ruta : QString();
}

} // namespace

TEST(PDFDeImatge, HalfSizeCentredOnAnA4Page)
{
    QTemporaryDir dir;
    const QString png = imatgeDe(dir, QStringLiteral("croquis.png"), 400, 300);
    ASSERT_FALSE(png.isEmpty());
    const QString pdf = dir.filePath(QStringLiteral("12_RiESCroquis.pdf"));
    ASSERT_TRUE(PDFDeImatge(png, pdf));
    const Pagina p = llegir(pdf);
    // A4 in points: 210 and 297 mm at 72 points an inch, 595.28 x 841.89.
    EXPECT_NEAR(p.mida.width(), 595.28, 0.5);
    EXPECT_NEAR(p.mida.height(), 841.89, 0.5);
    // 400 x 300 pixels drawn at half size, 200 x 150 at (197.5, 346).
    EXPECT_NEAR(p.imatge.width(), 200, 0.5);
    EXPECT_NEAR(p.imatge.height(), 150, 0.5);
    EXPECT_NEAR(p.imatge.x(), 197.5, 0.5);
    EXPECT_NEAR(p.imatge.y(), 346, 0.5);
}

TEST(PDFDeImatge, ALargePhotographIsScaledDownToFitStillCentred)
{
    QTemporaryDir dir;
    const QString jpg = imatgeDe(dir, QStringLiteral("foto.jpg"), 3000, 2000);
    ASSERT_FALSE(jpg.isEmpty());
    const QString pdf = dir.filePath(QStringLiteral("12_RiESEmplaçament.pdf"));
    ASSERT_TRUE(PDFDeImatge(jpg, pdf));
    const Pagina p = llegir(pdf);
    // Half size would be 1500 x 1000: the page's width bounds it, 595.28 wide and
    // 595.28 * 2000 / 3000 = 396.85 high, centred: y = (841.89 - 396.85) / 2.
    EXPECT_NEAR(p.imatge.width(), 595.28, 0.5);
    EXPECT_NEAR(p.imatge.height(), 396.85, 0.5);
    EXPECT_NEAR(p.imatge.x(), 0, 0.5);
    EXPECT_NEAR(p.imatge.y(), 222.52, 0.5);
}

TEST(PDFDeImatge, AFileThatIsNoPictureGivesNoPdf)
{
    QTemporaryDir dir;
    const QString fals = dir.filePath(QStringLiteral("croquis.jpg"));
    QFile f(fals);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("Aquest fitxer és text, no una imatge.\n");
    f.close();
    const QString pdf = dir.filePath(QStringLiteral("12_RiESCroquis.pdf"));
    EXPECT_FALSE(PDFDeImatge(fals, pdf));
    EXPECT_FALSE(QFile::exists(pdf));
    EXPECT_FALSE(PDFDeImatge(dir.filePath(QStringLiteral("no_hi_es.png")), pdf));
    EXPECT_FALSE(QFile::exists(pdf));
}

// A page written over what is there: through links only to the plain file their
// chain ends at, every link kept; what is no plain file (a pipe) is left as it is.
TEST(PDFDeImatge, APageIsWrittenOnlyOverAPlainFile)
{
    QTemporaryDir dir;
    const QString png = imatgeDe(dir, QStringLiteral("croquis.png"), 400, 300);
    const QString pdf = dir.filePath(QStringLiteral("12_RiESCroquis.pdf"));
    const QString middle = dir.filePath(QStringLiteral("anterior.pdf"));
    const QString end = dir.filePath(QStringLiteral("arxiu.pdf"));
    QFile old(end);
    ASSERT_TRUE(old.open(QIODevice::WriteOnly) && old.write("old") == 3);
    old.close();
    ASSERT_EQ(::symlink("arxiu.pdf", QFile::encodeName(middle).constData()), 0);
    ASSERT_EQ(::symlink("anterior.pdf", QFile::encodeName(pdf).constData()), 0);

    ASSERT_TRUE(PDFDeImatge(png, pdf));
    EXPECT_EQ(QFileInfo(pdf).symLinkTarget(), middle);
    EXPECT_EQ(QFileInfo(middle).symLinkTarget(), end);
    struct stat info;
    ASSERT_EQ(::lstat(QFile::encodeName(end).constData(), &info), 0);
    EXPECT_TRUE(S_ISREG(info.st_mode));
    EXPECT_EQ(llegir(end).mida, QSizeF(595, 842));

    QFile::remove(pdf);
    ASSERT_EQ(::mkfifo(QFile::encodeName(pdf).constData(), 0644), 0);
    struct stat before;
    ASSERT_EQ(::lstat(QFile::encodeName(pdf).constData(), &before), 0);
    EXPECT_FALSE(PDFDeImatge(png, pdf));
    struct stat after;
    ASSERT_EQ(::lstat(QFile::encodeName(pdf).constData(), &after), 0);
    EXPECT_TRUE(S_ISFIFO(after.st_mode));
    EXPECT_EQ(after.st_ino, before.st_ino);
}

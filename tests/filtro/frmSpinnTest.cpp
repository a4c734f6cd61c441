#include "filtro/frmSpinn.h"
#include "filtro/PictureFile.h"
#include "filtro/Swirl.h"
#include "ArithmeticJpeg.h"
#include "TestPictures.h"
#include "tests/support/RecorregutTeclat.h"

#include <QApplication>
#include <QBuffer>
#include <QColorSpace>
#include <QDir>
#include <QFileInfo>
#include <QImageReader>
#include <QImageWriter>
#include <QLabel>
#include <QLocale>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <cstdlib>
#include <ostream>

#include <unistd.h>

class frmSpinnTest : public testing::Test
{
protected:
    QString path(const QString& name) const { return m_dir.filePath(name); }

    // A window on the file, with its messages kept in messages.
    std::unique_ptr<frmSpinn> window(const QString& file)
    {
        return std::make_unique<frmSpinn>(file, [this](const QString& text) { messages << text; });
    }

    QTemporaryDir m_dir;
    QStringList messages;
};

TEST_F(frmSpinnTest, OpensWithNoTwistAndAStraightCross)
{
    ASSERT_TRUE(codedPicture(60, 40).save(path("foto.bmp"), "BMP"));
    auto w = window(path("foto.bmp"));
    ASSERT_TRUE(w->Form_Load());

    EXPECT_EQ(w->windowTitle(), "Filtro");
    EXPECT_EQ(w->size(), QSize(228, 198));
    EXPECT_EQ(w->HScroll1->minimum(), 0);
    EXPECT_EQ(w->HScroll1->maximum(), 200);
    EXPECT_EQ(w->HScroll1->value(), 100);
    EXPECT_EQ(w->Label1->text(), "0");
    EXPECT_EQ(w->Label2->text(), "Valor:");
    EXPECT_EQ(w->Command1[0]->text(), "Aceptar");
    EXPECT_EQ(w->Command1[1]->text(), "Cancela");
    EXPECT_TRUE(w->ProgressB->isHidden());
    EXPECT_EQ(w->Source.size(), QSize(60, 40));

    const QImage& preview = w->SpinnPic->image();
    const int middle = qRound(preview.width() / 2.0 - 0.5);
    EXPECT_EQ(preview.pixel(5, middle), qRgb(0, 0, 0));
    EXPECT_EQ(preview.pixel(middle, 5), qRgb(0, 0, 0));
    EXPECT_NE(preview.pixel(5, 5), qRgb(0, 0, 0));
    EXPECT_TRUE(messages.isEmpty());
}

struct ScrollCase
{
    int value;
    const char* label;
};

void PrintTo(const ScrollCase& c, std::ostream* os)
{
    *os << "bar at " << c.value;
}

class frmSpinnScroll : public frmSpinnTest, public testing::WithParamInterface<ScrollCase>
{
};

TEST_P(frmSpinnScroll, MovingTheBarShowsTheTwistAndRedrawsThePreview)
{
    ASSERT_TRUE(codedPicture(20, 20).save(path("foto.bmp"), "BMP"));
    auto w = window(path("foto.bmp"));
    ASSERT_TRUE(w->Form_Load());
    const QImage cross = w->SpinnPic->image().copy();

    w->HScroll1->setValue(GetParam().value);
    EXPECT_EQ(w->Label1->text(), GetParam().label);
    EXPECT_NE(w->SpinnPic->image(), cross);
}

INSTANTIATE_TEST_SUITE_P(Cases, frmSpinnScroll,
                         testing::Values(ScrollCase{0, "-100"}, ScrollCase{200, "100"},
                                         ScrollCase{65, "-35"}));

// By keys alone: the twist bar has the focus at start, Right raises the twist and Left lowers it; the
// first move takes the focus to the picture, and Tab comes round to the bar again.
TEST_F(frmSpinnTest, TheTwistBarTakesTheKeysAndTabComesBackToIt)
{
    ASSERT_TRUE(codedPicture(20, 20).save(path("foto.bmp"), "BMP"));
    auto w = window(path("foto.bmp"));
    ASSERT_TRUE(w->Form_Load());
    ASSERT_TRUE(vorlu::test::activar(w.get()));
    ASSERT_EQ(QApplication::focusWidget(), w->HScroll1);

    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right);
    EXPECT_EQ(w->HScroll1->value(), 101);
    EXPECT_EQ(w->Label1->text(), "1");
    EXPECT_EQ(QApplication::focusWidget(), w->SpinnPic);

    QStringList stops;
    for (int i = 0; i < 3; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        stops << QApplication::focusWidget()->objectName();
    }
    EXPECT_EQ(stops, QStringList({"Command1_0", "Command1_1", "HScroll1"}));

    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Left);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, Qt::ShiftModifier);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Left);
    EXPECT_EQ(w->HScroll1->value(), 99);
    EXPECT_EQ(w->Label1->text(), "-1");
}

TEST_F(frmSpinnTest, CancelaLeavesTheFileAsItWas)
{
    ASSERT_TRUE(codedPicture(50, 30).save(path("foto.jpg"), "JPEG"));
    const QByteArray before = fileBytes(path("foto.jpg"));
    const QDateTime modified = QFileInfo(path("foto.jpg")).lastModified();

    auto w = window(path("foto.jpg"));
    ASSERT_TRUE(w->Form_Load());
    w->show();
    w->HScroll1->setValue(180);
    w->Command1[1]->click();

    EXPECT_FALSE(w->isVisible());
    EXPECT_EQ(fileBytes(path("foto.jpg")), before);
    EXPECT_EQ(QFileInfo(path("foto.jpg")).lastModified(), modified);
    EXPECT_EQ(w->exitCode(), 0);
}

TEST_F(frmSpinnTest, TheCloseBoxLeavesTheFileAsItWas)
{
    ASSERT_TRUE(codedPicture(50, 30).save(path("foto.bmp"), "BMP"));
    const QByteArray before = fileBytes(path("foto.bmp"));
    auto w = window(path("foto.bmp"));
    ASSERT_TRUE(w->Form_Load());
    w->show();
    w->HScroll1->setValue(0);
    EXPECT_TRUE(w->close());
    EXPECT_EQ(fileBytes(path("foto.bmp")), before);
}

TEST_F(frmSpinnTest, AceptarSwirlsAndWritesABitmapOverTheJpeg)
{
    const QImage picture = codedPicture(50, 30);
    ASSERT_TRUE(picture.save(path("foto.jpg"), "JPEG"));
    const QImage loaded = filtro::loadPicture(path("foto.jpg")).image;

    auto w = window(path("foto.jpg"));
    ASSERT_TRUE(w->Form_Load());
    w->show();
    w->HScroll1->setValue(170);
    w->Command1[0]->click();

    EXPECT_FALSE(w->isVisible());
    EXPECT_TRUE(messages.isEmpty()) << messages.join('\n').toStdString();
    EXPECT_EQ(w->exitCode(), 0);
    ASSERT_TRUE(fileBytes(path("foto.jpg")).startsWith("BM"));
    const filtro::LoadedPicture written = filtro::loadPicture(path("foto.jpg"));
    ASSERT_EQ(written.failure, filtro::LoadFailure::None);
    EXPECT_EQ(written.image.size(), QSize(50, 30));
    EXPECT_NE(written.image, loaded);
    // The corners lie outside the first ring.
    EXPECT_EQ(written.image.pixel(0, 0), loaded.pixel(0, 0));
    EXPECT_EQ(written.image.pixel(49, 29), loaded.pixel(49, 29));
    EXPECT_TRUE(w->isEnabled());
    EXPECT_TRUE(w->ProgressB->isHidden());
}

TEST_F(frmSpinnTest, AceptarWithNoTwistWritesThePicturesOwnPixels)
{
    const QImage picture = codedPicture(45, 70);
    ASSERT_TRUE(picture.save(path("foto.png"), "PNG"));
    auto w = window(path("foto.png"));
    ASSERT_TRUE(w->Form_Load());
    w->Command1[0]->click();
    EXPECT_EQ(filtro::loadPicture(path("foto.png")).image, picture);
}

struct LoadFailureCase
{
    const char* name;
    QByteArray content; // empty: no file
    const char* message;
};

void PrintTo(const LoadFailureCase& c, std::ostream* os)
{
    *os << c.name;
}

// A photo with a restart marker after every row of blocks, its fourth restart marker numbered as
// the sixth.
QByteArray wrongRestart()
{
    QByteArray jpeg = restartJpeg(jpegBytes(grainyPhoto({160, 120})), 1);
    const qsizetype fourth = jpeg.indexOf(QByteArray("\xff\xd3", 2));
    if (fourth > 0)
        jpeg[fourth + 1] = '\xd5';
    return jpeg;
}

// A photo of its full length whose bytes from 20 to 60 % are zero.
QByteArray zeroedPhoto()
{
    const QByteArray jpeg = jpegBytes(grainyPhoto({640, 480}));
    const qsizetype from = jpeg.size() / 5;
    const qsizetype to = jpeg.size() * 3 / 5;
    return jpeg.left(from) + QByteArray(to - from, '\0') + jpeg.mid(to);
}

class frmSpinnLoad : public frmSpinnTest, public testing::WithParamInterface<LoadFailureCase>
{
};

TEST_P(frmSpinnLoad, APictureThatCannotBeLoadedIsToldAndLeftAsItWas)
{
    const QString file = path(GetParam().name);
    if (!GetParam().content.isEmpty())
        writeFile(file, GetParam().content);
    auto w = window(file);

    EXPECT_FALSE(w->Form_Load());
    ASSERT_EQ(messages.size(), 1);
    EXPECT_TRUE(messages[0].startsWith(GetParam().message)) << messages[0].toStdString();
    EXPECT_TRUE(messages[0].contains(file));
    EXPECT_EQ(w->exitCode(), 1);
    if (!GetParam().content.isEmpty())
        EXPECT_EQ(fileBytes(file), GetParam().content);
    else
        EXPECT_FALSE(QFileInfo::exists(file));
}

INSTANTIATE_TEST_SUITE_P(Cases, frmSpinnLoad,
                         testing::Values(LoadFailureCase{"nota.bmp", "Esto no es una imagen.\n",
                                                         "El archivo no es una imagen"},
                                         LoadFailureCase{"nada.bmp", {}, "No se encuentra la imagen"},
                                         LoadFailureCase{"cortada.jpg", jpegStating(30000, 30000, 1024) + "\xff\xd9",
                                                         "La imagen está dañada"},
                                         LoadFailureCase{"cabecera.png", pngHeaderOnly(30000, 30000),
                                                         "La imagen está dañada"},
                                         // Seen told "el archivo se acaba…": a restart marker out of its
                                         // order in a file of its full length
                                         LoadFailureCase{"reinicio.jpg", wrongRestart(), "La imagen está dañada"},
                                         // Seen told "le falta al menos 1 byte": a photo of its full
                                         // length zeroed from 20 to 60 %, its end marker kept
                                         LoadFailureCase{"hueco.jpg", zeroedPhoto(), "La imagen está dañada"}));

namespace {

// While alive, the process runs as a user without privileges, where it runs as root (whom no file's
// permissions stop); root again after.
class UnprivilegedUser
{
public:
    UnprivilegedUser() : m_dropped(::geteuid() == 0 && ::setresuid(65534, 65534, 0) == 0) {}
    ~UnprivilegedUser()
    {
        if (m_dropped && ::setresuid(0, 0, 0) != 0)
            std::abort();
    }
    UnprivilegedUser(const UnprivilegedUser&) = delete;
    UnprivilegedUser& operator=(const UnprivilegedUser&) = delete;

    bool canBeStopped() const { return m_dropped || ::geteuid() != 0; }

private:
    bool m_dropped;
};

} // namespace

// Seen: a picture the user may not read told "El archivo no es una imagen que se pueda abrir". The
// box says that the permission is missing, and the file is left as it was.
TEST_F(frmSpinnTest, APictureTheUserMayNotReadIsToldSo)
{
    const QString file = path(QStringLiteral("privada.jpg"));
    const QByteArray jpeg = jpegBytes(grainyPhoto({64, 48}));
    writeFile(file, jpeg);
    ASSERT_TRUE(QFile::setPermissions(file, QFileDevice::WriteOwner));
    // Its folder open to every user, as a shared folder is.
    ASSERT_TRUE(QFile::setPermissions(m_dir.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                                         QFileDevice::ExeOwner | QFileDevice::ReadGroup |
                                                         QFileDevice::ExeGroup | QFileDevice::ReadOther |
                                                         QFileDevice::ExeOther));
    {
        const UnprivilegedUser user;
        ASSERT_TRUE(user.canBeStopped());
        auto w = window(file);
        EXPECT_FALSE(w->Form_Load());
        EXPECT_EQ(w->exitCode(), 1);
    }
    ASSERT_EQ(messages.size(), 1);
    EXPECT_EQ(messages[0], QString::fromUtf8("No tiene permiso para leer la imagen:\n") + file +
                               QString::fromUtf8("\nPida permiso de lectura sobre el archivo a quien administra el "
                                                 "equipo y vuelva a abrirla.\nEl archivo no se ha modificado."));
    ASSERT_TRUE(QFile::setPermissions(file, QFileDevice::ReadOwner | QFileDevice::WriteOwner));
    EXPECT_EQ(fileBytes(file), jpeg);
}

// Seen told "El archivo no es una imagen que se pueda abrir": GIF files of 16384 x 16384 and 20000 x
// 20000 pixels, which Qt's GIF reader does not make (14600 x 14600 opens). The box names the cause;
// a GIF 20000 pixels wide opens.
TEST_F(frmSpinnTest, AGifLargerThanTheReaderMakesIsToldSo)
{
    for (const int side : {16384, 20000}) {
        const QString file = path(QStringLiteral("enorme%1.gif").arg(side));
        const QByteArray gif = gifFile({side, side}, {1, 1}, lzwCoded(QByteArray(1, '\2'), 2), 2);
        writeFile(file, gif);
        messages.clear();
        auto w = window(file);
        EXPECT_FALSE(w->Form_Load());
        ASSERT_EQ(messages.size(), 1);
        EXPECT_TRUE(messages[0].startsWith(QString::fromUtf8("La imagen es demasiado grande para Filtro:\n") + file +
                                           QStringLiteral("\nMide %1 x %1 píxeles, y Filtro solo lee imágenes GIF de hasta ")
                                               .arg(side)))
            << messages[0].toStdString();
        EXPECT_EQ(fileBytes(file), gif);
    }
    const QString wide = path(QStringLiteral("ancha.gif"));
    writeFile(wide, gifFile({20000, 1000}, {1, 1}, lzwCoded(QByteArray(1, '\2'), 2), 2));
    messages.clear();
    auto w = window(wide);
    EXPECT_TRUE(w->Form_Load()) << messages.join('\n').toStdString();
    EXPECT_EQ(w->Source.size(), QSize(20000, 1000));
}

namespace {

// Where a JPEG's coded data starts: after its first scan header.
qsizetype scanStart(const QByteArray& jpeg)
{
    const qsizetype scan = jpeg.indexOf(QByteArray("\xff\xda", 2));
    return scan + 2 + (quint8(jpeg[scan + 2]) << 8 | quint8(jpeg[scan + 3]));
}

} // namespace

// Seen: a 1 KB JPEG whose header states 30000 x 30000 pixels took 7 GB and minutes to show a grey
// picture that Aceptar would write as a 2.7 GB bitmap over it; so did a 64 x 64 JPEG stating the
// same with a 60 KB comment. The box names the bytes that carry the picture.
TEST_F(frmSpinnTest, AJpegWhoseDataCannotHoldItsStatedPixelsIsToldDamagedBeforeAnyWindow)
{
    // closed by a tool: its data ends within the file
    const QByteArray cut = jpegStating(30000, 30000, 1024) + "\xff\xd9";
    const QByteArray padded = withComment(withFrameSize(jpegBytes(codedPicture(64, 64)), 30000, 30000), 60000);
    const QLocale spanish(QLocale::Spanish, QLocale::Spain);
    const struct
    {
        const char* name;
        QByteArray bytes;
        QString held;
    } cases[] = {
        {"cortada.jpg", cut, QStringLiteral("de los 1026 bytes del archivo solo %1 son datos").arg(1024 - scanStart(cut))},
        // the scan's data ends before the end-of-image marker's 2 bytes
        {"relleno.jpg", padded,
         QStringLiteral("de los %1 bytes del archivo solo %2 son datos")
             .arg(spanish.toString(padded.size()), spanish.toString(padded.size() - 2 - scanStart(padded)))},
    };
    for (const auto& c : cases) {
        const QString file = path(c.name);
        writeFile(file, c.bytes);
        messages.clear();
        auto w = window(file);

        EXPECT_FALSE(w->Form_Load());
        EXPECT_TRUE(w->Source.isNull());
        ASSERT_EQ(messages.size(), 1);
        EXPECT_EQ(messages[0], QString(QString::fromUtf8("La imagen está dañada:\n") + file +
                                       QString::fromUtf8("\nSu cabecera dice que mide 30000 x 30000 píxeles, pero ") +
                                       c.held + QString::fromUtf8(" de la imagen y no pueden contenerlos.\n"
                                                                  "El archivo no se ha modificado.")));
        EXPECT_EQ(w->exitCode(), 1);
        EXPECT_EQ(fileBytes(file), c.bytes);
    }
    EXPECT_EQ(QDir(m_dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList({"cortada.jpg", "relleno.jpg"}));
}

// Seen: a photo cut to its first half opened with its lower half made up, and Aceptar wrote that
// over the file, and so did one a tool closed with its end-of-image marker; a cut PNG was "not a
// picture"; a count of 1 was "1 bytes"; a photo of its full length whose tail is zeros opened. The
// box tells the file cut, before any window, and the zeros as what the file ends in.
TEST_F(frmSpinnTest, APictureCutShortIsToldCutBeforeAnyWindow)
{
    const QByteArray jpeg = jpegBytes(grainyPhoto({640, 480}));
    QByteArray png;
    {
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        ASSERT_TRUE(grainyPhoto({64, 48}).save(&buffer, "PNG"));
    }
    const QByteArray zeroedFromHalf = jpeg.left(jpeg.size() / 2) + QByteArray(jpeg.size() - jpeg.size() / 2, '\0');
    qsizetype zeros = 0;
    while (zeroedFromHalf[zeroedFromHalf.size() - 1 - zeros] == '\0')
        ++zeros;
    const struct
    {
        const char* name;
        QByteArray bytes;
        QString told;
    } cases[] = {
        // cut in its data: at least its end-of-image marker
        {"foto.jpg", jpeg.left(jpeg.size() / 2),
         QStringLiteral(
             "Su cabecera dice que mide 640 x 480 píxeles, pero el archivo se acaba a los %1 bytes, antes "
             "del final de los datos de la imagen: le faltan al menos 2 bytes.")
             .arg(QLocale(QLocale::Spanish, QLocale::Spain).toString(jpeg.size() / 2))},
        // closed by a tool with its marker: at least a byte of its data
        {"cerrada.jpg", jpeg.left(jpeg.size() / 2) + QByteArray("\xff\xd9", 2),
         QStringLiteral(
             "Su cabecera dice que mide 640 x 480 píxeles, pero el archivo se acaba a los %1 bytes, antes "
             "del final de los datos de la imagen: le falta al menos 1 byte.")
             .arg(QLocale(QLocale::Spanish, QLocale::Spain).toString(jpeg.size() / 2 + 2))},
        // of its full length, zero from its half on, as a download into a file made at its full
        // length that stopped leaves it
        {"ceros.jpg", zeroedFromHalf,
         QStringLiteral("Su cabecera dice que mide 640 x 480 píxeles, pero el archivo de %1 bytes acaba en %2 bytes "
                        "a cero donde deberían seguir los datos de la imagen: la copia o la descarga no terminó.")
             .arg(QLocale(QLocale::Spanish, QLocale::Spain).toString(jpeg.size()),
                  QLocale(QLocale::Spanish, QLocale::Spain).toString(zeros))},
        // the final chunk and 100 bytes before it
        {"foto.png", png.chopped(112),
         QStringLiteral(
             "Su cabecera dice que mide 64 x 48 píxeles, pero el archivo se acaba a los %1 bytes, antes "
             "del final de los datos de la imagen: le faltan al menos 112 bytes.")
             .arg(QLocale(QLocale::Spanish, QLocale::Spain).toString(png.size() - 112))},
    };
    for (const auto& c : cases) {
        const QString file = path(c.name);
        writeFile(file, c.bytes);
        messages.clear();
        auto w = window(file);

        EXPECT_FALSE(w->Form_Load());
        EXPECT_TRUE(w->Source.isNull());
        ASSERT_EQ(messages.size(), 1);
        EXPECT_EQ(messages[0], QString::fromUtf8("La imagen está cortada:\n") + file + QLatin1Char('\n') + c.told +
                                   QString::fromUtf8("\nCopie de nuevo la imagen completa y podrá abrirla.\n"
                                                     "El archivo no se ha modificado."));
        EXPECT_EQ(w->exitCode(), 1);
        EXPECT_EQ(fileBytes(file), c.bytes);
    }
    EXPECT_EQ(QDir(m_dir.path()).entryList(QDir::Files | QDir::Hidden),
              QStringList({"ceros.jpg", "cerrada.jpg", "foto.jpg", "foto.png"}));
}

struct ForeignCase
{
    const char* name;
    QByteArray head;
    const char* format;
};

void PrintTo(const ForeignCase& c, std::ostream* os)
{
    *os << c.name;
}

class frmSpinnForeign : public frmSpinnTest, public testing::WithParamInterface<ForeignCase>
{
};

// Seen: a phone's HEIC photo (and AVIF, WebP, TIFF) told "El archivo no es una imagen que se pueda
// abrir". The box names the format from the file's content, what Filtro reads, and the way out.
TEST_P(frmSpinnForeign, APhotoInAFormatNotReadIsNamedWithTheFormatsRead)
{
    const ForeignCase& c = GetParam();
    if (QImageReader::supportedImageFormats().contains(QByteArray(c.format).toLower()))
        GTEST_SKIP() << c.format << " is read here";
    // The content names the format, whatever the file's name says.
    const QString file = path(c.name);
    const QByteArray content = c.head + QByteArray(400, '\x55');
    writeFile(file, content);
    auto w = window(file);

    EXPECT_FALSE(w->Form_Load());
    ASSERT_EQ(messages.size(), 1);
    EXPECT_EQ(messages[0], QStringLiteral("El archivo es una imagen %1, un formato que Filtro no lee:\n").arg(c.format) +
                               file +
                               QString::fromUtf8("\nFiltro lee imágenes JPEG, BMP, GIF, PNG, ICO, PPM, PGM, PBM, XPM "
                                                 "y XBM. Conviértala a JPEG y podrá abrirla.\nEl archivo no se ha "
                                                 "modificado."));
    EXPECT_EQ(w->exitCode(), 1);
    EXPECT_EQ(fileBytes(file), content);
}

// Seen: "Filtro lee imágenes BMP, JPEG, GIF, PNG e ICO" while PPM, PGM, PBM, XPM and XBM files open
// too. A picture written in each format the box names opens, and the box names each format that
// opens of those Qt writes.
TEST_F(frmSpinnTest, TheFormatsTheBoxNamesAreTheFormatsThatOpen)
{
    const QString heic = path(QStringLiteral("foto.heic"));
    writeFile(heic, QByteArray("\0\0\0\x18" "ftypheic\0\0\0\0mif1heic", 24) + QByteArray(400, '\x55'));
    auto refused = window(heic);
    ASSERT_FALSE(refused->Form_Load());
    ASSERT_EQ(messages.size(), 1);
    const QString sentence = messages[0].section(QLatin1Char('\n'), 2, 2);
    ASSERT_TRUE(sentence.startsWith(QStringLiteral("Filtro lee imágenes "))) << sentence.toStdString();
    const QImage picture = grainyPhoto({40, 30});
    for (const QByteArray& format : QImageWriter::supportedImageFormats()) {
        const QString file = path(QStringLiteral("foto.") + QString::fromLatin1(format));
        if (!picture.save(file, format.constData()))
            continue;
        const QString name = QString::fromLatin1(format).toUpper();
        const bool opens = loadPicture(file).failure == LoadFailure::None;
        if (name == QLatin1String("JPG") || name == QLatin1String("CUR"))
            continue; // named as JPEG and ICO
        EXPECT_EQ(sentence.contains(QRegularExpression(QStringLiteral("\\b%1\\b").arg(name))), opens)
            << name.toStdString() << " opens: " << opens << "; " << sentence.toStdString();
    }
    writeFile(path(QStringLiteral("foto.gif")), testPicture("netpbm.gif"));
    EXPECT_EQ(loadPicture(path(QStringLiteral("foto.gif"))).failure, LoadFailure::None);
    EXPECT_TRUE(sentence.contains(QStringLiteral("GIF")));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, frmSpinnForeign,
    testing::Values(
        ForeignCase{"iphone.heic", QByteArray("\0\0\0\x18" "ftypheic\0\0\0\0mif1heic", 24), "HEIC"},
        // a generic major brand, the codec's brand among the compatible ones
        ForeignCase{"foto.jpg", QByteArray("\0\0\0\x1c" "ftypmif1\0\0\0\0mif1miafheix", 28), "HEIC"},
        ForeignCase{"foto.avif", QByteArray("\0\0\0\x20" "ftypavif\0\0\0\0avifmif1miafMA1B", 32), "AVIF"},
        ForeignCase{"foto.heif", QByteArray("\0\0\0\x18" "ftypmif1\0\0\0\0mif1miaf", 24), "HEIF"},
        ForeignCase{"foto.webp", QByteArray("RIFF\x24\x01\0\0WEBPVP8 ", 16), "WebP"},
        ForeignCase{"intel.tif", QByteArray("II*\0\x08\0\0\0", 8), "TIFF"},
        ForeignCase{"motorola.tiff", QByteArray("MM\0*\0\0\0\x08", 8), "TIFF"},
        // BigTIFF: version 43, 8-byte offsets
        ForeignCase{"grande.tif", QByteArray("II+\0\x08\0\0\0\x10\0\0\0\0\0\0\0", 16), "TIFF"},
        ForeignCase{"grande.jpg", QByteArray("MM\0+\0\x08\0\0\0\0\0\0\0\0\0\x10", 16), "TIFF"}));

// Seen: a photo with an Adobe RGB profile written with its own numbers and no profile: the red mark
// (250, 10, 10) came out (214, 18, 19). The bitmap written holds the colours the photo shows.
TEST_F(frmSpinnTest, AceptarWritesAnAdobeRgbPhotoInTheColoursItShows)
{
    const QRgb colours[4] = {qRgb(214, 18, 19), qRgb(200, 120, 80), qRgb(60, 150, 90), qRgb(30, 60, 200)};
    QImage photo = patches(colours);
    photo.setColorSpace(QColorSpace(QColorSpace::AdobeRgb));
    ASSERT_TRUE(photo.save(path("foto.jpg"), "JPEG", 100));
    const QImage numbers = QImageReader(path("foto.jpg")).read();
    auto w = window(path("foto.jpg"));
    ASSERT_TRUE(w->Form_Load());
    w->Command1[0]->click();
    ASSERT_TRUE(messages.isEmpty()) << messages.join('\n').toStdString();

    QImageReader written(path("foto.jpg"));
    written.setDecideFormatFromContent(true);
    ASSERT_EQ(written.format(), "bmp");
    const QImage bitmap = written.read();
    for (int i = 0; i < 4; ++i) {
        const QPoint middle(16 * i + 8, 8);
        const QRgb expected = adobeRgbInSrgb(numbers.pixel(middle));
        const QRgb pixel = bitmap.pixel(middle);
        EXPECT_NEAR(qRed(pixel), qRed(expected), 2) << i;
        EXPECT_NEAR(qGreen(pixel), qGreen(expected), 2) << i;
        EXPECT_NEAR(qBlue(pixel), qBlue(expected), 2) << i;
    }
}

// Seen: a phone's photo (stored on its side, EXIF orientation 6) was written back on its side. The
// picture worked on is the one shown: with no twist Aceptar writes it upright, and the swirl turns
// about its centre.
TEST_F(frmSpinnTest, AceptarWritesAPhotoAsItsOrientationShowsIt)
{
    const QByteArray stored = jpegBytes(codedPicture(64, 40));
    ASSERT_FALSE(stored.isEmpty());
    writeFile(path("sensor.jpg"), stored);
    const QImage asStored = filtro::loadPicture(path("sensor.jpg")).image;
    ASSERT_EQ(asStored.size(), QSize(64, 40));

    for (int orientation = 1; orientation <= 8; ++orientation) {
        const QImage upright = shownAs(asStored, orientation);
        for (const int twist : {100, 170}) {
            const QString file = path(QStringLiteral("foto%1_%2.jpg").arg(orientation).arg(twist));
            writeFile(file, withExifOrientation(stored, orientation));
            auto w = window(file);
            ASSERT_TRUE(w->Form_Load()) << orientation;
            w->HScroll1->setValue(twist);
            w->Command1[0]->click();
            ASSERT_TRUE(messages.isEmpty()) << messages.join('\n').toStdString();

            // The swirl leaves what lies outside its rings as it was.
            QImage expected = upright.copy();
            if (twist != 100) {
                ASSERT_TRUE(filtro::swirl(upright, expected, filtro::twistValue(twist, 200)));
                ASSERT_NE(expected, upright);
            }
            QImageReader written(file);
            written.setDecideFormatFromContent(true);
            EXPECT_EQ(written.format(), "bmp");
            EXPECT_EQ(written.read().convertToFormat(QImage::Format_RGB32), expected)
                << "orientation " << orientation << ", twist " << twist;
        }
    }
}

TEST_F(frmSpinnTest, AFailedWriteIsToldAndLeavesTheOriginal)
{
    ASSERT_TRUE(codedPicture(300, 200).save(path("foto.jpg"), "JPEG"));
    const QByteArray before = fileBytes(path("foto.jpg"));
    auto w = window(path("foto.jpg"));
    ASSERT_TRUE(w->Form_Load());
    w->HScroll1->setValue(150);
    {
        FileSizeLimit limit(200);
        w->Command1[0]->click();
    }
    ASSERT_EQ(messages.size(), 1);
    EXPECT_TRUE(messages[0].startsWith("No se ha podido guardar la imagen")) << messages[0].toStdString();
    EXPECT_EQ(w->exitCode(), 1);
    EXPECT_EQ(fileBytes(path("foto.jpg")), before);
    EXPECT_EQ(QDir(m_dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"foto.jpg"});
}

TEST_F(frmSpinnTest, EmptyPathShowsNothing)
{
    auto w = window(QString());
    EXPECT_FALSE(w->Form_Load());
    EXPECT_TRUE(messages.isEmpty());
    EXPECT_EQ(w->exitCode(), 0);
}

TEST(FiltroProgram, WithoutAnArgumentEndsAtOnceAndTouchesNothing)
{
    QTemporaryDir dir;
    ASSERT_TRUE(codedPicture(20, 20).save(dir.filePath("foto.bmp"), "BMP"));
    const QByteArray before = fileBytes(dir.filePath("foto.bmp"));

    QProcess program;
    program.setWorkingDirectory(dir.path());
    // No display to open: the program must end before it needs one.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("QT_QPA_PLATFORM", "xcb");
    environment.remove("DISPLAY");
    environment.remove("WAYLAND_DISPLAY");
    program.setProcessEnvironment(environment);
    program.start(QStringLiteral(FILTRO_PROGRAM), {});
    ASSERT_TRUE(program.waitForFinished(10000));
    EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(program.exitCode(), 0);
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"foto.bmp"});
    EXPECT_EQ(fileBytes(dir.filePath("foto.bmp")), before);
}

#include "filtro/PictureFile.h"
#include "filtro/frmSpinn.h"
#include "TestPictures.h"

#include <QByteArray>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <chrono>
#include <cstring>
#include <fcntl.h>
#include <future>
#include <memory>
#include <ostream>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <thread>
#include <unistd.h>

using namespace filtro;

namespace special_files {

// A folder with a picture, a link to it, a named pipe, a link to the pipe and a listening socket.
class SpecialFileTest : public testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(codedPicture(30, 20).save(path("foto.bmp"), "BMP"));
        ASSERT_TRUE(QFile::link(path("foto.bmp"), path("enlace.bmp")));
        ASSERT_EQ(mkfifo(QFile::encodeName(path("tuberia.jpg")).constData(), 0600), 0);
        ASSERT_TRUE(QFile::link(path("tuberia.jpg"), path("enlace-tuberia.jpg")));
        m_socket = socket(AF_UNIX, SOCK_STREAM, 0);
        ASSERT_GE(m_socket, 0);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        const QByteArray name = QFile::encodeName(path("socket.jpg"));
        ASSERT_LT(std::size_t(name.size()), sizeof address.sun_path);
        std::memcpy(address.sun_path, name.constData(), std::size_t(name.size()));
        ASSERT_EQ(bind(m_socket, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
        ASSERT_EQ(listen(m_socket, 1), 0);
    }

    void TearDown() override
    {
        if (m_socket >= 0)
            ::close(m_socket);
    }

    QString path(const char* name) const { return m_dir.filePath(QString::fromUtf8(name)); }

public:
    // Loads path; a load that waits (for a pipe's writer) is ended by opening the pipe for writing,
    // and failed.
    static LoadedPicture loadWithoutWaiting(const QString& file)
    {
        auto load = std::async(std::launch::async, [file] { return loadPicture(file); });
        if (load.wait_for(std::chrono::seconds(30)) != std::future_status::ready) {
            ADD_FAILURE() << "the load of " << file.toStdString() << " waits";
            const int writer = ::open(QFile::encodeName(file).constData(), O_WRONLY | O_NONBLOCK);
            if (writer >= 0)
                ::close(writer);
        }
        return load.get();
    }

protected:
    QTemporaryDir m_dir;
    int m_socket = -1;
};

struct NotAFileCase
{
    const char* name; // in the folder, or an absolute path
    PathKind kind;
    const char* words;
};

void PrintTo(const NotAFileCase& c, std::ostream* os)
{
    *os << c.name;
}

// The same folder; the tests of paths that lead to no file at all, or through links.
class NotAFileTest : public SpecialFileTest
{
};

class SpecialPath : public SpecialFileTest, public testing::WithParamInterface<NotAFileCase>
{
};

class NotAFilePath : public SpecialFileTest, public testing::WithParamInterface<NotAFileCase>
{
};

// Seen: Filtro given a named pipe waited for a writer for ever; a socket or a device was told "no es
// una imagen" with a stale "No such file or directory". Anything but a regular file is refused at
// once with what it is, never opened for reading, and left as it was; the window says so.
void isRefusedAtOnce(const NotAFileCase& c, const QString& file)
{
    QFileInfo before(file);
    const LoadedPicture loaded = SpecialFileTest::loadWithoutWaiting(file);
    EXPECT_EQ(loaded.failure, LoadFailure::NotAFile);
    EXPECT_EQ(loaded.kind, c.kind);
    EXPECT_TRUE(loaded.image.isNull());

    QStringList messages;
    frmSpinn window(file, [&](const QString& text) { messages << text; });
    EXPECT_FALSE(window.Form_Load());
    ASSERT_EQ(messages.size(), 1);
    EXPECT_EQ(messages[0], QStringLiteral("No se puede abrir la imagen:\n") + file +
                               QStringLiteral("\nLa ruta lleva a %1, no a un archivo: Filtro solo abre imágenes "
                                              "guardadas en un archivo.\nNo se ha modificado nada.")
                                   .arg(QString::fromUtf8(c.words)));
    QFileInfo after(file);
    EXPECT_EQ(after.isFile(), before.isFile());
    EXPECT_EQ(after.isDir(), before.isDir());
    EXPECT_EQ(after.lastModified(), before.lastModified());
}

// A link to a picture opens the picture, and Aceptar's bitmap goes to the picture, the link kept.
void opensAndWritesThroughLink(const QString& link, const QString& picture)
{
    const LoadedPicture loaded = loadPicture(link);
    ASSERT_EQ(loaded.failure, LoadFailure::None);
    EXPECT_EQ(loaded.image, codedPicture(30, 20));

    QString error;
    ASSERT_TRUE(saveBitmap(codedPicture(12, 10), link, error)) << error.toStdString();
    EXPECT_TRUE(QFileInfo(link).isSymLink());
    EXPECT_EQ(QImage(picture).convertToFormat(QImage::Format_RGB32), codedPicture(12, 10));
}

// A pipe that took the picture's place before Aceptar is not written over, nor waited on.
void writesNothingOverPipe(const QString& file, const QString& pipe)
{
    QString error;
    EXPECT_FALSE(saveBitmap(codedPicture(12, 10), file, error));
    EXPECT_EQ(error, QStringLiteral("La ruta lleva ahora a una tubería con nombre, no a un archivo."));
    EXPECT_TRUE(QFileInfo(pipe).exists());
    EXPECT_FALSE(QFileInfo(pipe).isFile());
}

} // namespace special_files

using namespace special_files;

TEST_P(SpecialPath, IsRefusedAtOnceWithWhatItIs)
{
    isRefusedAtOnce(GetParam(), path(GetParam().name));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SpecialPath,
    testing::Values(NotAFileCase{"tuberia.jpg", PathKind::Pipe, "una tubería con nombre"},
                    NotAFileCase{"enlace-tuberia.jpg", PathKind::Pipe, "una tubería con nombre"},
                    NotAFileCase{"socket.jpg", PathKind::Socket, "un socket"}));

// Paths outside the folder, and a folder.
TEST_P(NotAFilePath, IsRefusedAtOnceWithWhatItIs)
{
    const NotAFileCase& c = GetParam();
    isRefusedAtOnce(c, c.name[0] == '/' ? QString::fromUtf8(c.name) : path(c.name));
}

INSTANTIATE_TEST_SUITE_P(Cases, NotAFilePath,
                         testing::Values(NotAFileCase{"/dev/zero", PathKind::Device, "un dispositivo"},
                                         NotAFileCase{".", PathKind::Folder, "una carpeta"}));

TEST_F(SpecialFileTest, ALinkToAPictureOpensItAndTheSaveWritesThePicture)
{
    opensAndWritesThroughLink(path("enlace.bmp"), path("foto.bmp"));
}

// The same through a chain of two links.
TEST_F(NotAFileTest, ALinkToAPictureOpensItAndTheSaveWritesThePicture)
{
    ASSERT_TRUE(QFile::link(path("enlace.bmp"), path("enlace-enlace.bmp")));
    opensAndWritesThroughLink(path("enlace-enlace.bmp"), path("foto.bmp"));
}

TEST_F(SpecialFileTest, TheSaveWritesNothingOverAPipe)
{
    writesNothingOverPipe(path("tuberia.jpg"), path("tuberia.jpg"));
}

// The same through a link to the pipe.
TEST_F(NotAFileTest, TheSaveWritesNothingOverAPipe)
{
    writesNothingOverPipe(path("enlace-tuberia.jpg"), path("tuberia.jpg"));
}

#include "filtro/PictureFile.h"
#include "TestPictures.h"

#include <QFile>
#include <QString>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <ostream>
#include <string>
#include <thread>

#include <poll.h>
#include <sys/inotify.h>
#include <unistd.h>

using namespace filtro;

// Named, not anonymous: the fixture's parameter type is a base of the tests, which the unity
// build compiles outside this file.
namespace changing_file {

// When a second thread shortens the file: after the load's first event of this kind on it, then
// after a pause.
struct ShorteningMoment
{
    const char* name;
    std::uint32_t event;
    int pauseMs;
};

// Shortens the file at path to keep bytes at the moment, from a thread of its own: where the moment
// does not come while it is alive, the file is left as it was.
class Shortener
{
public:
    Shortener(const QString& path, ShorteningMoment moment, qint64 keep)
        : m_path(QFile::encodeName(path)), m_watch(inotify_init1(IN_CLOEXEC))
    {
        inotify_add_watch(m_watch, m_path.constData(), moment.event);
        m_thread = std::thread([this, moment, keep] { run(moment, keep); });
    }
    ~Shortener()
    {
        m_stop = true;
        m_thread.join();
        ::close(m_watch);
    }
    Shortener(const Shortener&) = delete;
    Shortener& operator=(const Shortener&) = delete;

private:
    void run(ShorteningMoment moment, qint64 keep)
    {
        pollfd watch{m_watch, POLLIN, 0};
        while (!m_stop && poll(&watch, 1, 5) <= 0) {
        }
        if (!(watch.revents & POLLIN))
            return;
        std::this_thread::sleep_for(std::chrono::milliseconds(moment.pauseMs));
        if (::truncate(m_path.constData(), keep) != 0)
            std::perror("truncate");
    }

    QByteArray m_path;
    int m_watch;
    std::atomic<bool> m_stop{false};
    std::thread m_thread;
};

void PrintTo(const ShorteningMoment& m, std::ostream* os)
{
    *os << m.name;
}

class ChangingFile : public testing::TestWithParam<ShorteningMoment>
{
protected:
    QTemporaryDir m_dir;
};

} // namespace changing_file

using namespace changing_file;

// Seen: a 14 MB JPEG emptied by another program 0.2-0.5 s into its load ended Filtro with "Bus
// error" (the file was read through a memory map). Shortened at moments from its opening to well
// into its decode, emptied or to half its length, the load gives the whole picture (the file was read
// before it changed), tells the file changed while it was read, or tells what it tells of the
// shortened file (it was shortened before it was read): never anything else, never a crash.
TEST_P(ChangingFile, IsReadWholeOrToldChangedNeverHalf)
{
    const QByteArray photo = jpegBytes(grainyPhoto({3000, 2000}), 95);
    ASSERT_GT(photo.size(), 3 << 20);
    const QString file = m_dir.filePath(QStringLiteral("foto.jpg"));
    writeFile(file, photo);
    const LoadedPicture whole = loadPicture(file);
    ASSERT_EQ(whole.failure, LoadFailure::None);

    for (const qint64 keep : {qint64(0), qint64(photo.size() / 2)}) {
        writeFile(file, photo.left(keep));
        const LoadFailure shortened = loadPicture(file).failure;
        ASSERT_NE(shortened, LoadFailure::None);
        writeFile(file, photo);

        LoadedPicture loaded;
        {
            Shortener shortener(file, GetParam(), keep);
            loaded = loadPicture(file);
        }
        const bool wholePicture = loaded.failure == LoadFailure::None && loaded.image == whole.image;
        EXPECT_TRUE(wholePicture || loaded.failure == LoadFailure::Changed || loaded.failure == shortened)
            << "kept " << keep << " bytes: " << int(loaded.failure);
        EXPECT_TRUE(loaded.failure == LoadFailure::None || loaded.image.isNull());
        std::printf("%s, %lld bytes kept: %d\n", GetParam().name, static_cast<long long>(keep),
                    int(loaded.failure));
    }
}

INSTANTIATE_TEST_SUITE_P(Moments, ChangingFile,
                         testing::Values(ShorteningMoment{"AlAbrirse", IN_OPEN, 0},
                                         ShorteningMoment{"EnLaPrimeraLectura", IN_ACCESS, 0},
                                         ShorteningMoment{"AlCerrarse", IN_CLOSE_NOWRITE, 0},
                                         ShorteningMoment{"A5msDeAbrirse", IN_OPEN, 5},
                                         ShorteningMoment{"A30msDeAbrirse", IN_OPEN, 30},
                                         ShorteningMoment{"A100msDeAbrirse", IN_OPEN, 100},
                                         ShorteningMoment{"A250msDeAbrirse", IN_OPEN, 250}),
                         [](const testing::TestParamInfo<ShorteningMoment>& info) {
                             return std::string(info.param.name);
                         });

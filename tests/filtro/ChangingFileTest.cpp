#include "filtro/PictureFile.h"
#include "filtro/WholeFile.h"
#include "TestPictures.h"

#include <QBuffer>
#include <QByteArray>
#include <QFile>
#include <QImage>
#include <QString>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <ostream>
#include <string>
#include <thread>

#include <fcntl.h>
#include <poll.h>
#include <sys/inotify.h>
#include <sys/stat.h>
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

// Another program writing a version of the file over it in place, a part at a time, its parts
// written between the reader's reads: step bytes at each, from where it has got to. Where keepTime,
// its writes leave the file's time as it was (as writes within one tick of the file system's clock
// do).
struct InPlaceWriting
{
    const char* name;
    qint64 doneBefore; // the bytes of the new version written before the read begins
    int startsAfter;   // the reader's reads before the writer goes on
    qint64 step;       // 0: all the rest at once
    bool keepTime;
    bool sameBytes; // writes the version the file holds over it
    bool endless;   // once at the end, starts again with the other version
    enum class Read
    {
        OldVersion,
        NewVersion,
        Changed,
    } expected;
};

void PrintTo(const InPlaceWriting& w, std::ostream* os)
{
    *os << w.name;
}

class InPlaceWriter
{
public:
    InPlaceWriter(const QString& path, const InPlaceWriting& how, const QByteArray& oldBytes,
                  const QByteArray& newBytes)
        : m_fd(::open(QFile::encodeName(path).constData(), O_WRONLY | O_CLOEXEC)),
          m_how(how), m_versions{how.sameBytes ? oldBytes : newBytes, oldBytes}
    {
        struct stat status;
        ::fstat(m_fd, &status);
        m_times[0] = status.st_atim;
        m_times[1] = status.st_mtim;
        write(0, how.doneBefore);
    }
    ~InPlaceWriter() { ::close(m_fd); }
    InPlaceWriter(const InPlaceWriter&) = delete;
    InPlaceWriter& operator=(const InPlaceWriter&) = delete;

    // Called between two reads.
    void goOn()
    {
        if (++m_reads <= m_how.startsAfter)
            return;
        const QByteArray& version = m_versions[m_round % 2];
        if (m_at == version.size()) {
            if (!m_how.endless)
                return;
            m_at = 0;
            ++m_round;
        }
        write(m_at, m_how.step == 0 ? version.size() : m_how.step);
    }

private:
    void write(qint64 from, qint64 count)
    {
        const QByteArray& version = m_versions[m_round % 2];
        count = std::min(count, version.size() - from);
        if (count > 0 && ::pwrite(m_fd, version.constData() + from, std::size_t(count), off_t(from)) != count)
            ADD_FAILURE() << "the writer could not write";
        m_at = from + std::max<qint64>(count, 0);
        if (m_how.keepTime)
            ::futimens(m_fd, m_times);
    }

    int m_fd;
    InPlaceWriting m_how;
    QByteArray m_versions[2];
    struct timespec m_times[2];
    qint64 m_at = 0;
    int m_reads = 0;
    int m_round = 0;
};

class RewrittenInPlace : public testing::TestWithParam<InPlaceWriting>
{
protected:
    QTemporaryDir m_dir;
};

constexpr qint64 kMegabyte = qint64(1) << 20;
using Read = InPlaceWriting::Read;

QByteArray bmpBytes(const QImage& picture)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    picture.save(&buffer, "BMP");
    return bytes;
}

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

// Seen: a 9 MB bitmap another program was writing over in place opened with rows of both pictures
// (8 of 72 runs), its length and time the same before and after the read. What is read is one
// version: the one the writer leaves once it is done, or, where it goes on writing, the file is told
// changing.
TEST_P(RewrittenInPlace, IsReadAsOneVersion)
{
    const InPlaceWriting how = GetParam();
    const QByteArray oldBytes = bmpBytes(gradientPhoto({1600, 1900}));
    const QByteArray newBytes = bmpBytes(grainyPhoto({1600, 1900}));
    ASSERT_EQ(oldBytes.size(), newBytes.size());
    ASSERT_GT(oldBytes.size(), 9000000);
    const QString file = m_dir.filePath(QStringLiteral("foto.bmp"));
    writeFile(file, oldBytes);

    InPlaceWriter writer(file, how, oldBytes, newBytes);
    const WholeFile read = readWholeFile(file, qint64(1) << 40, [&writer] { writer.goOn(); });
    switch (how.expected) {
    case InPlaceWriting::Read::OldVersion:
        ASSERT_EQ(read.outcome, WholeFile::Outcome::Read);
        EXPECT_TRUE(read.bytes == oldBytes);
        break;
    case InPlaceWriting::Read::NewVersion:
        ASSERT_EQ(read.outcome, WholeFile::Outcome::Read);
        EXPECT_TRUE(read.bytes == newBytes) << "a mix of both versions, or the old one, was read";
        break;
    case InPlaceWriting::Read::Changed:
        EXPECT_EQ(read.outcome, WholeFile::Outcome::Changed);
        EXPECT_TRUE(read.bytes.isEmpty());
        break;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Writers, RewrittenInPlace,
    testing::Values(
        InPlaceWriting{"YaEmpezado", kMegabyte, 0, kMegabyte / 2, true, false, false, Read::NewVersion},
        InPlaceWriting{"EmpiezaEnMedio", 0, 4, 0, true, false, false, Read::NewVersion},
        InPlaceWriting{"ConSuHora", kMegabyte, 0, kMegabyte / 2, false, false, false, Read::NewVersion},
        InPlaceWriting{"LosMismosBytes", 0, 0, kMegabyte / 2, true, true, false, Read::OldVersion},
        InPlaceWriting{"SinAcabar", kMegabyte, 0, kMegabyte / 2, true, false, true, Read::Changed}),
    [](const testing::TestParamInfo<InPlaceWriting>& info) { return std::string(info.param.name); });

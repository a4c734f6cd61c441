/*
 * Takes loopback TCP ports with plain POSIX sockets. One path tries random 127.x.y.z addresses
 * until the port can be bound on one; the other keeps a bound socket listening until it is closed.
 * Both go through bindTo, whose caller owns the descriptor.
 */
#include "tests/support/LoopbackListener.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <QRandomGenerator>

namespace vorlu::test {

namespace {

// A socket bound to address:port (port 0: a free one), or -1.
int bindTo(const QString& address, quint16 port)
{
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    if (fd < 0)
        return -1;
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_port = htons(port);
    // inet_pton gives 1 only for dotted IPv4 text, so a host name such as "localhost" ends in -1.
    if (::inet_pton(AF_INET, address.toLatin1().constData(), &addr.sin_addr) != 1 ||
        ::bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0) {
        ::close(fd);
        return -1;
    }
    return fd;
}

} // namespace

QString freeLoopbackAddress(quint16 port)
{
    QRandomGenerator* random = QRandomGenerator::global();
    for (int attempt = 0; attempt < 50; ++attempt) {
        // bounded leaves out its upper end: the last number runs from 1 to 254.
        const QString address = QStringLiteral("127.%1.%2.%3")
                                    .arg(random->bounded(1, 255))
                                    .arg(random->bounded(0, 256))
                                    .arg(random->bounded(1, 255));
        const int fd = bindTo(address, port);
        if (fd >= 0) {
            ::close(fd);
            return address;
        }
    }
    return {};
}

LoopbackListener::LoopbackListener()
{
    listenOn(QStringLiteral("127.0.0.1"), 0);
}

LoopbackListener::LoopbackListener(const QString& address, quint16 port)
{
    listenOn(address, port);
}

void LoopbackListener::listenOn(const QString& address, quint16 port)
{
    m_fd = bindTo(address, port);
    sockaddr_in addr{};
    socklen_t len = sizeof addr;
    // With port 0 the kernel picks the port, so it is read back with getsockname. m_port is set
    // only after all the calls succeed.
    if (m_fd < 0 || ::listen(m_fd, 8) != 0 ||
        ::getsockname(m_fd, reinterpret_cast<sockaddr*>(&addr), &len) != 0) {
        close();
        return;
    }
    m_port = ntohs(addr.sin_port);
}

void LoopbackListener::close()
{
    if (m_fd >= 0)
        ::close(m_fd);
    m_fd = -1;
}

} // namespace vorlu::test

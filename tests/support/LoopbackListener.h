#pragma once

#include <QString>
#include <QtGlobal>

namespace vorlu::test {

// The port MySQL clients use when a connection string names none.
constexpr quint16 kMySqlPort = 3306;

// A loopback address (127.x.y.z) on which nothing listens at port, so a server
// of our own can take that port there; the empty text when none was found.
QString freeLoopbackAddress(quint16 port = kMySqlPort);

// A TCP socket listening on a loopback port; the kernel accepts connections to
// it without an event loop and nothing is ever said on them, as a server that
// hangs does.
class LoopbackListener
{
public:
    // On a free port of 127.0.0.1.
    LoopbackListener();
    // On the given loopback address and port.
    LoopbackListener(const QString& address, quint16 port);
    ~LoopbackListener() { close(); }
    LoopbackListener(const LoopbackListener&) = delete;
    LoopbackListener& operator=(const LoopbackListener&) = delete;
    void close();
    // 0 when the socket could not be set up.
    quint16 port() const { return m_port; }
    bool listening() const { return m_port != 0; }

private:
    void listenOn(const QString& address, quint16 port);

    int m_fd = -1;
    quint16 m_port = 0;
};

} // namespace vorlu::test

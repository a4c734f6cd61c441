#pragma once

#include <QtGlobal>

namespace vorlu::test {

// A TCP socket listening on a free loopback port; the kernel accepts connections
// to it without an event loop.
class LoopbackListener
{
public:
    LoopbackListener();
    ~LoopbackListener() { close(); }
    LoopbackListener(const LoopbackListener&) = delete;
    LoopbackListener& operator=(const LoopbackListener&) = delete;
    void close();
    // 0 when the socket could not be set up.
    quint16 port() const { return m_port; }

private:
    int m_fd = -1;
    quint16 m_port = 0;
};

} // namespace vorlu::test

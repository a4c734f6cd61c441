/*
 * Tries canConnect on a loopback port while it is open and again once it is closed, then on a host
 * that cannot resolve and on a null URL, so no outside server is needed.
 */
#include <gtest/gtest.h>

#include "platform/net/InternetCheck.h"
#include "tests/support/LoopbackListener.h"

using namespace vorlu;
using vorlu::test::LoopbackListener;

namespace {

QString urlFor(quint16 port)
{
    return QStringLiteral("http://127.0.0.1:%1/").arg(port);
}
} // namespace

TEST(InternetCheck, ListeningLoopbackPortConnects)
{
    LoopbackListener listener;
    ASSERT_NE(listener.port(), 0);
    EXPECT_TRUE(canConnect(urlFor(listener.port())));
}

TEST(InternetCheck, ClosedPortAndBadAddressesDoNot)
{
    LoopbackListener listener;
    ASSERT_NE(listener.port(), 0);
    listener.close();
    EXPECT_FALSE(canConnect(urlFor(listener.port())));
    // The .invalid domain is reserved and has no public DNS entry, so this exercises the failed
    // lookup.
    EXPECT_FALSE(canConnect(QStringLiteral("http://host.invalid/")));
    EXPECT_FALSE(canConnect(QString()));
}

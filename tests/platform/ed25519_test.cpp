/*
 * Checks verifyEd25519 against a published test vector: the genuine key, signature and empty
 * message pass, and any change made here to one of the three is refused, as are inputs of the
 * wrong length.
 */
#include <gtest/gtest.h>

#include <QByteArray>
#include <QStringBuilder>

#include "platform/crypto/Ed25519.h"

using namespace vorlu;

namespace {

// The first test vector of RFC 8032 (an empty message).
const QByteArray kKey =
    QByteArray::fromHex("d75a980182b10ab7d54bfed3c964073a0ee172f3daa62325af021a68f707511a");
const QByteArray kSignature = QByteArray::fromHex(
    "e5564300c360ac729086e2cc806e828a84877f1eb8e5d974d873e065224901555fb8821590a33bacc61e39701cf9b46bd25bf5f0595bbe24655141438e7a100b");

TEST(Ed25519, AcceptsTheSignatureOfTheMessageOnly)
{
    EXPECT_TRUE(verifyEd25519(kKey, kSignature, QByteArray()));
    EXPECT_FALSE(verifyEd25519(kKey, kSignature, QByteArray("x")));

    QByteArray otherSignature = kSignature;
    // One flipped bit is enough, and the length stays at 64 bytes, so the refusal comes from the
    // signature's content.
    otherSignature[10] = char(otherSignature[10] ^ 0x04);
    EXPECT_FALSE(verifyEd25519(kKey, otherSignature, QByteArray()));

    QByteArray otherKey = kKey;
    otherKey[0] = char(otherKey[0] ^ 0x01);
    EXPECT_FALSE(verifyEd25519(otherKey, kSignature, QByteArray()));
}

TEST(Ed25519, RefusesKeysAndSignaturesOfAnotherLength)
{
    // A key has 32 bytes and a signature 64; each is tried one byte short and one byte long, then
    // both empty.
    EXPECT_FALSE(verifyEd25519(kKey.left(31), kSignature, QByteArray()));
    EXPECT_FALSE(verifyEd25519(QByteArray(kKey + '\0'), kSignature, QByteArray()));
    EXPECT_FALSE(verifyEd25519(kKey, kSignature.left(63), QByteArray()));
    EXPECT_FALSE(verifyEd25519(kKey, QByteArray(kSignature + '\0'), QByteArray()));
    EXPECT_FALSE(verifyEd25519(QByteArray(), QByteArray(), QByteArray()));
}

} // namespace

#pragma once

#include <QByteArrayView>

namespace vorlu {

// Byte lengths of an Ed25519 public key and of a signature.
constexpr qsizetype kEd25519KeyBytes = 32;
constexpr qsizetype kEd25519SignatureBytes = 64;

// True when signature is a valid Ed25519 signature of message under the raw
// public key. Keys and signatures of any other length, and every failure of the
// check itself, give false.
bool verifyEd25519(QByteArrayView publicKey, QByteArrayView signature, QByteArrayView message);

} // namespace vorlu

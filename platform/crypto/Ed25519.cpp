/*
 * Checks a raw Ed25519 signature through OpenSSL's EVP interface and answers false at the first
 * step that fails.
 */
#include "platform/crypto/Ed25519.h"

#include <memory>
#include <openssl/evp.h>

namespace vorlu {

bool verifyEd25519(QByteArrayView publicKey, QByteArrayView signature, QByteArrayView message)
{
    if (publicKey.size() != kEd25519KeyBytes || signature.size() != kEd25519SignatureBytes)
        return false;
    std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> key(
        EVP_PKEY_new_raw_public_key(EVP_PKEY_ED25519, nullptr,
                                    reinterpret_cast<const unsigned char*>(publicKey.data()),
                                    size_t(publicKey.size())),
        &EVP_PKEY_free);
    if (!key)
        return false;
    std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)> context(EVP_MD_CTX_new(), &EVP_MD_CTX_free);
    // The digest argument stays null because Ed25519 does its own hashing.
    if (!context || EVP_DigestVerifyInit(context.get(), nullptr, nullptr, nullptr, key.get()) != 1)
        return false;
    // Ed25519 signs the whole message at once.
    static const unsigned char empty = 0;
    // An empty view may hold a null pointer, so a real address goes with the length 0.
    const auto* bytes = message.isEmpty() ? &empty : reinterpret_cast<const unsigned char*>(message.data());
    // A mismatch gives 0 and other errors may be negative, so a plain truth test would not do.
    return EVP_DigestVerify(context.get(), reinterpret_cast<const unsigned char*>(signature.data()),
                            size_t(signature.size()), bytes, size_t(message.size())) == 1;
}

} // namespace vorlu

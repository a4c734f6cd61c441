/*
 * Tries a CA file by loading it into a throwaway OpenSSL store; if that fails, the oldest entry in
 * the error queue decides which fault is reported.
 */
#include "platform/ftp/CaFile.h"

#include <cerrno>
#include <memory>
#include <openssl/err.h>
#include <openssl/x509.h>
#include <openssl/x509_vfy.h>
#include <QFile>
#include <sys/stat.h>

#include "platform/error/ErrorWords.h"

namespace vorlu::ftp {

CaFileCheck checkCaFile(const QString& path)
{
    CaFileCheck check;
    const QByteArray name = QFile::encodeName(path);
    struct stat info;
    // A failed stat decides nothing here: the load below then fails on the same path and gives the
    // cause.
    if (::stat(name.constData(), &info) == 0 && S_ISREG(info.st_mode) && info.st_size == 0) {
        check.fault = CaFileFault::Empty;
        return check;
    }
    // The queue belongs to the thread and outlives calls, so an older entry would be peeked as
    // this file's cause.
    ERR_clear_error();
    const std::unique_ptr<X509_STORE, decltype(&X509_STORE_free)> store(X509_STORE_new(), X509_STORE_free);
    if (store && X509_STORE_load_file(store.get(), name.constData()) == 1) {
        ERR_clear_error();
        return check;
    }
    // The first error is the cause; those after it only say where it went up.
    const unsigned long first = ERR_peek_error();
    char words[256] = {};
    ERR_error_string_n(first, words, sizeof words);
    ERR_clear_error();
    check.libraryWords = withoutErrorNumbers(QString::fromUtf8(words));
    if (ERR_GET_LIB(first) == ERR_LIB_SYS) {
        check.fault = CaFileFault::Unreadable;
        // For a system error the reason code is the errno: a missing file gives ENOENT, 2.
        check.error = ERR_GET_REASON(first);
    } else if (ERR_GET_LIB(first) == ERR_LIB_X509 && ERR_GET_REASON(first) == X509_R_NO_CERTIFICATE_OR_CRL_FOUND) {
        check.fault = CaFileFault::NoCertificate;
    } else {
        check.fault = CaFileFault::Damaged;
    }
    return check;
}

} // namespace vorlu::ftp

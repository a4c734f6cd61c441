/*
 * Turns low-level error messages and errno values into text for the boxes. withoutErrorNumbers()
 * strips codes from a message with regular expressions, and both systemError(), which finds the
 * errno value behind a description, and detailLine(), which labels the words for a box, start from
 * its result. systemWords() goes the other way, from a number to Catalan or Spanish words out of
 * kReasons, with the C library's symbol as a fallback.
 */
#include "platform/error/ErrorWords.h"

#include <cerrno>
#include <cstring>
#include <QRegularExpression>

namespace vorlu {

QString withoutErrorNumbers(const QString& text)
{
    // Three alternatives: an errno with its comma, equals sign or colon, an "error:" code of at
    // least six hex digits, and a number after "Unknown error", where the lookbehind keeps the
    // words themselves. "write failed, errno 104" becomes "write failed", and "Unknown error 524"
    // becomes "Unknown error".
    static const QRegularExpression numbers(
        QStringLiteral("(,\\s*)?\\berrno\\s*=?\\s*-?\\d+(\\s*:)?\\s*|\\berror:[0-9A-Fa-f]{6,}:|"
                       "(?<=Unknown error)\\s+-?\\d+"));
    // A code cut from mid-sentence can leave a blank on each side: "a error:0A000126: b" is left
    // with two in a row, which become one. This pattern does not touch line feeds.
    static const QRegularExpression blanks(QStringLiteral("[ \\t]{2,}"));
    QString words = text;
    words.replace(numbers, QString());
    words.replace(blanks, QStringLiteral(" "));
    return words.trimmed();
}

namespace {

struct SystemReason
{
    int error;
    // systemWords() reads both texts with fromUtf8(), so the literals must be UTF-8 for their
    // accents to survive.
    const char* catalan;
    const char* spanish;
};

// The reasons a file or a program's start meets, in the boxes' two languages.
constexpr SystemReason kReasons[] = {
    {EPERM, "Operació no permesa", "Operación no permitida"},
    {ENOENT, "El fitxer o la carpeta no existeix", "El archivo o la carpeta no existe"},
    {EINTR, "Crida interrompuda", "Llamada interrumpida"},
    {EIO, "Error d'entrada/sortida del disc", "Error de entrada/salida del disco"},
    {ENXIO, "El dispositiu o l'adreça no existeix", "El dispositivo o la dirección no existe"},
    {E2BIG, "La llista d'arguments és massa llarga", "La lista de argumentos es demasiado larga"},
    {ENOEXEC, "Format d'executable no reconegut", "Formato de ejecutable no reconocido"},
    {EBADF, "Descriptor de fitxer no vàlid", "Descriptor de archivo no válido"},
    {EAGAIN, "Recurs no disponible temporalment", "Recurso no disponible temporalmente"},
    {ENOMEM, "No hi ha prou memòria", "No hay memoria suficiente"},
    {EACCES, "Permís denegat", "Permiso denegado"},
    {EBUSY, "El dispositiu o el recurs està ocupat", "El dispositivo o el recurso está ocupado"},
    {EEXIST, "El fitxer ja existeix", "El archivo ya existe"},
    {EXDEV, "Enllaç entre dispositius no vàlid", "Enlace entre dispositivos no válido"},
    {ENODEV, "El dispositiu no existeix", "El dispositivo no existe"},
    {ENOTDIR, "No és una carpeta", "No es una carpeta"},
    {EISDIR, "És una carpeta", "Es una carpeta"},
    {EINVAL, "Argument no vàlid", "Argumento no válido"},
    {ENFILE, "Hi ha massa fitxers oberts al sistema", "Hay demasiados archivos abiertos en el sistema"},
    {EMFILE, "Hi ha massa fitxers oberts", "Hay demasiados archivos abiertos"},
    {ETXTBSY, "El fitxer executable està en ús", "El archivo ejecutable está en uso"},
    {EFBIG, "El fitxer és massa gran", "El archivo es demasiado grande"},
    {ENOSPC, "No queda espai al dispositiu", "No queda espacio en el dispositivo"},
    {ESPIPE, "Posició no permesa", "Posición no permitida"},
    {EROFS, "Sistema de fitxers de només lectura", "Sistema de archivos de solo lectura"},
    {EMLINK, "Massa enllaços", "Demasiados enlaces"},
    {EPIPE, "Connexió trencada", "Conexión rota"},
    {ENAMETOOLONG, "El nom del fitxer és massa llarg", "El nombre del archivo es demasiado largo"},
    {ENOTEMPTY, "La carpeta no és buida", "La carpeta no está vacía"},
    {ELOOP, "Massa nivells d'enllaços simbòlics", "Demasiados niveles de enlaces simbólicos"},
    {EDQUOT, "S'ha exhaurit la quota de disc", "Se ha agotado la cuota de disco"},
    {ESTALE, "El fitxer remot ja no hi és (referència obsoleta)", "El archivo remoto ya no está (referencia obsoleta)"},
    {ETIMEDOUT, "S'ha exhaurit el temps d'espera", "Se ha agotado el tiempo de espera"},
    {ECONNREFUSED, "Connexió rebutjada", "Conexión rechazada"},
    {ECONNRESET, "L'altre extrem ha tancat la connexió", "El otro extremo ha cerrado la conexión"},
    {EHOSTUNREACH, "No hi ha cap camí fins a l'ordinador", "No hay ningún camino hasta el ordenador"},
    {ENETUNREACH, "La xarxa no és accessible", "La red no es accesible"},
};

} // namespace

QString systemWords(int error, bool inSpanish)
{
    for (const SystemReason& reason : kReasons) {
        if (reason.error == error)
            return QString::fromUtf8(inSpanish ? reason.spanish : reason.catalan);
    }
    // Any other reason by the name of its number, the same in every language.
    const char* name = ::strerrordesc_np(error) ? ::strerrorname_np(error) : nullptr;
    // The name is null for a number the C library does not know, which leaves only the general
    // sentence below.
    if (name)
        return QStringLiteral("Error del sistema %1").arg(QString::fromLatin1(name));
    return inSpanish ? QStringLiteral("Error del sistema desconocido") : QStringLiteral("Error del sistema desconegut");
}

int systemError(const QString& words)
{
    // Cleaned first, so "errno=8 : Exec format error" compares equal to the bare description and
    // gives ENOEXEC.
    const QString wanted = withoutErrorNumbers(words);
    // Zero is left out because it means success and is also the answer for no match. Numbers
    // without a description come back null and are skipped; the comparison is exact, case
    // included.
    for (int error = 1; error < 256; ++error) {
        const char* description = ::strerrordesc_np(error);
        if (description && wanted == QString::fromLatin1(description))
            return error;
    }
    return 0;
}

QString detailLine(const QString& text, bool inSpanish)
{
    const QString words = withoutErrorNumbers(text);
    // A text of nothing but codes, such as "errno 104", is empty by now and gets no label.
    if (words.isEmpty())
        return {};
    return (inSpanish ? QStringLiteral("\nDetalle: ") : QStringLiteral("\nDetall: ")) + words;
}

} // namespace vorlu

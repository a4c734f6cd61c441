/*
 * Wraps the platform layer's ini, network, process and file calls, and checks the control
 * characters of Spanish identity numbers. A failed start flows from startDetached through a
 * StartFailure into CausaNoInicia, which picks an error number and a Catalan sentence for
 * ExecutarSenseEsperar to raise. ValidarNIF and the X, Y and Z cases of ValidarCIF share
 * LletraNIF, while the other CIF cases use cifControl.
 */
#include "core/mSystem.h"

#include <limits>

#include "platform/error/ErrorScope.h"
#include "platform/error/ErrorWords.h"
#include "platform/files/FileSearch.h"
#include "platform/files/KnownFolders.h"
#include "platform/files/PathKind.h"
#include "platform/ini/PrivateProfile.h"
#include "platform/net/InternetCheck.h"
#include "platform/process/Process.h"
#include "platform/process/SystemOpener.h"

namespace vorlu {

QString LlegirIni(const QString& file, const QString& section, const QString& key,
                  const QString& defaultValue)
{
    const QString value = readProfileString(file, section, key, defaultValue);
    return value.isEmpty() ? defaultValue : value;
}

QString LlegirIni(const QString& file, const QString& section, const QString& key,
                  const QString& defaultValue, ProfileFault& fault)
{
    const QString value = readProfileString(file, section, key, defaultValue, &fault);
    return value.isEmpty() ? defaultValue : value;
}

void EscriureIni(const QString& file, const QString& section, const QString& key, const QString& value)
{
    writeProfileString(file, section, key, value);
}

bool EscriureIni(const QString& file, const QString& section, const QString& key, const QString& value,
                 ProfileFault& fault)
{
    // Cleared first, so a fault object used for an earlier write does not carry its old details
    // into this one.
    fault = {};
    return writeProfileString(file, section, key, value, profileFileCalls(), &fault.step, &fault.error,
                              &fault.refusal);
}

bool HiHaInternet(QString& address)
{
    if (address.left(7).toLower() != QLatin1String("http://"))
        address.prepend(QLatin1String("http://"));
    return canConnect(address);
}

QString CarpetaEspecial(qint32 folder)
{
    return specialFolder(folder);
}

qint16 ExecutarIEsperar(const QString& commandLine, qint32 /*windowStyle*/)
{
    return static_cast<qint16>(runAndWait(commandLine));
}

CausaInici CausaNoInicia(const StartFailure& failure)
{
    const QString cannot = QStringLiteral("el fitxer hi és, però ");
    // The %1 stays open here; the cases that use this text fill it with failure.interpreter.
    const QString firstLine = cannot + QStringLiteral("l'intèrpret que nomena la seva primera línia, %1, ");
    // Empty when the system gave no error number, so the cases below append it without testing.
    const QString detail = failure.error != 0 ? detailLine(systemWords(failure.error)) : QString();
    switch (failure.problem) {
    case StartProblem::None:
        break;
    case StartProblem::Missing:
        return {err::FileNotFound, QStringLiteral("el fitxer %1 no hi és.").arg(failure.path)};
    case StartProblem::NotAFile:
        return {err::FileNotFound, QStringLiteral("%1 %2.").arg(failure.path, pathKindWords(failure.name))};
    case StartProblem::AFolder:
        return {err::PathFileAccess,
                QStringLiteral("a la carpeta del programa, %1 és una carpeta, no un fitxer.").arg(failure.program)};
    case StartProblem::NoInterpreter:
        // An empty env means the first line names the interpreter itself; otherwise it names a
        // program that looks the interpreter up, and the sentence gives both.
        if (failure.env.isEmpty())
            return {err::FileNotFound, firstLine.arg(failure.interpreter) + QStringLiteral("no hi és.") + detail};
        return {err::FileNotFound,
                cannot + QStringLiteral("el programa que la seva primera línia fa cercar a %1, %2, no hi és.")
                             .arg(failure.env, failure.interpreter)};
    case StartProblem::InterpreterFolder:
        return {err::PathFileAccess,
                firstLine.arg(failure.interpreter) + QStringLiteral("és una carpeta, no un programa.")};
    case StartProblem::InterpreterLineEnd:
        // One arg call fills both %1 places, since QString::arg replaces every occurrence of the
        // lowest-numbered marker.
        return {err::FileNotFound,
                cannot + QStringLiteral("la seva primera línia, «#!%1», acaba amb un retorn de carro (un final de "
                                        "línia de Windows), i el sistema cerca l'intèrpret «%1» amb aquest caràcter "
                                        "al final, que no hi és. Cal desar-lo amb finals de línia de Linux.")
                             .arg(failure.interpreter)};
    case StartProblem::NoRunPermission:
        return {err::PermissionDenied, cannot + QStringLiteral("no té permís d'execució.") + detail};
    case StartProblem::NotAProgram:
        return {err::InvalidCall, cannot + QStringLiteral("no és un programa per a aquest sistema.") + detail};
    case StartProblem::NoExecDisk:
        return {err::PermissionDenied,
                cannot + QStringLiteral("el disc on és no deixa executar-hi programes (està muntat sense permís "
                                        "d'execució), encara que el fitxer en tingui.") +
                    detail};
    case StartProblem::InterpreterNotRunnable:
        // Both causes share one error number; only the wording tells a disk that forbids programs
        // from a missing permission.
        return {err::PermissionDenied,
                firstLine.arg(failure.interpreter) +
                    (failure.noExecDisk ? QStringLiteral("no es pot executar: el disc on és no deixa executar-hi "
                                                         "programes (està muntat sense permís d'execució).")
                                        : QStringLiteral("no es pot executar: no té permís d'execució.")) +
                    detail};
    case StartProblem::InterpreterMissingOwn:
        // Two names are involved: failure.interpreter is the script named by the program's first
        // line, failure.ownInterpreter the one that script names in turn.
        return {err::FileNotFound,
                firstLine.arg(failure.interpreter) +
                    QStringLiteral("és un script, i l'intèrpret que nomena la seva pròpia primera línia, %1, no hi "
                                   "és.")
                        .arg(failure.ownInterpreter) +
                    detail};
    case StartProblem::CannotRun:
        return {err::InvalidCall, cannot + QStringLiteral("el sistema no l'ha pogut iniciar.") + detail};
    }
    // Reached for StartProblem::None. The empty text makes ExecutarSenseEsperar raise the bare
    // number instead of a sentence with no ending.
    return {err::FileNotFound, {}};
}

bool ExecutarSenseEsperar(const QString& commandLine, qint32 /*windowStyle*/)
{
    StartFailure failure;
    if (startDetached(commandLine, &failure))
        return true;
    const CausaInici causa = CausaNoInicia(failure);
    if (causa.text.isEmpty())
        raiseRuntimeError(causa.numero);
    else
        raiseError(causa.numero,
                   QStringLiteral("No es pot executar el programa %1: ").arg(failure.program) + causa.text);
    return false;
}

void ObrirIEsperar(const QString& target)
{
    openWithSystem(target);
}

bool ExisteixFitxer(const QString& path)
{
    return fileExists(path);
}

namespace {

// Indexed by a remainder of 23, so it must keep exactly 23 letters in this order.
const QString kLletres = QStringLiteral("TRWAGMYFPDXBNJZSQVHLCKE");
// Indexed by the control digit 0 to 9: 0 is J, 1 is A, 9 is I.
const QString kLletresCif = QStringLiteral("JABCDEFGHI");
// I, O and T are not accepted as first letters.
const QString kInicialsCif = QStringLiteral("ABCDEFGHJKLMNPQRSUVWXYZ");

// True for an empty text too, so the callers check the length first. Only ASCII digits pass, which
// keeps the later subtractions of '0' within 0 to 9.
bool onlyDigits(QStringView text)
{
    for (const QChar c : text) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return false;
    }
    return true;
}

// The CIF control digit c of the seven digits.
int cifControl(QStringView digits)
{
    // For 1234567 the doubled digits 1, 3, 5, 7 give 2 + 6 + 1 + 5 = 14 and the others 2 + 4 + 6 =
    // 12; the sum 26 gives control 4, or letter D.
    int sum = 0;
    for (int i = 0; i < 7; ++i) {
        const int d = digits[i].unicode() - '0';
        if (i % 2 == 0) {
            const int twice = 2 * d;
            // Adds the two digits of the doubled value, at most 18: 7 becomes 14 and counts as 5.
            sum += twice / 10 + twice % 10;
        } else {
            sum += d;
        }
    }
    // The outer remainder turns 10 into 0 when the sum is a multiple of ten.
    return (10 - sum % 10) % 10;
}

} // namespace

QString LletraNIF(const QString& digits)
{
    if (digits.size() < 7 || !onlyDigits(digits))
        return {};
    // Wider than the 32-bit limit and tested after each digit, so even a very long text stops
    // before n itself can overflow.
    qint64 n = 0;
    for (const QChar c : digits) {
        n = n * 10 + (c.unicode() - '0');
        if (n > std::numeric_limits<qint32>::max()) {
            raiseRuntimeError(err::Overflow);
            return {};
        }
    }
    // 12345678 leaves remainder 14, which is Z.
    return QString(kLletres[static_cast<qsizetype>(n % 23)]);
}

bool ValidarNIF(const QString& text)
{
    const QString upper = text.toUpper();
    if (upper.isEmpty())
        return false;
    const QString body = upper.left(upper.size() - 1);
    if (body.size() < 7 || !onlyDigits(body))
        return false;
    // A body above the 32-bit limit makes LletraNIF raise overflow and return an empty text, so
    // the answer is false with that error raised.
    const QString letter = LletraNIF(body);
    return !letter.isEmpty() && upper.right(1) == letter;
}

bool ValidarCIF(const QString& text)
{
    const QString upper = text.toUpper();
    // Measured after upper-casing, which can lengthen a text. The exact length makes the slice
    // below seven characters long and index 8 valid.
    if (upper.size() != 9)
        return false;
    const QStringView digits = QStringView(upper).mid(1, 7);
    if (!onlyDigits(digits))
        return false;
    const QChar first = upper[0];
    if (!kInicialsCif.contains(first))
        return false;
    const QChar control = upper[8];
    const int c = cifControl(digits);
    const QChar letter = kLletresCif[c];
    const QChar digit = QLatin1Char(static_cast<char>('0' + c));

    switch (first.unicode()) {
    case 'X':
    case 'Y':
    case 'Z': {
        // X, Y and Z stand for 0, 1 and 2: X1234567 is checked as 01234567, whose remainder 19
        // gives L. Eight digits starting with at most 2 stay below LletraNIF's overflow limit.
        const QChar prefix = QLatin1Char(static_cast<char>('0' + (first.unicode() - 'X')));
        return QString(control) == LletraNIF(prefix + digits.toString());
    }
    case 'P':
    case 'Q':
    case 'R':
    case 'S':
    case 'N':
    case 'W':
    case 'K':
        return control == letter;
    case 'A':
    case 'B':
    case 'E':
    case 'H':
        return control == digit;
    // Left for C, D, F, G, J, L, M, U and V, which may carry either form.
    default:
        return control == letter || control == digit;
    }
}

} // namespace vorlu

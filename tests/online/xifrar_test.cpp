/*
 * Checks a byte cipher that runs RC4's keystream over a text, except that a byte equal to its
 * keystream byte is kept, and the hexadecimal helpers beside it. DesxifrarBytes both ciphers and
 * deciphers, so the tests call it twice with one key and expect the first text back. The QString
 * form does the same by way of Windows-1252 bytes, and HexATexte reports bad input through an
 * ErrorScope opened before the call.
 */
#include <gtest/gtest.h>

#include <QRandomGenerator>

#include "online/mXifrar.h"
#include "platform/error/ErrorScope.h"

using namespace vorlu;

namespace {

QByteArray fromHex(const char* hex)
{
    return QByteArray::fromHex(hex);
}

TEST(Xifrar, AgreesWithRc4WhereNoByteMeetsItsKeystream)
{
    struct Case
    {
        const char* key;
        const char* text;
        const char* hex;
    };
    // The usual RC4 test vectors.
    const Case cases[] = {
        {"Key", "Plaintext", "BBF316E8D940AF0AD3"},
        {"Wiki", "pedia", "1021BF0420"},
        {"Secret", "Attack at dawn", "459448701A190F4FA514250A38D4"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(DesxifrarBytes(c.text, c.key), fromHex(c.hex)) << c.key;
        EXPECT_EQ(DesxifrarBytes(fromHex(c.hex), c.key), QByteArray(c.text)) << c.key;
    }
}

TEST(Xifrar, AByteEqualToItsKeystreamStaysAsItIs)
{
    // Under "Key" the first keystream byte is 0xEB ("P" 0x50 gives 0xBB): RC4
    // would give 0x00 for a text byte 0xEB, this cipher gives 0xEB itself, and
    // the stream goes on as RC4's.
    const QByteArray text = QByteArray("\xEB", 1) + "laintext";
    const QByteArray out = DesxifrarBytes(text, "Key");
    EXPECT_EQ(out, fromHex("EBF316E8D940AF0AD3"));
    // On the second pass 0xEB meets the same keystream byte 0xEB and is kept again, so the text
    // comes back.
    EXPECT_EQ(DesxifrarBytes(out, "Key"), text);
    EXPECT_EQ(CombinarByte(0xEB, 0xEB), 0xEB);
    EXPECT_EQ(CombinarByte(0xEB, 0x50), 0xBB);
}

TEST(Xifrar, IsItsOwnInverseOnTextsWithoutAZeroByte)
{
    // A fixed seed gives the same keys and texts on every run.
    QRandomGenerator random(2024);
    for (int round = 0; round < 200; ++round) {
        QByteArray key = QByteArray::number(10000000 + random.bounded(90000000));
        QByteArray text(random.bounded(1, 128), Qt::Uninitialized);
        // Zero bytes are left out because they would not come back: 0 XOR 0xEB gives 0xEB, which
        // the second pass finds equal to its keystream byte and keeps.
        for (char& c : text)
            c = static_cast<char>(random.bounded(1, 256));
        const QByteArray out = DesxifrarBytes(text, key);
        ASSERT_EQ(out.size(), text.size());
        ASSERT_FALSE(out.contains('\0')) << round;
        ASSERT_EQ(DesxifrarBytes(out, key), text) << round;
    }
}

TEST(Xifrar, TextsGoThroughTheWindows1252CodePage)
{
    const QString text = QStringLiteral("Contrasenya€ñ;Ç·l");
    const QString out = Desxifrar(text, QStringLiteral("58204719"));
    EXPECT_EQ(out.size(), text.size());
    EXPECT_EQ(Desxifrar(out, QStringLiteral("58204719")), text);
    EXPECT_EQ(TexteAHex(QStringLiteral("A€ñ")), QStringLiteral("4180F1"));
}

TEST(Xifrar, HexadecimalText)
{
    struct Case
    {
        QString hex;
        QString text;
    };
    // Digits are read in pairs, in either case; a last digit without a partner is a byte of its
    // own, so "414" gives 0x41 and 0x04.
    const Case cases[] = {
        {QString(), QString()},
        {QStringLiteral("414243"), QStringLiteral("ABC")},
        {QStringLiteral("6a6B"), QStringLiteral("jk")},
        {QStringLiteral("414"), QStringLiteral("A\x04")},
        {QStringLiteral("80F1"), QStringLiteral("€ñ")},
        {QStringLiteral("00"), QString(QChar(0))},
    };
    for (const Case& c : cases) {
        ErrorScope scope;
        EXPECT_EQ(HexATexte(c.hex), c.text) << c.hex.toStdString();
        EXPECT_FALSE(scope.pending()) << c.hex.toStdString();
    }
}

TEST(Xifrar, TextThatIsNotHexadecimalIsATypeMismatch)
{
    // A sign or a blank is refused too, though many number parsers let them pass.
    for (const QString& hex : {QStringLiteral("4G"), QStringLiteral(" 41"), QStringLiteral("+1"),
                               QStringLiteral("41 "), QStringLiteral("4142x")}) {
        ErrorScope scope;
        EXPECT_EQ(HexATexte(hex), QString()) << hex.toStdString();
        ASSERT_TRUE(scope.pending()) << hex.toStdString();
        EXPECT_EQ(scope.failure().number, err::TypeMismatch);
    }
}

} // namespace

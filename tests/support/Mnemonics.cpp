/*
 * Checks that the mnemonic letters of a window are present and distinct. The requested buttons are
 * checked first, then the marked captions the window shows are compared letter by letter.
 */
#include "tests/support/Mnemonics.h"

#include <QAbstractButton>
#include <QGroupBox>
#include <QLabel>
#include <QMap>
#include <QPushButton>
#include <QWidget>

namespace vorlu::test {

namespace {

QChar marcada(const QString& text)
{
    // "&&" stands for a plain ampersand and is skipped as a pair: "A && &B" gives 'b'. A lone "&"
    // at the end marks nothing, and lower case makes "&A" and "&a" the same letter.
    for (qsizetype i = 0; i + 1 < text.size(); ++i) {
        if (text[i] != QLatin1Char('&'))
            continue;
        if (text[i + 1] != QLatin1Char('&'))
            return text[i + 1].toLower();
        ++i;
    }
    return QChar();
}

QString textDe(const QWidget* w)
{
    if (const auto* b = qobject_cast<const QAbstractButton*>(w))
        return b->text();
    if (const auto* l = qobject_cast<const QLabel*>(w))
        return l->text();
    if (const auto* g = qobject_cast<const QGroupBox*>(w))
        return g->title();
    return QString();
}

} // namespace

QStringList captionsMarcades(const QWidget* window)
{
    QStringList captions;
    const QList<QWidget*> fills = window->findChildren<QWidget*>();
    // findChildren also reaches into child dialogs; comparing window() leaves their captions out.
    // Visibility requires the window to be shown first.
    for (const QWidget* f : fills)
        if (f->window() == window && f->isVisible() && !marcada(textDe(f)).isNull())
            captions.append(textDe(f));
    return captions;
}

::testing::AssertionResult mnemonicsSenseXoc(const QWidget* window, const QStringList& botons)
{
    const QList<QPushButton*> fills = window->findChildren<QPushButton*>();
    for (const QString& caption : botons) {
        bool trobat = false;
        for (const QPushButton* b : fills) {
            // The captions in botons are written without "&": "Desar" finds the button "&Desar".
            if (!b->isVisible() || QString(b->text()).remove(QLatin1Char('&')) != caption)
                continue;
            trobat = true;
            if (marcada(b->text()).isNull())
                return ::testing::AssertionFailure() << caption.toStdString() << " marks no letter";
        }
        if (!trobat)
            return ::testing::AssertionFailure() << "no shown button " << caption.toStdString();
    }
    QMap<QChar, QString> lletres;
    for (const QString& c : captionsMarcades(window)) {
        const QChar l = marcada(c);
        // Two widgets with an identical caption may share a letter; only different captions count
        // as a clash.
        if (lletres.contains(l) && lletres.value(l) != c)
            return ::testing::AssertionFailure()
                   << c.toStdString() << " and " << lletres.value(l).toStdString() << " mark the same letter";
        lletres.insert(l, c);
    }
    return ::testing::AssertionSuccess();
}

} // namespace vorlu::test

#include "widgets/TeclesFinestres.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QGroupBox>
#include <QHash>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSet>
#include <QTextEdit>
#include <QToolButton>
#include <QVariant>

#include "platform/dialogs/DialogService.h"
#include "widgets/CanvisFinestra.h"

namespace vorlu {

namespace {

// The closing captions, in the order their buttons get a letter; Escape takes
// the first group found in the window.
const QStringList kAcceptar = {QStringLiteral("Acceptar"), QStringLiteral("Aceptar")};
const QStringList kCancellar = {QStringLiteral("Cancel·lar"), QStringLiteral("Cancelar")};
const QStringList kTancar = {QStringLiteral("Tancar"), QStringLiteral("Cerrar")};
const QStringList kSortir = {QStringLiteral("Sortir"), QStringLiteral("Salir")};

QString senseMarca(QString text)
{
    text.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
    text.remove(QLatin1Char('&'));
    text.replace(QStringLiteral("\x01"), QStringLiteral("&"));
    return text;
}

// The letter a caption marks, lower case; a null character when none.
QChar lletraMarcada(const QString& text)
{
    const QKeySequence lletra = QKeySequence::mnemonic(text);
    return lletra.isEmpty() ? QChar() : QChar(lletra[0].key()).toLower();
}

// The push buttons of the window with one of these captions, in the window's order.
QList<QPushButton*> botonsAmb(QWidget* window, const QStringList& captions)
{
    QList<QPushButton*> botons;
    const QList<QPushButton*> tots = window->findChildren<QPushButton*>();
    for (QPushButton* b : tots)
        if (b->window() == window && captions.contains(senseMarca(b->text())))
            botons.append(b);
    return botons;
}

// Qt's own dialogs keep their own Escape.
bool dialegDeQt(const QWidget* window)
{
    for (const char* classe :
         {"QMessageBox", "QFileDialog", "QInputDialog", "QProgressDialog", "QColorDialog", "QFontDialog",
          "QAbstractPrintDialog", "QPageSetupDialog", "QPrintPreviewDialog"})
        if (window->inherits(classe))
            return true;
    return false;
}

constexpr char kPreguntaPropia[] = "vorluPreguntaPropia";
constexpr char kTancarAmbEscape[] = "vorluTancarAmbEscape";

// A control that takes typed text: an Alt with a letter that pressed nothing
// reaches it as a key press, which Qt would type.
bool prenText(const QObject* w)
{
    return qobject_cast<const QLineEdit*>(w) || qobject_cast<const QTextEdit*>(w) ||
           qobject_cast<const QPlainTextEdit*>(w) || qobject_cast<const QAbstractSpinBox*>(w) ||
           qobject_cast<const QComboBox*>(w) || qobject_cast<const QAbstractItemView*>(w);
}

bool altAmbLletra(const QKeyEvent* key)
{
    const Qt::KeyboardModifiers mods = key->modifiers() & ~(Qt::KeypadModifier | Qt::ShiftModifier);
    return mods == Qt::AltModifier && !key->text().isEmpty() && key->text().at(0).isPrint();
}

// Escape in a window the user changed asks before its button discards the
// changes; true to go on.
bool sortirSenseGuardar(QWidget* window, const QPushButton* boto)
{
    return boto->property(kPreguntaPropia).toBool() || SortirSenseGuardar(window);
}

QPushButton* botoEscape(QWidget* window)
{
    for (const QStringList* captions : {&kCancellar, &kTancar, &kSortir})
        for (QPushButton* b : botonsAmb(window, *captions))
            if (b->isVisible() && b->isEnabled())
                return b;
    return nullptr;
}

class FiltreTeclesFinestres final : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (!watched->isWidgetType())
            return false;
        auto* w = static_cast<QWidget*>(watched);
        if (event->type() == QEvent::Polish) {
            SeguirCanvis(w);
            return false;
        }
        if (event->type() == QEvent::Show && w->isWindow()) {
            if (!event->spontaneous()) {
                OblidarCanvis(w);
                ObertaSobreObridor(w);
                w->setProperty(kFocusMostrat, false);
            }
            MarcarBotonsTancar(w);
            return false;
        }
        if (event->type() == QEvent::Hide && w->isWindow() && !event->spontaneous()) {
            TancadaSobreObridor(w);
            return false;
        }
        if (EsEntradaUsuari(event->type()))
            AbansEntradaUsuari(w);
        if (event->type() == QEvent::WindowActivate && w->isWindow()) {
            mostrarFocus(w);
            return false;
        }
        if (event->type() != QEvent::KeyPress)
            return false;
        const auto* key = static_cast<QKeyEvent*>(event);
        if (altAmbLletra(key) && prenText(w))
            return true;
        const Qt::KeyboardModifiers mods = key->modifiers() & ~Qt::KeypadModifier;
        if (mods != Qt::NoModifier)
            return false;
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter)
            return premerBoto(w);
        // Escape reaches the window itself once no control of it has used it.
        if (key->key() == Qt::Key_Escape && w->isWindow() && !dialegDeQt(w)) {
            if (QPushButton* b = botoEscape(w)) {
                if (sortirSenseGuardar(w, b))
                    b->click();
                return true;
            }
            if (w->property(kTancarAmbEscape).toBool()) {
                w->close();
                return true;
            }
        }
        return false;
    }

private:
    // The program is worked at the keyboard: once a shown window is active, the
    // control it opened with shows its focus, as after a Tab (the styles draw a
    // list box's or button's focus only after a key moved it).
    static void mostrarFocus(QWidget* window)
    {
        if (window->property(kFocusMostrat).toBool())
            return;
        window->setProperty(kFocusMostrat, true);
        window->setAttribute(Qt::WA_KeyboardFocusChange);
        if (QWidget* focus = window->focusWidget())
            focus->update();
    }

    static constexpr const char* kFocusMostrat = "vorlu_focusMostrat";

    static bool premerBoto(QWidget* w)
    {
        if (!w->hasFocus() || !w->isEnabled())
            return false;
        if (auto* push = qobject_cast<QPushButton*>(w)) {
            if (push->autoDefault() || push->isDefault())
                return false; // presses itself
            push->click();
            return true;
        }
        if (auto* tool = qobject_cast<QToolButton*>(w)) {
            tool->click();
            return true;
        }
        return false;
    }
};

} // namespace

void InstalarTeclesFinestres()
{
    static QObject* filtre = nullptr;
    if (filtre || !qApp)
        return;
    filtre = new FiltreTeclesFinestres(qApp);
    qApp->installEventFilter(filtre);
}

bool SortirSenseGuardar(QWidget* window)
{
    if (!HiHaCanvis(window))
        return true;
    return MsgBox(kPreguntaEscape, MsgButtons::YesNo, MsgIcon::Exclamation, window->windowTitle(), 2,
                  MsgKind::Discards) == MsgResult::Yes;
}

void TancarAmbEscape(QWidget* window)
{
    if (window)
        window->setProperty(kTancarAmbEscape, true);
}

void PreguntaPropia(QAbstractButton* boto)
{
    boto->setProperty(kPreguntaPropia, true);
}

void MarcarBotonsTancar(QWidget* window)
{
    if (!window)
        return;
    QSet<QChar> usades;
    const auto anotar = [&usades](const QString& text) {
        const QChar c = lletraMarcada(text);
        if (!c.isNull())
            usades.insert(c);
    };
    const QList<QWidget*> fills = window->findChildren<QWidget*>();
    for (const QWidget* f : fills) {
        if (f->window() != window)
            continue;
        if (const auto* b = qobject_cast<const QAbstractButton*>(f))
            anotar(b->text());
        else if (const auto* l = qobject_cast<const QLabel*>(f))
            anotar(l->text());
        else if (const auto* g = qobject_cast<const QGroupBox*>(f))
            anotar(g->title());
    }
    // Buttons of one caption (on sub-pages shown one at a time) share its letter.
    QHash<QString, QString> marcats;
    for (const QStringList* captions : {&kAcceptar, &kCancellar, &kTancar, &kSortir}) {
        for (QPushButton* b : botonsAmb(window, *captions)) {
            const QString text = b->text();
            if (!lletraMarcada(text).isNull())
                continue;
            if (const auto it = marcats.constFind(text); it != marcats.constEnd()) {
                b->setText(*it);
                continue;
            }
            for (qsizetype i = 0; i < text.size(); ++i) {
                const QChar c = text[i].toLower();
                if (!text[i].isLetter() || usades.contains(c))
                    continue;
                usades.insert(c);
                marcats.insert(text, text.left(i) + QLatin1Char('&') + text.mid(i));
                b->setText(marcats.value(text));
                break;
            }
        }
    }
}

} // namespace vorlu

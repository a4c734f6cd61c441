#pragma once

#include <QPushButton>
#include <QString>
#include <Qt>

class QCheckBox;
class QFrame;
class QHBoxLayout;
class QLabel;
class QLayout;
class QLineEdit;
class QPlainTextEdit;
class QWidget;

// The controls the certificates' pages share: Tahoma boxes and labels, ruled
// frames, the title label and the Acceptar and Cancel·lar buttons.
namespace vorlu::pagina {

// A label in Tahoma at the size given.
QLabel* etiqueta(const QString& text, QWidget* parent, qreal pointSize = 8.25, bool bold = false);

// A text box named name in Tahoma 8.25, taking what widgets/EntradaText.h lets
// a box take. maxLength: the most characters the user can type or paste; 0 for
// no limit. A longer text the program puts in stays whole.
QLineEdit* caixa(const QString& name, int maxLength, QWidget* parent,
                 Qt::Alignment alignment = Qt::AlignLeft);

// The same of a fixed width (when above 0), its text centred when asked.
QLineEdit* caixaAmplada(const QString& name, int maxLength, QWidget* parent, int width = 0, bool centred = false);

// A small button named name in Tahoma 8.25 that Enter presses only while it has
// the focus.
QPushButton* botoPetit(const QString& name, const QString& text, QWidget* parent);

// Paints a box's or a drop-down list's face light yellow, as the fields that
// come from the client register are.
void pintarGroc(QWidget* w);

// A check box named name in Tahoma 8.25.
QCheckBox* casella(const QString& name, const QString& text, QWidget* parent);

// A plain ruled frame.
QFrame* marc(QWidget* parent);

// A page's centred title label Label1 reading text, Tahoma 12 bold, with room
// above its capitals' accents.
QLabel* titol(const QString& text, QWidget* parent);

// The page's cmdAceptar or cmdCancelar: Tahoma 12 bold with its picture; Enter
// presses it only while it has the focus.
QPushButton* botoAcceptar(QWidget* parent);
QPushButton* botoCancelar(QWidget* parent);

// The page's cmdAceptar and cmdCancelar, made and wired to its cmdAceptar_Click
// and cmdCancelar_Click.
template <class Page>
void botonsPagina(Page* page)
{
    page->cmdAceptar = botoAcceptar(page);
    page->cmdCancelar = botoCancelar(page);
    QObject::connect(page->cmdAceptar, &QPushButton::clicked, page, [page] { page->cmdAceptar_Click(); });
    QObject::connect(page->cmdCancelar, &QPushButton::clicked, page, [page] { page->cmdCancelar_Click(); });
}

// The page's foot: Acceptar and Cancel·lar side by side at the right.
QHBoxLayout* filaBotons(QPushButton* acceptar, QPushButton* cancelar);

// Gives the page a resizable frame whose resizing moves no control: the
// layout's controls are placed once, over size (at least what they need), and
// keep their places however the page is resized. The page opens at that size,
// centred on the screen. The layout must have no widget yet.
void marcRedimensionable(QWidget* page, QLayout* layout, QSize size = {});

// Limits what the user types or pastes into a box of several lines to maxLength
// characters, a line break counting saltLinia (one, or two where the stored
// text keeps CR LF): the part of an insertion past the limit is dropped.
void limitarLongitud(QPlainTextEdit* box, int maxLength, int saltLinia = 1);
// Puts a text into such a box whole, past its limit: the limit is for typing.
void posarText(QPlainTextEdit* box, const QString& text);

// Limits what the user types or pastes into a one-line box to maxLength
// characters, the part of an insertion past the limit dropped. Unlike a maximum
// length, it leaves a longer text the program puts in (setText or posarText)
// whole, and the user may still shorten it.
void limitarEscriptura(QLineEdit* box, int maxLength);
void posarText(QLineEdit* box, const QString& text);

} // namespace vorlu::pagina

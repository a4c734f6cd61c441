#include "widgets/CaixaNotes.h"

#include <cmath>
#include <QEvent>
#include <QFontMetrics>
#include <QObject>
#include <QPlainTextEdit>
#include <QWidget>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>
#include <QTextOption>

namespace vorlu {

namespace {

// The lines the box's text takes in a view amplada pixels wide, wrapped at words.
int liniesNotes(const QPlainTextEdit* caixa, int amplada)
{
    const QTextDocument* document = caixa->document();
    const qreal dins = amplada - 2 * document->documentMargin();
    QTextOption opcio;
    opcio.setWrapMode(QTextOption::WordWrap);
    int linies = 0;
    for (QTextBlock bloc = document->begin(); bloc.isValid(); bloc = bloc.next()) {
        QTextLayout disposicio(bloc.text(), document->defaultFont());
        disposicio.setTextOption(opcio);
        disposicio.beginLayout();
        for (QTextLine linia = disposicio.createLine(); linia.isValid(); linia = disposicio.createLine()) {
            linia.setLineWidth(dins);
            ++linies;
        }
        disposicio.endLayout();
    }
    return linies;
}

// The box's height for its lines at that width of its view: the lines, the
// document's margins above and below them and the box's frame.
int alcadaNotes(const QPlainTextEdit* caixa, int amplada)
{
    const int marge = int(std::ceil(caixa->document()->documentMargin()));
    return liniesNotes(caixa, amplada) * QFontMetrics(caixa->document()->defaultFont()).lineSpacing() +
           2 * marge + 2 + 2 * caixa->frameWidth();
}

// Follows the box's width: as tall as its lines there.
class AlcadaNotes final : public QObject
{
public:
    explicit AlcadaNotes(QPlainTextEdit* caixa) : QObject(caixa), m_caixa(caixa)
    {
        caixa->installEventFilter(this);
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == m_caixa && (event->type() == QEvent::Resize || event->type() == QEvent::FontChange))
            ajustar(m_caixa->contentsRect().width());
        return false;
    }

    void ajustar(int amplada)
    {
        const int alcada = alcadaNotes(m_caixa, amplada);
        if (m_caixa->minimumHeight() != alcada || m_caixa->maximumHeight() != alcada)
            m_caixa->setFixedHeight(alcada);
    }

private:
    QPlainTextEdit* m_caixa;
};

} // namespace

void notesSenceres(QPlainTextEdit* caixa)
{
    caixa->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    caixa->setWordWrapMode(QTextOption::WordWrap);
    caixa->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    caixa->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Until its window lays it out, as tall as its lines as they are.
    (new AlcadaNotes(caixa))->ajustar(QWIDGETSIZE_MAX);
}

} // namespace vorlu

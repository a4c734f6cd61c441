/*
 * Builds and runs the window from which a certificate's pages are opened, driven by the callbacks
 * in its HubConfig. Form_Load sets up a new or a stored certificate as gTipoAccion says. A page
 * button then goes through cmdPagina_Click, and the modal page answers through pageAccepted or
 * pageCancelled while runModal is still running. The buttons' colours and enabling pass through
 * applyState, so m_state is what the next change starts from. Acceptar, Cancel·lar and closeHub
 * end in TancarFinestra, and closeEvent reads m_saved and m_programClosing to decide whether to
 * ask, so both must be set before that call.
 */
#include "widgets/hub/HubWindow.h"

#include <utility>

#include <QCloseEvent>
#include <QDate>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QString>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QStyleOptionButton>
#include <QStylePainter>

#include "core/CertificateTypes.h"
#include "core/mVariables.h"
#include "platform/dialogs/DialogService.h"
#include "platform/error/ErrorScope.h"
#include "platform/vb/VbColor.h"
#include "platform/vb/VbDate.h"
#include "widgets/OrdreTabulacio.h"
#include "widgets/hub/FilaPagines.h"
#include "widgets/Pictures.h"
#include "widgets/QuitarBotonCerrar.h"
#include "widgets/TeclesFinestres.h"
#include "widgets/Windows.h"
#include "widgets/WindowStyle.h"

namespace vorlu {

namespace {

// The page buttons' top; Acceptar and Cancel·lar stand this far above the
// window's bottom edge, 2025 x 840 twips each.
constexpr int kPageTop = 720;
// With the default height of 2655 the closing buttons start at 2655 - 975 = 1680 twips, below the
// page buttons, which end at 720 + 795 = 1515.
constexpr int kAcceptFromBottom = 975;
constexpr int kCloseWidth = 2025;
constexpr int kCloseHeight = 840;

// Width of a line box that shows a whole date in its own font: the digits'
// advance, the box's text margins and its inner margin of 2 pixels a side, and
// the frame the style draws around them.
int ampladaData(const QLineEdit& box)
{
    const QFontMetrics fm(box.font());
    const QMargins tm = box.textMargins();
    const QSize text(fm.horizontalAdvance(QStringLiteral("00/00/0000")) + tm.left() + tm.right() + 4,
                     fm.height());
    QStyleOptionFrame opt;
    opt.initFrom(&box);
    // initFrom fills in only the general widget state, so the frame width is set by hand for the
    // style to count it.
    opt.lineWidth = box.style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &opt, &box);
    return box.style()->sizeFromContents(QStyle::CT_LineEdit, &opt, text, &box).width();
}

} // namespace

PageButton::PageButton(const QString& caption, QWidget* parent) : QPushButton(caption, parent)
{
    setBackColor(hub::kFace);
}

// Keeps the number in m_colour for BackColor(), its converted colour in the palette for drawing
// and the number again in a dynamic property that can be read by name. Only the Button role
// changes; the rest of the palette is kept.
void PageButton::setBackColor(qint64 colour)
{
    m_colour = colour;
    QPalette p = palette();
    p.setColor(QPalette::Button, vb::color(colour));
    setPalette(p);
    setProperty("BackColor", colour);
    update();
}

// QPushButton does not wrap its caption, so the style draws an empty button and the caption is
// painted over it, wrapped at its words.
void PageButton::paintEvent(QPaintEvent* event)
{
    // A button with a picture keeps its caption on one line beside the picture.
    if (!icon().isNull()) {
        QPushButton::paintEvent(event);
        return;
    }
    QStylePainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    // Only the option's copy of the text is cleared; text() still holds the caption drawn below.
    // Left in, the style would draw it a second time on one line.
    option.text.clear();
    painter.drawControl(QStyle::CE_PushButton, option);
    painter.setPen(
        palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::ButtonText));
    // The 4 pixels a side are the same margin disposarFila counts in a button's least width, so
    // the two must change together.
    painter.drawText(rect().adjusted(4, 2, -4, -2), Qt::AlignCenter | Qt::TextWordWrap, text());
}

// The order matters: fonts, captions and icons are set before disposarFila measures the buttons,
// and the window has its fixed size before it is centred.
HubWindow::HubWindow(HubConfig config, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint |
                          Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      m_config(std::move(config))
{
    setObjectName(m_config.objectName);
    // Qt deletes the hub once a close is accepted, so an owner must not count on its pointer after
    // that.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowIcon(pictures::programIcon());

    const QFont label = tahoma(9.75, true);
    Label36 = new QLabel(QStringLiteral("Núm Proj."), this);
    Label36->setObjectName(QStringLiteral("Label36"));
    Label36->setGeometry(twRect(315, 180, 990, 240));
    lbNum = new QLabel(QStringLiteral("."), this);
    lbNum->setObjectName(QStringLiteral("lbNum"));
    lbNum->setAlignment(Qt::AlignCenter);
    lbNum->setGeometry(twRect(1620, 180, 555, 240));
    Label34 = new QLabel(QStringLiteral("DATA"), this);
    Label34->setObjectName(QStringLiteral("Label34"));
    Label34->setGeometry(twRect(2595, 180, 585, 240));
    for (QLabel* l : {Label36, lbNum, Label34})
        l->setFont(label);
    txtData = new QLineEdit(this);
    txtData->setObjectName(QStringLiteral("txtData"));
    txtData->setAlignment(Qt::AlignCenter);
    txtData->setMaxLength(10);
    txtData->setFont(tahoma(9.75));
    txtData->setGeometry(twRect(3375, 143, 1200, 360));
    // Widened only when the font needs more than the drawn 1200 twips, and after setFont, since
    // ampladaData measures the box's own font.
    txtData->resize(qMax(txtData->width(), ampladaData(*txtData)), txtData->height());

    const HubGeometry& g = m_config.geometry;
    const int n = int(m_config.pages.size());
    for (int i = 0; i < n; ++i) {
        auto* b = new PageButton(m_config.pages.at(i).caption, this);
        b->setObjectName(QStringLiteral("cmd%1").arg(i + 1));
        b->setFont(label);
        // i is captured by value, so each button keeps its own number; pages count from 1, so
        // index 0 opens page 1.
        connect(b, &QPushButton::clicked, this, [this, i] { cmdPagina_Click(i + 1); });
        m_pageButtons.append(b);
    }

    cmdAceptar = new QPushButton(pictures::acceptIcon(), QStringLiteral("Acceptar"), this);
    cmdAceptar->setObjectName(QStringLiteral("cmdAceptar"));
    cmdCancelar = new QPushButton(pictures::cancelIcon(), QStringLiteral("Cancel·lar"), this);
    cmdCancelar->setObjectName(QStringLiteral("cmdCancelar"));
    for (QPushButton* b : {cmdAceptar, cmdCancelar}) {
        b->setFont(tahoma(12, true));
        b->setIconSize(QSize(24, 24));
    }
    connect(cmdAceptar, &QPushButton::clicked, this, [this] { cmdAceptar_Click(); });
    connect(cmdCancelar, &QPushButton::clicked, this, [this] { cmdCancelar_Click(); });
    PreguntaPropia(cmdCancelar);

    // On a screen narrower than the hub, its row narrows to stay whole.
    setFixedSize(disposarFila(espaiClient(this).width()), tw(g.height));
    centreOnScreen(this);
    if (m_config.closePolicy == HubClosePolicy::RemoveClose)
        QuitarBotonCerrar(this);
    ordenarTabulacio(this);

    // The design state: only page 1 and Cancel·lar usable.
    applyState(hub::createState(n));
}

// Finds the least widths the captions allow, lets hub::llocsFila share out the space, and places
// the buttons at the pixel positions it gives. The width returned is the one the constructor fixes
// the window to.
int HubWindow::disposarFila(int espai)
{
    const HubGeometry& g = m_config.geometry;
    // A page button's caption wraps at its words inside 4 pixels a side; one
    // with a picture, and the closing buttons, keep it on one line beside it.
    int minimPagina = 0;
    for (const PageButton* b : std::as_const(m_pageButtons)) {
        if (!b->icon().isNull())
            minimPagina = qMax(minimPagina, b->sizeHint().width());
        // Wrapping breaks only between words, so the widest word sets the minimum: one of 60
        // pixels needs 60 + 8 + 2 = 70.
        for (const QString& paraula : b->text().split(QLatin1Char(' '), Qt::SkipEmptyParts))
            minimPagina = qMax(minimPagina, b->fontMetrics().horizontalAdvance(paraula) + 2 * 4 + 2);
    }
    const int minimTancar = qMax(cmdAceptar->sizeHint().width(), cmdCancelar->sizeHint().width());
    const hub::LlocsFila llocs = hub::llocsFila({g.width, g.pageLeft, g.pageStep, g.pageWidth, kCloseWidth},
                                                int(m_pageButtons.size()), espai, minimPagina, minimTancar, &tw);
    for (qsizetype i = 0; i < m_pageButtons.size(); ++i)
        m_pageButtons[i]->setGeometry(llocs.pagines[i].first, tw(kPageTop), llocs.pagines[i].second,
                                      tw(g.pageHeight));
    // Acceptar and Cancel·lar stand under the last two page buttons.
    const int acceptTop = tw(g.height - kAcceptFromBottom);
    cmdAceptar->setGeometry(llocs.acceptar.first, acceptTop, llocs.acceptar.second, tw(kCloseHeight));
    cmdCancelar->setGeometry(llocs.cancelar.first, acceptTop, llocs.cancelar.second, tw(kCloseHeight));
    return llocs.finestra;
}

qint16 HubWindow::kind() const
{
    return m_config.kind ? m_config.kind() : qint16(0);
}

QList<hub::PageRule> HubWindow::rules() const
{
    QList<hub::PageRule> r;
    for (const HubPageConfig& p : m_config.pages)
        r.append(p.rule);
    return r;
}

// In page order, as rules() is, so that index i of both lists means page i + 1. A page with no
// complete callback counts as not complete.
QList<bool> HubWindow::completeFlags() const
{
    QList<bool> c;
    for (const HubPageConfig& p : m_config.pages)
        c.append(p.complete && p.complete());
    return c;
}

// state must have an entry for every page button, since each one is read by its index.
void HubWindow::applyState(const hub::HubState& state)
{
    m_state = state;
    for (int i = 0; i < m_pageButtons.size(); ++i) {
        m_pageButtons[i]->setBackColor(state.pages.at(i).colour);
        m_pageButtons[i]->setEnabled(state.pages.at(i).enabled);
    }
    cmdAceptar->setEnabled(state.acceptEnabled);
}

void HubWindow::actualitzarTitol()
{
    if (m_config.caption)
        setWindowTitle(m_config.caption());
}

// The flags are cleared before create or load runs, so that what these set is kept. With any other
// action the buttons stay as the constructor left them.
void HubWindow::Form_Load()
{
    ErrorScope scope;
    setMainWindowEnabled(false);
    actualitzarTitol();
    if (m_config.clearFlags)
        m_config.clearFlags();
    // Kept for pageAccepted and pageCancelled, which hand it to hub::pageClosed later, whatever
    // gTipoAccion holds by then.
    m_creating = gTipoAccion == accio::Crear;
    if (gTipoAccion == accio::Crear) {
        if (m_config.create)
            m_config.create();
        txtData->setText(vb::dateText(QDate::currentDate()));
        lbNum->setText(QString::number(m_config.nextNumber ? m_config.nextNumber() : 0));
        applyState(hub::createState(pageCount()));
    } else if (gTipoAccion == accio::Modificar) {
        // Added after actualitzarTitol, which replaces the whole title.
        setWindowTitle(windowTitle() + hub::kModifySuffix);
        lbNum->setText(QString::number(gIdProyecto));
        txtData->setText(m_config.load ? m_config.load(gIdProyecto) : QString());
        // Comes after load, because completeFlags() and kind() ask the callbacks for the
        // certificate in force at this moment.
        applyState(hub::modifyState(rules(), m_config.modifyEnable, completeFlags(), kind()));
    }
    MostrarError(m_config.wording, windowTitle());
}

void HubWindow::cmdPagina_Click(int n)
{
    ErrorScope scope;
    // Applied before the page is made, so that the page's answer works on the opened state.
    applyState(hub::pageOpened(m_state, n));
    const HubPageConfig& entry = m_config.pages.at(n - 1);
    // The page may be destroyed while its modal loop runs; the QPointer is then null and the
    // delete below does nothing.
    QPointer<QWidget> page = entry.open ? entry.open(*this) : nullptr;
    if (page) {
        dialogs().runModal(page);
        delete page.data();
    } else {
        // With no page there is nobody to report its closing, so the hub undoes pageOpened as a
        // cancelled page would.
        pageCancelled(n);
    }
    MostrarError(m_config.wording, windowTitle());
}

// Sets the page's flag first, then passes true to hub::pageClosed without reading the flag back.
void HubWindow::pageAccepted(int n)
{
    const HubPageConfig& entry = m_config.pages.at(n - 1);
    if (entry.markComplete)
        entry.markComplete();
    applyState(hub::pageClosed(m_state, rules(), n, hub::Closing::Accepted, true, kind(), m_creating));
    // Clears only these two bits; other state, such as being active, is kept.
    setWindowState(windowState() & ~(Qt::WindowMinimized | Qt::WindowMaximized));
}

// Asks the flag instead of assuming false: a page accepted earlier, then reopened and cancelled,
// still counts as complete.
void HubWindow::pageCancelled(int n)
{
    const HubPageConfig& entry = m_config.pages.at(n - 1);
    const bool complete = entry.complete && entry.complete();
    applyState(hub::pageClosed(m_state, rules(), n, hub::Closing::Cancelled, complete, kind(), m_creating));
}

// Runs the checks, saves and closes, in that order; a failed check or save returns before anything
// is closed.
void HubWindow::cmdAceptar_Click()
{
    ErrorScope scope;
    if (!hub::runAcceptChecks(m_config.checks))
        return;
    const QString date = hub::normaliseDate(txtData->text());
    // toShort gives 0 when the label holds no number in its range, such as the initial dot.
    qint16 number = lbNum->text().toShort();
    // A failed save keeps the hub open with everything typed; the save showed why.
    if (!m_config.save || !m_config.save(number, date)) {
        MostrarError(m_config.wording, windowTitle());
        return;
    }
    // save takes number by reference and may have changed it, so the label is written again.
    lbNum->setText(QString::number(number));
    m_saved = true;
    const QString caption = windowTitle();
    // Under RemoveClose closeEvent does not give the main window back, so it is done here.
    setMainWindowEnabled(true);
    m_programClosing = true;
    TancarFinestra(this);
    MostrarError(m_config.wording, caption);
}

// Under AskOnClose closeEvent puts the question, and asking here as well would ask twice. Under
// RemoveClose closeEvent asks nothing, so the question and the main window's return are handled
// here.
void HubWindow::cmdCancelar_Click()
{
    ErrorScope scope;
    if (m_config.closePolicy == HubClosePolicy::AskOnClose) {
        // The closing asks.
        TancarFinestra(this);
        return;
    }
    if (!hub::confirmClose())
        return;
    // Read before closing, since the hub deletes itself on close and the error box still needs its
    // title.
    const QString caption = windowTitle();
    setMainWindowEnabled(true);
    TancarFinestra(this);
    MostrarError(m_config.wording, caption);
}

// Disabling the hub also silences the closing question, because closeEvent asks only while
// isEnabled().
void HubWindow::setHubEnabled(bool enabled)
{
    setEnabled(enabled);
}

bool HubWindow::closeHub()
{
    m_programClosing = true;
    const bool closed = TancarFinestra(this);
    // The close was refused and the hub stays open, so the flag is taken back and a later close by
    // the user asks again.
    if (!closed)
        m_programClosing = false;
    return closed;
}

void HubWindow::closeEvent(QCloseEvent* event)
{
    if (m_config.closePolicy == HubClosePolicy::AskOnClose) {
        // Any closing gives the main window back. While unsaved, every closing asks
        // first (the Close box, Cancel·lar, the program's exit), but the technician
        // chooser's and Acceptar's own, and none while the chooser holds the hub.
        setMainWindowEnabled(true);
        const bool asks = !m_programClosing && !m_saved && isEnabled();
        if (asks && !hub::confirmClose()) {
            // The user chose to stay, so the main window, enabled just above, is disabled again.
            setMainWindowEnabled(false);
            event->ignore();
            return;
        }
    }
    event->accept();
}

} // namespace vorlu

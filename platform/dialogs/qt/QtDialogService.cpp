#include "platform/dialogs/qt/QtDialogService.h"

#include "platform/dialogs/qt/FinestraDamunt.h"
#include "platform/dialogs/qt/LocaleFileModel.h"
#include "platform/dialogs/qt/RetornFocus.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QCompleter>
#include <QCoreApplication>
#include <QDialog>
#include <QEventLoop>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QFont>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QHeaderView>
#include <QInputDialog>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QSet>
#include <QStyle>
#include <QTimer>
#include <QTreeView>
#include <QVariant>
#include <QWidget>
#include <QWindow>
#include <QtMath>

#include <cmath>

namespace vorlu {

namespace {

struct BoxButton
{
    QMessageBox::StandardButton button;
    MsgResult result;
};

QList<BoxButton> buttonsFor(MsgButtons buttons)
{
    using B = QMessageBox;
    switch (buttons) {
    case MsgButtons::OK:
        return {{B::Ok, MsgResult::OK}};
    case MsgButtons::OKCancel:
        return {{B::Ok, MsgResult::OK}, {B::Cancel, MsgResult::Cancel}};
    case MsgButtons::AbortRetryIgnore:
        return {{B::Abort, MsgResult::Abort}, {B::Retry, MsgResult::Retry}, {B::Ignore, MsgResult::Ignore}};
    case MsgButtons::YesNoCancel:
        return {{B::Yes, MsgResult::Yes}, {B::No, MsgResult::No}, {B::Cancel, MsgResult::Cancel}};
    case MsgButtons::YesNo:
        return {{B::Yes, MsgResult::Yes}, {B::No, MsgResult::No}};
    case MsgButtons::RetryCancel:
        return {{B::Retry, MsgResult::Retry}, {B::Cancel, MsgResult::Cancel}};
    }
    return {{B::Ok, MsgResult::OK}};
}

QMessageBox::Icon iconFor(MsgIcon icon)
{
    switch (icon) {
    case MsgIcon::Critical:
        return QMessageBox::Critical;
    case MsgIcon::Question:
        return QMessageBox::Question;
    case MsgIcon::Exclamation:
        return QMessageBox::Warning;
    case MsgIcon::Information:
        return QMessageBox::Information;
    case MsgIcon::None:
        break;
    }
    return QMessageBox::NoIcon;
}

// The program's own words for accepting and cancelling, which its messages name
// ("Premi ACCEPTAR"); the other standard buttons keep Qt's translation.
const QString kAcceptar = QStringLiteral("Acceptar");
const QString kCancellar = QStringLiteral("Cancel·lar");

// Keeps a plain letter typed ahead from answering a question whose Yes discards
// work: QMessageBox presses the button whose mnemonic letter it is.
class SenseLletres final : public QObject
{
public:
    using QObject::QObject;

    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() != QEvent::KeyPress)
            return false;
        const auto* key = static_cast<QKeyEvent*>(event);
        const Qt::KeyboardModifiers mods = key->modifiers() & ~(Qt::ShiftModifier | Qt::KeypadModifier);
        return mods == Qt::NoModifier && key->key() != Qt::Key_Space && !key->text().isEmpty() &&
               key->text().at(0).isPrint();
    }
};

// Qt's own dialog, whatever the desktop, so that it speaks the program's language
// and writes its dates in the program's locale.
constexpr QFileDialog::Options kDialegQt = QFileDialog::DontUseNativeDialog;

} // namespace

MsgResult QtDialogService::message(const MessageRequest& r)
{
    const RetornFocus retorn;
    QMessageBox box(iconFor(r.icon), r.title.isEmpty() ? kProgramTitle : r.title, r.text,
                    QMessageBox::NoButton, finestraActiva());
    const QList<BoxButton> boxButtons = buttonsFor(r.buttons);
    QMessageBox::StandardButtons all;
    for (const BoxButton& s : boxButtons)
        all |= s.button;
    box.setStandardButtons(all);
    if (QAbstractButton* ok = box.button(QMessageBox::Ok))
        ok->setText(kAcceptar);
    if (QAbstractButton* cancel = box.button(QMessageBox::Cancel))
        cancel->setText(kCancellar);
    const int def = qBound(1, r.defaultButton, int(boxButtons.size())) - 1;
    box.setDefaultButton(boxButtons[def].button);
    if (r.kind == MsgKind::Discards)
        box.installEventFilter(new SenseLletres(&box));
    // Closing the box with Escape or its close box answers as Cancel, or as the only button.
    const int clicked = box.exec();
    for (const BoxButton& s : boxButtons)
        if (s.button == clicked)
            return s.result;
    for (const BoxButton& s : boxButtons)
        if (s.result == MsgResult::Cancel || s.result == MsgResult::No)
            return s.result;
    return boxButtons.front().result;
}

namespace {

// The typed text; the empty text when cancelled.
QString entrada(const QString& prompt, const QString& title, QLineEdit::EchoMode mode,
                const QString& defaultText)
{
    const RetornFocus retorn;
    QInputDialog box(finestraActiva());
    box.setWindowTitle(title.isEmpty() ? kProgramTitle : title);
    box.setLabelText(prompt);
    box.setTextEchoMode(mode);
    box.setTextValue(defaultText);
    box.setOkButtonText(kAcceptar);
    box.setCancelButtonText(kCancellar);
    return box.exec() == QDialog::Accepted ? box.textValue() : QString();
}

} // namespace

QString QtDialogService::inputBox(const QString& prompt, const QString& title, const QString& defaultText)
{
    return entrada(prompt, title, QLineEdit::Normal, defaultText);
}

QString QtDialogService::passwordBox(const QString& prompt, const QString& title)
{
    return entrada(prompt, title, QLineEdit::Password, QString());
}

namespace {

// Watches the name box's completion list of a file dialog: a press outside the
// list closes it and goes on to the dialog as the window system's own press, so
// the control under it takes the click. The list alone takes the press to close
// itself and Qt drops the release that follows: the first click on Tria or Obre
// after typing a path did nothing.
class ClicTravessaLlista final : public QObject
{
public:
    ClicTravessaLlista(QWidget* llista, QWidget* dialeg) : QObject(llista), m_llista(llista), m_dialeg(dialeg)
    {
        // The press goes on here, never again by Qt.
        llista->setAttribute(Qt::WA_NoMouseReplay);
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched != m_llista || event->type() != QEvent::MouseButtonPress)
            return false;
        const auto* clic = static_cast<QMouseEvent*>(event);
        if (m_llista->rect().contains(clic->position().toPoint()))
            return false;
        m_llista->hide();
        const QPointF global = clic->globalPosition();
        QWindow* finestra = m_dialeg->windowHandle();
        if (finestra && m_dialeg->rect().contains(m_dialeg->mapFromGlobal(global.toPoint()))) {
            const QPointF local(finestra->mapFromGlobal(global.toPoint()));
            QMouseEvent copia(QEvent::MouseButtonPress, local, local, global, clic->button(), clic->buttons(),
                              clic->modifiers());
            QCoreApplication::sendEvent(finestra, &copia);
        }
        return true;
    }

private:
    QWidget* m_llista;
    QWidget* m_dialeg;
};

// The entries of a folder whose texts a column's width is measured on, as many
// as Qt's own measure reads.
constexpr int kFilesMesurades = 1000;

// The width a list's column needs to show each entry's text whole: the widest
// text rounded up to a whole pixel of the screen, one such pixel more for its
// smoothed edge, and the item's margin on either side.
int ampladaTextos(const QTreeView* llista, int columna)
{
    const QAbstractItemModel* model = llista->model();
    const QModelIndex arrel = llista->rootIndex();
    qreal mesAmple = 0;
    for (int fila = 0; fila < qMin(model->rowCount(arrel), kFilesMesurades); ++fila) {
        const QModelIndex entrada = model->index(fila, columna, arrel);
        const QVariant lletra = entrada.data(Qt::FontRole);
        const QFont font = lletra.canConvert<QFont>() ? lletra.value<QFont>() : llista->font();
        mesAmple = qMax(mesAmple, QFontMetricsF(font).horizontalAdvance(entrada.data().toString()));
    }
    const qreal dpr = llista->devicePixelRatioF();
    const int marge = llista->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, llista) + 1;
    return qCeil((std::ceil(mesAmple * dpr) + 1) / dpr) + 2 * marge;
}

// The file dialog's list: every column but the name as wide as its title and
// what it shows whole (Mida, Tipus, the date), and the dialog wide enough for
// them all beside the places, within the screen's available area; again once a
// folder's entries are read.
void ajustarMida(QFileDialog& dialog)
{
    auto* llista = dialog.findChild<QTreeView*>(QStringLiteral("treeView"));
    if (!llista)
        return;
    const auto ajustar = [&dialog, llista] {
        const QHeaderView* capcalera = llista->header();
        int columnes = 0;
        for (int i = 0; i < capcalera->count(); ++i) {
            if (capcalera->isSectionHidden(i))
                continue;
            if (i > 0) {
                llista->resizeColumnToContents(i);
                // Qt's measure leaves a text no room to spare, cut at some scales.
                if (const int ample = ampladaTextos(llista, i); capcalera->sectionSize(i) < ample)
                    llista->setColumnWidth(i, ample);
            }
            columnes += capcalera->sectionSize(i);
        }
        const int visible = llista->viewport()->width();
        if (columnes <= visible)
            return;
        QSize mida(dialog.width() + columnes - visible, dialog.height());
        const QWidget* sobre = dialog.parentWidget();
        if (const QScreen* pantalla = sobre ? sobre->screen() : QGuiApplication::primaryScreen())
            mida = mida.boundedTo(pantalla->availableGeometry().size() * 9 / 10);
        dialog.resize(mida);
    };
    dialog.resize(dialog.sizeHint().width(), dialog.sizeHint().height() * 4 / 3);
    // Once shown, when the list has its width, and after each folder read.
    QTimer::singleShot(0, &dialog, ajustar);
    if (auto* model = dialog.findChild<QFileSystemModel*>())
        QObject::connect(model, &QFileSystemModel::directoryLoaded, &dialog, [ajustar] { ajustar(); });
}

// The letter a caption marks, lower case; a null character when none.
QChar lletraMarcada(const QString& text)
{
    const QKeySequence lletra = QKeySequence::mnemonic(text);
    return lletra.isEmpty() ? QChar() : QChar(lletra[0].key()).toLower();
}

// Gives the chooser's Cancel·la (Qt's caption marks none) the first letter of its
// caption that no other caption of the chooser marks, nor either caption its
// accept button takes by turns; kept as the dialog's own label, so it stays.
void marcarCancellar(QFileDialog& dialog)
{
    const QString text = dialog.labelText(QFileDialog::Reject);
    if (!lletraMarcada(text).isNull())
        return;
    QSet<QChar> usades;
    for (const char* acceptar : {"&Open", "&Choose", "&Save"})
        usades.insert(lletraMarcada(QCoreApplication::translate("QFileDialog", acceptar)));
    for (const QWidget* f : dialog.findChildren<QWidget*>()) {
        if (const auto* b = qobject_cast<const QAbstractButton*>(f))
            usades.insert(lletraMarcada(b->text()));
        else if (const auto* l = qobject_cast<const QLabel*>(f))
            usades.insert(lletraMarcada(l->text()));
    }
    for (qsizetype i = 0; i < text.size(); ++i)
        if (text[i].isLetter() && !usades.contains(text[i].toLower())) {
            dialog.setLabelText(QFileDialog::Reject, text.left(i) + QLatin1Char('&') + text.mid(i));
            return;
        }
}

// The path chosen in Qt's own file dialog; the empty text when cancelled. Its
// list writes dates and sizes as the program's locale does.
QString triar(const QString& title, const QString& dir, const QString& filter, QFileDialog::FileMode mode,
              QFileDialog::Options options)
{
    const RetornFocus retorn;
    QFileDialog dialog(finestraActiva(), title, dir, filter);
    // The options first: they make the dialog's own widgets, which the rest sets.
    dialog.setOptions(kDialegQt | options);
    dialog.setFileMode(mode);
    dialog.setProxyModel(new LocaleFileModel(&dialog));
    if (const auto* nom = dialog.findChild<QLineEdit*>(QStringLiteral("fileNameEdit")); nom && nom->completer()) {
        QAbstractItemView* llista = nom->completer()->popup();
        llista->installEventFilter(new ClicTravessaLlista(llista, &dialog));
    }
    marcarCancellar(dialog);
    ajustarMida(dialog);
    if (dialog.exec() != QDialog::Accepted)
        return QString();
    return dialog.selectedFiles().value(0);
}

// Qt's own dialogs, which the platform may show natively and which set
// themselves up in their exec: run by it.
bool dialegDeQt(const QDialog* dialog)
{
    for (const char* classe : {"QFileDialog", "QColorDialog", "QFontDialog", "QMessageBox", "QInputDialog",
                               "QAbstractPrintDialog", "QPageSetupDialog", "QProgressDialog", "QErrorMessage",
                               "QWizard"})
        if (dialog->inherits(classe))
            return true;
    return false;
}

} // namespace

QString QtDialogService::openFile(const FileRequest& r)
{
    return triar(r.title, r.initialDir, r.filter, QFileDialog::ExistingFile, {});
}

QString QtDialogService::browseFolder(const QString& title, const QString& root)
{
    return triar(title, root, QString(), QFileDialog::Directory, QFileDialog::ShowDirsOnly);
}

int QtDialogService::runModal(QWidget* window)
{
    if (!window)
        return 0;
    const RetornFocus retorn;
    // Above the window it was opened from, unless its opener placed it already.
    // A plain window made over its parent holds it only inside Qt: the window
    // system is told too.
    if (!window->windowHandle() || !window->windowHandle()->transientParent())
        mantenirDamunt(window, finestraActiva());
    else if (window->windowType() == Qt::Window && window->parentWidget())
        mantenirDamunt(window, window->parentWidget());
    auto* dialog = qobject_cast<QDialog*>(window);
    if (dialog && dialegDeQt(dialog))
        return dialog->exec();
    // The rest of the program blocked until the window is hidden.
    QPointer<QWidget> guard(window);
    bool esborrar = false;
    bool eraModal = false;
    if (dialog) {
        // As exec: the dialog outlives its close, its result read then.
        esborrar = dialog->testAttribute(Qt::WA_DeleteOnClose);
        dialog->setAttribute(Qt::WA_DeleteOnClose, false);
        eraModal = dialog->testAttribute(Qt::WA_ShowModal);
        dialog->setAttribute(Qt::WA_ShowModal, true);
        dialog->setResult(0);
    } else {
        window->setWindowModality(Qt::ApplicationModal);
    }
    window->show();
    QEventLoop loop;
    while (guard && guard->isVisible())
        loop.processEvents(QEventLoop::WaitForMoreEvents);
    if (!dialog)
        return 0;
    if (!guard)
        return QDialog::Rejected;
    dialog->setAttribute(Qt::WA_ShowModal, eraModal);
    const int resultat = dialog->result();
    if (esborrar)
        delete dialog;
    return resultat;
}

} // namespace vorlu

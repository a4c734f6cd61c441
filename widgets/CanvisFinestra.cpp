#include "widgets/CanvisFinestra.h"

#include <optional>
#include <QAbstractButton>
#include <QAbstractItemDelegate>
#include <QAbstractItemModel>
#include <QAbstractItemView>
#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QEvent>
#include <QLineEdit>
#include <QList>
#include <QPair>
#include <QPlainTextEdit>
#include <QPointer>
#include <QRadioButton>
#include <QStringList>
#include <QTextDocument>
#include <QTextEdit>
#include <QTimer>
#include <QVariant>
#include <QWidget>
#include <QWindow>

#include "platform/vb/VbNumber.h"
#include "widgets/CaixaNumero.h"

namespace vorlu {

namespace {

// On a control: what it held before the user's first change since the window
// was shown (or OblidarCanvis); absent while the user changed nothing.
constexpr char kDonat[] = "vorluValorDonat";
// On a control: the value it holds at rest, as the program last gave it.
constexpr char kRepos[] = "vorluValorRepos";
// On a list box: its value before its current entry last changed, and whether
// that change happened in the events being handled.
constexpr char kAbans[] = "vorluValorAbans";
constexpr char kRecent[] = "vorluCanviRecent";
constexpr char kSeguit[] = "vorluCanvisSeguits";
constexpr char kExclos[] = "vorluSenseCanvis";

bool exclos(const QWidget* control)
{
    // A list box's editor or a grid's cell editor counts as the box, a control
    // as its window.
    for (const QWidget* p = control; p; p = p->isWindow() ? nullptr : p->parentWidget())
        if (p->property(kExclos).toBool())
            return true;
    return false;
}

// The user changes the control, which held abans: the first change since the
// window was given its values keeps what it held.
void tocar(QWidget* control, const QString& abans)
{
    if (!control || exclos(control) || control->property(kDonat).isValid())
        return;
    control->setProperty(kDonat, abans);
}

QString valorControl(const QWidget* c);

QString repos(const QWidget* control)
{
    return control->property(kRepos).toString();
}

void posarRepos(QWidget* control)
{
    control->setProperty(kRepos, valorControl(control));
}

// A key, click or wheel the user gives a control comes before any change it
// makes: what the control holds then is what it held before the user's change,
// whatever the program wrote into it with its signals blocked (a list set at
// load). An editable list passes its keys to its own box.
class AbansEntrada final : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (!EsEntradaUsuari(event->type()))
            return false;
        if (auto* control = qobject_cast<QWidget*>(watched)) {
            reposAbansEntrada(control);
            if (auto* llista = qobject_cast<QComboBox*>(control); llista && llista->lineEdit())
                reposAbansEntrada(llista->lineEdit());
        }
        return false;
    }

private:
    static void reposAbansEntrada(QWidget* control)
    {
        if (!control->property(kDonat).isValid())
            posarRepos(control);
    }
};

QObject* abansEntrada()
{
    static QPointer<AbansEntrada> filtre;
    if (!filtre)
        filtre = new AbansEntrada(QCoreApplication::instance());
    return filtre;
}

// The option buttons a click on button may check or uncheck: those of its group,
// or its parent's other exclusive option buttons; itself alone when none.
QList<QAbstractButton*> opcionsDe(QAbstractButton* boto)
{
    if (!qobject_cast<QRadioButton*>(boto))
        return {boto};
    if (const QButtonGroup* grup = boto->group())
        return grup->exclusive() ? grup->buttons() : QList<QAbstractButton*>{boto};
    if (!boto->autoExclusive() || !boto->parentWidget())
        return {boto};
    QList<QAbstractButton*> opcions;
    const QList<QRadioButton*> germans =
        boto->parentWidget()->findChildren<QRadioButton*>(Qt::FindDirectChildrenOnly);
    for (QRadioButton* g : germans)
        if (g->autoExclusive() && !g->group())
            opcions.append(g);
    return opcions;
}

// A text document: the program's setPlainText puts its text in with undo off and
// leaves it unmodified; the user's edit modifies it, and undoing back to where
// it was leaves it unmodified again.
void seguirDocument(QWidget* control, QTextDocument* document)
{
    QObject::connect(document, &QTextDocument::contentsChanged, control, [control, document] {
        if (!document->isModified())
            posarRepos(control);
    });
    QObject::connect(document, &QTextDocument::modificationChanged, control,
                     [control, document](bool canviat) {
                         if (!canviat)
                             posarRepos(control);
                         else if (document->isUndoRedoEnabled())
                             tocar(control, repos(control));
                     });
}

// What a control the user could change shows, as text; null for any other widget
// (a grid only where its cells can be edited).
QString valorControl(const QWidget* c)
{
    if (const auto* e = qobject_cast<const QLineEdit*>(c))
        return e->text();
    // A list that takes typed text holds its text, whichever entry it came from.
    if (const auto* b = qobject_cast<const QComboBox*>(c))
        return b->isEditable() ? b->currentText()
                               : QString::number(b->currentIndex()) + QLatin1Char('\n') + b->currentText();
    if (qobject_cast<const QCheckBox*>(c) || qobject_cast<const QRadioButton*>(c))
        return static_cast<const QAbstractButton*>(c)->isChecked() ? QStringLiteral("1") : QStringLiteral("0");
    if (const auto* p = qobject_cast<const QPlainTextEdit*>(c))
        return p->toPlainText();
    if (const auto* t = qobject_cast<const QTextEdit*>(c))
        return t->toPlainText();
    if (const auto* v = qobject_cast<const QAbstractItemView*>(c);
        v && v->model() && v->editTriggers() != QAbstractItemView::NoEditTriggers) {
        const QAbstractItemModel* m = v->model();
        const QModelIndex arrel = v->rootIndex();
        QStringList celles;
        for (int fila = 0; fila < m->rowCount(arrel); ++fila)
            for (int col = 0; col < m->columnCount(arrel); ++col)
                celles << m->index(fila, col, arrel).data().toString();
        return QString::number(m->columnCount(arrel)) + QLatin1Char('\n') + celles.join(QLatin1Char('\n'));
    }
    return QString();
}

// Whether a control shows the same value: the same text, or in a number box or
// a box of the program's figures (read-only) the same number written another way
// ("0" and "0,00"); a box of digits the user types as text (a postcode, a
// telephone) keeps its leading zeros.
bool mateixValor(const QWidget* control, const QString& abans, const QString& ara)
{
    if (abans == ara)
        return true;
    const auto* caixa = qobject_cast<const QLineEdit*>(control);
    if (!caixa || !(esCaixaNumero(caixa) || caixa->isReadOnly()))
        return false;
    const std::optional<double> a = vb::llegirNumero(abans);
    const std::optional<double> b = vb::llegirNumero(ara);
    return a && b && *a == *b;
}

using Valors = QList<QPair<QPointer<QWidget>, QString>>;

// The values of the window's own controls that count as its data.
Valors valorsFinestra(QWidget* finestra)
{
    Valors valors;
    const QList<QWidget*> fills = finestra->findChildren<QWidget*>();
    for (QWidget* f : fills) {
        if (f->window() != finestra || exclos(f))
            continue;
        QString valor = valorControl(f);
        if (!valor.isNull())
            valors.append({f, std::move(valor)});
    }
    return valors;
}

constexpr char kEscrits[] = "vorluEscritsObridor";

// An opener's values when the first of the windows now open over it was shown,
// and those windows; gone once they have all closed and the opener is compared.
class EscritsObridor final : public QObject
{
public:
    explicit EscritsObridor(QWidget* obridor) : QObject(obridor), m_obridor(obridor), m_abans(valorsFinestra(obridor))
    {
        setObjectName(QLatin1String(kEscrits));
    }

    static EscritsObridor* de(QWidget* obridor)
    {
        return dynamic_cast<EscritsObridor*>(
            obridor->findChild<QObject*>(QLatin1String(kEscrits), Qt::FindDirectChildrenOnly));
    }

    void obrir(QWidget* finestra)
    {
        if (!m_obertes.contains(finestra)) {
            m_obertes.append(finestra);
            connect(finestra, &QObject::destroyed, this, [this] { programar(); });
        }
    }

    // After the events being handled: the handler that opened the window may
    // still write what it brought back.
    void programar()
    {
        QTimer::singleShot(0, this, [this] { comparar(); });
    }

private:
    void comparar()
    {
        for (const QPointer<QWidget>& f : std::as_const(m_obertes))
            if (f && f->isVisible())
                return;
        if (m_obridor && !exclos(m_obridor))
            for (const auto& [control, valor] : std::as_const(m_abans))
                if (control && !mateixValor(control, valor, valorControl(control)))
                    tocar(control, valor);
        setParent(nullptr);
        deleteLater();
    }

public:
    // The opener's values as they stand now count as given (OblidarCanvis).
    void oblidar()
    {
        if (m_obridor)
            m_abans = valorsFinestra(m_obridor);
    }

private:
    QPointer<QWidget> m_obridor;
    Valors m_abans;
    QList<QPointer<QWidget>> m_obertes;
};

// The window a window was opened over, null when none.
QWidget* obridorDe(const QWidget* finestra)
{
    const Qt::WindowType tipus = finestra->windowType();
    if (tipus != Qt::Window && tipus != Qt::Dialog && tipus != Qt::Sheet)
        return nullptr;
    QWidget* obridor = nullptr;
    if (QWidget* pare = finestra->parentWidget())
        obridor = pare->window();
    else if (const QWindow* handle = finestra->windowHandle(); handle && handle->transientParent())
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->windowHandle() == handle->transientParent())
                obridor = w;
    return obridor != finestra ? obridor : nullptr;
}

constexpr char kRegistre[] = "vorluRegistreFinestra";

// A window's record: how to read it, and its reading before the user's first
// change since the window was last given its values (read again at each key or
// click while the user changed nothing, as the program's own writes come in).
class RegistreDeFinestra final : public QObject
{
public:
    RegistreDeFinestra(QWidget* finestra, LecturaRegistre lectura)
        : QObject(finestra), llegir(std::move(lectura))
    {
        setObjectName(QLatin1String(kRegistre));
    }

    static RegistreDeFinestra* de(const QWidget* finestra)
    {
        return finestra ? finestra->findChild<RegistreDeFinestra*>(QLatin1String(kRegistre),
                                                                   Qt::FindDirectChildrenOnly)
                        : nullptr;
    }

    LecturaRegistre llegir;
    std::function<bool()> mateix;
};

// Whether the user changed a control of the window that now holds another value.
bool controlsCanviats(const QWidget* window)
{
    const QList<QWidget*> fills = window->findChildren<QWidget*>();
    for (const QWidget* f : fills) {
        const QVariant donat = f->property(kDonat);
        if (donat.isValid() && f->window() == window && !exclos(f) &&
            !mateixValor(f, donat.toString(), valorControl(f)))
            return true;
    }
    return false;
}

bool algunTocat(const QWidget* window)
{
    const QList<QWidget*> fills = window->findChildren<QWidget*>();
    for (const QWidget* f : fills)
        if (f->window() == window && f->property(kDonat).isValid())
            return true;
    return false;
}

} // namespace

bool EsEntradaUsuari(QEvent::Type type)
{
    switch (type) {
    case QEvent::KeyPress:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::Wheel:
    case QEvent::ContextMenu:
    case QEvent::Drop:
    case QEvent::InputMethod:
        return true;
    default:
        return false;
    }
}

void SeguirCanvis(QWidget* control)
{
    if (!control || control->property(kSeguit).toBool())
        return;
    control->setProperty(kSeguit, true);
    posarRepos(control);
    if (qobject_cast<QLineEdit*>(control) || qobject_cast<QComboBox*>(control) ||
        qobject_cast<QPlainTextEdit*>(control) || qobject_cast<QTextEdit*>(control))
        control->installEventFilter(abansEntrada());
    if (auto* e = qobject_cast<QLineEdit*>(control)) {
        // setText leaves the box unmodified, and so does undoing back to it.
        QObject::connect(e, &QLineEdit::textChanged, control, [e] {
            if (!e->isModified())
                posarRepos(e);
        });
        QObject::connect(e, &QLineEdit::textEdited, control, [e] { tocar(e, repos(e)); });
    } else if (auto* c = qobject_cast<QComboBox*>(control)) {
        // The user's choice changes the entry before it reports itself.
        QObject::connect(c, &QComboBox::currentIndexChanged, control, [c] {
            c->setProperty(kAbans, repos(c));
            c->setProperty(kRecent, true);
            posarRepos(c);
            QMetaObject::invokeMethod(
                c, [c] { c->setProperty(kRecent, false); }, Qt::QueuedConnection);
        });
        QObject::connect(c, &QComboBox::activated, control, [c] {
            tocar(c, c->property(kRecent).toBool() ? c->property(kAbans).toString() : repos(c));
        });
    } else if (qobject_cast<QCheckBox*>(control) || qobject_cast<QRadioButton*>(control)) {
        // An option button checked unchecks the one checked before: both changed.
        auto* b = static_cast<QAbstractButton*>(control);
        QObject::connect(b, &QAbstractButton::pressed, control, [b] {
            for (QAbstractButton* o : opcionsDe(b))
                if (!o->property(kDonat).isValid())
                    posarRepos(o);
        });
        QObject::connect(b, &QAbstractButton::clicked, control, [b] {
            for (QAbstractButton* o : opcionsDe(b))
                tocar(o, repos(o));
        });
    } else if (auto* p = qobject_cast<QPlainTextEdit*>(control)) {
        seguirDocument(control, p->document());
    } else if (auto* t = qobject_cast<QTextEdit*>(control)) {
        seguirDocument(control, t->document());
    } else if (auto* v = qobject_cast<QAbstractItemView*>(control); v && v->itemDelegate()) {
        // The cell's editor commits before the model takes its value.
        QObject::connect(v->itemDelegate(), &QAbstractItemDelegate::commitData, control,
                         [v] { tocar(v, valorControl(v)); });
    }
}

bool HiHaCanvis(const QWidget* window)
{
    if (!window || !controlsCanviats(window))
        return false;
    // The record read before the change says whether Acceptar would store another.
    const RegistreDeFinestra* registre = RegistreDeFinestra::de(window);
    return !registre || !registre->mateix || !registre->mateix();
}

void RegistreFinestra(QWidget* finestra, LecturaRegistre lectura)
{
    if (!finestra)
        return;
    if (RegistreDeFinestra* abans = RegistreDeFinestra::de(finestra))
        delete abans;
    new RegistreDeFinestra(finestra, std::move(lectura));
}

void AbansEntradaUsuari(QWidget* control)
{
    if (!control)
        return;
    // A list's open list stands for the list.
    QWidget* finestra = control->window();
    while (finestra->windowType() == Qt::Popup && finestra->parentWidget())
        finestra = finestra->parentWidget()->window();
    RegistreDeFinestra* registre = RegistreDeFinestra::de(finestra);
    if (registre && registre->llegir && !algunTocat(finestra))
        registre->mateix = registre->llegir();
}

void OblidarCanvis(QWidget* window)
{
    if (!window)
        return;
    const QList<QWidget*> fills = window->findChildren<QWidget*>();
    for (QWidget* f : fills)
        if (f->window() == window && f->property(kDonat).isValid())
            f->setProperty(kDonat, QVariant());
    if (RegistreDeFinestra* registre = RegistreDeFinestra::de(window); registre && registre->llegir)
        registre->mateix = registre->llegir();
    if (EscritsObridor* escrits = EscritsObridor::de(window))
        escrits->oblidar();
}

void ExcloureDeCanvis(QWidget* control)
{
    if (control)
        control->setProperty(kExclos, true);
}

void ObertaSobreObridor(QWidget* finestra)
{
    if (!finestra)
        return;
    // Shown afresh: what was read of it before, for windows opened over it then, is past.
    if (EscritsObridor* passat = EscritsObridor::de(finestra)) {
        passat->setParent(nullptr);
        passat->deleteLater();
    }
    QWidget* obridor = obridorDe(finestra);
    if (!obridor || !obridor->isVisible())
        return;
    EscritsObridor* escrits = EscritsObridor::de(obridor);
    if (!escrits)
        escrits = new EscritsObridor(obridor);
    escrits->obrir(finestra);
}

void TancadaSobreObridor(QWidget* finestra)
{
    QWidget* obridor = finestra ? obridorDe(finestra) : nullptr;
    if (EscritsObridor* escrits = obridor ? EscritsObridor::de(obridor) : nullptr)
        escrits->programar();
}

} // namespace vorlu

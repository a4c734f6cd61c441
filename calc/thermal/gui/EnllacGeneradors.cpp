/*
 * Ties each control of the window to a model field by id. A user's change goes through canviUsuari
 * to the model, which calls campCanviat for whatever changed, and mostra writes that into the
 * control. While mostra works, m_mostrant is above 0 and the controls' signals are ignored, so a
 * display never returns as an edit. m_amagats remembers which results are shown empty because an
 * input is refused.
 */
#include "calc/thermal/gui/EnllacGeneradors.h"

#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

#include "calc/thermal/NumerosGeneradors.h"
#include "widgets/CaixaNumero.h"

namespace vorlu {

using calc::Aspecte;

EnllacGeneradors::EnllacGeneradors(calc::ModelGeneradors& model)
    : m_model(model), m_controls(size_t(model.campCount()), nullptr), m_amagats(calc::resultatsAmagats(model))
{
    // The model keeps a pointer to this object until the destructor withdraws it, so the model
    // must outlive the link.
    m_model.afegeixObservador(this);
}

namespace {

// A typed-number input's box: marked while the model would refuse its text.
void caixaNumero(int id, QLineEdit* e)
{
    if (const calc::EntradaNumero* n = calc::entradaNumero(id))
        CaixaNumero(e, n->rang, n->nom, n->potQuedarBuida ? Buida::Admesa : Buida::Refusada, n->valors);
}

} // namespace

EnllacGeneradors::~EnllacGeneradors()
{
    m_model.treuObservador(this);
}

QString EnllacGeneradors::nomControl(int id) const
{
    const calc::Camp& c = m_model.camp(id);
    // A negative index marks a field outside any control array: "txtTRSup" with index 3 becomes
    // "txtTRSup_3", with -1 it stays "txtTRSup".
    return c.index < 0 ? c.nom : c.nom + QLatin1Char('_') + QString::number(c.index);
}

QLineEdit* EnllacGeneradors::text(int id, QWidget* parent)
{
    auto* e = new QLineEdit(parent);
    e->setObjectName(nomControl(id));
    // Registered before mostra, which does nothing for an id without a control, and filled before
    // the signal is connected.
    m_controls[size_t(id)] = e;
    mostra(id, Aspecte::Text);
    caixaNumero(id, e);
    // Every change of the box's text reaches the model, typed or set, so the two
    // never disagree; the model's own changes come back through mostra.
    QObject::connect(e, &QLineEdit::textChanged, e, [this, id](const QString& t) {
        if (!m_mostrant)
            canviUsuari([&] { m_model.setText(id, t); });
    });
    return e;
}

QComboBox* EnllacGeneradors::llista(int id, QWidget* parent)
{
    auto* c = new QComboBox(parent);
    c->setObjectName(nomControl(id));
    c->setEditable(true);
    c->setInsertPolicy(QComboBox::NoInsert);
    // The list's text is the model's, chosen or typed; no completion behind it.
    c->setCompleter(nullptr);
    m_controls[size_t(id)] = c;
    // Items before text: filling the list disturbs the text, which is then set from the model.
    mostra(id, Aspecte::Items);
    mostra(id, Aspecte::Text);
    caixaNumero(id, c->lineEdit());
    // activated comes only from the user's choice, also when the same item is chosen again, so the
    // Click runs then too.
    QObject::connect(c, &QComboBox::activated, c, [this, id](int item) {
        if (!m_mostrant)
            canviUsuari([&] { m_model.triaItem(id, item); });
    });
    // textEdited reports typing alone; choosing an item changes the text as well, and must reach
    // the model only once, through triaItem.
    QObject::connect(c->lineEdit(), &QLineEdit::textEdited, c, [this, id](const QString& t) {
        if (!m_mostrant)
            canviUsuari([&] { m_model.setText(id, t); });
    });
    return c;
}

QCheckBox* EnllacGeneradors::casella(int id, const QString& caption, QWidget* parent)
{
    auto* b = new QCheckBox(caption, parent);
    b->setObjectName(nomControl(id));
    m_controls[size_t(id)] = b;
    mostra(id, Aspecte::Estat);
    QObject::connect(b, &QCheckBox::clicked, b, [this, id](bool checked) {
        if (!m_mostrant)
            canviUsuari([&] { m_model.setEstat(id, checked ? 1 : 0); });
    });
    return b;
}

QRadioButton* EnllacGeneradors::opcio(int id, const QString& caption, QWidget* parent)
{
    auto* b = new QRadioButton(caption, parent);
    b->setObjectName(nomControl(id));
    // The model keeps the groups; the buttons do not exclude each other by themselves.
    b->setAutoExclusive(false);
    m_controls[size_t(id)] = b;
    mostra(id, Aspecte::Estat);
    QObject::connect(b, &QRadioButton::clicked, b, [this, id] {
        if (m_mostrant)
            return;
        // With exclusion off, Qt has already unticked a selected button by the time clicked
        // arrives; mostra ticks it again from the model, which has not changed.
        if (m_model.seleccionada(id))
            mostra(id, Aspecte::Estat); // a click on the selected option leaves it selected
        else
            canviUsuari([&] { m_model.selecciona(id); });
    });
    return b;
}

QLabel* EnllacGeneradors::etiqueta(int id, QWidget* parent)
{
    auto* l = new QLabel(parent);
    l->setObjectName(nomControl(id));
    l->setTextFormat(Qt::PlainText);
    m_controls[size_t(id)] = l;
    mostra(id, Aspecte::Text);
    return l;
}

void EnllacGeneradors::campCanviat(int id, Aspecte aspecte)
{
    mostra(id, aspecte);
    // Only the text of a typed-number input can alter which results are hidden, so other changes
    // skip the recalculation.
    if (aspecte == Aspecte::Text && calc::entradaNumero(id))
        actualitzaAmagats();
}

void EnllacGeneradors::actualitzaAmagats()
{
    std::vector<bool> amagats = calc::resultatsAmagats(m_model);
    // The new flags must be in m_amagats before mostra reads them; after the swap the local holds
    // the old ones, and only fields whose flag flipped are redrawn.
    std::swap(amagats, m_amagats);
    for (size_t id = 0; id < m_amagats.size(); ++id)
        if (m_amagats[id] != amagats[id])
            mostra(int(id), Aspecte::Text);
}

void EnllacGeneradors::canviUsuari(const std::function<void()>& canvi)
{
    canvi();
    if (despresDeCanvi)
        despresDeCanvi();
}

void EnllacGeneradors::mostra(int id, Aspecte aspecte)
{
    QWidget* w = m_controls[size_t(id)];
    if (!w)
        return;
    // A counter rather than a flag, so that a nested display does not lift the guard early.
    // Without it, the empty text of a hidden result would be written into the model.
    ++m_mostrant;
    const calc::Camp& c = m_model.camp(id);
    if (auto* e = qobject_cast<QLineEdit*>(w)) {
        // A result a refused input leaves without a value shows nothing.
        const QString text = m_amagats[size_t(id)] ? QString() : c.text;
        // Setting an equal text would still send the cursor to the end, in the middle of the
        // user's typing.
        if (e->text() != text)
            e->setText(text);
    } else if (auto* l = qobject_cast<QComboBox*>(w)) {
        // Clearing and refilling moves the combo box's own index and text, so both are compared
        // with the model afterwards.
        if (aspecte == Aspecte::Items) {
            l->clear();
            l->addItems(c.items);
        }
        if (l->currentIndex() != c.listIndex)
            l->setCurrentIndex(c.listIndex);
        // After the index, because changing the index replaces the text, and a typed text need not
        // match any item.
        if (l->currentText() != c.text)
            l->setEditText(c.text);
    } else if (auto* b = qobject_cast<QCheckBox*>(w)) {
        b->setCheckState(c.estat == 2 ? Qt::PartiallyChecked : c.estat ? Qt::Checked : Qt::Unchecked);
    } else if (auto* r = qobject_cast<QRadioButton*>(w)) {
        r->setChecked(c.estat != 0);
    } else if (auto* t = qobject_cast<QLabel*>(w)) {
        t->setText(c.text);
    }
    --m_mostrant;
}

} // namespace vorlu

/*
 * Builds and runs the window where projects are listed, searched and chosen for a command. The
 * constructor places the controls; Form_Load then shows those the current action calls for and
 * fills the list. A change of search text, kind or order goes through txtBusqueda_Change, which
 * filters the rows held in memory at once and starts a timer, after which comprovarLlista puts the
 * same search to the database and corrects the list if it differs. m_totes, m_sqlTotes and
 * m_totesLlegides form the cache, and m_mostrades holds the rows on show.
 */
#include "projects/gui/frmListaProyectos.h"

#include <algorithm>
#include <utility>

#include <QButtonGroup>
#include <QCheckBox>
#include <QCloseEvent>
#include <QGroupBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QTimer>
#include <QTreeWidget>

#include "core/CertificateTypes.h"
#include "core/mVariables.h"
#include "masterdata/Cargar.h"
#include "platform/db/FieldValue.h"
#include "platform/db/TextCompare.h"
#include "platform/error/ErrorScope.h"
#include "platform/error/MostrarError.h"
#include "projects/ControlesLista.h"
#include "widgets/CanvisFinestra.h"
#include "widgets/DisposicioPlecs.h"
#include "widgets/NombreSencer.h"
#include "widgets/OrdreTabulacio.h"
#include "widgets/Pictures.h"
#include "widgets/Windows.h"
#include "widgets/WindowStyle.h"

namespace vorlu {

namespace {

// The design measures are in twips; tw turns each one into the units of the window.
QRect twips(int left, int top, int width, int height)
{
    return {tw(left), tw(top), tw(width), tw(height)};
}

// Hands back the pointer with its own type, so a control can be created, named and placed in one
// expression.
template <class W> W* control(W* w, const char* name, const QRect& place)
{
    w->setObjectName(QLatin1String(name));
    w->setGeometry(place);
    return w;
}

QPushButton* boton(QWidget* parent, const char* name, const QString& caption, const QIcon& icon, int left,
                   int top)
{
    auto* b = control(new QPushButton(icon, caption, parent), name, twips(left, top, 2000, 1000));
    b->setFont(tahoma(12, true));
    b->setIconSize(QSize(28, 28));
    return b;
}

// The list's column of the client, the one a project is picked by.
constexpr int kColumnaClient = 1;

// The pause after the last key of a search before its rows are checked
// against the query, in milliseconds.
constexpr int kPausaComprovar = 400;

// The list without headers or rows.
void buidarLlista(QTreeWidget* lista)
{
    // Dropping the items deletes them, so no pointer to a row may be kept across this call.
    lista->clear();
    lista->setColumnCount(0);
    lista->setHeaderHidden(true);
}

// Red, as the hint line is drawn.
void rojo(QLabel* label)
{
    QPalette p = label->palette();
    p.setColor(QPalette::WindowText, QColor(0xff, 0, 0));
    label->setPalette(p);
}

} // namespace

// The order of the steps matters. The controls must exist before Form_Load shows and fills them,
// and the fixed size must be set before it because Form_Load may raise the height. The folding for
// short screens comes after both, as it measures the list in its final place.
frmListaProyectos::frmListaProyectos(QWidget* parent) : QWidget(parent, kFixedWindowFlags)
{
    setObjectName(kProjectList);
    // A chooser: Escape loses nothing typed.
    ExcloureDeCanvis(this);
    setWindowTitle(QStringLiteral("Llista de Projectes"));
    // The window frees itself after closing, so whoever opens it must not delete it or keep a
    // plain pointer to it.
    setAttribute(Qt::WA_DeleteOnClose);
    construir();
    setFixedSize(tw(11400) - tw(120), tw(9885) - tw(405));
    centreOnScreen(this);
    Form_Load();
    // On a short screen the list gives up to half its height.
    disposarAmbPlecs(this, {{ListView1->geometry().center().y(), ListView1->height() / 2}});
    ordenarTabulacio(this);
}

void frmListaProyectos::construir()
{
    FraTipus = control(new QGroupBox(QStringLiteral("Tipus"), this), "FraTipus", twips(278, 90, 3060, 555));
    OptSolar = control(new QRadioButton(QStringLiteral("Solar"), FraTipus), "OptSolar", twips(210, 250, 750, 255));
    OptNOSolar =
        control(new QRadioButton(QStringLiteral("NO Solar"), FraTipus), "OptNOSolar", twips(1020, 250, 1020, 255));
    OptAntics =
        control(new QRadioButton(QStringLiteral("Antics"), FraTipus), "OptAntics", twips(2130, 250, 780, 255));
    OptSolar->setChecked(true);

    FraOrdre = control(new QGroupBox(QStringLiteral("Ordre"), this), "FraOrdre", twips(3293, 90, 2775, 555));
    OptAscendent = control(new QRadioButton(QStringLiteral("Ascendent"), FraOrdre), "OptAscendent",
                           twips(150, 250, 1335, 240));
    OptDescendent = control(new QRadioButton(QStringLiteral("Descendent"), FraOrdre), "OptDescendent",
                            twips(1455, 250, 1200, 240));
    OptDescendent->setChecked(true);
    // The frames' small default font, so the options fit their designed places.
    for (QGroupBox* f : {FraTipus, FraOrdre})
        f->setFont(tahoma(8.25));
    // Each frame's options one exclusive group: all four arrows choose in reading order.
    for (const auto& opcions : {QList<QRadioButton*>{OptSolar, OptNOSolar, OptAntics},
                                QList<QRadioButton*>{OptAscendent, OptDescendent}}) {
        // A QButtonGroup is exclusive unless told otherwise, and the window owns it as its parent.
        auto* grup = new QButtonGroup(this);
        for (QRadioButton* o : opcions)
            grup->addButton(o);
    }

    Label3 = control(new QLabel(QStringLiteral("Buscar:"), this), "Label3", twips(6128, 270, 810, 345));
    Label3->setFont(tahoma(12));
    txtBusqueda = control(new QLineEdit(this), "txtBusqueda", twips(6983, 240, 4140, 405));
    txtBusqueda->setFont(tahoma(12));

    ListView1 = control(new QTreeWidget(this), "ListView1", twips(233, 720, 10935, 5895));
    ListView1->setRootIsDecorated(false);
    ListView1->setUniformRowHeights(true);
    ListView1->setAllColumnsShowFocus(true);
    ListView1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    ListView1->setSelectionBehavior(QAbstractItemView::SelectRows);
    ListView1->header()->setStretchLastSection(false);
    ListView1->header()->setSectionsMovable(false);
    // Both objects are watched because Qt delivers mouse events to the viewport and key presses to
    // the list itself.
    ListView1->viewport()->installEventFilter(this);
    ListView1->installEventFilter(this);
    // The current row is the chosen project: a row made current with none
    // selected (Tab into the list, an arrow on its last row) is selected too.
    connect(ListView1, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem* actual) {
        // The pointer is null when the list is emptied. An existing selection is left alone, so
        // moving through the rows does not disturb a choice of several.
        if (actual && ListView1->selectedItems().isEmpty())
            actual->setSelected(true);
    });

    Label1 = control(new QLabel(QStringLiteral("* Premi la tecla Ctrl ó Shift per seleccionar més d'un projecte"),
                                this),
                     "Label1", twips(6000, 6600, 5175, 255));
    Label1->setFont(tahoma(8.25, true));
    rojo(Label1);

    Shape1 = control(new QFrame(this), "Shape1", twips(233, 6960, 10935, 975));
    Shape1->setFrameShape(QFrame::Box);
    chkCerti = control(new QCheckBox(QStringLiteral("Certificat de Manteniment"), this), "chkCerti",
                       twips(1710, 7200, 3645, 495));
    chkMante = control(new QCheckBox(QStringLiteral("Contracte de Manteniment"), this), "chkMante",
                       twips(5970, 7200, 3720, 495));
    for (QCheckBox* c : {chkCerti, chkMante})
        c->setFont(tahoma(12, true));
    // Certificate on and contract off, the same defaults as EntradaPlan.
    chkCerti->setChecked(true);

    cmdFirmar = boton(this, "cmdFirmar", QStringLiteral("&Firmar Digital"),
                      pictures::standardIcon(QStyle::SP_DialogApplyButton), 200, 8160);
    cmdImprimir = boton(this, "cmdImprimir", QStringLiteral("&Impressora"),
                        pictures::toolbarIcon(QStringLiteral("ImprimirProjecte")), 2360, 8160);
    cmdPDF = boton(this, "cmdPDF", QStringLiteral("&PDF"), pictures::standardIcon(QStyle::SP_FileIcon), 4520, 8160);
    cmdAceptar = boton(this, "cmdAceptar", QStringLiteral("Acceptar"), pictures::acceptIcon(), 7040, 8145);
    cmdSalir = boton(this, "cmdSalir", QStringLiteral("Sortir"), pictures::toolbarIcon(QStringLiteral("Sortir")),
                     9200, 8160);

    Label5 = control(new QLabel(QStringLiteral("0%"), this), "Label5", twips(173, 9360, 495, 255));
    Label4 = control(new QLabel(QStringLiteral("50%"), this), "Label4", twips(5573, 9360, 375, 255));
    Label2 = control(new QLabel(QStringLiteral("100%"), this), "Label2", twips(10733, 9360, 495, 255));
    // The scale's marks as wide as their text: "50%" about its middle, "100%" to its right end.
    for (QLabel* l : {Label4, Label2}) {
        // Widens only a label too narrow for its text. If the text needs 31 pixels and the label
        // has 25, cal is 6: "50%" moves 3 to the left and keeps its middle, "100%" moves 6 and
        // keeps its right end, and both become 31 wide.
        const int cal = l->sizeHint().width() - l->width();
        if (cal > 0)
            l->setGeometry(l->x() - (l == Label4 ? cal / 2 : cal), l->y(), l->width() + cal, l->height());
    }
    pgbCopia = control(new QProgressBar(this), "pgbCopia", twips(173, 9600, 10935, 255));
    // A provisional range; copiar sets the maximum of its own run.
    pgbCopia->setRange(0, 100);
    pgbCopia->setValue(0);
    pgbCopia->setTextVisible(false);

    // These start hidden and appear only if aplicarControles finds them called for.
    for (QWidget* w : std::initializer_list<QWidget*>{Shape1, chkCerti, chkMante, cmdFirmar, Label5, Label4,
                                                      Label2, pgbCopia})
        w->hide();

    m_comprovar = new QTimer(this);
    // Single shot, and started anew by each fill: three quick keystrokes fill the list three times
    // but lead to one check, 400 ms after the last.
    m_comprovar->setSingleShot(true);
    m_comprovar->setInterval(kPausaComprovar);
    connect(m_comprovar, &QTimer::timeout, this, [this] { comprovarLlista(); });
    connect(txtBusqueda, &QLineEdit::textChanged, this, [this] { txtBusqueda_Change(); });
    // The options are connected through clicked, not toggled, so setting one from code loads
    // nothing, and a change of option does not also report the one that was switched off.
    connect(OptSolar, &QRadioButton::clicked, this, [this] { OptSolar_Click(); });
    connect(OptNOSolar, &QRadioButton::clicked, this, [this] { OptNOSolar_Click(); });
    connect(OptAntics, &QRadioButton::clicked, this, [this] { OptAntics_Click(); });
    connect(OptAscendent, &QRadioButton::clicked, this, [this] { OptAscendent_Click(); });
    connect(OptDescendent, &QRadioButton::clicked, this, [this] { OptDescendent_Click(); });
    connect(cmdSalir, &QPushButton::clicked, this, [this] { cmdSalir_Click(); });
    connect(cmdAceptar, &QPushButton::clicked, this, [this] { cmdAceptar_Click(); });
    connect(cmdImprimir, &QPushButton::clicked, this, [this] { cmdImprimir_Click(); });
    connect(cmdPDF, &QPushButton::clicked, this, [this] { cmdPDF_Click(); });
    connect(cmdFirmar, &QPushButton::clicked, this, [this] { cmdFirmar_Click(); });
}

// Leaves the main window disabled for as long as this one is open; closeEvent gives it back. No
// project counts as chosen until a command reads one from the list.
void frmListaProyectos::Form_Load()
{
    ErrorScope scope;
    setMainWindowEnabled(false);
    // The hubs opened for modification show the company data loaded here.
    CargarDatosEmpresa();
    gIdProyecto = 0;
    aplicarControles();
    txtBusqueda_Change();
    MostrarError(Wording::Catalan, windowTitle());
}

// Reads the action and the certificate kind from the globals, so both must be set before the
// window is created.
void frmListaProyectos::aplicarControles()
{
    const ControlesLista c = ControlesPorOperacion(gTipoAccion, gTipoCertificado);
    cmdAceptar->setVisible(c.aceptar);
    cmdImprimir->setVisible(c.imprimirPDF);
    cmdPDF->setVisible(c.imprimirPDF);
    cmdFirmar->setVisible(c.firmar);
    ListView1->setSelectionMode(c.seleccionMultiple ? QAbstractItemView::ExtendedSelection
                                                    : QAbstractItemView::SingleSelection);
    Label1->setVisible(c.aviso);
    for (QWidget* w : std::initializer_list<QWidget*>{Shape1, chkCerti, chkMante})
        w->setVisible(c.casillasMante);
    for (QWidget* w : std::initializer_list<QWidget*>{pgbCopia, Label5, Label4, Label2})
        w->setVisible(c.progreso);
    // The progress bar lies below the design height: copying, the window grows to show it.
    if (c.progreso) {
        // bottom() is the last row inside the bar, hence the 1: a bar at 640 with height 17 has
        // bottom() 656 and ends at 657. The maximum keeps the window from shrinking.
        setFixedHeight(std::max(height(), pgbCopia->geometry().bottom() + 1 + tw(120)));
        centreOnScreen(this);
    }
    FraTipus->setVisible(c.tipus);
}

// Makes sure that m_totes holds the unfiltered rows of the current kind and order. Only the SQL
// text is compared with that of the last read, so whatever changes the rows wanted must show in
// that text.
bool frmListaProyectos::llegirTotes()
{
    const ConsultaLista totes =
        ConsultaListaProyectos(gTipoCertificado, QString(), OptDescendent->isChecked());
    if (m_totesLlegides && totes.sql == m_sqlTotes)
        return true;
    // After a failed read the flag is false, so the next call tries again even though the text is
    // the same.
    m_totesLlegides = LeerListaProyectos(gConexion, totes, m_totes, &m_nombresTotes);
    m_sqlTotes = totes.sql;
    return m_totesLlegides;
}

// Answers each keystroke from memory, without a query of its own unless the kind or order changed
// or the last read failed. The caller needs to pass nothing: text, kind and order are read from
// the controls and globals.
void frmListaProyectos::txtBusqueda_Change()
{
    ErrorScope scope;
    // A check still pending belongs to the rows about to be replaced. If the read below fails it
    // stays stopped, and the emptied list is not checked.
    m_comprovar->stop();
    if (llegirTotes()) {
        // The query's own match: the client, Null as empty, holds the text.
        const QString text = txtBusqueda->text();
        // The pattern and the comparison must agree on the escape character, so that wildcards
        // typed by the user are matched as plain text.
        const QString patro = db::likeContains(text);
        QList<FilaLista> filas;
        if (text.isEmpty())
            filas = m_totes;
        else
            for (const FilaLista& f : std::as_const(m_totes))
                if (db::likeMatch(f[1], patro, QLatin1Char(db::kLikeEscape)))
                    filas.append(f);
        // Kept so that comprovarLlista can compare what is on show with what the database returns.
        m_mostrades = filas;
        OmplirListView(ListView1, m_mostrades, m_nombresTotes);
        m_comprovar->start();
    } else {
        m_mostrades.clear();
        buidarLlista(ListView1);
    }
    MostrarError(Wording::Catalan, windowTitle());
}

// When the rows agree nothing is touched, so the selection and the scroll position survive the
// check. A failed query also leaves the list as it is.
void frmListaProyectos::comprovarLlista()
{
    ErrorScope scope;
    QList<FilaLista> filas;
    ColumnesNombre nombres{};
    if (LeerListaProyectos(
            gConexion,
            ConsultaListaProyectos(gTipoCertificado, txtBusqueda->text(), OptDescendent->isChecked()), filas,
            &nombres) &&
        filas != m_mostrades) {
        // The SQL text has not changed, so without this llegirTotes would go on using the old
        // rows. The rows just read are then shown directly, not filtered again from the cache.
        m_totesLlegides = false;
        llegirTotes();
        m_mostrades = filas;
        OmplirListView(ListView1, m_mostrades, nombres);
    }
    MostrarError(Wording::Catalan, windowTitle());
}

// Fills the given list straight from a query, leaving the cached rows and m_mostrades alone. A
// failed read empties the list instead of leaving old rows in it.
void frmListaProyectos::CargarListView(db::Connection& cn, const ConsultaLista& consulta, QTreeWidget* lista)
{
    QList<FilaLista> filas;
    ColumnesNombre nombres{};
    if (!LeerListaProyectos(cn, consulta, filas, &nombres)) {
        buidarLlista(lista);
        return;
    }
    OmplirListView(lista, filas, nombres);
}

void frmListaProyectos::OmplirListView(QTreeWidget* lista, const QList<FilaLista>& filas,
                                       const ColumnesNombre& nombres)
{
    // This sets the column count to zero and setHeaderLabels brings the columns back, so the
    // widths can only be set after the labels.
    buidarLlista(lista);
    const auto& columnas = columnasLista();
    QStringList cabeceras;
    for (const ColumnaLista& c : columnas)
        cabeceras.append(c.cabecera);
    lista->setHeaderLabels(cabeceras);
    lista->setHeaderHidden(false);
    for (int i = 0; i < int(columnas.size()); ++i)
        lista->setColumnWidth(i, tw(columnas[i].ancho));

    // The items are created without a parent and added in one call, which spares the list an
    // update for each row; from then on the list owns them.
    QList<QTreeWidgetItem*> items;
    items.reserve(filas.size());
    NombresMesAmples mesAmples(lista);
    for (const FilaLista& f : filas) {
        // The item is appended after this loop, so items.size() is still the index of the current
        // row: 2 while the third row is handled. Empty texts and columns not flagged in nombres do
        // not count towards the widths.
        for (int i = 0; i < int(f.size()); ++i)
            if (nombres[size_t(i)] && !f[size_t(i)].isEmpty())
                mesAmples.afegir(int(items.size()), i, f[size_t(i)]);
        auto* item = new QTreeWidgetItem(QStringList(f.begin(), f.end()));
        items.append(item);
    }
    lista->addTopLevelItems(items);
    // Runs once the rows are in the list, with the candidates gathered above.
    columnesAmbNombresSencers(lista, mesAmples, kColumnaClient);
    // No row stays selected after a fill; none is current either (the clearing
    // left none), so Tab into the list makes the first row current.
    lista->clearSelection();
}

// The kind is a global that the commands read as well, so it must change together with the rows on
// show; otherwise a number would be looked up under the wrong kind.
void frmListaProyectos::elegirTipo(qint16 tipo)
{
    gTipoCertificado = tipo;
    txtBusqueda_Change();
}

void frmListaProyectos::OptSolar_Click()
{
    elegirTipo(tipus::ITE);
}

void frmListaProyectos::OptNOSolar_Click()
{
    elegirTipo(tipus::ITESenseSolar);
}

void frmListaProyectos::OptAntics_Click()
{
    elegirTipo(tipus::ITEAntic);
}

// Needs no argument: the query takes its order from OptDescendent, which has already changed when
// the click arrives.
void frmListaProyectos::OptAscendent_Click()
{
    txtBusqueda_Change();
}

void frmListaProyectos::OptDescendent_Click()
{
    txtBusqueda_Change();
}

void frmListaProyectos::ListView1_DblClick()
{
    // In print mode several rows may be chosen and Acceptar is hidden: nothing to do.
    if (gTipoAccion == accio::Imprimir)
        return;
    cmdAceptar_Click();
}

void frmListaProyectos::cmdSalir_Click()
{
    close();
}

// Walks the rows from top to bottom because selectedItems() promises no order. With rows 12, 11
// and 10 on show, picking 10 and then 12 still gives 12, 10.
QList<qint16> frmListaProyectos::proyectosSeleccionados() const
{
    QList<qint16> numeros;
    for (int i = 0; i < ListView1->topLevelItemCount(); ++i) {
        const QTreeWidgetItem* item = ListView1->topLevelItem(i);
        if (!item->isSelected())
            continue;
        qint16 n = 0;
        db::reportConversion(db::toInteger(item->text(0), n));
        numeros.append(n);
    }
    return numeros;
}

// Returning true keeps the event from the list, which would otherwise handle it as well; anything
// not taken here goes on as usual.
bool frmListaProyectos::eventFilter(QObject* watched, QEvent* event)
{
    // The double-click acts wherever it falls on the list, as Acceptar does.
    if (watched == ListView1->viewport() && event->type() == QEvent::MouseButtonDblClick) {
        ListView1_DblClick();
        return true;
    }
    // Return on a chosen row does what Acceptar does, where Acceptar is shown.
    if (watched == ListView1 && event->type() == QEvent::KeyPress) {
        // Enter on the number pad carries the keypad modifier, so that one is masked out; with
        // Ctrl, Shift or Alt the key is left to the list. isHidden() gives the state set by
        // aplicarControles.
        const auto* tecla = static_cast<QKeyEvent*>(event);
        if ((tecla->key() == Qt::Key_Return || tecla->key() == Qt::Key_Enter) &&
            (tecla->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier && !cmdAceptar->isHidden() &&
            !ListView1->selectedItems().isEmpty()) {
            cmdAceptar_Click();
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void frmListaProyectos::closeEvent(QCloseEvent* event)
{
    // After modificar has opened a hub the main window must stay disabled, since the hub now
    // depends on it being so.
    if (!m_hubAbierto)
        setMainWindowEnabled(true);
    event->accept();
}

// Must run before the window is first asked for by the name kProjectList. Each request makes a new
// window, which reads the globals of that moment.
void registrarFrmListaProyectos()
{
    setWindowFactory(kProjectList, [] { return static_cast<QWidget*>(new frmListaProyectos); });
}

} // namespace vorlu

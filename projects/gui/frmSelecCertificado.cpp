/*
 * Builds the certificate chooser and runs it as a modal dialog. mostrar() creates the window, lets
 * Form_Load() fill it and runs it only when that load succeeds. The answer leaves through four
 * globals: cmdEnviar_Click() writes the chosen row and the two signature texts into them, and
 * cmdCancelar_Click() empties them. Between load and choice, each row that may not sign carries
 * its reason under kRolRefus, so the refusal is worked out once and read back when the user
 * presses the button.
 */
#include "projects/gui/frmSelecCertificado.h"

#include <QBrush>
#include <QEvent>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPushButton>
#include <QStyle>
#include <QTreeWidget>

#include "core/mVariables.h"
#include "platform/dialogs/DialogService.h"
#include "platform/error/ErrorScope.h"
#include "reports/signing/FirmarPDF.h"
#include "reports/signing/SelecCertificado.h"
#include "widgets/CanvisFinestra.h"
#include "widgets/OrdreTabulacio.h"
#include "widgets/Pictures.h"
#include "widgets/WindowStyle.h"

namespace vorlu {

namespace {

// Positions shared by the header labels, the strings of each row in Form_Load() and the reads in
// cmdEnviar_Click(): a change of order must be made in all three.
enum Columna { Subjecte = 0, EmesPer = 1, Identificador = 2 };

// Why the row's certificate may not sign; empty when it may.
constexpr int kRolRefus = Qt::UserRole + 1;

// Keeps a widget over the whole of the list's rows as the list changes size.
class OcuparLlista final : public QObject
{
public:
    // The widget is also the filter's parent, so the filter is deleted with it and m_widget never
    // outlives its object.
    explicit OcuparLlista(QWidget* widget)
        : QObject(widget), m_widget(widget)
    {
    }
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // A hidden list may change size without telling: taken again when it shows.
        const bool mida = event->type() == QEvent::Resize || event->type() == QEvent::Show;
        // The parent's rect() starts at 0,0, which is what setGeometry() of a child expects.
        if (mida && watched == m_widget->parentWidget())
            m_widget->setGeometry(m_widget->parentWidget()->rect());
        // False lets the event go on to the list; true would swallow its own resize and show
        // handling.
        return false;
    }

private:
    QWidget* m_widget;
};

} // namespace

frmSelecCertificado::frmSelecCertificado(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint |
                          Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("frmSelecCertificado"));
    // A chooser: Escape loses nothing typed.
    ExcloureDeCanvis(this);
    setWindowTitle(QStringLiteral("Seleccioni Certificat ..."));
    setModal(true);
    setFixedSize(tw(8550), tw(4860));

    Label1 = new QLabel(QStringLiteral("Certificats Digitals Disponibles"), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setFont(tahoma(9.75, true));
    Label1->setGeometry(twRect(360, 240, 7800, 300));

    ListView1 = new QTreeWidget(this);
    ListView1->setObjectName(QStringLiteral("ListView1"));
    ListView1->setGeometry(twRect(240, 600, 8055, 1815));
    ListView1->setRootIsDecorated(false);
    ListView1->setUniformRowHeights(true);
    ListView1->setSelectionMode(QAbstractItemView::SingleSelection);
    ListView1->setSelectionBehavior(QAbstractItemView::SelectRows);
    ListView1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    ListView1->setAllColumnsShowFocus(true);
    // A child of the viewport, not of the list itself, so the text covers the rows' area and
    // leaves the headers visible.
    lblSenseCertificats = new QLabel(ListView1->viewport());
    lblSenseCertificats->setObjectName(QStringLiteral("lblSenseCertificats"));
    lblSenseCertificats->setWordWrap(true);
    lblSenseCertificats->setAlignment(Qt::AlignCenter);
    lblSenseCertificats->setContentsMargins(tw(240), 0, tw(240), 0);
    ListView1->viewport()->installEventFilter(new OcuparLlista(lblSenseCertificats));
    lblSenseCertificats->hide();

    Label2 = new QLabel(QStringLiteral("Empresa"), this);
    Label2->setObjectName(QStringLiteral("Label2"));
    Label2->setGeometry(twRect(360, 2640, 3000, 300));
    txtAssumpte = new QLineEdit(this);
    txtAssumpte->setObjectName(QStringLiteral("txtAssumpte"));
    txtAssumpte->setGeometry(twRect(240, 3000, 4935, 285));

    Label3 = new QLabel(QStringLiteral("Població"), this);
    Label3->setObjectName(QStringLiteral("Label3"));
    Label3->setGeometry(twRect(5520, 2640, 2000, 300));
    txtLloc = new QLineEdit(this);
    txtLloc->setObjectName(QStringLiteral("txtLloc"));
    txtLloc->setGeometry(twRect(5400, 3000, 2895, 285));

    cmdEnviar = new QPushButton(pictures::acceptIcon(), QStringLiteral("&Firmar"), this);
    cmdEnviar->setObjectName(QStringLiteral("cmdEnviar"));
    cmdEnviar->setGeometry(twRect(240, 3720, 2000, 840));
    cmdCancelar = new QPushButton(pictures::cancelIcon(), QStringLiteral("Cancel·lar"), this);
    cmdCancelar->setObjectName(QStringLiteral("cmdCancelar"));
    cmdCancelar->setGeometry(twRect(6240, 3720, 2000, 840));
    // In a QDialog push buttons are auto-default unless told otherwise, and Enter in one of the
    // text fields would then press one of them. With it off on both, Enter while typing neither
    // signs nor cancels.
    for (QPushButton* b : {cmdEnviar, cmdCancelar}) {
        b->setFont(tahoma(12, true));
        b->setIconSize(QSize(24, 24));
        b->setAutoDefault(false);
    }

    // The row that shows as current is the chosen one: the keyboard chooses as the mouse does.
    connect(ListView1, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem* actual) {
        // Qt can move the current row without selecting it, and the button reads the selection. A
        // null item, as when the current row is taken away, is passed over. The isSelected test
        // also ends a repeat of this slot caused by its own call.
        if (actual && !actual->isSelected())
            ListView1->setCurrentItem(actual, 0, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    });
    connect(cmdEnviar, &QPushButton::clicked, this, [this] { cmdEnviar_Click(); });
    connect(cmdCancelar, &QPushButton::clicked, this, [this] { cmdCancelar_Click(); });
    ordenarTabulacio(this);
}

void frmSelecCertificado::mostrar()
{
    // Lives only for this call: whatever the caller needs must be in the globals before the dialog
    // closes, because the window's fields are gone on return.
    frmSelecCertificado window;
    if (!window.Form_Load())
        return;
    dialogs().runModal(&window);
}

bool frmSelecCertificado::Form_Load()
{
    ListView1->clear();
    ListView1->setColumnCount(3);
    ListView1->setHeaderLabels({QStringLiteral("Subjecte"), QStringLiteral("Emès per"), QStringLiteral("Identificador")});
    // Keeps the widths set below: 4000 + 3950 = 7950 of the list's 8055 units, instead of the last
    // column growing to fill the rest.
    ListView1->header()->setStretchLastSection(false);
    ListView1->setColumnWidth(Subjecte, tw(4000));
    ListView1->setColumnWidth(EmesPer, tw(3950));
    // Hidden from the user but still filled: cmdEnviar_Click() takes the certificate's nickname
    // from this column's text.
    ListView1->setColumnHidden(Identificador, true);

    std::optional<SelectorCertificat> dades;
    QString motiu;
    {
        // The failure's text is copied out while the scope exists, since the boxes below are shown
        // after it has ended.
        ErrorScope scope;
        dades = CarregarSelector(gConexion);
        motiu = scope.failure().description;
    }
    if (!dades) {
        ListView1->clear();
        // A refused password ends the signing with its own message; any other
        // failure names its reason under the common line.
        const QString contrasenya = pdf::passwordRefusal();
        if (contrasenya.isEmpty())
            MsgBox(QStringLiteral("Atenció, error en components Certificat Digital") +
                       (motiu.isEmpty() ? QString() : QChar(10) + motiu),
                   MsgButtons::OK, MsgIcon::Critical, QStringLiteral("Error"));
        else
            MsgBox(contrasenya, MsgButtons::OK, MsgIcon::Critical, QStringLiteral("Certificat Digital"));
        // The window has not been shown yet; the false returned here is what keeps mostrar() from
        // running it.
        reject();
        return false;
    }
    // Read once, in UTC, so that all rows are judged at the same instant.
    const QDateTime ara = QDateTime::currentDateTimeUtc();
    for (const pdf::SigningCertificate& c : dades->certificats) {
        // Giving the list as parent appends the row and makes the list its owner.
        auto* fila = new QTreeWidgetItem(ListView1, {c.subject, c.issuer, c.nickname});
        const QString refus = pdf::signingRefusal(c, ara);
        // A row that leaves here has no kRolRefus value, which cmdEnviar_Click() reads as an empty
        // string. The others stay in the list and can still be selected; the refusal comes at the
        // button.
        if (refus.isEmpty())
            continue;
        // Marked: greyed, a warning sign and its dates on hover.
        fila->setData(Subjecte, kRolRefus, refus);
        fila->setIcon(Subjecte, pictures::standardIcon(QStyle::SP_MessageBoxWarning));
        for (int col : {Subjecte, EmesPer}) {
            fila->setForeground(col, palette().brush(QPalette::Disabled, QPalette::Text));
            fila->setToolTip(col, refus);
        }
    }
    // Kept in a member as well as in the label, because cmdEnviar_Click() adds it to its message
    // when nothing is selected.
    m_senseCertificats = dades->certificats.isEmpty() ? SenseCertificats(dades->carpeta) : QString();
    lblSenseCertificats->setText(m_senseCertificats);
    lblSenseCertificats->setVisible(!m_senseCertificats.isEmpty());
    // A single certificate is the chosen one; among several, none until the user picks one.
    ListView1->clearSelection();
    if (ListView1->topLevelItemCount() == 1) {
        ListView1->setCurrentItem(ListView1->topLevelItem(0));
        ListView1->setFocus();
    } else {
        // Leaves no current row and does not touch the selection. Focus then starts in the company
        // text: a Qt item view that gains focus without a current row makes its first one current,
        // and the constructor's slot would select it.
        ListView1->setCurrentItem(nullptr, 0, QItemSelectionModel::NoUpdate);
        txtAssumpte->setFocus();
    }
    // Only proposals: the user may edit both, and cmdEnviar_Click() takes the text as it stands
    // then.
    txtAssumpte->setText(dades->empresa);
    txtLloc->setText(dades->poblacio);
    return true;
}

void frmSelecCertificado::cmdEnviar_Click()
{
    const QList<QTreeWidgetItem*> triats = ListView1->selectedItems();
    if (triats.isEmpty()) {
        MsgBox(QStringLiteral("No s'ha seleccionat cap certificat") +
                   (m_senseCertificats.isEmpty() ? QString() : QChar(10) + m_senseCertificats),
               MsgButtons::OK, MsgIcon::Critical);
        return;
    }
    // The list allows a single selection, so the first selected row is the only one.
    const QTreeWidgetItem* fila = triats.first();
    const QString refus = fila->data(Subjecte, kRolRefus).toString();
    if (!refus.isEmpty()) {
        MsgBox(refus, MsgButtons::OK, MsgIcon::Critical);
        return;
    }
    // Written only after both checks, so a refused press leaves the globals as they were.
    gCertSubjecte = fila->text(Subjecte);
    gCertIdentificador = fila->text(Identificador);
    gFirmaEmpresa = txtAssumpte->text();
    gFirmaPoblacio = txtLloc->text();
    accept();
}

void frmSelecCertificado::cmdCancelar_Click()
{
    // Emptied before the dialog closes, so the caller finds no certificate chosen when mostrar()
    // returns.
    gCertSubjecte.clear();
    gCertIdentificador.clear();
    gFirmaEmpresa.clear();
    gFirmaPoblacio.clear();
    reject();
}

} // namespace vorlu

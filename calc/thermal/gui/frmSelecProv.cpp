/*
 * Lets the user pick a location by clicking its name on a drawn map. The constructor stacks frame,
 * map, names and marker, and installs this window as event filter on the map and on each name.
 * eventFilter turns mouse moves and left-button releases into the Label1 and Image1 handlers,
 * which share two indices: the name last hovered and the name selected. The aspecte methods change
 * a name's look from those indices. Acceptar passes the selected name's text to escriureUbicacio,
 * and Cancel·lar writes nothing.
 */
#include "calc/thermal/gui/frmSelecProv.h"

#include <QFrame>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>

#include "calc/thermal/DestiUbicacio.h"
#include "calc/thermal/MapaUbicacions.h"
#include "platform/dialogs/DialogService.h"
#include "platform/vb/VbColor.h"
#include "widgets/DisposicioPlecs.h"
#include "widgets/hub/ControlsPagina.h"
#include "widgets/OrdreTabulacio.h"
#include "widgets/Pictures.h"
#include "widgets/Windows.h"
#include "widgets/WindowStyle.h"

namespace vorlu {

namespace {

constexpr int kImatgeEsquerra = 1320; // Image1's place on the window, twips
constexpr int kImatgeDalt = 720;
constexpr int kDesplacamentDreta = 600; // the marker over a right-aligned name
constexpr int kMarcadorAmunt = 500;

const QColor kMar(190, 215, 235);
const QColor kMarFosc(160, 190, 215);
const QColor kTerraEspanya(244, 240, 220);
const QColor kTerraPortugal(232, 226, 200);
const QColor kFrontera(120, 120, 120);
const QColor kMarc(70, 80, 90);

// The map picture: drawn once at the screen's pixel density, kept while its
// size and density stay.
class ImatgeMapa final : public QWidget
{
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent*) override
    {
        const qreal dpr = devicePixelRatioF();
        if (m_cache.isNull() || m_cache.devicePixelRatio() != dpr || m_cache.deviceIndependentSize() != size())
            m_cache = dibuixar(dpr);
        QPainter p(this);
        p.drawPixmap(0, 0, m_cache);
    }

private:
    QPixmap dibuixar(qreal dpr) const
    {
        // The pixmap is sized in device pixels: a 100 by 80 widget at density 1.5 gets 150 by 120.
        // With the ratio set before the painter opens, drawing still uses widget coordinates.
        QPixmap pm(size() * dpr);
        pm.setDevicePixelRatio(dpr);
        pm.fill(kMar);
        QPainter p(&pm);
        p.setRenderHint(QPainter::Antialiasing);
        // From here on the drawing is in map units, so the outlines need no conversion of their
        // own.
        p.scale(width() / double(kAmpleMapa), height() / double(kAltMapa));
        const MapaUbicacions& mapa = mapaUbicacions();
        QPen vora(kFrontera, 0.75);
        // A cosmetic pen ignores the scale above. Otherwise 0.75 would count as map units, about
        // 0.05 of a pixel at 15 units to the pixel.
        vora.setCosmetic(true);
        p.setPen(vora);
        for (qsizetype i = 0; i < mapa.contorns.size(); ++i) {
            p.setBrush(mapa.portugal.value(i) ? kTerraPortugal : kTerraEspanya);
            p.drawPath(mapa.contorns[i]);
        }
        QPen marc(kMarc, 1.0);
        marc.setCosmetic(true);
        p.setPen(marc);
        // Without this the frame would be filled with the last outline's brush and cover what is
        // drawn inside it.
        p.setBrush(Qt::NoBrush);
        p.drawRect(mapa.marcCanaries);
        return pm;
    }

    QPixmap m_cache;
};

class Marcador final : public QWidget
{
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        pictures::paintMarker(p, QRectF(rect()));
    }
};

// Rounds to the nearest pixel at 15 twips each: 1320 gives 88, and 1330 gives 89. Callers add up
// in twips first, so rounding happens once.
int px(double twips)
{
    return qRound(twips / 15.0);
}

// The name's size to its text, with room above and below for the marks of an
// accented capital ("Àvila"); the text stays centred where it was.
void ajustarMida(QLabel* l)
{
    const int marge = margeTinta(l->font(), l->text());
    l->setContentsMargins(0, marge, 0, marge);
    l->adjustSize();
}

} // namespace

frmSelecProv::frmSelecProv(QWidget* owner) : QDialog(owner, kFixedWindowFlags)
{
    setObjectName(QStringLiteral("frmSelecProv"));
    setWindowTitle(QStringLiteral("Selecció de la Ubicació"));
    setFont(tahoma(8.25));
    setFixedSize(tw(11775), tw(10260));

    // Created first because later siblings lie on top: the map covers this frame, and the names
    // cover the map.
    Shape1 = new QFrame(this);
    Shape1->setObjectName(QStringLiteral("Shape1"));
    Shape1->setFrameShape(QFrame::Box);
    Shape1->setAutoFillBackground(true);
    QPalette ps = Shape1->palette();
    ps.setColor(QPalette::Window, kMarFosc);
    ps.setColor(QPalette::WindowText, kMarc);
    Shape1->setPalette(ps);
    Shape1->setGeometry(twRect(720, 480, 10335, 8055));

    Image1 = new ImatgeMapa(this);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setGeometry(twRect(kImatgeEsquerra, kImatgeDalt, kAmpleMapa, kAltMapa));
    // Without tracking, move events would come only while a button is held, and hovering would do
    // nothing.
    Image1->setMouseTracking(true);
    Image1->installEventFilter(this);

    for (const EtiquetaMapa& e : etiquetesMapa()) {
        auto* l = new QLabel(QString::fromUtf8(e.caption), this);
        l->setObjectName(QStringLiteral("Label1_%1").arg(e.index));
        l->setTextFormat(Qt::PlainText);
        l->setAlignment((e.dreta ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter);
        l->setMouseTracking(true);
        l->installEventFilter(this);
        // Appended before aspecteNormal, which finds the label by index. Each entry's index must
        // therefore equal its position in the table.
        Label1.append(l);
        aspecteNormal(e.index);
        // The label has its final size by now, as aspecteNormal fits it to the text. The size goes
        // back to twips for the placing: 40 by 14 pixels is passed as 600 by 210.
        const QRectF lloc = llocEtiqueta(e.index, QSizeF(l->width() * 15.0, l->height() * 15.0));
        l->move(px(kImatgeEsquerra + lloc.left()), px(kImatgeDalt + lloc.top()));
    }

    Image2 = new Marcador(this);
    Image2->setObjectName(QStringLiteral("Image2"));
    Image2->resize(tw(510), tw(555));
    // The marker overlaps the top of the hovered name by 55 twips (555 high, raised 500). Letting
    // the mouse through keeps moves and clicks there reaching the name.
    Image2->setAttribute(Qt::WA_TransparentForMouseEvents);
    Image2->hide();

    cmdAceptar = pagina::botoAcceptar(this);
    cmdAceptar->setGeometry(twRect(6840, 9000, 2025, 840));
    cmdCancelar = pagina::botoCancelar(this);
    cmdCancelar->setGeometry(twRect(9000, 9000, 2025, 840));
    connect(cmdAceptar, &QPushButton::clicked, this, [this] { cmdAceptar_Click(); });
    connect(cmdCancelar, &QPushButton::clicked, this, [this] { cmdCancelar_Click(); });

    // On a short screen the room above the map's frame gives half of itself, the
    // room between it and the buttons two thirds; the map keeps its size.
    const int peuMapa = Shape1->geometry().bottom() + 1;
    // Multiplying before dividing matters in integers: a gap of 31 pixels gives 62 / 3 = 20,
    // whereas 2 / 3 taken first would be 0.
    disposarAmbPlecs(this, {{0, Shape1->y() / 2}, {peuMapa, (cmdAceptar->y() - peuMapa) * 2 / 3}});
    centreOnWindow(this, owner);
    Form_Load();
    ordenarTabulacio(this);
}

void frmSelecProv::Form_Load()
{
    IndexSeleccionat = -1;
}

void frmSelecProv::aspecteNormal(int index)
{
    // value() gives null for an index outside the list, -1 included, so the three aspecte methods
    // then do nothing.
    QLabel* l = Label1.value(index);
    if (!l)
        return;
    // Undoes both other looks, the hover font and the selection background, then refits the label
    // to the smaller text.
    l->setAutoFillBackground(false);
    l->setFont(tahoma(8.25));
    QPalette p = l->palette();
    p.setColor(QPalette::WindowText, Qt::black);
    l->setPalette(p);
    ajustarMida(l);
}

void frmSelecProv::aspecteEngrandit(int index)
{
    QLabel* l = Label1.value(index);
    if (!l)
        return;
    // Changes font and size only, so a selected name keeps its background while hovered. It is
    // raised so that neighbouring names do not cover the larger text.
    l->setFont(tahoma(12, true));
    ajustarMida(l);
    l->raise();
}

void frmSelecProv::aspecteSeleccionat(int index)
{
    QLabel* l = Label1.value(index);
    if (!l)
        return;
    // Touches just the background; the font stays as the caller left it.
    QPalette p = l->palette();
    p.setColor(QPalette::Window, vb::color(vb::kButtonFace));
    l->setPalette(p);
    l->setAutoFillBackground(true);
}

void frmSelecProv::Label1_MouseMove(int index)
{
    // The name left behind shrinks back unless it is the selected one. With 3 selected, moving
    // from 3 to 7 leaves 3 enlarged, and moving on to 8 resets 7. On the first hover IndexActual
    // is still 0, and resetting that name changes nothing visible.
    if (IndexActual != index && IndexActual != IndexSeleccionat)
        aspecteNormal(IndexActual);
    IndexActual = static_cast<qint16>(index);
    aspecteEngrandit(index);
    QLabel* l = Label1.value(index);
    if (!l)
        return;
    const bool dreta = etiquetesMapa()[index].dreta;
    // Placed from the label's current position, 500 twips above its top; over a right-aligned name
    // it also shifts 600 twips right, towards the text.
    Image2->move(l->x() + (dreta ? tw(kDesplacamentDreta) : 0), l->y() - tw(kMarcadorAmunt));
    Image2->show();
    // Must follow aspecteEngrandit, which has just raised the name above its siblings.
    Image2->raise();
}

void frmSelecProv::Image1_MouseMove()
{
    // Reaching the bare map ends the hover. IndexActual keeps the last name, so further moves
    // merely repeat the same reset.
    Image2->hide();
    if (IndexActual != IndexSeleccionat)
        aspecteNormal(IndexActual);
}

void frmSelecProv::Label1_Click(int index)
{
    // The old selection is cleared before the new one is marked. Clicking the selected name again
    // therefore keeps it selected, but at normal size until the mouse next moves over it.
    if (IndexSeleccionat != -1)
        aspecteNormal(IndexSeleccionat);
    IndexSeleccionat = static_cast<qint16>(index);
    aspecteSeleccionat(index);
}

void frmSelecProv::Image1_Click()
{
    // A click on the bare map drops the selection, after which Acceptar refuses until another name
    // is clicked.
    if (IndexSeleccionat == -1)
        return;
    aspecteNormal(IndexSeleccionat);
    IndexSeleccionat = -1;
}

void frmSelecProv::cmdAceptar_Click()
{
    if (IndexSeleccionat == -1) {
        MsgBox(QStringLiteral("No s'ha seleccionat cap provincia"), MsgButtons::OK, MsgIcon::Critical,
               QStringLiteral("Error"));
        return;
    }
    // The index is valid here: it is either -1, turned away above, or a position eventFilter found
    // in Label1.
    escriureUbicacio(Label1[IndexSeleccionat]->text());
    accept();
}

void frmSelecProv::cmdCancelar_Click()
{
    reject();
}

bool frmSelecProv::eventFilter(QObject* watched, QEvent* event)
{
    const bool mou = event->type() == QEvent::MouseMove;
    // The type is tested first, so the cast to QMouseEvent is made only for a mouse event.
    const bool clic = event->type() == QEvent::MouseButtonRelease &&
                      static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton;
    if (!mou && !clic)
        return QDialog::eventFilter(watched, event);
    if (watched == Image1) {
        if (mou)
            Image1_MouseMove();
        else
            Image1_Click();
        // Returning true ends the event here; the map or label never handles it itself.
        return true;
    }
    // For an object that is not a label the cast gives null, which the list does not hold, so the
    // index is -1 and the base class decides.
    const qsizetype index = Label1.indexOf(qobject_cast<QLabel*>(watched));
    if (index >= 0) {
        if (mou)
            Label1_MouseMove(int(index));
        else
            Label1_Click(int(index));
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

} // namespace vorlu

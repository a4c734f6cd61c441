/*
 * Runs the filter's window: it loads a picture, previews a twist on a spiral and, on acceptance,
 * swirls the picture and writes it back to its own path. The constructor builds the widgets
 * without touching the picture; Form_Load must succeed before the window is shown, because it
 * fills Source and Dest. Moves of the bar go through HScroll1_Change to Draw_Spinn and redraw the
 * preview alone, so the picture itself is swirled in Render_Spinn, with the twist read at the
 * click. Failures of loading, swirling and saving end in fail, which sets the exit code main ends
 * with.
 */
#include "filtro/frmSpinn.h"

#include "filtro/PictureFile.h"
#include "filtro/PictureMemory.h"
#include "filtro/Swirl.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QScrollBar>

namespace {

// The twist bar. Qt's scroll bars turn the arrows round (Right lowers the value); here, as on any
// horizontal scroll bar, Right raises it and Left lowers it.
class TwistBar : public QScrollBar
{
public:
    explicit TwistBar(QWidget* parent) : QScrollBar(Qt::Horizontal, parent) {}

protected:
    void keyPressEvent(QKeyEvent* event) override
    {
        if (event->key() != Qt::Key_Right && event->key() != Qt::Key_Left) {
            QScrollBar::keyPressEvent(event);
            return;
        }
        // Steps through the slider's own action, so the range still bounds the value and
        // valueChanged comes at once, even with tracking off.
        triggerAction(event->key() == Qt::Key_Right ? SliderSingleStepAdd : SliderSingleStepSub);
        event->accept();
    }
};

// A 32 x 32 icon of a few colours: a black spiral on white in a blue frame.
QIcon spiralIcon()
{
    // The spiral has radius 100, so a 32 x 32 picture shows just its middle.
    QImage icon(32, 32, QImage::Format_RGB32);
    filtro::drawSpinn(icon, qRgb(255, 255, 255), 60);
    QPainter painter(&icon);
    painter.setPen(Qt::darkBlue);
    // A one pixel pen draws the right and lower edges at x + width and y + height, so 31 reaches
    // the last pixel of 32.
    painter.drawRect(0, 0, 31, 31);
    // The painter must let go of the image before it is converted; its destructor would run only
    // after the return value is made.
    painter.end();
    return QIcon(QPixmap::fromImage(icon));
}

// A count as Spanish writes it: points between thousands from five digits on (1024, 61.460,
// 8.388.688). The locale's own grouping leaves out all but the last point.
QString spanishCount(qint64 count)
{
    // Points go in from the right, so the places still to come do not shift: 8388688 becomes
    // 8388.688 at 4, then 8.388.688 at 1. The loop's lower bound keeps a point from standing first
    // (100000 stops at 0) or right after a minus sign.
    QString digits = QString::number(count);
    if (digits.size() > 4)
        for (qsizetype at = digits.size() - 3; at > (count < 0 ? 1 : 0); at -= 3)
            digits.insert(at, QLatin1Char('.'));
    return digits;
}

} // namespace

// CustomizeWindowHint drops the default title bar buttons, leaving those named here: no minimise
// or maximise. The signals are connected last, so setting up the bar calls no handler.
frmSpinn::frmSpinn(const QString& picturePath, ShowMessage showMessage, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowCloseButtonHint),
      m_picturePath(picturePath), m_showMessage(std::move(showMessage))
{
    setObjectName(QStringLiteral("frmSpinn"));
    setWindowTitle(QStringLiteral("Filtro"));
    setWindowIcon(spiralIcon());
    QFont tahoma(QStringLiteral("Tahoma"));
    tahoma.setPointSizeF(8.25);
    setFont(tahoma);
    setFixedSize(228, 198);

    // Places and sizes in pixels, at 15 twips a pixel.
    HScroll1 = new TwistBar(this);
    HScroll1->setObjectName(QStringLiteral("HScroll1"));
    // A Tab stop, the first of the window.
    HScroll1->setFocusPolicy(Qt::StrongFocus);
    HScroll1->setGeometry(4, 156, 149, 17);
    // The range comes before the value, because a slider clamps a new value to its present range
    // and Qt's default maximum is 99. The middle, 100, is a twist of 100 - 200 / 2 = 0.
    HScroll1->setRange(0, 200);
    HScroll1->setSingleStep(1);
    HScroll1->setPageStep(50);
    HScroll1->setValue(100);
    // Change comes when a move is done, Scroll at every step of a dragged thumb.
    HScroll1->setTracking(false);

    SpinnPic = new filtro::PictureBox(this);
    SpinnPic->setObjectName(QStringLiteral("SpinnPic"));
    SpinnPic->setGeometry(4, 4, 149, 149);
    // Tab does not stop here, but a click does, and so does the setFocus call in HScroll1_Change.
    SpinnPic->setFocusPolicy(Qt::ClickFocus);

    const QString captions[2] = {QStringLiteral("Aceptar"), QStringLiteral("Cancela")};
    for (int i = 0; i < 2; ++i) {
        Command1[i] = new QPushButton(captions[i], this);
        Command1[i]->setObjectName(QStringLiteral("Command1_%1").arg(i));
        Command1[i]->setGeometry(164, 4 + 24 * i, 61, 21);
        // i is captured by value, so each button keeps its own index after the loop ends.
        connect(Command1[i], &QPushButton::clicked, this, [this, i] { Command1_Click(i); });
    }

    ProgressB = new QFrame(this);
    ProgressB->setObjectName(QStringLiteral("ProgressB"));
    ProgressB->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    ProgressB->setLineWidth(2);
    ProgressB->setAutoFillBackground(true);
    // The same rectangle as the bar's, and stacked above it as the later child: setBusy only has
    // to show this frame to cover the bar.
    ProgressB->setGeometry(HScroll1->geometry());
    ProgressB->hide();

    Progress = new QWidget(ProgressB);
    Progress->setObjectName(QStringLiteral("Progress"));
    Progress->setAutoFillBackground(true);
    QPalette bar = Progress->palette();
    // Sets the colour for all palette groups, so the progress bar keeps the active highlight while
    // setBusy has the window disabled.
    bar.setColor(QPalette::Window, palette().color(QPalette::Active, QPalette::Highlight));
    Progress->setPalette(bar);
    Progress->setGeometry(ProgressB->contentsRect().x(), ProgressB->contentsRect().y(), 0,
                          ProgressB->contentsRect().height());

    Label2 = new QLabel(QStringLiteral("Valor:"), this);
    Label2->setObjectName(QStringLiteral("Label2"));
    Label2->setGeometry(4, 180, 81, 13);

    Label1 = new QLabel(QStringLiteral("0"), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setGeometry(120, 176, 33, 17);
    Label1->setAlignment(Qt::AlignRight | Qt::AlignVCenter);

    // The preview has its place in the chain although Tab skips it: after a twist has moved the
    // focus there, the next Tab leads to Command1[0].
    setTabOrder(HScroll1, SpinnPic);
    setTabOrder(SpinnPic, Command1[0]);
    setTabOrder(Command1[0], Command1[1]);
    HScroll1->setFocus();

    connect(HScroll1, &QScrollBar::valueChanged, this, [this] { HScroll1_Change(); });
    connect(HScroll1, &QScrollBar::sliderMoved, this, [this] { HScroll1_Scroll(); });
}

bool frmSpinn::Form_Load()
{
    // Returns without fail, so the exit code stays 0.
    if (m_picturePath.isEmpty())
        return false;

    const filtro::LoadedPicture loaded = filtro::loadPicture(m_picturePath);
    // Each failure returns from its own case; only None goes on to the copy below.
    switch (loaded.failure) {
    case filtro::LoadFailure::None:
        break;
    case filtro::LoadFailure::NotFound:
        fail(QStringLiteral("No se encuentra la imagen:\n") + m_picturePath);
        return false;
    case filtro::LoadFailure::NotAFile:
        // Here and in the messages below, arg applies to the literal alone and not to the joined
        // text, so a %1 in the path is never taken for a placeholder.
        fail(QStringLiteral("No se puede abrir la imagen:\n") + m_picturePath +
             QStringLiteral("\nLa ruta lleva a %1, no a un archivo: Filtro solo abre imágenes guardadas en un archivo.\n"
                            "No se ha modificado nada.")
                 .arg(filtro::pathKindWords(loaded.kind)));
        return false;
    case filtro::LoadFailure::NotPicture:
        fail(QStringLiteral("El archivo no es una imagen que se pueda abrir:\n") + m_picturePath);
        return false;
    case filtro::LoadFailure::Unreadable:
        fail(loaded.noReadPermission
                 ? QStringLiteral("No tiene permiso para leer la imagen:\n") + m_picturePath +
                       QStringLiteral(
                           "\nPida permiso de lectura sobre el archivo a quien administra el equipo y "
                           "vuelva a abrirla.\nEl archivo no se ha modificado.")
                 : QStringLiteral("No se puede leer la imagen:\n") + m_picturePath + QStringLiteral("\n") +
                       loaded.detail + QStringLiteral("\nEl archivo no se ha modificado."));
        return false;
    case filtro::LoadFailure::TooLarge:
        failNoMemory(loaded);
        return false;
    case filtro::LoadFailure::Unsupported:
        failUnsupported(loaded);
        return false;
    case filtro::LoadFailure::Damaged:
        failDamaged(loaded);
        return false;
    case filtro::LoadFailure::Cut:
        failCut(loaded);
        return false;
    case filtro::LoadFailure::DamagedData:
        fail(QStringLiteral("La imagen está dañada:\n") + m_picturePath +
             QStringLiteral("\nSus datos tienen errores dentro del archivo, que no está cortado: hay píxeles que no se "
                            "pueden leer.\nEl archivo no se ha modificado."));
        return false;
    case filtro::LoadFailure::BeyondReader:
        fail(QStringLiteral("La imagen es demasiado grande para Filtro:\n") + m_picturePath +
             QStringLiteral("\nMide %1 x %2 píxeles, y Filtro solo lee imágenes %3 de hasta %4 píxeles.\n"
                            "El archivo no se ha modificado.")
                 .arg(loaded.size.width())
                 .arg(loaded.size.height())
                 .arg(loaded.format, spanishCount(loaded.mostPixels)));
        return false;
    case filtro::LoadFailure::Changed:
        fail(QStringLiteral("El archivo ha cambiado cada vez que se ha leído:\n") + m_picturePath +
             QStringLiteral(
                 "\nOtro programa lo está escribiendo. Espere a que termine y vuelva a abrir la imagen.\n"
                 "Filtro no lo ha modificado."));
        return false;
    }
    Source = loaded.image;
    // swirl needs Dest to start as a copy of Source, because pixels that no sample reaches keep
    // the colour they have there.
    Dest = filtro::copyPicture(loaded.image);
    if (Dest.isNull()) {
        // Source and Dest are either both set or both null.
        Source = QImage();
        filtro::LoadedPicture noCopy = loaded;
        noCopy.image = QImage();
        noCopy.needed = filtro::workBytes(loaded.size, QImage::Format_RGB32);
        noCopy.available = filtro::availableMemory();
        failNoMemory(noCopy);
        return false;
    }

    // The starting value was set before the signals were connected, so the first preview has to be
    // drawn here.
    Draw_Spinn(twist());
    Label1->setText(filtro::twistText(twist()));
    return true;
}

void frmSpinn::HScroll1_Change()
{
    Draw_Spinn(twist());
    Label1->setText(filtro::twistText(twist()));
    SpinnPic->setFocus();
}

void frmSpinn::HScroll1_Scroll()
{
    // During a drag the bar's value still lags behind, but twist reads the thumb's position, so
    // the same handler serves both signals.
    HScroll1_Change();
}

void frmSpinn::Command1_Click(int Index)
{
    if (Index == 0)
        Render_Spinn(twist());
    // Closes whether or not the rendering succeeded; a failure lives on in the exit code.
    // Render_Spinn has ended the busy state by now, so closeEvent accepts.
    close();
}

void frmSpinn::Draw_Spinn(double Angle)
{
    // Draws straight into the image held by the picture box; update then asks for the repaint.
    filtro::drawSpinn(SpinnPic->image(), SpinnPic->palette().color(QPalette::Base).rgb(), Angle);
    SpinnPic->update();
}

bool frmSpinn::Render_Spinn(double Angle)
{
    // The bar is empty at r = cy and full at r = 0. In a picture 400 wide and 600 high the rings
    // start near r = 200 while cy is 300, so the first ring does not stand for an empty bar.
    const double cy = Source.height() / 2.0;
    const QRect inner = ProgressB->contentsRect();
    // Must come before the swirl, whose callback runs the event loop: the controls must not start
    // a second rendering meanwhile.
    setBusy(true);
    Progress->resize(0, inner.height());

    const bool swirled = filtro::swirl(Source, Dest, Angle, [&](double r) {
        Progress->resize(qRound(filtro::progressWidth(inner.width(), r, cy)), inner.height());
        // Lets the resized bar be painted between rings, with user input held back.
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    });
    setBusy(false);
    // swirl also refuses pictures of different sizes, but Dest was copied from Source, so memory
    // is the cause left to report. Nothing has been written to the file at this point.
    if (!swirled) {
        fail(QStringLiteral("No hay memoria suficiente para aplicar el filtro."));
        return false;
    }

    QString error;
    if (!filtro::saveBitmap(Dest, m_picturePath, error)) {
        fail(QStringLiteral("No se ha podido guardar la imagen:\n") + m_picturePath + QStringLiteral("\n") +
             error + QStringLiteral("\nEl archivo no se ha modificado."));
        return false;
    }
    return true;
}

void frmSpinn::closeEvent(QCloseEvent* event)
{
    // No close while the swirl runs: the window is disabled then.
    if (m_rendering)
        event->ignore();
    else
        event->accept();
}

double frmSpinn::twist() const
{
    // With tracking off, value() keeps the old number until the thumb is released, while
    // sliderPosition() follows it. Dragged from 100 to 135, the bar gives 135 - 100 = 35 at once.
    return filtro::twistValue(HScroll1->sliderPosition(), HScroll1->maximum());
}

void frmSpinn::fail(const QString& text)
{
    // Set even when there is no function to show the message, and not put back to 0 later.
    m_exitCode = 1;
    if (m_showMessage)
        m_showMessage(text);
}

void frmSpinn::failNoMemory(const filtro::LoadedPicture& loaded)
{
    // Rounds up to whole units of 2^20 bytes: 1048576 bytes give 1, 1048577 give 2.
    const auto megabytes = [](qint64 bytes) { return spanishCount((bytes + (1 << 20) - 1) >> 20); };
    QString text = QStringLiteral("No hay memoria suficiente para abrir la imagen:\n") + m_picturePath;
    if (loaded.size.isValid())
        text += QStringLiteral("\nLa imagen mide %1 x %2 píxeles: para abrirla y aplicarle el filtro hacen falta "
                               "%3 MB de memoria y solo quedan %4 MB libres.")
                    .arg(loaded.size.width())
                    .arg(loaded.size.height())
                    .arg(megabytes(loaded.needed), megabytes(loaded.available));
    fail(text + QStringLiteral("\nEl archivo no se ha modificado."));
}

void frmSpinn::failDamaged(const filtro::LoadedPicture& loaded)
{
    const QString stated = QStringLiteral("\nSu cabecera dice que mide %1 x %2 píxeles, pero ")
                               .arg(loaded.size.width())
                               .arg(loaded.size.height());
    // Goes on from the "pero " that ends stated. When the whole file counts as picture data one
    // number is enough; with 61460 bytes in the file and 61406 of data, both are named.
    const QString held =
        loaded.dataBytes == loaded.fileBytes
            ? QStringLiteral("el archivo solo tiene %1 bytes y no puede contenerlos.").arg(spanishCount(loaded.fileBytes))
            : QStringLiteral("de los %1 bytes del archivo solo %2 son datos de la imagen y no pueden contenerlos.")
                  .arg(spanishCount(loaded.fileBytes), spanishCount(loaded.dataBytes));
    fail(QStringLiteral("La imagen está dañada:\n") + m_picturePath + stated + held +
         QStringLiteral("\nEl archivo no se ha modificado."));
}

void frmSpinn::failUnsupported(const filtro::LoadedPicture& loaded)
{
    const bool jpeg = loaded.format == QLatin1String("JPEG");
    // Lossless is tested before hierarchical, so a JPEG marked as both is called lossless. The
    // number of bits is named only when neither holds: 12 gives "JPEG de 12 bits".
    const QString format = !jpeg                   ? loaded.format
                           : loaded.jpegLossless     ? QStringLiteral("JPEG sin pérdida")
                           : loaded.jpegHierarchical ? QStringLiteral("JPEG jerárquica")
                                                     : QStringLiteral("JPEG de %1 bits").arg(loaded.jpegBits);
    // The formats Qt's own readers read, every one Filtro opens.
    const QString others = QStringLiteral("BMP, GIF, PNG, ICO, PPM, PGM, PBM, XPM y XBM");
    const QString read =
        jpeg ? QStringLiteral("\nFiltro lee imágenes JPEG de 8 bits con pérdida, %1. "
                              "Conviértala a un JPEG de 8 bits y podrá abrirla.\n")
                   .arg(others)
             : QStringLiteral("\nFiltro lee imágenes JPEG, %1. Conviértala a JPEG y podrá abrirla.\n")
                   .arg(others);
    fail(QStringLiteral("El archivo es una imagen %1, un formato que Filtro no lee:\n").arg(format) + m_picturePath +
         read + QStringLiteral("El archivo no se ha modificado."));
}

void frmSpinn::failCut(const filtro::LoadedPicture& loaded)
{
    // Both forms end just before the noun, so that zeros or ends, each starting with "archivo",
    // can complete the sentence.
    const QString stated = loaded.size.isValid()
                               ? QStringLiteral("\nSu cabecera dice que mide %1 x %2 píxeles, pero el ")
                                     .arg(loaded.size.width())
                                     .arg(loaded.size.height())
                               : QStringLiteral("\nEl ");
    // A file of its full length whose tail is zeros (a copy or download that stopped) ends early
    // in its content, not in its length.
    const QString zeros =
        QStringLiteral("archivo de %1 bytes acaba en %2 bytes a cero donde deberían seguir los "
                       "datos de la imagen: la copia o la descarga no terminó.")
            .arg(spanishCount(loaded.fileBytes), spanishCount(loaded.zeroBytes));
    const QString ends =
        QStringLiteral("archivo se acaba a los %1 bytes, antes del final de los datos de la imagen: ")
            .arg(spanishCount(loaded.fileBytes));
    // A count of 0 means the size of the missing part is not known. This text is used only when
    // zeroBytes is 0, since a tail of zeros has its own explanation.
    const QString missing =
        loaded.missingBytes == 1 ? QStringLiteral("le falta al menos 1 byte.")
        : loaded.missingBytes > 0
            ? QStringLiteral("le faltan al menos %1 bytes.").arg(spanishCount(loaded.missingBytes))
            : QStringLiteral("le falta su final, de un tamaño que el formato no indica.");
    fail(QStringLiteral("La imagen está cortada:\n") + m_picturePath + stated +
         (loaded.zeroBytes > 0 ? zeros : ends + missing) +
         QStringLiteral(
             "\nCopie de nuevo la imagen completa y podrá abrirla.\nEl archivo no se ha modificado."));
}

void frmSpinn::setBusy(bool busy)
{
    // closeEvent reads this flag, so it has to match the disabled state. Calls come in pairs, true
    // and then false.
    m_rendering = busy;
    setEnabled(!busy);
    // Qt does not enable a child that was disabled by its own call when its parent is enabled
    // again, so each control disabled here must also be enabled here.
    HScroll1->setEnabled(!busy);
    Command1[0]->setEnabled(!busy);
    Command1[1]->setEnabled(!busy);
    ProgressB->setVisible(busy);
}

/*
 * Builds a fixed-size window of Catalan instructions from a table of text rows. The constructor
 * goes through kLines in order and makes one label of each row: its indent, font size and colour
 * come from the row, the gap above it from spaceBefore. Nothing is loaded or stored, so a change
 * to the steps is a change to the table. The window takes its size from the finished layout, so
 * sizing and centring come last.
 */
#include "shell/gui/frmTramiteGremios.h"

#include <QFrame>
#include <QLabel>
#include <QVBoxLayout>

#include "widgets/TeclesFinestres.h"
#include "widgets/Windows.h"
#include "widgets/WindowStyle.h"

using namespace vorlu;

namespace {

// One line of the box: its text, its indent step (0 step, 1 option, 2 option's
// line) and whether it is a note in smaller print.
struct Line
{
    // UTF-8. A leading space marks a line that carries on the step above it; spaceBefore tests for
    // it.
    const char* text;
    int indent;
    bool note;
};

const Line kLines[] = {
    {"1 - Imprimir ITE (3 opcions) :", 0, false},
    {"Opció 1 - Amb Signatura Digital", 1, false},
    {"- Prèmer el botó <Signatura Digital> ", 2, false},
    {"- Seleccionar el Certificat Digital i prèmer el botó <Imprimir>", 2, false},
    {"(La documentació en format PDF es generarà dins la carpeta BUTLLETINS del programa Vorlu)", 2, true},
    {"Opció 2 - Sense Signatura Digital", 1, false},
    {"- Prèmer el botó <PDF>", 2, false},
    {"(La documentació en format PDF es generarà dins la carpeta seleccionada per l'usuari)", 2, true},
    {"Opció 3 - Prèmer el botó <Impresora> per imprimir en paper", 1, false},
    {"2 - Fer signar la Declaració Responsable al titular de la instal·lació", 0, false},
    {"3 - Escanejar o fotografiar la Declaració Responsable ja signada", 0, false},
    {"4 - Enviar ITE i Declaració Responsable signada pel titular al correu electrònic que us", 0, false},
    {"     facilitarà el vostre gremi o bé portar-los personalment", 0, false},
};

// Space before a line: more before each step and option than within one.
int spaceBefore(const Line& line, bool first)
{
    if (first)
        return 0;
    // The last row has indent 0 but begins with spaces, so it skips this gap of 12 and gets 2,
    // staying close to the step it continues.
    if (line.indent == 0 && line.text[0] != ' ')
        return 12;
    return line.indent == 1 ? 8 : 2;
}

} // namespace

frmTramiteGremios::frmTramiteGremios(QWidget* parent) : QWidget(parent, kFixedWindowFlags)
{
    setObjectName(QStringLiteral("frmTramiteGremios"));
    setWindowTitle(QStringLiteral("Informació"));
    // Closing destroys the window, so it has to be created with new and not used afterwards.
    setAttribute(Qt::WA_DeleteOnClose);
    // No button: Escape closes it, as Alt+F4 does.
    TancarAmbEscape(this);
    setFont(tahoma(11.25, true));

    auto* heading = new QLabel(QStringLiteral("Presentació Declaració Responsable des dels Gremis"), this);
    heading->setObjectName(QStringLiteral("lblTitol"));
    heading->setFont(tahoma(15.75, true));
    heading->setAlignment(Qt::AlignCenter);

    auto* box = new QFrame(this);
    box->setObjectName(QStringLiteral("fraPassos"));
    // The selector names the box because QLabel is a QFrame too: an unqualified border would also
    // be drawn round each label inside.
    box->setStyleSheet(QStringLiteral("#fraPassos { border: 1px solid #7f8a94; background: white; }"));
    auto* boxLayout = new QVBoxLayout(box);
    boxLayout->setContentsMargins(18, 12, 24, 16);
    // No spacing of the layout's own, so the gaps are exactly those added by hand below.
    boxLayout->setSpacing(0);

    auto* steps = new QLabel(QStringLiteral("Passos a seguir:"), box);
    steps->setObjectName(QStringLiteral("lblPassos"));
    steps->setFont(tahoma(12, true));
    boxLayout->addWidget(steps);
    auto* rule = new QFrame(box);
    rule->setFrameShape(QFrame::HLine);
    rule->setStyleSheet(QStringLiteral("color: #7f8a94;"));
    boxLayout->addSpacing(4);
    boxLayout->addWidget(rule);
    boxLayout->addSpacing(10);

    bool first = true;
    int index = 1;
    for (const Line& line : kLines) {
        auto* label = new QLabel(QString::fromUtf8(line.text), box);
        label->setObjectName(QStringLiteral("Label%1").arg(index++));
        // Rows hold words in angle brackets, such as <PDF>; automatic detection could take them
        // for rich text and hide them.
        label->setTextFormat(Qt::PlainText);
        label->setFont(tahoma(line.note ? 9 : 11.25, true));
        if (line.note)
            label->setStyleSheet(QStringLiteral("color: #3d4b57;"));
        // 28 pixels a step: an option starts at 28, its lines at 56.
        label->setContentsMargins(line.indent * 28, 0, 0, 0);
        boxLayout->addSpacing(spaceBefore(line, first));
        boxLayout->addWidget(label);
        first = false;
    }

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(20, 16, 20, 20);
    layout->setSpacing(14);
    layout->addWidget(heading);
    layout->addWidget(box);
    setFixedSize(sizeHint());
    centreOnScreen(this);
}

/*
 * Draws a fixed-size window with four lines of text in a box frame, a heat and a cold range for
 * each of two sub-classes. It reads and stores nothing, and the owner passed in is the dialog's
 * parent.
 */
#include "ite/wizard/gui/frmInfo.h"

#include <QBoxLayout>
#include <QFrame>
#include <QLabel>

#include "widgets/WindowStyle.h"

namespace vorlu {

frmInfo::frmInfo(QWidget* owner)
    : QDialog(owner, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint |
                         Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("frmInfo"));
    setWindowTitle(QStringLiteral("Info SubClasse"));

    auto* marc = new QFrame(this);
    marc->setObjectName(QStringLiteral("Shape1"));
    marc->setFrameShape(QFrame::Box);
    marc->setFrameShadow(QFrame::Plain);
    // The runs of blanks line the ranges of the second and fourth lines up under
    // those of the first and third.
    const QString blancs(32, QLatin1Char(' '));
    const QString linies[] = {
        QStringLiteral("SubClasse 1.1  :      >= 5 Kw  i  < 20 Kw (calor)"),
        blancs + QStringLiteral(">= 5 Kw  i  <= 12 Kw (fred)"),
        QStringLiteral("SubClasse 1.2  :      >= 20 Kw i <= 70 Kw (calor)"),
        blancs + QStringLiteral("> 12 Kw   i  <= 70 Kw (fred)"),
    };
    auto* layout = new QVBoxLayout(marc);
    layout->setContentsMargins(tw(240), tw(180), tw(120), tw(180));
    layout->setSpacing(2);
    for (int i = 0; i < 4; ++i) {
        // One text line's height is left before the third line, which parts the 1.1 pair from the
        // 1.2 pair.
        if (i == 2)
            layout->addSpacing(QFontMetrics(tahoma(9.75, true)).height());
        auto* l = new QLabel(linies[i], marc);
        l->setObjectName(QStringLiteral("Label%1").arg(i + 1));
        l->setTextFormat(Qt::PlainText);
        l->setFont(tahoma(9.75, true));
        layout->addWidget(l);
    }
    layout->addStretch(1);
    // The dialog itself has no layout, so the frame is placed by hand: starting at 120 and
    // measuring 240 less than the 5175 by 2760 window leaves 120 on each side.
    marc->setGeometry(tw(120), tw(120), tw(5175 - 240), tw(2760 - 240));
    setFixedSize(tw(5175), tw(2760));
}

} // namespace vorlu

/*
 * Paints an off-screen image inside a sunken frame; callers and painting both reach it through
 * image(), which keeps it at the inner size.
 */
#include "filtro/PictureBox.h"

#include <QPainter>

namespace filtro {

PictureBox::PictureBox(QWidget* parent) : QFrame(parent)
{
    setFrameStyle(QFrame::Panel | QFrame::Sunken);
    setLineWidth(2);
}

QImage& PictureBox::image()
{
    const QSize inner = contentsRect().size();
    // A change of size drops what was drawn.
    if (m_image.size() != inner) {
        m_image = QImage(inner, QImage::Format_RGB32);
        m_image.fill(palette().color(QPalette::Base));
    }
    return m_image;
}

void PictureBox::paintEvent(QPaintEvent* event)
{
    QFrame::paintEvent(event);
    QPainter painter(this);
    painter.drawImage(contentsRect().topLeft(), image());
}

} // namespace filtro

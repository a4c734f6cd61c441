/*
 * Paints one edition's picture, chosen at construction, over a disabled widget that grows with its
 * layout.
 */
#include "shell/gui/BackdropPicture.h"

#include <QPainter>

#include "widgets/Pictures.h"

namespace vorlu {

BackdropPicture::BackdropPicture(const QString& objectName, bool balearic, QWidget* parent)
    : QWidget(parent), m_balearic(balearic)
{
    setObjectName(objectName);
    setEnabled(false);
    // Qt no longer clears the background first, so paintEvent must cover the whole area.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

void BackdropPicture::paintEvent(QPaintEvent* /*event*/)
{
    QPainter painter(this);
    pictures::paintBackdrop(painter, rect(), m_balearic);
}

} // namespace vorlu

#pragma once

#include <QIcon>
#include <QPixmap>
#include <QString>

#include "shell/CertificateTypes.h"

class QPainter;
class QRect;

// The program's own pictures, drawn here: the editions' backdrops, the toolbar
// and panel pictures, the window icon and the portal launcher's picture.
namespace vorlu::pictures {

// The picture of a toolbar button by its key; a null icon for an unknown key.
QIcon toolbarIcon(const QString& key);

// One of the certificate-type panel's operation pictures, size pixels square.
QPixmap panelPicture(PanelPicture which, int size);

// The picture of the Cancel·lar buttons.
QIcon cancelIcon();
// The picture of the Acceptar buttons.
QIcon acceptIcon();

// The program's window icon.
QIcon programIcon();

// Paints the edition's backdrop over the whole of rect.
void paintBackdrop(QPainter& painter, const QRect& rect, bool balearic);

// The portal launcher's picture at the top of its window.
QPixmap portalPicture(int width, int height);

} // namespace vorlu::pictures

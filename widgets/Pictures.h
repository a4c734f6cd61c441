#pragma once

#include <functional>
#include <QIcon>
#include <QPixmap>
#include <QString>
#include <QStyle>

#include "core/CertificateTypes.h"

class QPainter;
class QRect;
class QRectF;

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

// The location map's marker, a pin whose point is at the middle of rect's
// bottom edge, drawn to fill rect.
void paintMarker(QPainter& painter, const QRectF& rect);
// The picture of the buttons that open the location map: a folded map and a pin.
QIcon mapIcon();

// The program's window icon.
QIcon programIcon();

// The icon make gives, made at the first call for that name and the same shared
// icon at every later call of the run: an icon made anew for each window (a new
// engine, pixmaps of new cache keys) adds entries to Qt's pixmap cache each time
// the window is painted.
QIcon sharedIcon(const QString& name, const std::function<QIcon()>& make);
// The application style's standard icon, shared as sharedIcon shares.
QIcon standardIcon(QStyle::StandardPixmap which);

// Paints the edition's backdrop over the whole of rect.
void paintBackdrop(QPainter& painter, const QRect& rect, bool balearic);

// The portal launcher's picture at the top of its window.
QPixmap portalPicture(int width, int height);

} // namespace vorlu::pictures

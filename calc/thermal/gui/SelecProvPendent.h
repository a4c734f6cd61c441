#pragma once

#include <functional>
#include <memory>

#include <QDialog>

namespace vorlu {

// Makes the location map picker above a calculation window, not shown; the
// window shows it modally through the dialog service.
using ObridorSelecProv = std::function<std::unique_ptr<QDialog>(QWidget* owner)>;

// Installs the location map picker; an empty one brings back the stand-in.
void setObridorSelecProv(ObridorSelecProv obridor);
ObridorSelecProv obridorSelecProv();

// Stand-in for the location map picker frmSelecProv until its issue lands: its
// caption, a line that the map is on its way and Cancel·lar; it writes nothing.
class SelecProvPendent : public QDialog
{
public:
    explicit SelecProvPendent(QWidget* owner);
};

} // namespace vorlu

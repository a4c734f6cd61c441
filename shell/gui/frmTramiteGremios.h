#pragma once

#include <QWidget>

// The filing-instructions window: the steps for filing the responsible
// declaration of a thermal installation through the installers' guilds. Modal;
// it has no procedures of its own.
class frmTramiteGremios : public QWidget
{
    Q_OBJECT
public:
    explicit frmTramiteGremios(QWidget* parent = nullptr);
};

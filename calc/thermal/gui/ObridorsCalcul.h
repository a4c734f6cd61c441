#pragma once

#include <functional>
#include <memory>
#include <QString>

class QWidget;

namespace vorlu {

// The buttons of the calculation menu that open a window.
enum class BotoCalcul
{
    cmd1,   // "ACONDICIONAMENT D'AIRE": frmGeneradors
    cmd2,   // "ACS / SOLAR": frmACSSolar
    cmd3,   // "CALEFACCIÓ": frmCalefaccio
    cmbmmax // "CÀLCUL R32 VOLUMETRIA": frmMmax
};

// What a window opened by the calculation menu changes on it: the back colour of
// the menu's buttons (the program's colour numbers). A calculation window colours
// its own button as it closes.
class BotonsCalcul
{
public:
    virtual qint64 colorBoto(BotoCalcul boto) const = 0;
    virtual void setColorBoto(BotoCalcul boto, qint64 colour) = 0;

protected:
    ~BotonsCalcul() = default;
};

// Makes a window the menu opens: created above the menu, loaded, not shown, and
// not deleting itself when it closes. The menu shows it modally through the
// dialog service and drops it once closed; while it is open, `botons` is the
// menu's.
using ObridorCalcul = std::function<std::unique_ptr<QWidget>(QWidget* menu, BotonsCalcul& botons)>;

// Installs the opener of the window of that object name: "frmGeneradors",
// "frmACSSolar", "frmCalefaccio" or "frmMmax". An empty one removes it: the
// button then opens nothing.
void setObridorCalcul(const QString& objectName, ObridorCalcul obridor);

// The installed opener of that object name, else an empty one.
ObridorCalcul obridorCalcul(const QString& objectName);

} // namespace vorlu

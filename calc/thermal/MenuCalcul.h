#pragma once

#include <functional>
#include <QString>

class QWidget;

namespace vorlu {

// What the calculation menu changes on ITE page 2 when it is accepted: the box
// "Procediment emprat:" and the colour of the "Càlcul" button.
class PaginaMetode
{
public:
    virtual QString procediment() const = 0;
    virtual void setProcediment(const QString& text) = 0;
    // colour: the program's colour number.
    virtual void setColorCalcul(qint64 colour) = 0;
    // A calculation window the menu opened was accepted, once it has closed:
    // calcul 1 air conditioning, 2 solar hot water, 3 heating.
    virtual void calculAcceptat(qint16 calcul) { (void)calcul; }

protected:
    ~PaginaMetode() = default;
};

// Shows the calculation menu modally above page 2 and returns when it closes; the
// menu writes into the page through `pagina`.
using ObrirMenuCalcul = std::function<void(QWidget* page, PaginaMetode& pagina)>;

// Installs the calculation menu that page 2's "Càlcul" opens (an empty one: the
// button does nothing).
void setMenuCalcul(ObrirMenuCalcul obrir);
const ObrirMenuCalcul& menuCalcul();

} // namespace vorlu

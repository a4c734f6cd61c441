#pragma once

#include <QString>

#include "platform/vb/VbColor.h"

// The calculation menu of an ITE certificate without its window: the colours of
// its buttons, the indicator of the calculation it opened last, and what its
// Acceptar writes into ITE page 2.
namespace vorlu {

// The calculation window the menu opened last: 1 thermal loads, 2 solar hot
// water, 3 heating; 0 before any. The location picker reads it.
extern qint16 gCalculAbierto;

// -1 when the open project carries the solar hot-water calculation, the heating
// calculation, else 0 (the thermal loads' flag, gCalculGeneradores, lives with
// their store).
extern qint16 gCalculACSSolar;
extern qint16 gCalculCalefaccion;

// The colours of ITE page 2's "Càlcul" button: no calculation, some calculation.
constexpr qint64 kCalculSense = 12632319; // &HC0C0FF
constexpr qint64 kCalculAmb = 8454016;    // &H80FF80 light green

// Colours of the menu's buttons (the program's colour numbers).
constexpr qint64 kBotoAmbCalcul = 8454016; // &H80FF80 light green: the calculation exists
constexpr qint64 kBotoObert = 8421631;     // &H8080FF light red: pressed during this showing
constexpr qint64 kBotoSenseCalcul = vb::kButtonFace;

// The colour of a calculation's button by its presence flag (-1/0): light green
// when set (any value but 0), else button face. The menu's load and a calculation
// window's Cancel·lar colour the button so.
qint64 colorBotoCalcul(qint16 presente);

// The colours the menu's load gives its buttons: the three calculations by their
// flags; the refrigerant-charge button keeps the button face.
struct ColorsMenuCalcul
{
    qint64 cmd1 = kBotoSenseCalcul; // thermal loads
    qint64 cmd2 = kBotoSenseCalcul; // solar hot water
    qint64 cmd3 = kBotoSenseCalcul; // heating
    qint64 cmbmmax = kBotoSenseCalcul;
};
ColorsMenuCalcul colorsMenuCalcul(qint16 generadores, qint16 acsSolar, qint16 calefaccion);

// What the menu's Acceptar leaves on page 2: the text of "Procediment emprat:"
// (whatever stood there is dropped) and the colour of its "Càlcul" button.
struct AcceptarMenuCalcul
{
    QString procediment;
    qint64 colorCalcul = 0;
};
// The flags as the shared state holds them; only -1 counts as present here.
AcceptarMenuCalcul acceptarMenuCalcul(qint16 generadores, qint16 acsSolar, qint16 calefaccion);

// The methods of the calculations present, in the order air conditioning, solar
// hot water, heating, joined by " / "; empty for none.
QString metodesCalcul(bool generadores, bool acsSolar, bool calefaccion);

} // namespace vorlu

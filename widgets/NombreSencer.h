#pragma once

#include <memory>
#include <QStringList>

class QAbstractItemView;
class QLineEdit;

class QWidget;

// A number the window shows (a total, a result) never loses a digit: where its
// text is wider than the room its box leaves it, the text is drawn smaller,
// down to what fits, and back to the box's own size when it fits again.
namespace vorlu {

// For a label or a read-only box: fits the text's size to the box at every
// drawing, whatever sets the text or the box's width (the fitting to a small
// screen). The size the box has when this is called, or is set later, is the
// largest.
void nombreSencer(QWidget* caixa);

// The lines a label's number is drawn in where one line has no room: none
// while it is drawn as the label draws its text.
QStringList liniesDelNombre(const QWidget* caixa);

// The room a line box leaves its text, in its pixels: its contents less its
// text margins and the two pixels it keeps on either side of the text.
int espaiDelText(const QLineEdit* caixa);

// The widest number of each column of a list, gathered while a fill writes its
// cells: each number weighed by its characters' widths in the list's font,
// measured once each, so no cell is read again after the fill.
class NombresMesAmples
{
public:
    explicit NombresMesAmples(const QAbstractItemView* vista);
    ~NombresMesAmples();
    NombresMesAmples(const NombresMesAmples&) = delete;
    NombresMesAmples& operator=(const NombresMesAmples&) = delete;

    // The cell at fila, columna shows text, written from a number.
    void afegir(int fila, int columna, const QString& text);
    // The row of the column's widest number, or -1 when it holds none.
    int filaMesAmpla(int columna) const;

private:
    struct Dades;
    std::unique_ptr<Dades> d;
};

// For a list or grid just filled: widens each column to its widest number (one
// measurement of that cell), so that every digit shows; a column whose numbers
// fit keeps its width. The room comes from the widest columns holding no
// number, other than columnaDeTria (the one a user picks a row by, which keeps
// its width), each down to its heading's width: the list needs no more
// sideways room than before unless those columns cannot give enough.
void columnesAmbNombresSencers(QAbstractItemView* vista, const NombresMesAmples& nombres,
                               int columnaDeTria = -1);

// Whether the column holds numbers by its values, as its last fill found
// them; a view whose fill did not tell holds numbers wherever its text reads
// as one (sinoPelText).
bool columnaDeNombres(const QAbstractItemView* vista, int columna, bool sinoPelText);

} // namespace vorlu

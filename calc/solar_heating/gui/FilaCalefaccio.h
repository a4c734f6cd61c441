#pragma once

#include <QWidget>

class QCheckBox;
class QComboBox;
class QLineEdit;

namespace vorlu {

// One room row of the heating window, in a line 330 twips high: description,
// room type, need per m², surface, the "above 4 m" tick and the power. Its
// controls are named with the row index ("txtSuperf_3").
class FilaCalefaccio : public QWidget
{
public:
    // Left edges and widths of the columns, in twips; the header uses them too.
    struct Columna
    {
        int left;
        int width;
    };
    static constexpr Columna kDescrip{0, 2850};
    static constexpr Columna kTipus{2910, 1935};
    static constexpr Columna kNecess{4905, 1200};
    static constexpr Columna kSuperf{6165, 915};
    static constexpr Columna kAltura{7140, 780};
    static constexpr Columna kPotencia{7980, 1020};
    static constexpr int kAmple = 9000;
    static constexpr int kAlt = 330;

    FilaCalefaccio(int index, QWidget* parent);

    const int index;
    QLineEdit* txtDescrip;
    QComboBox* cboTipus2;
    QLineEdit* txtNecess;
    QLineEdit* txtSuperf;
    QCheckBox* chkAltura;
    QLineEdit* txtPotencia;
};

} // namespace vorlu

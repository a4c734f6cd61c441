#pragma once

#include <QDialog>
#include <QList>

class QFrame;
class QLabel;
class QPushButton;

namespace vorlu {

// The location map picker: one name per province, island and district over a
// map; a click selects a name, Acceptar writes it into the location box of the
// calculation window the menu opened (gCalculAbierto). Keeps nothing between
// openings.
class frmSelecProv : public QDialog
{
public:
    explicit frmSelecProv(QWidget* owner);

    QFrame* Shape1;
    QWidget* Image1; // the map
    QList<QLabel*> Label1; // 78 names by index
    QWidget* Image2; // the marker
    QPushButton* cmdAceptar;
    QPushButton* cmdCancelar;

    qint16 IndexActual = 0;       // the name hovered last
    qint16 IndexSeleccionat = -1; // the selected name; -1 for none

    void Form_Load();
    void Label1_MouseMove(int index);
    void Image1_MouseMove();
    void Label1_Click(int index);
    void Image1_Click();
    void cmdAceptar_Click();
    void cmdCancelar_Click();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void aspecteNormal(int index);
    void aspecteEngrandit(int index);
    void aspecteSeleccionat(int index);
};

} // namespace vorlu

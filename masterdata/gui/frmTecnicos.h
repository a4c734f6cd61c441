#pragma once

#include <functional>
#include <QWidget>

class QComboBox;
class QLabel;
class QPushButton;

namespace vorlu {

// The technician chooser: keeps the hub of the current certificate type disabled
// until a technician is chosen, then loads it into gTecnico.
class frmTecnicos : public QWidget
{
public:
    // Finds the hub to act on; by default the open window of hubForType(gTipoCertificado).
    using HubLookup = std::function<QWidget*()>;

    explicit frmTecnicos(HubLookup hub = {}, QWidget* parent = nullptr);

    void Form_Load();
    void cmdAceptar_Click();
    void cmdCancelar_Click();

    QLabel* Label1;
    QComboBox* cboTecnico;
    QPushButton* cmdAceptar;
    QPushButton* cmdCancelar;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* hub() const;
    void setHubEnabled(bool enabled);
    HubLookup m_hub;
};

// Installs the chooser as the shell's "frmTecnicos" window.
void registrarFrmTecnicos();

} // namespace vorlu

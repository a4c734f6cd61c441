#pragma once

#include <functional>
#include <vector>

#include "calc/thermal/ModelGeneradors.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QRadioButton;
class QWidget;

namespace vorlu {

// The controls of the load calculation's window bound to the model's fields: a
// control is made for a field (object name the field's, "name_i" for an element
// of a control array), the user's typing and choices go to the model, and the
// model's changes show in the control at once, without coming back as a change.
class EnllacGeneradors final : public calc::ObservadorGeneradors
{
public:
    explicit EnllacGeneradors(calc::ModelGeneradors& model);
    ~EnllacGeneradors() override;
    EnllacGeneradors(const EnllacGeneradors&) = delete;
    EnllacGeneradors& operator=(const EnllacGeneradors&) = delete;

    calc::ModelGeneradors& model() { return m_model; }

    // Text box: typing sets the field's text (its Change runs).
    QLineEdit* text(int id, QWidget* parent);
    // Combo box with an editable text: choosing an item from the list runs its
    // Click, typing sets the text (its Change runs).
    QComboBox* llista(int id, QWidget* parent);
    QCheckBox* casella(int id, const QString& caption, QWidget* parent);
    QRadioButton* opcio(int id, const QString& caption, QWidget* parent);
    // A label the model writes.
    QLabel* etiqueta(int id, QWidget* parent);

    QWidget* control(int id) const { return m_controls[size_t(id)]; }
    // The object name of a field's control.
    QString nomControl(int id) const;

    void campCanviat(int id, calc::Aspecte aspecte) override;

    // Runs after each of the user's changes, once the model's handling is done.
    std::function<void()> despresDeCanvi;

private:
    void canviUsuari(const std::function<void()>& canvi);
    void mostra(int id, calc::Aspecte aspecte);
    // Shows again the results whose emptiness an input's change has changed.
    void actualitzaAmagats();

    calc::ModelGeneradors& m_model;
    std::vector<QWidget*> m_controls;
    std::vector<bool> m_amagats; // per field: a result shown empty
    // While the model's change is being shown, the control's own signals are not
    // the user's.
    int m_mostrant = 0;
};

} // namespace vorlu

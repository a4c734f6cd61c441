#pragma once

#include <array>
#include <QCursor>
#include <QWidget>

class QFrame;
class QLabel;

// The regional portal launcher: opens the portal's page for one of four kinds of
// filing in the default browser. Modal; disables the main window while open.
class frmCanalEmpresa : public QWidget
{
    Q_OBJECT
public:
    explicit frmCanalEmpresa(QWidget* parent = nullptr);

    QLabel* Imagen_0 = nullptr;
    std::array<QLabel*, 4> lblOpciones{};
    std::array<QFrame*, 4> Shape1{};

    // Hides every highlight.
    void Form_MouseMove();
    // Hand pointer over option index and its highlight alone.
    void lblOpciones_MouseMove(int index);
    // Internet check, then the option's page in the browser; the launcher stays open.
    void lblOpciones_Click(int index);

protected:
    void mouseMoveEvent(QMouseEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    int optionOf(QObject* object) const;

    QCursor m_hand;
};

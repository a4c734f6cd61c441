#pragma once

#include <QWidget>

class QLabel;

// The version window: edition, build date and version. Modeless; one at a time.
class frmVersion : public QWidget
{
    Q_OBJECT
public:
    explicit frmVersion(QWidget* parent = nullptr);

    QLabel* Label3 = nullptr;
    QLabel* lbData = nullptr;
    QLabel* Label1 = nullptr;
    QLabel* lbVersio = nullptr;

private:
    void Form_Load();
};

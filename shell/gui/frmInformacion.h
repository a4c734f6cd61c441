#pragma once

#include <QWidget>

class QFrame;
class QTabBar;

// The information window: the periodic inspections that the regulations require
// of pressure equipment, petroleum-product installations and thermal
// installations in buildings, one ruled table per tab. Modeless; one at a time;
// always opens on its first tab.
class frmInformacion : public QWidget
{
    Q_OBJECT
public:
    explicit frmInformacion(QWidget* parent = nullptr);

    QTabBar* TabStrip1 = nullptr;
    QFrame* Frame1 = nullptr;
    QFrame* Frame2 = nullptr;
    QFrame* Frame3 = nullptr;

    // Shows the frame of the selected tab (position 1 to 3) and hides the others.
    void TabStrip1_Click();
};

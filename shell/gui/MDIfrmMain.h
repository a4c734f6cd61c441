#pragma once

#include <QMainWindow>

// The program's main window: frame, menus and toolbar.
class MDIfrmMain : public QMainWindow
{
    Q_OBJECT
public:
    explicit MDIfrmMain(QWidget* parent = nullptr);
};

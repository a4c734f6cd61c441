#pragma once

#include <QDialog>

namespace vorlu {

// The sub-class window of ITE page 2: the power ranges of sub-classes 1.1 and
// 1.2. It shows texts only; its Close box closes it.
class frmInfo : public QDialog
{
public:
    explicit frmInfo(QWidget* owner);
};

} // namespace vorlu

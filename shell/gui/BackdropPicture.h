#pragma once

#include <QWidget>

namespace vorlu {

// The picture box of an edition's backdrop: paints the edition's picture over its
// whole area. Takes no input.
class BackdropPicture : public QWidget
{
    Q_OBJECT
public:
    BackdropPicture(const QString& objectName, bool balearic, QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    bool m_balearic;
};

} // namespace vorlu

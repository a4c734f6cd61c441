#pragma once

#include <QFrame>
#include <QImage>

namespace filtro {

// A framed box that shows an off-screen image of its inner size; drawing goes to the image.
class PictureBox : public QFrame
{
public:
    explicit PictureBox(QWidget* parent = nullptr);

    // The off-screen image, resized to the inner size on every call.
    QImage& image();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QImage m_image;
};

} // namespace filtro

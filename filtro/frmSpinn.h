#pragma once

#include "filtro/PictureBox.h"
#include "filtro/PictureFile.h"

#include <QImage>
#include <QString>
#include <QWidget>

#include <array>
#include <functional>

class QLabel;
class QPushButton;
class QScrollBar;

// The filter's one window: the twist control and its preview, and the buttons that swirl the
// picture and write it back, or leave it as it was.
class frmSpinn : public QWidget
{
public:
    // Shows a failure to the user (a message box in the program, a recorder in tests).
    using ShowMessage = std::function<void(const QString& text)>;

    frmSpinn(const QString& picturePath, ShowMessage showMessage, QWidget* parent = nullptr);

    // Loads the picture and draws the first preview. False when the window is not to be shown: an
    // empty path (nothing said) or a picture that cannot be loaded (a message says why).
    bool Form_Load();
    void HScroll1_Change();
    void HScroll1_Scroll();
    // Index 0 "Aceptar": swirl, write and close; index 1 "Cancela": close without writing.
    void Command1_Click(int Index);
    void Draw_Spinn(double Angle);
    // Swirls the picture by the twist value Angle and writes it over the file. False, after a
    // message, when the work memory cannot be had or the file cannot be written.
    bool Render_Spinn(double Angle);

    // The program's exit code: 0, or 1 after a reported failure.
    int exitCode() const { return m_exitCode; }

    filtro::PictureBox* SpinnPic;
    std::array<QPushButton*, 2> Command1;
    QScrollBar* HScroll1;
    QFrame* ProgressB;
    QWidget* Progress;
    QLabel* Label2;
    QLabel* Label1;

    QImage Source; // the picture as loaded, only read
    QImage Dest;   // a second copy that receives the swirl and is written back

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    double twist() const;
    void fail(const QString& text);
    // The picture cannot be opened for want of memory: its size, the memory it needs and the memory left.
    void failNoMemory(const filtro::LoadedPicture& loaded);
    // The picture's data cannot hold the pixels its header states.
    void failDamaged(const filtro::LoadedPicture& loaded);
    // A picture in a format, or a JPEG in a coding, that Filtro does not read.
    void failUnsupported(const filtro::LoadedPicture& loaded);
    // The file ends before the picture's data does: its length and what is missing.
    void failCut(const filtro::LoadedPicture& loaded);
    void setBusy(bool busy);

    QString m_picturePath;
    ShowMessage m_showMessage;
    int m_exitCode = 0;
    bool m_rendering = false;
};
